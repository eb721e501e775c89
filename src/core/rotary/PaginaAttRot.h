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
#include "core/state/Ingresso.h"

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

// One numeric field of the page. The pressure's range is the series' (IngressoPressioneAR); the
// table's entry for it is the range outside any series.
struct CampoAttRot {
  Ingresso In;
  std::string_view DidascaliaIt;
  std::string_view DidascaliaEn;
  double Incremento;
  double Predefinito;
};
inline constexpr std::array<CampoAttRot, 10> CampiAttRot = {{
    {IngressoNonNegativo("edtARInerzia", "kg m²", 6, 100000), "Momento d'inerzia (kg m²)",
     "Moment of inertia (kg m²)", 1, 0.02},
    {IngressoPositivo("edtARCorsaAng", "°", 0, 100000), "Angolo di rotazione (°)", "Rotation angle (°)", 1,
     80},
    {IngressoPositivo("edtARTempo", "s", 1, 100000), "Tempo (s)", "Time (s)", 0.1, 1.0},
    {IngressoNonNegativo("edtARPress", "bar", 1), "Pressione di lavoro (bar)", "Working pressure (bar)", 0.1,
     6.0},
    {IngressoConSegno("edtARParA", "mm", 1), "a (mm)", "a (mm)", 0.1, 0},
    {IngressoConSegno("edtARParB", "mm", 1), "b (mm)", "b (mm)", 0.1, 0},
    {IngressoConSegno("edtARFa", "N", 1), "Forza assiale Fa (N)", "Axial force Fa (N)", 0.1, 0},
    {IngressoConSegno("edtARFr", "N", 1), "Forza radiale Fr (N)", "Radial force Fr (N)", 0.1, 0},
    {IngressoConSegno("edtARMApp", "Nm", 1), "Momento ribaltante M (Nm)", "Overturning moment M (Nm)", 0.1,
     0},
    {IngressoConSegno("edtARCr", "Nm", 1), "Coppia resistente Cr (Nm)", "Resistant torque Cr (Nm)", 0.1, 0},
}};

// The pressure field of a series: the series' range (the table's entry outside 0..3).
[[nodiscard]] Ingresso IngressoPressioneAR(std::uint8_t serie);

// The record's inputs with their fields, the pressure with the series' range; the angle of series KA
// comes from its list and is not a field's.
[[nodiscard]] std::vector<ValoreIngresso> IngressiAR(const TDatiAR& dati);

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

// The item of the KA angle list whose angle equals the value, if any.
[[nodiscard]] std::optional<int> IndiceAngoloKA(float corsaAng);

// A rotary project put back on the page (over the page as it was): every value into its field as
// stored; the angle goes into the angle field, and for series KA it also selects the list item equal
// to it (any other value leaves the list as it was), so that the angle is the record's whichever
// series the page shows next.
[[nodiscard]] PaginaAttRot PaginaDaDatiAR(const TDatiAR& dati, const PaginaAttRot& precedente);

// Next, first step: the page's values into the record (the angle from the KA list for series KA);
// Serie, Orientamento, Segno, Riservato and Codice are left alone.
void CopiaPaginaInDatiAR(const PaginaAttRot& pagina, TDatiAR& dati);

// Next on the page: copy the values into stato.DatiAR, set the modified mark, verify, and make the
// first listed code (or nothing) the current code DatiAR.Codice. The caller fills the selection
// grid with Righe (one empty row when there are none).
[[nodiscard]] EsitoVerificaAR AvantiPaginaAR(StatoApplicazione& stato, const Catalogo& catalogo,
                                             const PaginaAttRot& pagina);

// A rotary project as the command line walks it to Next: put back on a fresh page (PaginaDaDatiAR).
// Entering the page brings no value into the series' range: a pressure outside it stays, its field
// refuses it when the user moves on, and the command line refuses the project (IngressiAR).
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
