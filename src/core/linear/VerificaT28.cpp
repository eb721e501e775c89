#include "core/linear/VerificaT28.h"

#include <cmath>
#include <limits>

#include "core/catalog/Catalogo.h"
#include "core/catalog/CodiciOrdine.h"
#include "core/linear/CampiCodiceLineare.h"
#include "core/text/FormatoNumeri.h"

namespace sizerion::core {
namespace {

constexpr std::int32_t kFamigliaT28 = 4;

// The figures of a run, each stored as a float.
struct GrandezzeT28 {
  float Freq = 0;  // N, force to accelerate the mass
  float V = 0;     // m/s, mean speed
};

GrandezzeT28 Grandezze(const TALT28& app) {
  const double corsa = app.Corsa, tempo = app.Tempo;
  return {static_cast<float>(4.5 * app.Massa * corsa / 1000.0 / (tempo * tempo)),
          static_cast<float>(corsa / 1000.0 / tempo)};
}

const std::string kNomiCaso[4][2] = {
    {"somma dei rapporti, caso 1", "sum of ratios, case 1"},
    {"somma dei rapporti, caso 2", "sum of ratios, case 2"},
    {"somma dei rapporti, caso 3", "sum of ratios, case 3"},
    {"somma dei rapporti, caso 4", "sum of ratios, case 4"},
};

// The admissible speeds at the pressure, one per grid mass, each stored as a float.
float ColonnaAllaPressione(const TALT28Curve& c, std::size_t j, float p) {
  const double dp = p;
  if (p <= 2) return c.VelP2[j];
  if (p <= 4)
    return static_cast<float>(c.VelP2[j] + (static_cast<double>(c.VelP4[j]) - c.VelP2[j]) / 2 * (dp - 2));
  if (p <= 6)
    return static_cast<float>(c.VelP4[j] + (static_cast<double>(c.VelP6[j]) - c.VelP4[j]) / 2 * (dp - 4));
  if (p <= 8)
    return static_cast<float>(c.VelP6[j] + (static_cast<double>(c.VelP8[j]) - c.VelP6[j]) / 2 * (dp - 6));
  return 0;
}

}  // namespace

bool VerificaCarichiT28(const Catalogo& catalogo, const TALT28& app, std::size_t indice, Traccia* t) {
  if (indice >= catalogo.DatiALT28.size()) return false;
  const TDatiALT28& r = catalogo.DatiALT28[indice];
  const double vPicco = 1.5 * app.Corsa / 1000.0 / app.Tempo;
  const float w = static_cast<float>(vPicco * vPicco);
  const float l1 = LunghAmmortizzo(catalogo.DatiLunghAmmortizzo, kFamigliaT28, r.Taglia, false);
  const float l2 = LunghAmmortizzo(catalogo.DatiLunghAmmortizzo, kFamigliaT28, r.Taglia, true);
  const struct {
    float lc;
    double sigma;
  } casi[4] = {{l1, 0.5}, {l2, 0.5}, {l1, -0.5}, {l2, -0.5}};
  const double hr = static_cast<double>(app.hr) + r.DistHr;  // mm
  const double ha = static_cast<double>(app.ha) + r.DistHa;  // mm
  const double L = app.ForzaL, G = app.ForzaG;
  // Forces and moments are stored as floats; the sum of the ratios is formed in the order given.
  for (int k = 0; k < 4; ++k) {
    // A size without a cushion length gives an infinite or undefined cushioning force, and with it
    // an undefined sum: the case fails.
    const float fc = static_cast<float>(casi[k].sigma * app.Massa / casi[k].lc * w);
    const double fa = static_cast<float>(static_cast<double>(app.ForzaF) + fc);
    const float m1 = static_cast<float>(L * app.hv / 1000 - hr * G / 1000);
    const float m2 = static_cast<float>(ha * L / 1000 - fa * hr / 1000);
    const float m3 = static_cast<float>(ha * G / 1000 - fa * app.hv / 1000);
    const double somma =
        std::fabs(m2 / static_cast<double>(r.M2Max)) + std::fabs(m1 / static_cast<double>(r.M1Max)) +
        std::fabs(m3 / static_cast<double>(r.M3Max)) + std::fabs(L / r.LMax) + std::fabs(G / r.GMax);
    // A sum of exactly 1 passes.
    if (!Confronta(t, kNomiCaso[k][0], kNomiCaso[k][1], somma, Confronto::MinoreUguale, 1.0)) return false;
  }
  return true;
}

bool VerificaCurvaT28(const TALT28Curve& c, float pressione, float massa, float velocita, Traccia* t) {
  const std::size_t n = c.Masse.size();
  const bool forma =
      n >= 2 && c.VelP2.size() == n && c.VelP4.size() == n && c.VelP6.size() == n && c.VelP8.size() == n;
  if (!Regola(
          t, "curva di velocità", "speed curve", forma,
          [&] {
            return std::to_string(n) + "/" + std::to_string(c.VelP2.size()) + "/" +
                   std::to_string(c.VelP4.size()) + "/" + std::to_string(c.VelP6.size()) + "/" +
                   std::to_string(c.VelP8.size());
          },
          [] { return std::string(">= 2, =="); }))
    return false;
  std::size_t i = 0;
  while (i < n && !(massa <= c.Masse[i])) ++i;
  float s = 0;
  if (i == n) {
    // Beyond the chart's last mass the last point's speed limit is used; the trace says so, so that
    // every text made of it shows the item as extrapolated.
    s = ColonnaAllaPressione(c, n - 1, pressione);
    (void)Regola(
        t, "massa estrapolata oltre il diagramma del catalogo",
        "mass extrapolated beyond the catalogue's chart", true,
        [massa] { return FormatoMinimo(massa, 0) + " kg"; },
        [&c, n] { return "> " + FormatoMinimo(c.Masse[n - 1], 0) + " kg"; });
  } else {
    const std::size_t a = i == 0 ? 0 : i - 1;
    const std::size_t b = a + 1;
    const float ca = ColonnaAllaPressione(c, a, pressione);
    const float cb = ColonnaAllaPressione(c, b, pressione);
    const double dm = static_cast<double>(c.Masse[b]) - c.Masse[a];
    // Two equal grid masses on the segment: no slope, no admissible speed.
    s = dm == 0 ? std::numeric_limits<float>::quiet_NaN()
                : static_cast<float>(ca + (static_cast<double>(cb) - ca) / dm *
                                              (static_cast<double>(massa) - c.Masse[a]));
  }
  return Confronta(t, "velocità media (m/s)", "mean speed (m/s)", velocita, Confronto::MinoreUguale, s);
}

std::string CodiceT28(const TDatiALT28& record, char variante) {
  std::string codice(CodiciOrdine::PrefissoT28);
  codice += Taglia2Str(record.Taglia);
  codice += variante;
  codice += Corsa3Str(record.CorsaSlitta);
  codice += CodiciOrdine::CarattereFinaleT28;
  return codice;
}

namespace {

std::vector<std::string> VerificaRecord(const Catalogo& catalogo, const TALT28& app, std::size_t indice,
                                        std::int32_t tagliaServita, const GrandezzeT28& g, Traccia* t) {
  if (indice >= catalogo.DatiALT28.size()) return {};
  const TDatiALT28& r = catalogo.DatiALT28[indice];
  // 0.7·π: the thrust of the two pistons with their efficiency.
  const double fs = (r.Taglia / 2.0) * (r.Taglia / 2.0) * 2.199114857512855 * 0.1 * app.Press * 2;
  const double fn = fs - std::fabs(static_cast<double>(app.ForzaF));
  if (!Regola(
          t, "taglia non ancora servita", "size not yet served", r.Taglia != tagliaServita,
          [&] { return std::to_string(r.Taglia); }, [&] { return "!= " + std::to_string(tagliaServita); }))
    return {};
  if (!Confronta(t, "corsa (mm)", "stroke (mm)", r.CorsaSlitta, Confronto::MaggioreUguale, app.Corsa))
    return {};
  if (!Confronta(t, "spinta (N)", "thrust (N)", fn, Confronto::MaggioreUguale, static_cast<double>(g.Freq)))
    return {};
  if (!VerificaCarichiT28(catalogo, app, indice, t)) return {};
  const bool verticale = app.Orientamento == 1 || app.Orientamento == 3;
  const TArrDatiALT28Curve& setF = verticale ? catalogo.CurveVFT28 : catalogo.CurveHFT28;
  const TArrDatiALT28Curve& setD = verticale ? catalogo.CurveVDT28 : catalogo.CurveHDT28;
  // A record whose curve is not in a set has no speed limit there: that variant is not offered.
  const auto curvaPassa = [&](const TArrDatiALT28Curve& set, Traccia* tc) {
    if (r.Curva < 0 || static_cast<std::size_t>(r.Curva) >= set.size())
      return Regola(
          tc, "curva di velocità", "speed curve", false, [&] { return std::to_string(r.Curva); },
          [&] { return "< " + std::to_string(set.size()); });
    return VerificaCurvaT28(set[static_cast<std::size_t>(r.Curva)], app.Press, app.Massa, g.V, tc);
  };
  // The F curve is traced only when it decides; otherwise the D curve is what admits or refuses.
  if (curvaPassa(setF, nullptr)) {
    (void)curvaPassa(setF, t);
    return {CodiceT28(r, CodiciOrdine::VarianteFT28), CodiceT28(r, CodiciOrdine::VarianteDT28)};
  }
  if (curvaPassa(setD, t)) return {CodiceT28(r, CodiciOrdine::VarianteDT28)};
  return {};
}

}  // namespace

std::vector<std::string> VerificaRecordT28(const Catalogo& catalogo, const TALT28& app, std::size_t indice,
                                           std::int32_t tagliaServita, Traccia* t) {
  return VerificaRecord(catalogo, app, indice, tagliaServita, Grandezze(app), t);
}

std::vector<std::string> VerificaT28(const Catalogo& catalogo, const TALT28& app,
                                     const TracciaPerElemento& tracce,
                                     std::vector<std::int32_t>* recordRighe) {
  std::vector<std::string> righe;
  if (recordRighe != nullptr) recordRighe->clear();
  const GrandezzeT28 g = Grandezze(app);
  std::int32_t servita = 0;
  for (std::size_t i = 0; i < catalogo.DatiALT28.size(); ++i) {
    std::vector<std::string> codici = VerificaRecord(catalogo, app, i, servita, g, TracciaDi(tracce, i));
    if (codici.empty()) continue;
    servita = catalogo.DatiALT28[i].Taglia;
    for (std::string& c : codici) {
      righe.push_back(std::move(c));
      if (recordRighe != nullptr) recordRighe->push_back(static_cast<std::int32_t>(i));
    }
  }
  return righe;
}

}  // namespace sizerion::core
