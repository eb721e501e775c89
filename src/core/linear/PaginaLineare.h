#pragma once
// The linear application page without its widgets: how it looks for each family (which inputs it
// shows and their captions, the picture, the titles), the copy of its fields into the family's
// record and back, and the dimension-s rule of the ISO guide units. The page gathers the field
// values and shows what these functions return.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/state/Ingresso.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {

// The decimals of the page's numeric fields: a number the user types is rounded to them; a value the
// program sets (from a file, the weight added) is shown with as many more as it needs.
inline constexpr int kDecimaliMassa = 3;
inline constexpr int kDecimaliTempo = 2;  // 0.04 s and 0.06 s are strokes times a slide is sized for
inline constexpr int kDecimaliPressione = 1;
inline constexpr int kDecimaliQuote = 1;  // edthv, edtHr, edtha
inline constexpr int kDecimaliForze = 1;

// The page's inputs that have a range. The stroke's integer part is the stroke: at least 1 mm. The
// arms, the moment Mr and the forces are signed.
inline constexpr Ingresso kIngressoMassaLineare =
    IngressoNonNegativo("edtSSMassa", "kg", kDecimaliMassa, 100000);
inline constexpr Ingresso kIngressoCorsaLineare = IngressoPositivo("edtSSCorsa", "mm", 0, 100000);
inline constexpr Ingresso kIngressoTempoLineare = IngressoPositivo("edtSSTempo", "s", kDecimaliTempo, 100000);
inline constexpr Ingresso kIngressoPressLineare = {"edtSSPress", "bar", kDecimaliPressione, 2, 8, false};
// The rodless speed coefficient (a field nothing shows) multiplies the mean speed.
inline constexpr Ingresso kIngressoCoeffFu = IngressoPositivo("edtCoeffFu", "", 2);

// The first stored input of the family's record that its field does not admit: mass, time, pressure
// and the stroke; for families 3 and 5 a stroke that is not an item of the family's stroke list
// (which includes no stroke chosen at all).
[[nodiscard]] std::optional<IngressoRifiutato> IngressoLineareRifiutato(const StatoApplicazione& stato,
                                                                        int famiglia);

// The page laid out for a family.
struct AspettoPaginaLineare {
  std::string Titolo;       // header title; the page caption is the same text without its leading blank
  std::string Immagine;     // picture file of the data folder
  bool ListaCorse = false;  // the stroke list cmbSSCorsa (families 3 and 5) instead of edtSSCorsa
  std::vector<std::string> VociCorsa;  // the items of that list
  bool Varianti = false;               // the top bar with the rodless variant list (family 2)
  std::string DidascaliaHv;            // edthv, always shown
  bool HrVisibile = false;
  std::string DidascaliaHr;
  bool HaVisibile = false;
  std::string DidascaliaHa;
  bool GLVisibili = false;  // the force fields G and L
  std::string DidascaliaF, DidascaliaG, DidascaliaL;
};

// `variante` chooses the picture of the rodless family ("SS" + index); other families ignore it.
[[nodiscard]] AspettoPaginaLineare AspettoPagina(int famiglia, bool inglese, std::uint8_t variante = 0);

// The picture of a family (family 2: of the rodless variant), shared by the page and the report.
[[nodiscard]] std::string ImmagineFamigliaLineare(int famiglia, std::uint8_t variante = 0);

// The caption of the force that carries the weight: the field's caption, a line break ('\r') and
// "comprensiva del peso" / "weight included".
[[nodiscard]] std::string DidascaliaConPeso(const std::string& didascalia, bool inglese);

// The values of the page's fields. For families 3 and 5 the stroke comes from the list: the text of
// its selected item, none when nothing is selected.
struct ValoriPaginaLineare {
  double Massa = 0;
  double Corsa = 10;                     // edtSSCorsa
  std::optional<std::string> VoceCorsa;  // cmbSSCorsa
  double Tempo = 1.0;
  double Press = 6.0;
  double hv = 0;               // edthv
  double Hr = 0;               // edtHr
  double ha = 0;               // edtha
  double F = 0, G = 0, L = 0;  // edtSSF, edtSSG, edtSSL
};

// The stroke the family uses: the integer part of edtSSCorsa (the fraction cut off), or for families
// 3 and 5 the selected item read as an integer (0 when nothing is selected).
[[nodiscard]] std::int32_t CorsaDaPagina(int famiglia, const ValoriPaginaLineare& v);

// Next on the page, step 1: the fields the family keeps go into its record (family 6 takes F, G, L
// as Fx, Fz, Fy and the arms as Lx, Ly, Lz; family 5 takes edthv as the moment Mr).
void CopiaPaginaInRecord(StatoApplicazione& stato, int famiglia, const ValoriPaginaLineare& v);

// The other way, for a project just opened: the record's values in the fields that the family keeps
// (the others 0, and hidden by the family's layout); VoceCorsa is the list item that reads as the
// stored stroke, none when the stroke is not an item (or the family has no list).
[[nodiscard]] ValoriPaginaLineare ValoriPaginaDaRecord(const StatoApplicazione& stato, int famiglia);

// The dimension s of the ISO guide units (families 0 and 1) may not be shorter than the stroke.
// Accepting the stroke raises a shorter s to it without a word.
[[nodiscard]] double QuotaSDopoCorsa(double quotaS, double corsa);
// Accepting s: a shorter s becomes the stroke, with the message to show.
struct EsitoQuotaS {
  double QuotaS = 0;
  std::optional<std::string> Messaggio;
};
[[nodiscard]] EsitoQuotaS QuotaSAccettata(double quotaS, double corsa, bool inglese);

}  // namespace sizerion::core
