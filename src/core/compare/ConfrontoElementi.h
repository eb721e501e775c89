#pragma once
// Items side by side: the "Compare" dialog of every route's list and `sizerion-cli compare`. The
// table is made of the explanations of the items (the traces their verification recorded), so every
// figure in it is a check's own; nothing is computed again here but the distance of a figure from the
// reference's.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/JsonCampi.h"
#include "core/verify/Spiegazione.h"

namespace sizerion::core {

struct Catalogo;
struct StatoApplicazione;

inline constexpr std::size_t kMinimoConfronto = 2;
inline constexpr std::size_t kMassimoConfronto = 6;

// A cell differs from the reference's when its figure lies further than this from the reference's
// figure, relative to the reference's (or when one has a figure and the other none, or their texts
// differ where there is no figure).
inline constexpr double kSogliaDifferenza = 0.10;

enum class TipoRigaConfronto {
  Codice,      // the order codes; always shown
  Esito,       // admitted or not
  Utilizzo,    // the utilisation (the highest margin ratio and its check)
  Vincolante,  // the binding check: where the item stopped, or the check of its utilisation
  Controllo,   // one check of the route: value, comparison, limit, ratio
  Catalogo,    // the catalogue figure a check compared with (the check's limit)
};

struct CellaConfronto {
  std::string Testo;
  bool Presente = false;    // the item has this row (a verification that stopped early has fewer checks)
  bool Superato = false;    // Controllo rows: the check passed
  bool Vincolante = false;  // Controllo rows: the item's binding check
  bool Diversa = false;     // differs from the reference (the first column never does)
  // The figure the difference is measured on: the ratio of a check, the utilisation, the limit.
  double Numero = 0;
  bool HaNumero = false;
  // The parts of a check, for the JSON form.
  std::optional<Controllo> Dettaglio;
};

struct RigaConfronto {
  TipoRigaConfronto Tipo = TipoRigaConfronto::Controllo;
  std::string Nome;
  std::vector<CellaConfronto> Celle;  // one per item, the reference first

  // Whether any cell differs from the reference's: the rows "Only differences" keeps (the code row
  // always).
  [[nodiscard]] bool Differisce() const;
};

struct TabellaConfronto {
  std::vector<std::string> Elementi;  // the items, as the candidates list them; the first the reference
  std::vector<RigaConfronto> Righe;
};

// The table of the explanations given, the first the reference. The check rows follow the order the
// route's verification made them in; a check one item has and an earlier one lacks comes after the
// last row its item shares with them. Texts in the language, numbers with the separator.
[[nodiscard]] TabellaConfronto ConfrontaSpiegazioni(const std::vector<Spiegazione>& spiegazioni,
                                                    const std::vector<std::string>& codici, bool inglese,
                                                    char separatore = '.');

// The rows a table shows: every row, or with soloDifferenze the code row and the rows that differ.
[[nodiscard]] std::vector<const RigaConfronto*> RigheMostrate(const TabellaConfronto& t, bool soloDifferenze);

// `sizerion-cli compare`: the table as lines of TAB-joined fields (the row's name, then one cell per
// item; a cell that differs from the reference is marked with a trailing " *"), each ending in '\n'.
[[nodiscard]] std::string TestoConfronto(const TabellaConfronto& t);

// The table as one JSON document (two-space indent, ending in '\n'):
//   {"items": [...], "reference": first item, "rows": [{"kind": "code" | "result" | "utilisation" |
//    "binding" | "check" | "catalogue", "name": ..., "cells": [{"text", "present", "differs",
//    and for a check "value", "comparison", "limit", "ratio", "pass", "binding"}, ...]}, ...]}
[[nodiscard]] std::string JsonConfronto(const TabellaConfronto& t, bool inglese);

// `sizerion-cli compare FILE CODE CODE... [--stroke X] [--lang it|en] [--json]` on a project already
// read and checked: exit 0 with the table; 1 naming the first code that names no item of the project's
// route; 2 (a usage error, no text) for fewer than 2 or more than 6 codes.
struct EsitoConfronto {
  int CodiceUscita = 0;
  std::string Testo;   // stdout
  std::string Errore;  // stderr, when CodiceUscita is 1
};
[[nodiscard]] EsitoConfronto EseguiConfronto(const StatoApplicazione& stato, const Catalogo& catalogo,
                                             const std::vector<std::string>& codici, bool json,
                                             float corsaPinza = 0);

}  // namespace sizerion::core
