/*
 * Checks ISO 6432 and ISO 15552 guide units against an application and lists their order codes.
 * VerificaFamigliaISO runs VerificaGuidaISO on each catalogue unit. VerificaGuidaISO checks the
 * stroke range with IndiceCorsa, the net thrust, and the guide load in four cases through
 * VerificaGuida. The load limit comes from CaricoGuida, passed through ScalaCarico15552 for ISO
 * 15552. Last, the pneumatic cushioning or the shock-absorber energy decides which CodiceGuidaISO
 * forms the unit gives. The codes of all units are pooled with their unit index and stable-sorted,
 * and the family's EnergiaOk is written back into the application.
 */
#include "core/linear/VerificaGuidexISO.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/catalog/Ammortizzo.h"
#include "core/catalog/Catalogo.h"
#include "core/catalog/CodiciOrdine.h"
#include "core/linear/CampiCodiceLineare.h"
#include "core/linear/GrandezzeLineari.h"
#include "core/linear/TestiControlliLineari.h"
#include "core/text/FormatoNumeri.h"
#include "core/text/OrdineTesti.h"

namespace sizerion::core {
namespace {

// The four load cases: cushion length (first or second) and the sign of the cushioning force.
struct CasoGuida {
  // Chooses which of the bore's two cushion lengths LunghAmmortizzo returns.
  bool SecondaLunghezza;
  // With ±0.5 the cushioning force fc is added to ForzaF in the moment arm (cases 1 and 2) or
  // subtracted from it (cases 3 and 4).
  double Segno;
  const char* NomeIt;
  const char* NomeEn;
};
constexpr std::array<CasoGuida, 4> kCasiGuida = {{
    {false, +0.5, "carico guida, caso 1", "guide load, case 1"},
    {true, +0.5, "carico guida, caso 2", "guide load, case 2"},
    {false, -0.5, "carico guida, caso 3", "guide load, case 3"},
    {true, -0.5, "carico guida, caso 4", "guide load, case 4"},
}};

// Peak speed is 1.5 times the mean speed, with the stroke in mm turned into m: a 200 mm stroke in
// 0.5 s gives 0.6 m/s and w = 0.36.
bool VerificaGuida(const Catalogo& catalogo, std::int32_t famiglia, const TDatiGuidaxISO& a,
                   const TDatiGuidexISO& g, Traccia* t) {
  // Each figure below is a stored Single: computed in double, rounded once.
  const double vPicco = 1.5 * a.Corsa / 1000.0 / a.Tempo;
  const float w = static_cast<float>(vPicco * vPicco);
  // Lever of the axial forces: the stroke plus QuotaS, in mm; it is 0 only when both sum to 0.
  const float d = static_cast<float>(static_cast<double>(a.Corsa) + a.QuotaS);
  float fa = CaricoGuida(g, d);
  // The ISO 15552 polynomial value must be converted before it can serve as the limit.
  if (famiglia == kFamigliaISO15552) fa = ScalaCarico15552(fa);
  for (const CasoGuida& caso : kCasiGuida) {
    const float lc = LunghAmmortizzo(catalogo.DatiLunghAmmortizzo, famiglia, g.Taglia, caso.SecondaLunghezza);
    // The cushioning force divides by the length: a bore without one cannot be evaluated.
    if (lc == 0) {
      (void)Regola(
          t, "lunghezza ammortizzo", "cushion length", false, [] { return std::string("0"); },
          [&] { return TestoIntero("Ø ", g.Taglia); });
      return false;
    }
    // fc = Segno · Massa · w / lc, so it grows with the mass and the square of the peak speed and
    // shrinks with a longer cushion.
    const float fc = static_cast<float>(caso.Segno * a.Massa / lc * w);
    // With the load at the stroke's origin (d = 0) the axial forces give no moment on the guide.
    float rl = a.ForzaL;
    // Example: ForzaF 100, fc 20, QuotaT 50, d 200, ForzaL 10 give rl = 120 · 50 / 200 + 10 = 40.
    if (d != 0) rl = static_cast<float>((static_cast<double>(a.ForzaF) + fc) * a.QuotaT / d + a.ForzaL);
    // The resultant and its ratio are Singles too, each step rounded: a double square root lands a
    // ratio one float step above 1 on exactly 1, which would pass.
    const float quadrato = a.ForzaG * a.ForzaG + rl * rl;
    const float risultante = std::sqrt(quadrato);
    const float rapporto = risultante / fa;
    // The loop stops at the first failing case, so the trace holds only the cases up to it.
    if (!Confronta(t, caso.NomeIt, caso.NomeEn, rapporto, Confronto::MinoreUguale, 1.0f)) return false;
  }
  return true;
}

std::vector<std::string> VerificaFamigliaISO(const Catalogo& catalogo, std::int32_t famiglia,
                                             const TArrDatiGuidexISO& guide, TDatiGuidaxISO& applicazione,
                                             const TracciaPerElemento& tracce,
                                             std::vector<std::int32_t>* recordRighe, char separatore) {
  // Each code with its unit; the stable sort in the order of OrdinaTestiSenzaMaiuscole.
  std::vector<std::pair<std::string, std::int32_t>> coppie;
  // Every unit is checked, in catalogue order, with its own trace slot k.
  for (std::size_t k = 0; k < guide.size(); ++k) {
    EsitoGuidaISO e =
        VerificaGuidaISO(catalogo, famiglia, applicazione, guide[k], TracciaDi(tracce, k), separatore);
    for (auto& codice : e.Codici) coppie.emplace_back(std::move(codice), static_cast<std::int32_t>(k));
    // Only units that set EnergiaOk overwrite it, so the last such unit in catalogue order decides
    // the value.
    if (e.EnergiaOk) applicazione.EnergiaOk = *e.EnergiaOk;
  }
  // The sort is stable, so codes that compare equal keep the catalogue order of their units.
  std::stable_sort(coppie.begin(), coppie.end(), [](const auto& a, const auto& b) {
    return ConfrontaTestiSenzaMaiuscole(a.first, b.first) < 0;
  });
  std::vector<std::string> righe;
  // Cleared so that its entries stay index-aligned with righe.
  if (recordRighe != nullptr) recordRighe->clear();
  for (auto& [codice, k] : coppie) {
    righe.push_back(std::move(codice));
    if (recordRighe != nullptr) recordRighe->push_back(k);
  }
  return righe;
}

}  // namespace

int IndiceCorsa(const TDatiGuidexISO& guida, float corsa) {
  if (guida.CorseMin.empty() || guida.CorseMax.empty()) return -1;
  if (corsa < guida.CorseMin[0]) return -1;
  if (corsa > guida.CorseMax.back()) return -1;
  for (std::size_t i = 0; i < guida.CorseMax.size(); ++i) {
    if (guida.CorseMax[i] >= corsa) return static_cast<int>(i);
  }
  return -1;  // bounds that are not numbers
}

float CaricoGuida(const TDatiGuidexISO& guida, float distanza) {
  const TDataCol& c = guida.CoeffCarico;
  if (c.size() < 6) return std::nanf("");
  float x = distanza;
  // Outside DistMin..DistMax the load stays at its value at the nearer bound.
  if (x <= guida.DistMin) {
    x = guida.DistMin;
  } else if (x >= guida.DistMax) {
    x = guida.DistMax;
  }
  // The offset from DistRif is taken in double and then rounded to a Single.
  const float u = static_cast<float>(static_cast<double>(x) - guida.DistRif);
  // Horner's rule from c5 down, each step rounded to a Single as the stored polynomial value: the
  // catalogue's coefficients were fitted to reproduce the maker's tables with exactly this rounding.
  float p = c[5];
  // This evaluates ((((c5·u + c4)·u + c3)·u + c2)·u + c1)·u + c0.
  for (int k = 4; k >= 0; --k) {
    p = static_cast<float>(static_cast<double>(p) * u + c[static_cast<std::size_t>(k)]);
  }
  return p;
}

float ScalaCarico15552(float valore) {
  const double v = valore;
  // The first segment runs through the origin: 208.5 gives 100, and 417 gives 200.
  if (v <= 417) return static_cast<float>(v / 417 * 200);
  // At 915.6 this gives 498.6 · 1.2034 + 200 = 800, which joins the last segment without a step.
  if (v <= 915.6) return static_cast<float>((v - 417) * 1.203369434416366 + 200);  // 600 / 498.6
  // Example: 1337.6 gives 422 · 2.3697 + 800 = 1800.
  return static_cast<float>((v - 915.6) * 2.3696682464454977 + 800);               // 1000 / 422
}

bool VerificaGuida6432(const Catalogo& catalogo, const TDatiGuidaxISO& applicazione,
                       const TDatiGuidexISO& guida, Traccia* traccia) {
  return VerificaGuida(catalogo, kFamigliaISO6432, applicazione, guida, traccia);
}

bool VerificaGuida15552(const Catalogo& catalogo, const TDatiGuidaxISO& applicazione,
                        const TDatiGuidexISO& guida, Traccia* traccia) {
  return VerificaGuida(catalogo, kFamigliaISO15552, applicazione, guida, traccia);
}

float EnergiaLimiteISO(std::int32_t alesaggio) {
  switch (alesaggio) {
    case 12:
    case 16:
      return 5;
    case 20:
    case 25:
      return 20;
    case 32:
      return 25;
    case 40:
      return 70;
    // Any bore not listed gets 0, so EnergiaAmmessa fails it for any positive energy.
    default:
      return 0;
  }
}

bool EnergiaAmmessa(std::int32_t alesaggio, float massa, float velocita, Traccia* traccia) {
  const double vPicco = 1.5 * velocita;
  // energia = ½ m (1.5 v)². For 2 kg at 1 m/s that is 2.25 J, which is within the 5 J of bore 12.
  const double energia = vPicco * vPicco * (0.5 * massa);
  return Confronta(traccia, "energia deceleratori", "shock absorber energy", energia, Confronto::MinoreUguale,
                   static_cast<double>(EnergiaLimiteISO(alesaggio)));
}

char CifraTipoGuida(std::string_view tipoGuida) {
  if (tipoGuida == "QFA") return '1';
  if (tipoGuida == "QFB") return '2';
  if (tipoGuida == "QFC") return '3';
  return '?';
}

std::string CodiceGuidaISO(const TDatiGuidexISO& guida, std::size_t i, FormaCodiceISO forma) {
  namespace co = CodiciOrdine;
  std::string codice(co::PrefissoGuidaISO);
  codice += AlesaggioStr(guida.Taglia);
  codice += CifraTipoGuida(guida.TipoGuida);
  // An index past CorseCodice passes NaN to the formatter; VerificaGuidaISO rules this case out
  // before it builds any code.
  codice += Corsa3StrTroncata(i < guida.CorseCodice.size() ? guida.CorseCodice[i] : std::nanf(""));
  switch (forma) {
    case FormaCodiceISO::Semplice:
      break;
    case FormaCodiceISO::EsecuzioneAperta:
      codice += co::Segnaposto;
      codice += co::Segnaposto;
      codice += co::LetteraBattuteISO;
      break;
    case FormaCodiceISO::Esecuzione4:
      codice += co::CifraEsecuzioneISO;
      codice += co::CifraEsecuzione4ISO;
      codice += co::LetteraBattuteISO;
      break;
  }
  return codice;
}

EsitoGuidaISO VerificaGuidaISO(const Catalogo& catalogo, std::int32_t famiglia, const TDatiGuidaxISO& a,
                               const TDatiGuidexISO& g, Traccia* t, char separatore) {
  EsitoGuidaISO e;
  // The required force is kept as a Single; the mean speed becomes one as the cushioning and energy
  // checks take it; the thrusts stay in double.
  const auto freq = static_cast<float>(ForzaRichiestaLineare(a.Massa, a.Corsa, a.Tempo));
  const auto v = static_cast<float>(VelocitaMediaLineare(a.Corsa, a.Tempo));
  // The magnitude of ForzaF is subtracted, so an external force in either direction lowers the
  // available thrust.
  const double fn = SpintaAlesaggio(g.Taglia, a.Press) - std::fabs(static_cast<double>(a.ForzaF));

  // A failure here returns no codes and leaves EnergiaOk unset.
  const int i = IndiceCorsa(g, static_cast<float>(a.Corsa));
  if (!Regola(
          t, "corsa", "stroke", i >= 0, [&] { return TestoMm(a.Corsa); },
          [&] {
            // A unit without stroke bounds shows "-" as its admitted range in the trace.
            if (g.CorseMin.empty() || g.CorseMax.empty()) return std::string("-");
            return TestoIntervalloMm(g.CorseMin[0], g.CorseMax.back());
          })) {
    return e;
  }
  const auto indice = static_cast<std::size_t>(i);
  // A range without a stroke for the code cannot give a code (the catalogue record is short).
  if (!Regola(
          t, "corsa nel codice", "stroke in the code", indice < g.CorseCodice.size(),
          [&] { return TestoIntero("", static_cast<double>(indice + 1)); },
          [&] { return TestoIntero("", static_cast<double>(g.CorseCodice.size())); })) {
    return e;
  }
  if (!Confronta(t, "spinta netta", "net thrust", fn, Confronto::MaggioreUguale, static_cast<double>(freq))) {
    return e;
  }
  // A failing guide load gives no codes, whatever the cushioning would allow.
  if (!VerificaGuida(catalogo, famiglia, a, g, t)) return e;

  // The cushioning check takes the mean speed v, not the peak speed.
  const bool ammortizzo = AmmortizzoAmmesso(catalogo.DatiAmmortizzo, g.Taglia, a.Massa, v);
  const auto testoMassaVelocita = [&] {
    return FormatoFisso(a.Massa, 3, separatore) + " kg, " + FormatoFisso(v, 2, separatore) + " m/s";
  };
  const auto testoAlesaggio = [&] { return TestoIntero("Ø ", g.Taglia); };
  const bool conBattute = g.ConBattute != 0;
  // For ISO 6432 the cushioning is required. A passing unit gives the simple code, and a unit with
  // end stops also gives the open execution.
  if (famiglia == kFamigliaISO6432) {
    if (!Regola(t, "ammortizzo pneumatico", "pneumatic cushioning", ammortizzo, testoMassaVelocita,
                testoAlesaggio)) {
      return e;
    }
    e.Codici.push_back(CodiceGuidaISO(g, indice, FormaCodiceISO::Semplice));
    if (conBattute) {
      e.Codici.push_back(CodiceGuidaISO(g, indice, FormaCodiceISO::EsecuzioneAperta));
      // This check gets no trace, so the energy figure appears only through EnergiaOk, not in the
      // unit's trace.
      e.EnergiaOk = EnergiaAmmessa(g.Taglia, a.Massa, v);
    }
    return e;
  }
  // An ISO 15552 unit with accepted cushioning gives a single code: the open execution with end
  // stops, or the simple code without them.
  if (ammortizzo) {
    (void)Regola(t, "ammortizzo pneumatico", "pneumatic cushioning", true, testoMassaVelocita,
                 testoAlesaggio);
    if (conBattute) {
      e.Codici.push_back(CodiceGuidaISO(g, indice, FormaCodiceISO::EsecuzioneAperta));
      e.EnergiaOk = EnergiaAmmessa(g.Taglia, a.Massa, v);
    } else {
      e.Codici.push_back(CodiceGuidaISO(g, indice, FormaCodiceISO::Semplice));
    }
    return e;
  }
  // Without cushioning and without end stops nothing can stop the load, so the failed rule is
  // recorded and no code is given.
  if (!conBattute) {
    (void)Regola(t, "ammortizzo pneumatico", "pneumatic cushioning", false, testoMassaVelocita,
                 testoAlesaggio);
    return e;
  }
  // Refused by the pneumatic cushioning, a unit with end stops may still stop the load on its shock
  // absorbers: the execution with front and rear stop and shock absorbers, already fixed in the code.
  if (EnergiaAmmessa(g.Taglia, a.Massa, v, t)) {
    e.Codici.push_back(CodiceGuidaISO(g, indice, FormaCodiceISO::Esecuzione4));
    e.EnergiaOk = false;
  }
  return e;
}

std::vector<std::string> VerificaISO6432(const Catalogo& catalogo, TDatiGuidaxISO& applicazione,
                                         const TracciaPerElemento& tracce,
                                         std::vector<std::int32_t>* recordRighe, char separatore) {
  // Binds the family number to its catalogue list; the ISO 15552 wrapper below does the same.
  return VerificaFamigliaISO(catalogo, kFamigliaISO6432, catalogo.DatiISO6432, applicazione, tracce,
                             recordRighe, separatore);
}

std::vector<std::string> VerificaISO15552(const Catalogo& catalogo, TDatiGuidaxISO& applicazione,
                                          const TracciaPerElemento& tracce,
                                          std::vector<std::int32_t>* recordRighe, char separatore) {
  return VerificaFamigliaISO(catalogo, kFamigliaISO15552, catalogo.DatiISO15552, applicazione, tracce,
                             recordRighe, separatore);
}

std::vector<std::string> DiagnosticaCarico15552(const Catalogo& catalogo, char separatore) {
  constexpr std::size_t kRecord = 9;
  std::vector<std::string> righe;
  if (catalogo.DatiISO15552.size() <= kRecord) return righe;
  const TDatiGuidexISO& g = catalogo.DatiISO15552[kRecord];
  // k = 0..24 gives the distances 0 to 600 mm in 25 mm steps: 25 lines.
  for (int k = 0; k <= 24; ++k) {
    const float distanza = 25.0f * static_cast<float>(k);
    std::string riga = FormatoFisso(distanza, 2, separatore);
    riga += ' ';
    riga += FormatoFisso(ScalaCarico15552(CaricoGuida(g, distanza)), 2, separatore);
    righe.push_back(std::move(riga));
  }
  return righe;
}

}  // namespace sizerion::core
