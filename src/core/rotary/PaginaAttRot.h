#pragma once
// The rotary application page wAttRot without its widgets: the fields and their limits, what the
// page shows for a series, the values a rotary project puts back on it, Next (page -> DatiAR, then
// the verification), and the text `sizerion-cli size` prints for a rotary project.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rotary/TDatiAR.h"
#include "core/rotary/VerificaAR.h"

namespace sizerion::core {

struct Catalogo;
struct StatoApplicazione;

// The angles of the series KA list cmbKAAngle, by item index.
inline constexpr std::array<std::int32_t, 4> AngoliKA = {90, 180, 270, 360};

// The working pressure range of a series (bar), lower bound first.
struct LimitiPressioneAR {
  float Minimo = 0;
  float Massimo = 0;
};
inline constexpr std::array<LimitiPressioneAR, kNumeroSerieAR> PressioniSerieAR = {
    {{0.0f, 10.0f}, {1.5f, 7.0f}, {3.0f, 7.0f}, {2.0f, 7.0f}}};

// One numeric field of the page. Bounds follow the field's rule: while both are 0 nothing is held.
// The pressure field's bounds are the series' range, set on entering the page.
struct CampoAttRot {
  std::string_view Nome;
  std::string_view DidascaliaIt;
  std::string_view DidascaliaEn;
  int Decimali;
  double Incremento;
  double Predefinito;
  double Minimo;
  double Massimo;
};
inline constexpr std::array<CampoAttRot, 10> CampiAttRot = {{
    {"edtARInerzia", "Momento d'inerzia (kg m²)", "Moment of inertia (kg m²)", 6, 1, 0.02, 0, 100000},
    {"edtARCorsaAng", "Angolo di rotazione (°)", "Rotation angle (°)", 0, 1, 80, 0, 100000},
    {"edtARTempo", "Tempo (s)", "Time (s)", 1, 0.1, 1.0, 0, 100000},
    {"edtARPress", "Pressione di lavoro (bar)", "Working pressure (bar)", 1, 0.1, 6.0, 0, 0},
    {"edtARParA", "a (mm)", "a (mm)", 1, 0.1, 0, 0, 0},
    {"edtARParB", "b (mm)", "b (mm)", 1, 0.1, 0, 0, 0},
    {"edtARFa", "Forza assiale Fa (N)", "Axial force Fa (N)", 1, 0.1, 0, 0, 0},
    {"edtARFr", "Forza radiale Fr (N)", "Radial force Fr (N)", 1, 0.1, 0, 0, 0},
    {"edtARMApp", "Momento ribaltante M (Nm)", "Overturning moment M (Nm)", 1, 0.1, 0, 0, 0},
    {"edtARCr", "Coppia resistente Cr (Nm)", "Resistant torque Cr (Nm)", 1, 0.1, 0, 0, 0},
}};

// What the page holds: the values of its fields (the widgets keep doubles) and the item of the
// series KA angle list. Starts with the fields' defaults and the first angle.
struct PaginaAttRot {
  double Inerzia = CampiAttRot[0].Predefinito;
  double CorsaAng = CampiAttRot[1].Predefinito;  // edtARCorsaAng (series KB, KC, HUTR)
  double Tempo = CampiAttRot[2].Predefinito;
  double Press = CampiAttRot[3].Predefinito;
  double ParA = 0;
  double ParB = 0;
  double Fa = 0;
  double Fr = 0;
  double MApp = 0;
  double Cr = 0;
  int IndiceAngoloKA = 0;  // item of cmbKAAngle
};

// The value held within a field's bounds (unchanged while both are 0, and a NaN stays NaN).
[[nodiscard]] double EntroLimiti(double valore, double minimo, double massimo);

// The series' text of the series list in the language, empty outside 0..3.
[[nodiscard]] std::string FamigliaAR(std::uint8_t serie, bool inglese);

// Entering the page for a series: the label over the fields, whether the KA angle list covers the
// angle field, and the pressure range (none outside 0..3: the field keeps its bounds).
struct AspettoPaginaAttRot {
  std::string Etichetta;  // "Serie: " / "Series: " and the series' text
  bool ListaAngoliKA = false;
  std::optional<LimitiPressioneAR> Pressione;
};
[[nodiscard]] AspettoPaginaAttRot AspettoPaginaAR(std::uint8_t serie, bool inglese);

// Entering the page: the pressure brought into the series' range, as setting the field's bounds
// does.
void EntraPaginaAR(PaginaAttRot& pagina, std::uint8_t serie);

// The item of the KA angle list whose angle equals the value, if any.
[[nodiscard]] std::optional<int> IndiceAngoloKA(float corsaAng);

// A rotary project put back on the page (over the page as it was): every value into its field,
// held within the field's bounds; for series KA the angle selects the list item equal to it and
// leaves the list as it was for any other value, for the other series it goes into the angle field.
[[nodiscard]] PaginaAttRot PaginaDaDatiAR(const TDatiAR& dati, const PaginaAttRot& precedente);

// Next, first step: the page's values into the record (the angle from the KA list for series KA);
// Serie, Orientamento, Segno, Riservato and Codice are left alone.
void CopiaPaginaInDatiAR(const PaginaAttRot& pagina, TDatiAR& dati);

// Next on the page: copy the values into stato.DatiAR, set the modified mark, verify, and make the
// first listed code (or nothing) the current code DatiAR.Codice. The caller fills the selection
// grid with Righe (one empty row when there are none).
[[nodiscard]] EsitoVerificaAR AvantiPaginaAR(StatoApplicazione& stato, const Catalogo& catalogo,
                                             const PaginaAttRot& pagina);

// A rotary project as the command line walks it to Next: put back on a fresh page and the page
// entered (PaginaDaDatiAR, EntraPaginaAR).
[[nodiscard]] PaginaAttRot PaginaDaProgettoAR(const TDatiAR& dati);

// The record that the verification of Next works on for that project: the page's values copied
// back into it (CopiaPaginaInDatiAR).
[[nodiscard]] TDatiAR DatiARSullaPagina(const TDatiAR& dati);

// The output of `sizerion-cli size` for the rotary project in stato: the project put back on a
// fresh page, entered and Next pressed, then the listed codes one per line, or "Nessun codice
// trovato" / "Code not found" (language of stato.Inglese) when none is listed; each line ends in
// '\n'. avvisi, when given, receives one line per record left out because a figure of its checks is
// undefined, or for a series the catalogue does not have.
[[nodiscard]] std::string EseguiSizeRotante(const StatoApplicazione& stato, const Catalogo& catalogo,
                                            std::vector<std::string>* avvisi = nullptr);

}  // namespace sizerion::core
