/*
 * Checks NORV linear units against an application and lists the order codes of the units that
 * pass. VerificaNORV first screens the pressure. Outside 3 to 7 bar it still runs each traced unit
 * so its trace ends at the pressure check, and it returns two message lines. Otherwise each
 * catalogue unit goes through VerificaUnitaNORV: pressure, mounting, stroke, the version's speed
 * limit, net thrust, the three load cases of VerificaCarichiNORV, then kinetic energy. Every step
 * stops at the first failure, and a passing unit adds CodiceNORV and its catalogue index.
 */
#include "core/linear/VerificaNORV.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/catalog/Ammortizzo.h"
#include "core/catalog/Catalogo.h"
#include "core/catalog/CodiciOrdine.h"
#include "core/linear/CampiCodiceLineare.h"
#include "core/linear/GrandezzeLineari.h"
#include "core/linear/TestiControlliLineari.h"
#include "core/text/FormatoNumeri.h"
#include "core/text/Win1252.h"

namespace sizerion::core {
namespace {

namespace co = CodiciOrdine;

// Letter fields are single Windows-1252 bytes; the conversion lets a byte above 127 become its
// UTF-8 sequence inside the code.
std::string Carattere(std::uint8_t c) {
  const char byte = static_cast<char>(c);
  return Win1252ToUtf8(std::string_view(&byte, 1));
}

// The smaller thrust of the two directions; an undefined one makes the result undefined.
float SpintaMinore(float a, float b) {
  // Needed because a < b is false when a is NaN, which would otherwise return b.
  if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<float>::quiet_NaN();
  return a < b ? a : b;
}

struct CasoNORV {
  double Segno;  // of the cushioning force
  const char* NomeIt;
  const char* NomeEn;
};
// Case 1 has no cushioning force; cases 2 and 3 add it and subtract it.
constexpr std::array<CasoNORV, 3> kCasiNORV = {{
    {0.0, "carichi, caso 1", "loads, case 1"},
    {+0.5, "carichi, caso 2", "loads, case 2"},
    {-0.5, "carichi, caso 3", "loads, case 3"},
}};

}  // namespace

char MontaggioNORV(std::uint8_t orientamento) {
  // Any other value, including one outside 0..3, gives the horizontal letter.
  return orientamento == 1 || orientamento == 3 ? co::MontaggioVerticaleNORV : co::MontaggioOrizzontaleNORV;
}

bool VerificaCarichiNORV(const Catalogo& catalogo, const TALNORV& a, const TDatiALNORV& u, Traccia* t) {
  // A limit of 0 makes its ratio infinite, or undefined for a load of 0, or minus infinity for a
  // negative load, which would then pass the sum: such a unit is not evaluated.
  const bool limitiDefiniti = u.MxMax != 0 && u.MyMax != 0 && u.MzMax != 0 && u.FyMax != 0 && u.FzMax != 0;
  if (!Regola(
          t, "limiti catalogo", "catalogue limits", limitiDefiniti, [] { return std::string("0"); },
          [] { return std::string("Mx My Mz Fy Fz != 0"); })) {
    return false;
  }
  const double vPicco = 1.5 * a.Corsa / 1000.0 / a.Tempo;
  const double w = vPicco * vPicco;
  // The second cushion length of the unit's version.
  const float lc = LunghAmmortizzo(catalogo.DatiLunghAmmortizzo, kFamigliaLunghezzeNORV, u.Versione, true);
  // The x lever is the application's Lx plus the unit's own offset DistLx, in mm.
  const double braccioX = static_cast<double>(a.Lx) + u.DistLx;
  for (const CasoNORV& caso : kCasiNORV) {
    double fc = 0;
    // Case 1 needs no length, so a missing length fails only when case 2 is reached.
    if (caso.Segno != 0) {
      // The cushioning force divides by the length: a version without one cannot be evaluated.
      if (lc == 0) {
        (void)Regola(
            t, "lunghezza ammortizzo", "cushion length", false, [] { return std::string("0"); },
            [&] { return TestoIntero("v", u.Versione); });
        return false;
      }
      fc = caso.Segno * a.Massa / lc * w;
    }
    // Moments in Nm from forces in N and arms in mm.
    const double fa = a.Fx + fc;
    // Example: Fz 100 N at Ly 50 mm with Fy 0 gives mx = 5 Nm.
    const double mx = static_cast<double>(a.Fz) * a.Ly / 1000 + static_cast<double>(a.Fy) * a.Lz / 1000;
    const double my = braccioX * a.Fz / 1000 + fa * a.Lz / 1000;
    const double mz = braccioX * a.Fy / 1000 + fa * a.Ly / 1000;
    // The ratios keep their signs: a load against another lowers the sum.
    const double somma = mx / u.MxMax + my / u.MyMax + mz / u.MzMax + static_cast<double>(a.Fy) / u.FyMax +
                         static_cast<double>(a.Fz) / u.FzMax;
    // Stops at the first failing case.
    if (!Confronta(t, caso.NomeIt, caso.NomeEn, somma, Confronto::MinoreUguale, 1.0)) return false;
  }
  return true;
}

std::string CodiceNORV(const TDatiALNORV& u) {
  std::string codice(co::PrefissoNORV);
  // The version number in decimal digits, e.g. 1 gives "1".
  codice += std::to_string(u.Versione);
  codice += Carattere(u.Lettera);
  codice += Carattere(u.Montaggio);
  codice += co::Segnaposto;
  codice += co::CifraFissaNORV;
  codice += Corsa3Str(u.NumeroCodice);
  codice += co::Segnaposto;
  codice.append(5, co::Segnaposto);
  codice += co::LetteraFinaleNORV;
  return codice;
}

bool VerificaUnitaNORV(const Catalogo& catalogo, const TALNORV& a, const TDatiALNORV& u, Traccia* t) {
  // The pressure range comes first, so a rerun from VerificaNORV out of range ends its trace here.
  if (!Confronta(t, "pressione minima", "lowest pressure", a.Press, Confronto::MaggioreUguale, 3.0f))
    return false;
  if (!Confronta(t, "pressione massima", "highest pressure", a.Press, Confronto::MinoreUguale, 7.0f))
    return false;
  // None of these figures is kept as a Single: they stay in double.
  const double freq = ForzaRichiestaLineare(a.Massa, a.Corsa, a.Tempo);
  const double v = VelocitaMediaLineare(a.Corsa, a.Tempo);
  const double energia = (1.5 * v) * (1.5 * v) * (0.5 * a.Massa);
  // 70% of the smaller thrust at 6 bar, scaled linearly to the pressure, less |Fx|. Example:
  // thrusts 300 and 250 at 6 bar with Fx 50 give 0.7 · 250 − 50 = 125.
  const double fn =
      0.7 * SpintaMinore(u.Spinta6A, u.Spinta6B) * a.Press / 6 - std::fabs(static_cast<double>(a.Fx));

  const char montaggio = MontaggioNORV(a.Orientamento);
  if (!Regola(
          t, "montaggio", "mounting", u.Montaggio == static_cast<std::uint8_t>(montaggio),
          [&] { return std::string(1, montaggio); }, [&] { return Carattere(u.Montaggio); })) {
    return false;
  }
  if (!Regola(
          t, "corsa", "stroke", u.CorsaMin <= a.Corsa && a.Corsa <= u.CorsaMax,
          [&] { return TestoMm(a.Corsa); }, [&] { return TestoIntervalloMm(u.CorsaMin, u.CorsaMax); })) {
    return false;
  }
  double limite = 0;
  // Version 1 allows a mean speed below 0.5 m/s and version 2 below 0.7 m/s; any other version
  // fails.
  if (u.Versione == 1) {
    limite = 0.5;
  } else if (u.Versione == 2) {
    limite = 0.7;
  } else {
    (void)Regola(
        t, "versione", "version", false, [&] { return TestoIntero("", u.Versione); },
        [] { return std::string("1, 2"); });
    return false;
  }
  if (!Confronta(t, "velocità media", "mean speed", v, Confronto::Minore, limite)) return false;
  if (!Confronta(t, "spinta netta", "net thrust", fn, Confronto::MaggioreUguale, freq)) return false;
  if (!VerificaCarichiNORV(catalogo, a, u, t)) return false;
  return Confronta(t, "energia cinetica", "kinetic energy", energia, Confronto::MinoreUguale,
                   static_cast<double>(u.EnergiaMax));
}

std::vector<std::string> VerificaNORV(const Catalogo& catalogo, const TALNORV& applicazione,
                                      const TracciaPerElemento& tracce, char separatore,
                                      std::vector<std::int32_t>* recordRighe) {
  // Both 3 and 7 bar are admitted.
  if (applicazione.Press < 3 || applicazione.Press > 7) {
    // Each unit's own check begins with the same range and stops there.
    for (std::size_t k = 0; k < catalogo.DatiALNORV.size(); ++k) {
      // Only units with a trace slot are rerun, and their result is discarded.
      if (Traccia* t = TracciaDi(tracce, k))
        (void)VerificaUnitaNORV(catalogo, applicazione, catalogo.DatiALNORV[k], t);
    }
    // One -1 for each of the two message lines.
    if (recordRighe != nullptr) recordRighe->assign(2, -1);
    return {"Pressione non ammessa!", "la pressione (" + FormatoFisso(applicazione.Press, 2, separatore) +
                                          ") deve essere compresa fra 3 e 7 bar"};
  }
  std::vector<std::string> righe;
  if (recordRighe != nullptr) recordRighe->clear();
  for (std::size_t k = 0; k < catalogo.DatiALNORV.size(); ++k) {
    const TDatiALNORV& u = catalogo.DatiALNORV[k];
    if (VerificaUnitaNORV(catalogo, applicazione, u, TracciaDi(tracce, k))) {
      righe.push_back(CodiceNORV(u));
      if (recordRighe != nullptr) recordRighe->push_back(static_cast<std::int32_t>(k));
    }
  }
  return righe;
}

}  // namespace sizerion::core
