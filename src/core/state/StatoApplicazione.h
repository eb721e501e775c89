#pragma once
// The state the routes share (device kind, language, modified mark, project name, chosen code)
// and the application records of every route. One instance lives in the program; the CLI builds
// one per command. The records start zero, as at program start.

#include <cstdint>
#include <optional>
#include <string>

#include "core/gripper/TPinza.h"
#include "core/linear/PaginaOpzioni.h"
#include "core/linear/TALCG.h"
#include "core/linear/TALNORV.h"
#include "core/linear/TALT27.h"
#include "core/linear/TALT28.h"
#include "core/linear/TDatiALSS.h"
#include "core/linear/TDatiGuidaxISO.h"
#include "core/project/SceltaSalvata.h"
#include "core/rotary/TDatiAR.h"
#include "core/shock/TDecel.h"
#include "core/state/TipoDispositivo.h"
#include "core/text/ListeTesti.h"
#include "core/text/Tr.h"

namespace sizerion::core {

// Which result grid a change of the modified mark empties.
enum class GrigliaDaTagliare { Nessuna, Pinze, Decel };

struct StatoApplicazione {
  core::TipoDispositivo TipoDispositivo = core::TipoDispositivo::Pinza;
  bool Inglese = false;
  bool Modificato = false;
  bool SenzaNome = true;
  std::string NomeFileProgetto;
  std::string CartellaDati;
  std::string CodiceSelezionato;
  bool Caricamento = false;
  float Raggio = 0;
  ListeTesti Liste = ListeTesti::Italiano();

  TPinza Pinza;

  // Linear route. FamigliaLineare is the family being sized (0..6, the item index of the type list
  // while the device is a linear actuator); ForzaPeso tells which force field carries the load's
  // weight (0 L, 1 F, 2 G); CoeffFu and CoeffM are the rodless verification coefficients, which
  // start at their working values rather than zero. Each family keeps its own record.
  std::int32_t FamigliaLineare = 0;
  std::uint8_t ForzaPeso = 0;
  float CoeffFu = 1.5f;
  float CoeffM = 0.5f;
  TDatiGuidaxISO DatiGuida6432;
  TDatiGuidaxISO DatiGuida15552;
  TDatiALSS DatiALSS;
  TALT27 DatiSlittaT27;
  TALT28 DatiSlittaT28;
  TALCG DatiCilindroCG;
  TALNORV DatiUnitaNORV;

  TDatiAR DatiAR;
  TDecel Decel;

  // The options page of the linear and rotary routes as it stands: the groups it shows, their items
  // and the chosen ones. The reports of both routes print the chosen items.
  PaginaOpzioni Opzioni;

  // The row, completed code and option items a linear or rotary project file keeps after its block
  // (written by Save, read by Open); nothing when the file had none or the project has no choice.
  std::optional<SceltaSalvata> Scelta;
  // Set by Open while Scelta is the file's and the pages have not yet been walked to it: the
  // selection page opens on its row and the options page, entered for that row, takes its items.
  bool SceltaDaRipristinare = false;

  // Every member: a member added later is compared without anyone having to remember it.
  bool operator==(const StatoApplicazione&) const = default;

  [[nodiscard]] std::string Tr(std::string_view italiano, std::string_view english) const {
    return core::Tr(Inglese, italiano, english);
  }

  // The English switch of start-up: the language flag and the shared lists.
  void ApplicaInglese() { ImpostaLingua(true); }
  // Either language at any time: the flag and the shared lists in that language.
  void ImpostaLingua(bool inglese);

  // Sets the modified mark. On a change (either way) the result list of the current device kind
  // that the kind table names is no longer current; the caller cuts the grid returned.
  [[nodiscard]] GrigliaDaTagliare ImpostaModificato(bool valore);
};

}  // namespace sizerion::core
