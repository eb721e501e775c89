// The sample catalogue in the units the checks compute with. Each figure the engine derives from the
// sample data is compared with the same figure worked out here by plain mechanics in SI units, from
// what the sample describes (a 25 mm rodless cylinder cushions over 16 mm, a DV 1008 shock absorber
// has an 8 mm stroke). A field stored in another unit than the checks assume (a length in mm where
// metres are divided, a thrust in daN) moves a figure by a power of ten and fails here.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/catalog/Ammortizzo.h"
#include "core/catalog/Catalogo.h"
#include "core/explain/CatalogoCampione.h"
#include "core/linear/GrandezzeLineari.h"
#include "core/linear/VerificaALSS.h"
#include "core/linear/VerificaGuidexISO.h"
#include "core/linear/VerificaNORV.h"
#include "core/linear/VerificaT28.h"
#include "core/shock/VerificaDecel.h"
#include "core/verify/Traccia.h"

namespace sizerion::core {
namespace {

using test::CatalogoCampione;

constexpr double kG = 9.81;  // m/s²

// Kinetic energy, J, of a mass (kg) at a speed (m/s).
double EnergiaCinetica(double massa, double velocita) { return 0.5 * massa * velocita * velocita; }

// The mean force, N, that takes that energy (J) out over a cushion of that length (m).
double ForzaAmmortizzo(double energia, double lunghezza) { return energia / lunghezza; }

// Area of a piston of that bore (m), m².
double AreaPistone(double alesaggio) { return std::numbers::pi * alesaggio * alesaggio / 4; }

double Bar(double p) { return p * 1e5; }  // Pa
double Mm(double l) { return l / 1000; }  // m

// The peak speed the linear checks take for the cushioning: 1.5 times the mean speed.
double VelocitaPicco(double corsaMm, double tempo) { return 1.5 * Mm(corsaMm) / tempo; }

// The value of the traced comparison of that (English) name; NaN when the trace has none.
double Valore(const Traccia& t, const std::string& nome) {
  for (const Controllo& c : t.Controlli)
    if (c.NomeEn == nome) return c.Valore;
  return std::nan("");
}

void Vicino(double atteso, double ottenuto, const std::string& cosa) {
  EXPECT_NEAR(ottenuto, atteso, 1e-4 * std::fabs(atteso)) << cosa;
}

// Every cushion length of the sample is a length a pneumatic cushion has: a few mm to a few cm.
TEST(MeccanicaCatalogoCampione, LeLunghezzeDiAmmortizzoSonoInMetri) {
  for (std::size_t k = 0; k < CatalogoCampione().DatiLunghAmmortizzo.size(); ++k) {
    const TDatiLunghAmmortizzo& r = CatalogoCampione().DatiLunghAmmortizzo[k];
    if (r.Tipo < 0) continue;  // an unused slot of a family's block
    EXPECT_GE(r.Lungh1, Mm(2)) << "record " << k;
    EXPECT_LE(r.Lungh1, Mm(50)) << "record " << k;
    // 0: the second length is the first
    if (r.Lungh2 != 0) {
      EXPECT_GE(r.Lungh2, Mm(2)) << "record " << k;
      EXPECT_LE(r.Lungh2, Mm(50)) << "record " << k;
    }
  }
}

// Rodless cylinders: the cushioning force Fu and the moment it makes on the carriage at the arm hv.
TEST(MeccanicaCatalogoCampione, ForzaAmmortizzoSenzaStelo) {
  struct Caso {
    int alesaggio;           // mm
    double ammortizzoMm;     // the sample's cushion length for that bore
    float massa, tempo, hv;  // kg, s, mm
    std::int32_t corsa;      // mm
  };
  const Caso casi[] = {
      {25, 16, 5, 1, 200, 400},  // Mv about 11 Nm
      {16, 12, 1, 0.5f, 50, 200},
      {40, 20, 20, 2, 0, 1000},
      {63, 25, 60, 1.5f, 120, 600},
  };
  const Catalogo& c = CatalogoCampione();
  for (const Caso& k : casi) {
    const std::string cosa = "bore " + std::to_string(k.alesaggio);
    std::size_t indice = c.DatiALSSStd.size();
    for (std::size_t i = 0; i < c.DatiALSSStd.size(); ++i)
      if (c.DatiALSSStd[i].Taglia == k.alesaggio) indice = i;
    ASSERT_LT(indice, c.DatiALSSStd.size()) << cosa;

    TDatiALSS app;
    app.Tipo = 2;
    app.Corsa = k.corsa;
    app.Massa = k.massa;
    app.Tempo = k.tempo;
    app.Press = 6;
    app.hv = k.hv;
    FigureALSS figure;
    (void)VerificaALSSStandard(c, app, indice, 1.5f, 0.9f, figure);

    const double fu =
        ForzaAmmortizzo(EnergiaCinetica(k.massa, VelocitaPicco(k.corsa, k.tempo)), Mm(k.ammortizzoMm));
    Vicino(fu, figure.Fu, cosa + ": Fu");
    Vicino(fu * Mm(k.hv), figure.Mv, cosa + ": Mv");
  }
}

// Guide units for ISO cylinders: the transverse load that the cushioning force makes through the
// dimensions t and s, over the guide's admissible load at the distance stroke + s.
TEST(MeccanicaCatalogoCampione, ForzaAmmortizzoGuideISO) {
  struct Caso {
    std::int32_t famiglia;
    std::size_t record;
    int alesaggio;
    double ammortizzoMm;
  };
  const Caso casi[] = {
      {kFamigliaISO6432, 6, 16, 5},
      {kFamigliaISO6432, 12, 25, 7},
      {kFamigliaISO15552, 0, 32, 16},
      {kFamigliaISO15552, 2, 40, 18},
  };
  const Catalogo& c = CatalogoCampione();
  for (const Caso& k : casi) {
    const TArrDatiGuidexISO& guide = k.famiglia == kFamigliaISO6432 ? c.DatiISO6432 : c.DatiISO15552;
    ASSERT_LT(k.record, guide.size());
    const TDatiGuidexISO& g = guide[k.record];
    ASSERT_EQ(g.Taglia, k.alesaggio);

    TDatiGuidaxISO app;
    app.Tipo = static_cast<std::uint8_t>(k.famiglia);
    app.Corsa = 50;
    app.Massa = 2;
    app.Tempo = 0.5f;
    app.Press = 6;
    app.QuotaS = 150;
    app.QuotaT = 40;
    Traccia t;
    (void)(k.famiglia == kFamigliaISO6432 ? VerificaGuida6432(c, app, g, &t)
                                          : VerificaGuida15552(c, app, g, &t));

    const double fc =
        ForzaAmmortizzo(EnergiaCinetica(app.Massa, VelocitaPicco(app.Corsa, app.Tempo)), Mm(k.ammortizzoMm));
    const double d = app.Corsa + app.QuotaS;  // mm; the arms enter as a ratio t/d
    double ammesso = CaricoGuida(g, static_cast<float>(d));
    if (k.famiglia == kFamigliaISO15552) ammesso = ScalaCarico15552(static_cast<float>(ammesso));
    Vicino(fc * app.QuotaT / d / ammesso, Valore(t, "guide load, case 1"),
           "bore " + std::to_string(k.alesaggio));
  }
}

// Slides T28: with the load's arm hv only, the cushioning force gives the moments M2 (over the
// slide's own arm DistHr) and M3 (over hv).
TEST(MeccanicaCatalogoCampione, ForzaAmmortizzoT28) {
  struct Caso {
    std::size_t record;
    int taglia;
    double ammortizzoMm;
  };
  const Caso casi[] = {{0, 12, 5}, {4, 16, 6}, {8, 20, 8}, {12, 25, 10}};
  const Catalogo& c = CatalogoCampione();
  for (const Caso& k : casi) {
    ASSERT_LT(k.record, c.DatiALT28.size());
    const TDatiALT28& r = c.DatiALT28[k.record];
    ASSERT_EQ(r.Taglia, k.taglia);

    TALT28 app;
    app.Tipo = 4;
    app.Corsa = 10;
    app.Massa = 0.5f;
    app.Tempo = 0.1f;
    app.Press = 6;
    app.hv = 40;
    Traccia t;
    (void)VerificaCarichiT28(c, app, k.record, &t);

    const double fc =
        ForzaAmmortizzo(EnergiaCinetica(app.Massa, VelocitaPicco(app.Corsa, app.Tempo)), Mm(k.ammortizzoMm));
    const double m2 = fc * Mm(r.DistHr), m3 = fc * Mm(app.hv);  // Nm
    Vicino(m2 / r.M2Max + m3 / r.M3Max, Valore(t, "sum of ratios, case 1"),
           "size " + std::to_string(k.taglia));
  }
}

// Linear units NORV: the cushioning force of the second load case over the arm Lz gives My.
TEST(MeccanicaCatalogoCampione, ForzaAmmortizzoNORV) {
  const Catalogo& c = CatalogoCampione();
  // Version 1 cushions over 10 mm, version 2 over 16 mm (the second lengths of the sample).
  for (const auto& [versione, ammortizzoMm] : {std::pair{1, 10.0}, std::pair{2, 16.0}}) {
    std::size_t indice = c.DatiALNORV.size();
    for (std::size_t i = 0; i < c.DatiALNORV.size() && indice == c.DatiALNORV.size(); ++i)
      if (c.DatiALNORV[i].Versione == versione) indice = i;
    ASSERT_LT(indice, c.DatiALNORV.size());
    const TDatiALNORV& u = c.DatiALNORV[indice];

    TALNORV app;
    app.Tipo = 6;
    app.Corsa = 100;
    app.Massa = 1;
    app.Tempo = 0.5f;
    app.Press = 6;
    app.Lz = 40;
    Traccia t;
    (void)VerificaCarichiNORV(c, app, u, &t);

    const double fc =
        ForzaAmmortizzo(EnergiaCinetica(app.Massa, VelocitaPicco(app.Corsa, app.Tempo)), Mm(ammortizzoMm));
    Vicino(fc * Mm(app.Lz) / u.MyMax, Valore(t, "loads, case 2"), "version " + std::to_string(versione));
  }
}

// Thrust of a cylinder: 0.7 (efficiency) × pressure × piston area.
TEST(MeccanicaCatalogoCampione, SpintaPistone) {
  for (const int alesaggio : {8, 16, 32, 63, 125}) {
    for (const float p : {2.0f, 6.0f, 8.0f}) {
      Vicino(0.7 * Bar(p) * AreaPistone(Mm(alesaggio)), SpintaAlesaggio(alesaggio, p),
             "bore " + std::to_string(alesaggio) + " at " + std::to_string(p) + " bar");
    }
  }
}

// The slides T27 and the linear units NORV state their thrust at 6 bar: the piston area of the
// slide's size (T27) or of the unit's code number (NORV, the A side) times 6 bar, in N.
TEST(MeccanicaCatalogoCampione, SpinteA6BarDelCatalogo) {
  const Catalogo& c = CatalogoCampione();
  ASSERT_FALSE(c.DatiALT27.empty());
  for (const TDatiALT27& r : c.DatiALT27) {
    EXPECT_NEAR(r.Spinta6, Bar(6) * AreaPistone(Mm(r.Taglia)), 0.005 * r.Spinta6) << "T27 size " << r.Taglia;
  }
  ASSERT_FALSE(c.DatiALNORV.empty());
  for (const TDatiALNORV& u : c.DatiALNORV) {
    EXPECT_NEAR(u.Spinta6A, Bar(6) * AreaPistone(Mm(u.NumeroCodice)), 0.005 * u.Spinta6A)
        << "NORV " << u.NumeroCodice;
    EXPECT_LT(u.Spinta6B, u.Spinta6A) << "NORV " << u.NumeroCodice << ": the rod side pushes less";
  }
}

// Shock absorbers: the energy per cycle is the kinetic energy plus the work of the propelling force
// over the shock absorber's stroke; a vertical mounting adds (or takes off) the weight.
TEST(MeccanicaCatalogoCampione, EnergiaDeceleratore) {
  struct Caso {
    const char* codice;
    double corsaMm;  // the model's stroke
    std::uint8_t orientamento, segno;
    float massa, velocita, spinta;  // kg, m/s, N
  };
  const Caso casi[] = {
      {"QDDV1008", 8, 0, 1, 10, 1, 100},
      {"QDDV1412", 12, 4, 1, 10, 1, 100},  // Zx "+": the weight pushes
      {"QDDV1412", 12, 4, 0, 10, 1, 200},  // Zx "-": the weight holds back
      {"QDDV2525", 25, 1, 1, 50, 1.5f, 400},
  };
  const Catalogo& c = CatalogoCampione();
  for (const Caso& k : casi) {
    const TDatiDecel* modello = nullptr;
    for (const TDatiDecel& r : c.DatiDecel)
      if (r.Codice == k.codice) modello = &r;
    ASSERT_NE(modello, nullptr) << k.codice;

    TDecel d;
    d.Lineare = true;
    d.Orientamento = k.orientamento;
    d.Segno = k.segno;
    d.Massa = k.massa;
    d.VImp = k.velocita;
    d.Spinta = k.spinta;
    AggiornaEnergieDecel(d);

    const bool verticale = k.orientamento == 4 || k.orientamento == 5;
    const double peso = verticale ? (k.segno ? 1 : -1) * k.massa * kG : 0;
    const double ek = EnergiaCinetica(k.massa, k.velocita);
    Vicino(ek, d.Ek, std::string(k.codice) + ": Ek");
    Vicino(ek + (k.spinta + peso) * Mm(k.corsaMm), EnergiaTotaleDecel(d, modello->Corsa),
           std::string(k.codice) + ": Et");
  }
}

}  // namespace
}  // namespace sizerion::core
