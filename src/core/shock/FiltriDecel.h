#pragma once
// The family and model filters of the shock absorber verification page without their widgets: the
// lists they offer, what a change of either does to the application record, and the lists a
// project restores. The record keeps each filter as a comma text and a "1"/"0" check pattern.

#include <optional>
#include <string>
#include <vector>

#include "core/shock/TDatiDecel.h"
#include "core/shock/TDecel.h"

namespace sizerion::core {

struct StatoApplicazione;

// A filter's items and their check marks, one per item.
struct ListaSpuntata {
  std::vector<std::string> Voci;
  std::vector<bool> Spunte;

  [[nodiscard]] std::vector<std::string> Spuntate() const;
  bool operator==(const ListaSpuntata&) const = default;
};

// The family filter as the component page fills it: the four families, all checked.
[[nodiscard]] ListaSpuntata FamiglieDecelIniziali();

// The model list of the checked families: the catalogue in order, a record whose Modello begins
// with a checked family's name adding its Modello. A model name is listed once, also when several
// records carry it (the verification looks a model up by its first record anyway).
[[nodiscard]] std::vector<std::string> ElencoModelliDecel(const TArrDatiDecel& catalogo,
                                                          const std::vector<std::string>& famiglieSpuntate);

// The record's texts of each filter.
void ImpostaFamiglieDecel(TDecel& decel, const ListaSpuntata& famiglie);
void ImpostaModelliDecel(TDecel& decel, const ListaSpuntata& modelli);

// A change of the family filter. While a project is being opened (stato.Caricamento) nothing
// happens and nothing is returned. Otherwise: FamiglieTesto/FamiglieSpunte from the filter; the
// model filter gets the models of the checked families, all checked (returned for the page to
// show), and the model change below runs on it, so the result grid is reduced to its header row;
// the project is marked modified.
[[nodiscard]] std::optional<ListaSpuntata> CambioFamiglieDecel(StatoApplicazione& stato,
                                                               const TArrDatiDecel& catalogo,
                                                               const ListaSpuntata& famiglie);

// A change of the model filter. While a project is being opened nothing happens and false is
// returned. Otherwise CodiciTesto/CodiciSpunte from the filter and the project is marked modified;
// returns true: the result grid is then reduced to its header row.
bool CambioModelliDecel(StatoApplicazione& stato, const ListaSpuntata& modelli);

// Both filters as a project stores them, read from the record without recomputing anything: the
// stored texts themselves and the lists they hold (an item beyond its pattern stays unchecked).
struct FiltriDecel {
  std::string FamiglieTesto, FamiglieSpunte, CodiciTesto, CodiciSpunte;
  ListaSpuntata Famiglie;
  ListaSpuntata Modelli;
};
[[nodiscard]] FiltriDecel FiltriDecelSalvati(const TDecel& decel);

// Puts the stored texts back into the record (a refill of the family filter during the restore
// may have overwritten them).
void RipristinaFiltriDecel(TDecel& decel, const FiltriDecel& salvati);

// The checked models of the record's model filter, in list order.
[[nodiscard]] std::vector<std::string> ModelliDecelSpuntati(const TDecel& decel);

}  // namespace sizerion::core
