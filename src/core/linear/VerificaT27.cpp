#include "core/linear/VerificaT27.h"

#include <cmath>
#include <limits>

#include "core/catalog/Catalogo.h"
#include "core/catalog/CodiciOrdine.h"
#include "core/linear/CampiCodiceLineare.h"
#include "core/linear/CurvaLogLog.h"
#include "core/text/FormatoNumeri.h"

namespace sizerion::core {
namespace {

// The figures of a run that every record is checked against, each stored as a float.
struct GrandezzeT27 {
  float Freq = 0;  // N, force to accelerate the mass
  float E = 0;     // J, kinetic energy at the peak speed (1.5 times the mean)
};

GrandezzeT27 Grandezze(const TALT27& app) {
  const double corsa = app.Corsa, massa = app.Massa, tempo = app.Tempo;
  GrandezzeT27 g;
  g.Freq = static_cast<float>(4.5 * massa * corsa / 1000.0 / (tempo * tempo));
  const double vPicco = 1.5 * corsa / 1000.0 / tempo;
  g.E = static_cast<float>(vPicco * vPicco * (0.5 * massa));
  return g;
}

bool VerificaRecord(const Catalogo& catalogo, const TALT27& app, std::size_t indice, const GrandezzeT27& g,
                    Traccia* t) {
  if (indice >= catalogo.DatiALT27.size()) return false;
  const TDatiALT27& r = catalogo.DatiALT27[indice];
  const std::string corsa = std::to_string(app.Corsa);
  // The stroke's text anywhere in the list of strokes made: a plain text search, as the catalogue
  // lists the strokes.
  if (!Regola(
          t, "corsa costruita", "stroke made", r.Corse.find(corsa) != std::string::npos,
          [&] { return corsa; }, [&] { return "in \"" + r.Corse + "\""; }))
    return false;
  const double fn =
      0.7 * static_cast<double>(r.Spinta6) * app.Press / 6.0 - std::fabs(static_cast<double>(app.ForzaF));
  // Equal thrust passes.
  if (!Confronta(t, "spinta (N)", "thrust (N)", fn, Confronto::MaggioreUguale, static_cast<double>(g.Freq)))
    return false;
  const float x = static_cast<float>(static_cast<double>(app.Corsa) / app.Tempo);
  if (!VerificaCurveT27(catalogo, app, indice, x, t)) return false;
  return Confronta(t, "energia cinetica (J)", "kinetic energy (J)", g.E, Confronto::MinoreUguale,
                   r.EnergiaMax);
}

}  // namespace

float VelCurvaVM(const TCurvaVM& curva, float massa) {
  if (massa < curva.Massa1) return curva.VelAmmessa1;
  if (massa > curva.Massa2) return 0;
  return VelocitaLogLog(curva.Massa1, curva.VelAmmessa1, curva.Massa2, curva.VelAmmessa2, massa);
}

float VelVerticaleT27(const TDatiALT27& record, float massa) {
  if (massa < record.MassaV1) return 0;
  if (massa > record.MassaV2) return std::numeric_limits<float>::infinity();
  return VelocitaLogLog(record.MassaV1, record.VelV1, record.MassaV2, record.VelV2, massa);
}

bool VerificaCurveT27(const Catalogo& catalogo, const TALT27& app, std::size_t indice, float velocita,
                      Traccia* t) {
  // A curve file may hold fewer sets than the catalogue has records: such a record has no curves,
  // and a single curve cannot be interpolated.
  const std::size_t numCurve = indice < catalogo.CurveVMT27.size() && indice < catalogo.DatiALT27.size()
                                   ? catalogo.CurveVMT27[indice].size()
                                   : 0;
  // A count of curves is no load: a rule, which gives the utilisation no ratio.
  if (!Regola(
          t, "curve velocità-massa", "speed-mass curves", numCurve >= 2,
          [&] { return std::to_string(numCurve); }, [] { return std::string(">= 2"); }))
    return false;
  const std::vector<TCurvaVM>& c = catalogo.CurveVMT27[indice];
  // L above the last curve has no curve above it to interpolate towards.
  if (!Confronta(t, "L (mm)", "L (mm)", app.QuotaL, Confronto::MinoreUguale, c.back().QuotaL)) return false;
  // The last curve whose QuotaL lies below L, searched from the end; below every curve, the first.
  std::size_t i = 0;
  for (std::size_t k = c.size(); k-- > 0;) {
    if (app.QuotaL > c[k].QuotaL) {
      i = k;
      break;
    }
  }
  const float vA = VelCurvaVM(c[i], app.Massa);
  const float vB = VelCurvaVM(c[i + 1], app.Massa);
  const double dL = static_cast<double>(c[i + 1].QuotaL) - c[i].QuotaL;
  // Two curves for the same L cannot be interpolated between: no speed is admissible.
  const float vL = dL == 0 ? std::numeric_limits<float>::quiet_NaN()
                           : static_cast<float>(vA + (static_cast<double>(vB) - vA) / dL *
                                                         (static_cast<double>(app.QuotaL) - c[i].QuotaL));
  if (!Confronta(t, "velocità (mm/s)", "speed (mm/s)", velocita, Confronto::MinoreUguale, vL)) return false;
  if (app.Orientamento == 1 || app.Orientamento == 3) {
    const TDatiALT27& r = catalogo.DatiALT27[indice];
    return Confronta(t, "curva verticale (mm/s)", "vertical curve (mm/s)", vL, Confronto::MaggioreUguale,
                     VelVerticaleT27(r, app.Massa));
  }
  return true;
}

std::string CodiceT27(const TDatiALT27& record, std::int32_t corsa) {
  std::string codice(CodiciOrdine::PrefissoT27);
  codice += Taglia2Str(record.Taglia);
  codice += CodiciOrdine::CarattereFissoT27;
  codice += Corsa3Str(corsa);
  return codice;
}

bool VerificaRecordT27(const Catalogo& catalogo, const TALT27& app, std::size_t indice, Traccia* t) {
  return VerificaRecord(catalogo, app, indice, Grandezze(app), t);
}

std::vector<std::string> VerificaT27(const Catalogo& catalogo, const TALT27& app, char separatore,
                                     const TracciaPerElemento& tracce,
                                     std::vector<std::int32_t>* recordRighe) {
  std::vector<std::string> righe;
  const std::size_t numero = catalogo.DatiALT27.size();
  const double v = static_cast<double>(app.Corsa) / 1000.0 / app.Tempo;
  // The ranges of the series, decided once and recorded in the trace of every record. An undefined
  // speed (no stroke in no time) is outside the range as well.
  const auto velocita = [&](Traccia* t) {
    return Confronta(t, "velocità media (m/s)", "mean speed (m/s)", v, Confronto::MaggioreUguale, 0.03) &&
           Confronta(t, "velocità media (m/s)", "mean speed (m/s)", v, Confronto::MinoreUguale, 0.5);
  };
  const auto pressione = [&](Traccia* t) {
    return Confronta(t, "pressione (bar)", "pressure (bar)", app.Press, Confronto::MaggioreUguale, 2.0f) &&
           Confronta(t, "pressione (bar)", "pressure (bar)", app.Press, Confronto::MinoreUguale, 8.0f);
  };
  const auto traccia = [&](std::size_t i) {
    Traccia* t = TracciaDi(tracce, i);
    return velocita(t) && pressione(t) ? t : nullptr;
  };
  // The messages exist in Italian only.
  if (!velocita(nullptr)) {
    for (std::size_t i = 0; i < numero; ++i) (void)traccia(i);
    righe.push_back("Velocità " + FormatoFisso(v, 2, separatore) + "m/s non ammessa!");
    righe.emplace_back("la velocità deve essere compresa fra 0.03 e 0.5m/s");
    if (recordRighe != nullptr) recordRighe->assign(righe.size(), -1);
    return righe;
  }
  if (!pressione(nullptr)) {
    for (std::size_t i = 0; i < numero; ++i) (void)traccia(i);
    righe.emplace_back("Pressione non ammessa!");
    righe.push_back("la pressione (" + FormatoFisso(app.Press, 2, separatore) +
                    ") deve essere compresa fra 2 e 8 bar");
    if (recordRighe != nullptr) recordRighe->assign(righe.size(), -1);
    return righe;
  }
  if (recordRighe != nullptr) recordRighe->clear();
  const GrandezzeT27 g = Grandezze(app);
  for (std::size_t i = 0; i < numero; ++i) {
    if (VerificaRecord(catalogo, app, i, g, traccia(i))) {
      righe.push_back(CodiceT27(catalogo.DatiALT27[i], app.Corsa));
      if (recordRighe != nullptr) recordRighe->push_back(static_cast<std::int32_t>(i));
    }
  }
  return righe;
}

}  // namespace sizerion::core
