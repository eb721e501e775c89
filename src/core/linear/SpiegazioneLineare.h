#pragma once
// "Why this linear actuator, and why not that one?": the catalogue records the dialog offers for the
// family being sized, the checks the family's verification made for one of them, and the
// utilisation column of the selection grid. Each replays the verification itself
// (VerificaFamigliaLineare) with a trace, so what it shows is what the list decided.
//
// An item is a record of the family's catalogue array (for the rodless cylinders, of the chosen
// variant's): one record can give several codes, and its codes change with the application's
// stroke, so a record is named by a text that stays the same. That text is the beginning of the
// order codes the record gives, as far as they name the record:
//   ISO 6432 / ISO 15552 guide units  prefix, bore, guide type digit      "QGPA0321"
//   rodless cylinders                 cushioned code's prefix, separator, size  "QHA_32", "QHRA32"
//   slides T27                        prefix, size                        "QSL2708"
//   slides T28                        the record's D code (its codes do not depend on the application)
//   compact guided cylinders          prefix, bore, the first variant digit     "QCGU0321"
//   linear units NORV                 the record's code as listed
// A text two records share gets "#n" after it, n the record's number from 1. A code line of the
// selection list is accepted as well (the code before its first blank): it names the record that
// gave it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/StatoApplicazione.h"
#include "core/verify/Spiegazione.h"

namespace sizerion::core {

struct Catalogo;

// The records of family stato.FamigliaLineare (rodless: of DatiALSS.Variante) in catalogue order,
// named as above, described by size and what sets the record apart. Empty for an unknown family or
// variant.
[[nodiscard]] std::vector<CandidatoSpiegazione> CandidatiLineari(const Catalogo& catalogo,
                                                                 const StatoApplicazione& stato);

// The checks of one record when the family's verification runs on stato as it stands (the record of
// the family filled, as Next on the application page leaves it), and whether the list shows a line
// of it. Nothing for a text that names no record. stato is not changed; `separatore` is the decimal
// separator of the rule texts that carry figures.
[[nodiscard]] std::optional<Spiegazione> SpiegaLineare(const Catalogo& catalogo,
                                                       const StatoApplicazione& stato,
                                                       std::string_view codice, char separatore = '.');

// The lines of the selection list, each with the checks of the record behind it (none behind a
// message line); the code is the line's text before its first blank.
[[nodiscard]] std::vector<RigaSpiegata> SelezioneSpiegataLineare(const Catalogo& catalogo,
                                                                 const StatoApplicazione& stato,
                                                                 char separatore = '.');

// The utilisation column, one text per line of the list VerificaFamigliaLineare gives on stato:
// TestoUtilizzo of the record behind it, an empty text beside a message line.
[[nodiscard]] std::vector<std::string> UtilizzoLineare(const Catalogo& catalogo,
                                                       const StatoApplicazione& stato, bool inglese,
                                                       char separatore = '.');

// A linear project as `sizerion-cli size` sizes it (StatoLineareSullaPagina, the family's
// verification): the checks of the record a text names, and the lines with their checks.
[[nodiscard]] std::optional<Spiegazione> SpiegaProgettoLineare(const StatoApplicazione& stato,
                                                               const Catalogo& catalogo,
                                                               std::string_view codice);
[[nodiscard]] std::vector<RigaSpiegata> SelezioneSpiegataProgettoLineare(const StatoApplicazione& stato,
                                                                         const Catalogo& catalogo);

// The fixed rules of the sizing a report prints under "What decided": the rodless coefficients of speed and
// moments.
[[nodiscard]] std::vector<std::string> RegoleFisseLineare(const StatoApplicazione& stato,
                                                          const Catalogo& catalogo, bool en, char sep);

}  // namespace sizerion::core
