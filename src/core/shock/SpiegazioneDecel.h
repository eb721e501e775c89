#pragma once
// "Why this shock absorber, and why not that one?": the models the dialog offers, the checks Select
// - Verify made for one of them, and the utilisation column of the result grid. Each replays the
// selection itself (SelezionaDecel) with a trace, so what it shows is what the grid decided.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/shock/TDecel.h"
#include "core/verify/Spiegazione.h"

namespace sizerion::core {

struct Catalogo;
struct StatoApplicazione;

// The records of the checked families in catalogue order (a record belongs to a family when its
// Modello begins with the family's name, as the model filter takes them), each by its catalogue
// Codice ("#n" added to a repeated code), described by model and size.
[[nodiscard]] std::vector<CandidatoSpiegazione> CandidatiDecel(
    const Catalogo& catalogo, const std::vector<std::string>& famiglieSpuntate);

// The candidates of a shock absorber project: those of its stored checked families.
[[nodiscard]] std::vector<CandidatoSpiegazione> CandidatiDecelDaProgetto(const StatoApplicazione& stato,
                                                                         const Catalogo& catalogo);

// A shock absorber project as `sizerion-cli size` sizes it (its inputs and stored model filter): the
// checks of the record a text names, and the listed rows with their checks.
[[nodiscard]] std::optional<Spiegazione> SpiegaProgettoDecel(const StatoApplicazione& stato,
                                                             const Catalogo& catalogo,
                                                             std::string_view codice);
[[nodiscard]] std::vector<RigaSpiegata> SelezioneSpiegataProgettoDecel(const StatoApplicazione& stato,
                                                                       const Catalogo& catalogo);

// The checked models a project's selection runs on (its stored model filter).
[[nodiscard]] std::vector<std::string> ModelliDecelDaProgetto(const StatoApplicazione& stato);

// The checks of one record, named by its code (the first record holding it) or by a candidate's
// "#n" text, when Select - Verify runs on decel's inputs with those checked models; whether the grid
// lists it. Nothing for a text that names no record of the catalogue. decel is not changed;
// `separatore` is the decimal separator of the figures in rule texts.
[[nodiscard]] std::optional<Spiegazione> SpiegaDecel(const Catalogo& catalogo, const TDecel& decel,
                                                     const std::vector<std::string>& modelliSpuntati,
                                                     std::string_view codice, char separatore = '.');

// The rows of the result grid after its header, each with the checks of its record: the cells
// joined by TAB, and the code. Empty when no model is listed.
[[nodiscard]] std::vector<RigaSpiegata> SelezioneSpiegataDecel(
    const Catalogo& catalogo, const TDecel& decel, const std::vector<std::string>& modelliSpuntati,
    bool inglese);

// The utilisation column, one text per row of the grid SelezionaDecel gives for the same inputs:
// the column's caption in the header row, TestoUtilizzo in each model's row, an empty text in the
// "not found" row.
[[nodiscard]] std::vector<std::string> UtilizzoDecel(const Catalogo& catalogo, const TDecel& decel,
                                                     const std::vector<std::string>& modelliSpuntati,
                                                     bool inglese, char separatore = '.');

// The fixed rules of the sizing a report prints under "What decided": the energy per cycle and, for a linear
// impact, the propelling force.
[[nodiscard]] std::vector<std::string> RegoleFisseDecel(const StatoApplicazione& stato,
                                                        const Catalogo& catalogo, bool en, char sep);

}  // namespace sizerion::core
