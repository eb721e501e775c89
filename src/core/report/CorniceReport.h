#pragma once
// The frame shared by the four report layouts (header, input frame and heading bar, snapshot,
// heading of the chosen item's block, disclaimer) and the item looks the layouts reuse. Each report
// builder starts from CorniceReport and adds its own items.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/report/PaginaReport.h"

namespace sizerion::core {

// Pictures of the data folder drawn on the reports.
inline constexpr std::string_view kFileLogoReport = "LogoQuandor.png";

// What every report prints besides its own content. The caller reads the system's short date and
// decimal separator; the engine reads no regional settings.
struct DatiCornice {
  bool Inglese = false;
  std::string Data;              // today, in the system's short date format
  std::string NomeFileProgetto;  // full name; the report prints it without its folder
  std::string Separatore = ".";  // decimal separator of the numbers
};

// The boxes and texts of the common items that each layout places itself.
struct ParametriCornice {
  Riquadro Titolo;  // PRLabel1
  std::string TestoTitolo;
  std::optional<std::string> SecondoTitolo;  // PRLabel24, linear and rotary reports
  Riquadro RiquadroInput;                    // PRRect2
  Riquadro Barra;                            // PRRect1
  Riquadro EtichettaBarra;                   // PRLabel6
  std::string TestoBarra;
  Riquadro Istantanea;    // PRImage1
  Riquadro TitoloScelto;  // PRLabel17
  std::string TestoScelto;
  Riquadro RiquadroScelto;  // PRRect8
};

[[nodiscard]] PaginaReport CorniceReport(const DatiCornice& dati, const ParametriCornice& parametri);

// The file name without its folder (either separator), as the report prints it.
[[nodiscard]] std::string NomeSenzaCartella(std::string_view nomeFile);

// The two disclaimer lines of the language.
[[nodiscard]] std::vector<std::string> AvvertenzaReport(bool inglese);

// The mounting direction chosen on the component page (orientation code 0..5 and sign), printed on
// the line of "Input:": "Orientamento di montaggio: Zx -" / "Mounting direction: Zx -". A code
// outside 0..5 (a damaged project) prints "?".
[[nodiscard]] ElementoReport Montaggio(bool inglese, std::uint8_t orientamento, bool segno);

// Item looks shared by the layouts.
inline constexpr Colore kArancio{255, 128, 0};
inline constexpr Colore kBianco{255, 255, 255};
inline constexpr Colore kNero{0, 0, 0};
inline constexpr Colore kRosso{255, 0, 0};
inline constexpr Colore kVerde{0, 128, 0};
inline constexpr Colore kBlu{0, 0, 255};

// Caption of a value: Arial 12 bold.
[[nodiscard]] ElementoReport Didascalia(std::string nome, Riquadro box, std::string testo,
                                        Colore colore = kNero);
// A value: Arial 12 regular.
[[nodiscard]] ElementoReport Valore(std::string nome, Riquadro box, std::string testo, Colore colore = kNero);
// Block title ("Input:", "Output:", the chosen item's heading): Arial 14 bold.
[[nodiscard]] ElementoReport TitoloBlocco(std::string nome, Riquadro box, std::string testo);
// Frame of a block: solid thin line, not filled.
[[nodiscard]] ElementoReport Cornice(std::string nome, Riquadro box);
// A separator drawn along the long side of its box.
[[nodiscard]] ElementoReport Linea(std::string nome, Riquadro box);
// The orange heading bar and its white label.
[[nodiscard]] ElementoReport Barra(std::string nome, Riquadro box);
[[nodiscard]] ElementoReport EtichettaBarra(std::string nome, Riquadro box, std::string testo);

}  // namespace sizerion::core
