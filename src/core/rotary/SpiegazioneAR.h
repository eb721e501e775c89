#pragma once
// "Why this rotary actuator, and why not that one?": the records of the series the dialog offers,
// the checks the verification made for one of them, and the utilisation column of the selection
// grid. Each replays the verification itself (VerificaAR) with a trace, so what it shows is what the
// list decided.
//
// An item is a record of the series; several records can be behind one listed code, so a record is
// named by a text of its own, the beginning of its order code as far as it names the record:
//   KA    prefix, "_", size                          "QRK_032"
//   KB    prefix, size                               "QRKB032"
//   KC    prefix, size, the version digit of its version mask ("_" for a mask that is not one
//         version), "S" when the record asks for the suffix      "QRKC0403", "QRKC0403S"
//   HUTR  the record's code (it does not depend on the application)   "QUT2___A_K00"
// A text two records share gets "#n" after it, n the record's number from 1. A listed code is
// accepted as well: it names the record that listed it (series KC: the first record behind it), and
// a KC code with the placeholder at the version position names the first record that got it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rotary/TDatiAR.h"
#include "core/verify/Spiegazione.h"

namespace sizerion::core {

struct Catalogo;
struct StatoApplicazione;

// The records of the series in catalogue order, named as above and described by size ("taglia" /
// "size"). Empty for a series outside 0..3.
[[nodiscard]] std::vector<CandidatoSpiegazione> CandidatiAR(const Catalogo& catalogo, std::uint8_t serie,
                                                            bool inglese);

// The checks of one record of the series dati.Serie when the verification runs on dati (as Next on
// the application page leaves the record; for a project, DatiARSullaPagina), and whether the list
// shows it (series KC: whether a listed code is behind it). Nothing for a text that names no record.
// `separatore` is the decimal separator of the figures in rule texts.
[[nodiscard]] std::optional<Spiegazione> SpiegaAR(const Catalogo& catalogo, const TDatiAR& dati,
                                                  std::string_view codice, char separatore = '.');

// The listed codes, each with the checks of the record that listed it.
[[nodiscard]] std::vector<RigaSpiegata> SelezioneSpiegataAR(const Catalogo& catalogo, const TDatiAR& dati,
                                                            bool inglese);

// The utilisation column, one text per listed code of VerificaAR(dati): TestoUtilizzo of the record
// that listed it.
[[nodiscard]] std::vector<std::string> UtilizzoAR(const Catalogo& catalogo, const TDatiAR& dati, bool inglese,
                                                  char separatore = '.');

// A rotary project as `sizerion-cli size` sizes it (DatiARSullaPagina, the series' verification): its
// candidates, the checks of the record a text names, and the listed codes with their checks.
[[nodiscard]] std::vector<CandidatoSpiegazione> CandidatiProgettoAR(const StatoApplicazione& stato,
                                                                    const Catalogo& catalogo);
[[nodiscard]] std::optional<Spiegazione> SpiegaProgettoAR(const StatoApplicazione& stato,
                                                          const Catalogo& catalogo, std::string_view codice);
[[nodiscard]] std::vector<RigaSpiegata> SelezioneSpiegataProgettoAR(const StatoApplicazione& stato,
                                                                    const Catalogo& catalogo);

}  // namespace sizerion::core
