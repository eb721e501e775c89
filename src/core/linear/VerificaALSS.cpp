/*
 * Checks rodless cylinder records against the application and produces their order-code lines. For
 * each record, VerificaRecordALSS checks the stroke and the thrust, then four load cases whose
 * moment ratios are compared with the catalogue limits, and finally either pneumatic cushioning or
 * an external shock absorber, which decides which code kinds are listed. VerificaALSS first
 * applies the family's mean-speed limit, then writes CoeffM into the state and walks the chosen
 * variant's array. It collects the lines and the record index behind each, and gives variant 2 an
 * extra "K" pass. Every check is written to the record's trace through Confronta or Regola when a
 * trace is present.
 */
#include "core/linear/VerificaALSS.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/catalog/Catalogo.h"
#include "core/catalog/CodiciOrdine.h"
#include "core/linear/CampiCodiceLineare.h"
#include "core/linear/CurvaLogLog.h"
#include "core/shock/VerificaDecel.h"
#include "core/text/FormatoNumeri.h"
#include "core/text/Win1252.h"

namespace sizerion::core {
namespace {

// The rodless family's index, used to look up cushion lengths in the catalogue.
constexpr std::int32_t kFamigliaSenzaStelo = 2;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A load over its catalogue limit. A zero limit (or a missing cushion length) gives an undefined
// ratio rather than an infinity: a negative load would make that infinity negative and the sum of the
// ratios would then pass, while no defined figure exists for the item.
double Quoto(double carico, double limite) { return limite == 0 ? kNaN : carico / limite; }

// The figures of a run, each stored as a float.
struct GrandezzeALSS {
  float V = 0;     // m/s, mean speed
  float FReq = 0;  // N, force to accelerate the mass
  float Vu = 0;    // m/s, impact speed
};

// Example: Corsa 500 mm, Tempo 1 s, Massa 2 kg and coeffFu 1.5 give V = 0.5 m/s, FReq =
// 2·4.5·0.5/1 = 4.5 N and Vu = 0.75 m/s. A Tempo of 0 makes the figures infinite, or NaN when
// Corsa is also 0.
GrandezzeALSS Grandezze(const TDatiALSS& app, float coeffFu) {
  const double corsa = app.Corsa, tempo = app.Tempo;
  return {static_cast<float>(corsa / 1000.0 / tempo),
          static_cast<float>(static_cast<double>(app.Massa) * 4.5 * corsa / 1000.0 / (tempo * tempo)),
          static_cast<float>(corsa * coeffFu / 1000.0 / tempo)};
}

using NomiCasi = std::array<std::array<std::string, 2>, 4>;

// Builds the rule names of the four cases in both languages, for example "L/LMax, caso 3" and
// "L/LMax, case 3". They are built once, when the program starts.
NomiCasi NomiPerCaso(const std::string& it, const std::string& en) {
  NomiCasi n;
  for (int k = 0; k < 4; ++k) {
    n[k][0] = it + ", caso " + std::to_string(k + 1);
    n[k][1] = en + ", case " + std::to_string(k + 1);
  }
  return n;
}

const NomiCasi kNomiMv = NomiPerCaso("Mv/MvMax", "Mv/MvMax");
const NomiCasi kNomiL = NomiPerCaso("L/LMax", "L/LMax");
const NomiCasi kNomiLX = NomiPerCaso("|L|/Llim", "|L|/Llim");
const NomiCasi kNomiSomma = NomiPerCaso("somma dei rapporti", "sum of ratios");

// The moments of one load case, in Nm, each stored as a float.
struct Momenti {
  float Ma = 0, Mr = 0, Mv = 0;
};

// The four load cases: (1) first cushion length, load towards the cushion; (2) second length; (3) and
// (4) the same lengths at the other end. `caso` computes the moments of a case from its axial force
// and decides its admission; every case is computed. The figures are the largest absolute values.
template <class Caso>
bool QuattroCasi(const Catalogo& catalogo, const TDatiALSS& app, std::int32_t taglia, float coeffFu,
                 FigureALSS& figure, Caso&& caso) {
  // The figures are reset first, because they collect the largest values over the cases starting
  // from zero.
  figure = {};
  const double vu = Grandezze(app, coeffFu).Vu;
  // The false and true flags select the first and the second cushion length of the size.
  const float l1 = LunghAmmortizzo(catalogo.DatiLunghAmmortizzo, kFamigliaSenzaStelo, taglia, false);
  const float l2 = LunghAmmortizzo(catalogo.DatiLunghAmmortizzo, kFamigliaSenzaStelo, taglia, true);
  const struct {
    float lc;
    double segno;
  } casi[4] = {{l1, 1}, {l2, 1}, {l1, -1}, {l2, -1}};
  bool ammesso = true;
  for (int k = 0; k < 4; ++k) {
    // fu = ±0.5·Massa/lc·Vu². For example, Massa 2, Vu 0.75 and lc 15 give 0.0375 in cases 1 and 2
    // and −0.0375 in cases 3 and 4. A zero lc makes fu NaN.
    const float fu = static_cast<float>(Quoto(casi[k].segno * 0.5 * app.Massa, casi[k].lc) * (vu * vu));
    const float fa = static_cast<float>(static_cast<double>(app.ForzaF) + fu);
    Momenti m;
    // The case is evaluated before the &&, so every case runs and is traced even after an earlier
    // case has failed.
    ammesso = caso(k, static_cast<double>(fa), m) && ammesso;
    // A NaN never compares greater than the current maximum, so an undefined value leaves the
    // figure as it was.
    const auto massimo = [](float& max, float x) {
      if (std::fabs(x) > max) max = std::fabs(x);
    };
    massimo(figure.Fu, fu);
    massimo(figure.Ma, m.Ma);
    massimo(figure.Mr, m.Mr);
    massimo(figure.Mv, m.Mv);
  }
  return ammesso;
}

// Standard, V guide and Gemra carriages. `strettaSecondaLunghezza`: the combined ratio must stay
// below the limit (not reach it) in the cases of the second cushion length, as the V guide demands.
bool CarichiStandard(const Catalogo& catalogo, const TDatiALSSStandard& r, const TDatiALSS& app,
                     float coeffFu, float coeffM, bool strettaSecondaLunghezza, FigureALSS& figure,
                     Traccia* t) {
  // The arms are in mm and the moments in Nm, hence the divisions by 1000. For example, fa 10 N,
  // hr 20 and DistA 30 give Ma = 10·50/1000 = 0.5 Nm.
  const double hr = app.hr, hv = app.hv, L = app.ForzaL, G = app.ForzaG;
  return QuattroCasi(catalogo, app, r.Taglia, coeffFu, figure, [&](int k, double fa, Momenti& m) {
    m.Ma = static_cast<float>(fa * (hr + r.DistA) / 1000);
    m.Mr = static_cast<float>(L * hv / 1000 + G * hr / 1000);
    m.Mv = static_cast<float>(fa * hv / 1000);
    const double somma =
        Quoto(m.Ma, r.MaMax) + Quoto(m.Mr, r.MrMax) + Quoto(0.22 * m.Mv, r.MvMax) + Quoto(0.4 * L, r.LMax);
    // k 1 and 3 are the cases of the second cushion length.
    const bool stretta = strettaSecondaLunghezza && (k == 1 || k == 3);
    // The three checks are separate statements, so all of them are traced before they are
    // combined.
    const bool mv =
        Confronta(t, kNomiMv[k][0], kNomiMv[k][1], Quoto(m.Mv, r.MvMax), Confronto::MinoreUguale, 1.0);
    const bool l = Confronta(t, kNomiL[k][0], kNomiL[k][1], Quoto(L, r.LMax), Confronto::MinoreUguale, 1.0);
    const bool s =
        Confronta(t, kNomiSomma[k][0], kNomiSomma[k][1], somma,
                  stretta ? Confronto::Minore : Confronto::MinoreUguale, static_cast<double>(coeffM));
    return mv && l && s;
  });
}

// The ball-recirculating carriage adds its own offsets to every arm and counts G against GMax. Its
// only check per case is the sum of the full ratios against coeffM.
bool CarichiRicircolo(const Catalogo& catalogo, const TDatiALSSRicircolo& r, const TDatiALSS& app,
                      float coeffFu, float coeffM, FigureALSS& figure, Traccia* t) {
  const double hr = app.hr, hv = app.hv, L = app.ForzaL, G = app.ForzaG;
  return QuattroCasi(catalogo, app, r.Taglia, coeffFu, figure, [&](int k, double fa, Momenti& m) {
    m.Ma = static_cast<float>(fa * (hr + r.DistA) / 1000);
    m.Mr = static_cast<float>((hr + r.DistAG) * G / 1000 + (hv + r.DistVL) * L / 1000);
    m.Mv = static_cast<float>(fa * (hv + r.DistV) / 1000);
    const double somma = Quoto(m.Ma, r.MaMax) + Quoto(m.Mr, r.MrMax) + Quoto(m.Mv, r.MvMax) +
                         Quoto(L, r.LMax) + Quoto(G, r.GMax);
    return Confronta(t, kNomiSomma[k][0], kNomiSomma[k][1], somma, Confronto::MinoreUguale,
                     static_cast<double>(coeffM));
  });
}

bool CarichiLX(const Catalogo& catalogo, const TDatiALSSLX& r, const TDatiALSS& app, float coeffFu,
               float coeffM, FigureALSS& figure, Traccia* t) {
  const double hr = app.hr, hv = app.hv, L = app.ForzaL, G = app.ForzaG;
  // A positive L and a zero or negative one have their own limits.
  const double llim = app.ForzaL > 0 ? r.LMaxPos : r.LMaxNeg;
  return QuattroCasi(catalogo, app, r.Taglia, coeffFu, figure, [&](int k, double fa, Momenti& m) {
    m.Ma = static_cast<float>(fa * (hr + r.DistA) / 1000);
    // L enters the moments and the ratios by its absolute value, so its sign only chooses the
    // limit.
    m.Mr = static_cast<float>(std::fabs(L) * hv / 1000 + G * hr / 1000);
    m.Mv = static_cast<float>(fa * hv / 1000);
    const double rl = Quoto(std::fabs(L), llim);
    const double somma = Quoto(0.4 * std::fabs(L), llim) + Quoto(m.Ma, r.MaMax) + Quoto(m.Mr, r.MrMax) +
                         Quoto(0.22 * m.Mv, r.MvMax);
    const bool mv =
        Confronta(t, kNomiMv[k][0], kNomiMv[k][1], Quoto(m.Mv, r.MvMax), Confronto::MinoreUguale, 1.0);
    const bool l = Confronta(t, kNomiLX[k][0], kNomiLX[k][1], rl, Confronto::MinoreUguale, 1.0);
    const bool s = Confronta(t, kNomiSomma[k][0], kNomiSomma[k][1], somma, Confronto::MinoreUguale,
                             static_cast<double>(coeffM));
    return mv && l && s;
  });
}

// Returns null for an index outside the array, so a record that does not exist is refused before
// any check is traced.
template <class R>
const R* Record(const std::vector<R>& arr, std::size_t indice) {
  return indice < arr.size() ? &arr[indice] : nullptr;
}

// The order code of a line: prefix by variant and code kind, separator, size, stroke, tail, and "K" on
// the extra pass of variant 2.
std::string CodiceALSS(std::uint8_t variante, bool ammortizzato, std::uint8_t lettera, std::int32_t taglia,
                       std::int32_t corsa, bool passaK) {
  // The LX variants 4..6 reuse the prefixes of variants 0..2, as CandidatoALSS does.
  const std::size_t carrello = variante >= 4 ? variante - 4u : variante;
  std::string codice(ammortizzato ? CodiciOrdine::PrefissiALSSAmmortizzato[carrello]
                                  : CodiciOrdine::PrefissiALSSDecel[carrello]);
  // Only variant 2 puts the record's letter, a Win1252 byte converted to UTF-8, after the prefix.
  if (variante == 2)
    codice += Win1252ToUtf8(std::string(1, static_cast<char>(lettera)));
  else
    codice += CodiciOrdine::Segnaposto;
  codice += std::to_string(taglia);
  codice += CorsaStr(corsa);
  // The tail depends only on whether the variant is LX.
  codice += variante >= 4 ? CodiciOrdine::CodaALSSLX : CodiciOrdine::CodaALSS;
  if (passaK) codice += CodiciOrdine::SuffissoALSSExtra;
  return codice;
}

// What the lines of a record need besides its layout: size, stroke limit, curve, shock absorber code.
struct DatiComuni {
  std::int32_t Taglia = 0;
  std::int32_t CorsaMax = 0;
  float V1 = 0, M1 = 0, V2 = 0, M2 = 0;
  // Points into the catalogue record that Comuni was given, so it is valid only while the
  // catalogue is.
  const std::string* Ammortizzatore = nullptr;
  // Stays 0 for record types without a Lettera field.
  std::uint8_t Lettera = 0;
};

template <class R>
DatiComuni Comuni(const R& r) {
  DatiComuni d{r.Taglia, r.CorsaMax, r.VelAmmessa1, r.Massa1, r.VelAmmessa2, r.Massa2, &r.Ammortizzatore, 0};
  if constexpr (requires { r.Lettera; }) d.Lettera = r.Lettera;
  return d;
}

}  // namespace

float CoeffMPerOrientamento(std::uint8_t orientamento) {
  // Orientations 1 and 3 get 0.7 and every other code gets 0.9.
  return orientamento == 1 || orientamento == 3 ? 0.7f : 0.9f;
}

// Each Verifica function below returns false, with nothing traced, when the index is outside its
// array.
bool VerificaALSSStandard(const Catalogo& catalogo, const TDatiALSS& app, std::size_t indice, float coeffFu,
                          float coeffM, FigureALSS& figure, Traccia* t) {
  const auto* r = Record(catalogo.DatiALSSStd, indice);
  return r && CarichiStandard(catalogo, *r, app, coeffFu, coeffM, false, figure, t);
}

bool VerificaALSSGuidaV(const Catalogo& catalogo, const TDatiALSS& app, std::size_t indice, float coeffFu,
                        float coeffM, FigureALSS& figure, Traccia* t) {
  const auto* r = Record(catalogo.DatiALSSGdV, indice);
  return r && CarichiStandard(catalogo, *r, app, coeffFu, coeffM, true, figure, t);
}

bool VerificaALSSGemra(const Catalogo& catalogo, const TDatiALSS& app, std::size_t indice, float coeffFu,
                       float coeffM, FigureALSS& figure, Traccia* t) {
  const auto* r = Record(catalogo.DatiALSSGmr, indice);
  return r && CarichiStandard(catalogo, *r, app, coeffFu, coeffM, false, figure, t);
}

// The array is a parameter because both the recirculating variant 2 and the LX variant 6 use this
// layout.
bool VerificaALSSRicircolo(const Catalogo& catalogo, const TArrDatiALSSRicircolo& record,
                           const TDatiALSS& app, std::size_t indice, float coeffFu, float coeffM,
                           FigureALSS& figure, Traccia* t) {
  const auto* r = Record(record, indice);
  return r && CarichiRicircolo(catalogo, *r, app, coeffFu, coeffM, figure, t);
}

bool VerificaALSSLX(const Catalogo& catalogo, const TArrDatiALSSLX& record, const TDatiALSS& app,
                    std::size_t indice, float coeffFu, float coeffM, FigureALSS& figure, Traccia* t) {
  const auto* r = Record(record, indice);
  return r && CarichiLX(catalogo, *r, app, coeffFu, coeffM, figure, t);
}

// Passes when the mass and the mean speed are both within the first curve point. Between the two
// masses, the speed must stay under the log-log curve. A mass above Massa2 always fails, and so
// does a mass at or below Massa1 whose speed is above the first point's.
bool AmmortizzoALSS(float massa, float velocita, float velAmmessa1, float massa1, float velAmmessa2,
                    float massa2) {
  if (massa <= massa1 && velocita <= velAmmessa1) return true;
  const float vlim = VelocitaLogLog(massa1, velAmmessa1, massa2, velAmmessa2, massa);
  return massa1 < massa && massa <= massa2 && velocita <= vlim;
}

TDecel PreparaDecelALSS(const TDatiALSS& app, float forza) {
  TDecel d;
  d.Orientamento = 0;
  d.Segno = app.Segno ? 1 : 0;
  d.Lineare = true;
  d.Massa = app.Massa;
  const double tempo = app.Tempo;
  // One cycle is two strokes. A Tempo of 1 s gives 1/(2·1)·3600 = 1800 cycles per hour.
  d.Frequenza = static_cast<float>(1.0 / (2.0 * tempo) * 3600.0);
  // The impact speed of the shock absorber check keeps its own factor 1.5, whatever CoeffFu says.
  d.VImp = static_cast<float>(static_cast<double>(app.Corsa) * 1.5 / 1000.0 / tempo);
  d.Spinta = forza;
  return d;
}

// Fu is printed with two decimals in a width of 6 and each moment in a width of 5, for example "
// (Fu=  0.04N, Ma= 0.50Nm, ...)".
std::string TestoFigureALSS(const FigureALSS& f, char separatore) {
  return " (Fu=" + FormatoFissoLarghezza(f.Fu, 2, 6, separatore) +
         "N, Ma=" + FormatoFissoLarghezza(f.Ma, 2, 5, separatore) +
         "Nm, Mr=" + FormatoFissoLarghezza(f.Mr, 2, 5, separatore) +
         "Nm, Mv=" + FormatoFissoLarghezza(f.Mv, 2, 5, separatore) + "Nm)";
}

// The checks run in this order: the record exists, stroke, thrust, the four load cases, then
// cushioning or shock absorber. The first check that fails ends the record with no lines, and
// later checks are not traced.
std::vector<std::string> VerificaRecordALSS(const Catalogo& catalogo, const TDatiALSS& app,
                                            std::size_t indice, float coeffFu, float coeffM, bool completa,
                                            bool passaK, char separatore, Traccia* t) {
  const std::uint8_t variante = app.Variante;
  DatiComuni d;
  bool esiste = false;
  const auto prendi = [&](const auto& arr) {
    if (const auto* r = Record(arr, indice)) {
      d = Comuni(*r);
      esiste = true;
    }
  };
  switch (variante) {
    case 0:
      prendi(catalogo.DatiALSSStd);
      break;
    case 1:
      prendi(catalogo.DatiALSSGdV);
      break;
    case 2:
      prendi(catalogo.DatiALSSRic);
      break;
    case 3:
      prendi(catalogo.DatiALSSGmr);
      break;
    case 4:
      prendi(catalogo.DatiALSSLXStd);
      break;
    case 5:
      prendi(catalogo.DatiALSSLXGdV);
      break;
    case 6:
      prendi(catalogo.DatiALSSLXRcS);
      break;
    default:
      break;
  }
  // An unknown variant or an index beyond the array gives no lines and no trace.
  if (!esiste) return {};

  const GrandezzeALSS g = Grandezze(app, coeffFu);
  // Taglia is taken as the bore in mm; size 32 gives a radius of 16.
  const double raggio = d.Taglia / 2.0;  // mm
  // 0.7·π: one piston with its efficiency; the Gemra carriage has two pistons.
  const double k = variante == 3 ? 4.39822971502571 : 2.199114857512855;
  // For example, size 32 at 6 bar gives 256·2.1991·0.1·6 ≈ 337.8 N, less |ForzaF|, and this must
  // reach FReq.
  const double spinta = raggio * raggio * k * 0.1 * app.Press - std::fabs(static_cast<double>(app.ForzaF));
  // CorsaMax must be at least the required stroke.
  if (!Confronta(t, "corsa (mm)", "stroke (mm)", d.CorsaMax, Confronto::MaggioreUguale, app.Corsa)) return {};
  if (!Confronta(t, "spinta (N)", "thrust (N)", spinta, Confronto::MaggioreUguale,
                 static_cast<double>(g.FReq)))
    return {};
  FigureALSS figure;
  bool carichi = false;
  // No default case is needed, because unknown variants already returned above.
  switch (variante) {
    case 0:
      carichi = VerificaALSSStandard(catalogo, app, indice, coeffFu, coeffM, figure, t);
      break;
    case 1:
      carichi = VerificaALSSGuidaV(catalogo, app, indice, coeffFu, coeffM, figure, t);
      break;
    case 2:
      carichi =
          VerificaALSSRicircolo(catalogo, catalogo.DatiALSSRic, app, indice, coeffFu, coeffM, figure, t);
      break;
    case 3:
      carichi = VerificaALSSGemra(catalogo, app, indice, coeffFu, coeffM, figure, t);
      break;
    case 4:
      carichi = VerificaALSSLX(catalogo, catalogo.DatiALSSLXStd, app, indice, coeffFu, coeffM, figure, t);
      break;
    case 5:
      carichi = VerificaALSSLX(catalogo, catalogo.DatiALSSLXGdV, app, indice, coeffFu, coeffM, figure, t);
      break;
    case 6:
      carichi =
          VerificaALSSRicircolo(catalogo, catalogo.DatiALSSLXRcS, app, indice, coeffFu, coeffM, figure, t);
      break;
  }
  if (!carichi) return {};

  const std::string testo = TestoFigureALSS(figure, separatore);
  const auto riga = [&](bool ammortizzato) {
    return CodiceALSS(variante, ammortizzato, d.Lettera, d.Taglia, app.Corsa, passaK) + testo;
  };
  // Cushioning is judged on the mean speed g.V, not on the impact speed.
  const bool ammortizzo = AmmortizzoALSS(app.Massa, g.V, d.V1, d.M1, d.V2, d.M2);
  const auto testoAmmortizzo = [&] {
    return FormatoFisso(app.Massa, 3, separatore) + " kg, " + FormatoFisso(g.V, 2, separatore) + " m/s";
  };
  const auto testoCurva = [&] {
    return FormatoFisso(d.M1, 3, separatore) + " kg " + FormatoFisso(d.V1, 2, separatore) + " m/s, " +
           FormatoFisso(d.M2, 3, separatore) + " kg " + FormatoFisso(d.V2, 2, separatore) + " m/s";
  };
  // Which code kinds the record gives, and which check decides each: the explanation of a size
  // that is listed with a shock absorber only must say why its cushioned code is not.
  const auto tipoCodice = [&](bool ammortizzato, bool ok, bool decideAmmortizzo) {
    const std::string_view nomeIt = ammortizzato ? "codice ammortizzato" : "codice con deceleratore";
    const std::string_view nomeEn = ammortizzato ? "cushioned code" : "code with shock absorber";
    const std::string it = std::string(nomeIt) + (decideAmmortizzo ? " (decide l'ammortizzo pneumatico)"
                                                                   : " (decide il deceleratore esterno)");
    const std::string en = std::string(nomeEn) + (decideAmmortizzo ? " (decided by pneumatic cushioning)"
                                                                   : " (decided by external shock absorber)");
    (void)Regola(t, it, en, ok,
                 [&] { return CodiceALSS(variante, ammortizzato, d.Lettera, d.Taglia, app.Corsa, passaK); },
                 {});
  };
  (void)Regola(t, "ammortizzo pneumatico", "pneumatic cushioning", ammortizzo, testoAmmortizzo, testoCurva);
  // When cushioning holds, both code kinds are listed, cushioned first. The Gemra carriage gets
  // only its cushioned code.
  if (ammortizzo) {
    tipoCodice(true, true, true);
    if (variante == 3) return {riga(true)};
    tipoCodice(false, true, true);
    return {riga(true), riga(false)};
  }
  // The cushioned code is recorded as refused by cushioning, so a size listed only with a shock
  // absorber still explains why.
  tipoCodice(true, false, true);
  // The Gemra carriage has no shock absorber code: a load its cushioning cannot stop excludes it.
  if (variante == 3) return {};
  // The shock absorber check uses the full piston force π·r²·0.1·Press, without the 0.7 factor of
  // the thrust check, plus |ForzaF|.
  const double forzaPistone = raggio * raggio * 3.141592653589793 * 0.1 * app.Press;
  TDecel decel =
      PreparaDecelALSS(app, static_cast<float>(std::fabs(static_cast<double>(app.ForzaF)) + forzaPistone));
  // d.Ammortizzatore is set here, because esiste was true.
  const bool decelOk = VerificaCodiceDecel(catalogo, decel, *d.Ammortizzatore, completa, true, t, separatore);
  (void)Regola(
      t, "deceleratore esterno", "external shock absorber", decelOk, [&] { return *d.Ammortizzatore; },
      [] { return std::string("Et < EMaxCiclo"); });
  tipoCodice(false, decelOk, false);
  if (!decelOk) return {};
  return {riga(false)};
}

// Valori is cleared, lines and the record index of each line are collected in catalogue order, and
// stato.CoeffM is set before the records are checked.
std::vector<std::string> VerificaALSS(const Catalogo& catalogo, StatoApplicazione& stato, bool completa,
                                      char separatore, const TracciaPerElemento& tracce,
                                      std::vector<std::int32_t>* recordRighe) {
  TDatiALSS& app = stato.DatiALSS;
  app.Valori.clear();
  std::vector<std::string> righe;
  const GrandezzeALSS g = Grandezze(app, stato.CoeffFu);
  std::size_t numero = 0;
  switch (app.Variante) {
    case 0:
      numero = catalogo.DatiALSSStd.size();
      break;
    case 1:
      numero = catalogo.DatiALSSGdV.size();
      break;
    case 2:
      numero = catalogo.DatiALSSRic.size();
      break;
    case 3:
      numero = catalogo.DatiALSSGmr.size();
      break;
    case 4:
      numero = catalogo.DatiALSSLXStd.size();
      break;
    case 5:
      numero = catalogo.DatiALSSLXGdV.size();
      break;
    case 6:
      numero = catalogo.DatiALSSLXRcS.size();
      break;
    default:
      break;
  }
  // The speed limit of the family. An undefined speed passes it, as it always did: the thrust check
  // of every record then refuses it.
  const auto velocita = [&](Traccia* t) {
    return std::isnan(g.V) ||
           Confronta(t, "velocità media (m/s)", "mean speed (m/s)", g.V, Confronto::MinoreUguale, 2.0f);
  };
  // The speed is checked first without a trace. If it fails, the same rule is traced for every
  // record, and two message lines are returned, each with record index -1.
  if (!velocita(nullptr)) {
    for (std::size_t i = 0; i < numero; ++i) (void)velocita(TracciaDi(tracce, i));
    // Italian in both languages.
    righe.emplace_back("Velocità troppo elevata!");
    righe.push_back("v.media=" + FormatoFisso(g.V, 2, separatore) + " > 2m/s");
    if (recordRighe != nullptr) recordRighe->assign(righe.size(), -1);
    return righe;
  }
  // CoeffM is written into the caller's state, and the rule texts and explanations read it from
  // there.
  stato.CoeffM = CoeffMPerOrientamento(app.Orientamento);
  if (recordRighe != nullptr) recordRighe->clear();
  const auto aggiungi = [&](std::size_t i, std::vector<std::string> nuove) {
    for (std::string& r : nuove) {
      righe.push_back(std::move(r));
      if (recordRighe != nullptr) recordRighe->push_back(static_cast<std::int32_t>(i));
    }
  };
  for (std::size_t i = 0; i < numero; ++i) {
    Traccia* t = TracciaDi(tracce, i);
    (void)velocita(t);
    aggiungi(
        i, VerificaRecordALSS(catalogo, app, i, stato.CoeffFu, stato.CoeffM, completa, false, separatore, t));
  }
  // The first three ball-recirculating records are offered once more in their "K" execution.
  if (app.Variante == 2) {
    // This extra pass runs over at most the first three records. Its lines carry the record's
    // index and follow all the ordinary lines.
    for (std::size_t i = 0; i < numero && i < 3; ++i) {
      // No trace is passed here, so the checks are not recorded a second time. Only the "K" rules
      // below are added.
      std::vector<std::string> k =
          VerificaRecordALSS(catalogo, app, i, stato.CoeffFu, stato.CoeffM, completa, true, separatore);
      // The "K" execution passes exactly the checks above; the trace names each "K" code listed.
      Traccia* t = TracciaDi(tracce, i);
      if (k.empty()) (void)Regola(t, "codice K (stessi controlli)", "K code (same checks)", false, {}, {});
      for (const std::string& riga : k) {
        (void)Regola(t, "codice K (stessi controlli)", "K code (same checks)", true,
                     [&riga] { return riga.substr(0, riga.find(' ')); }, {});
      }
      aggiungi(i, std::move(k));
    }
  }
  return righe;
}

}  // namespace sizerion::core
