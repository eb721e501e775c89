#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include "core/view3d/GeneratoreModelli.h"
#include "core/view3d/LettoreStl.h"
#include "core/view3d/NomiModelli.h"
#include "core/view3d/PrimitiveScena.h"
#include "core/view3d/Scena3D.h"
#include "core/view3d/ScrittoreStl.h"

namespace sizerion::core {
namespace {

using Punto = std::tuple<float, float, float>;

// Closed and wound outwards: every directed edge is matched by its reverse, and the enclosed
// volume (divergence theorem) is positive.
void ExpectSolidoChiuso(const MeshStl& m, const std::string& nome) {
  std::map<std::pair<Punto, Punto>, int> spigoli;
  double volume = 0;
  for (std::size_t t = 0; t < m.Triangoli(); ++t) {
    Punto p[3];
    for (int k = 0; k < 3; ++k) {
      const Vec3 v = m.Vertice(t, k);
      p[k] = {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
    }
    for (int k = 0; k < 3; ++k) ++spigoli[{p[k], p[(k + 1) % 3]}];
    volume += Dot(m.Vertice(t, 0), Cross(m.Vertice(t, 1), m.Vertice(t, 2))) / 6;
  }
  int spaiati = 0;
  for (const auto& [s, n] : spigoli) {
    const auto inverso = spigoli.find({s.second, s.first});
    spaiati += inverso == spigoli.end() || inverso->second != n;
  }
  EXPECT_EQ(spaiati, 0) << nome;
  EXPECT_GT(volume, 0) << nome;
}

TEST(GeneratoreModelli, OneClosedModelPerBaseName) {
  const auto modelli = GeneraModelliEsempio();
  const auto nomi = TuttiNomiBaseModelli();
  ASSERT_EQ(modelli.size(), nomi.size());
  std::size_t byte = 0;
  for (std::size_t i = 0; i < modelli.size(); ++i) {
    const auto& m = modelli[i];
    EXPECT_EQ(m.NomeBase, nomi[i]);
    ExpectSolidoChiuso(m.Mesh, m.NomeBase);
    // Component sized: a few centimetres to half a metre.
    const Vec3 d = m.Mesh.Massimo() - m.Mesh.Minimo();
    EXPECT_GT(std::max({d.x, d.y, d.z}), 50) << m.NomeBase;
    EXPECT_LT(std::max({d.x, d.y, d.z}), 500) << m.NomeBase;
    byte += StlBinario(m.Mesh, "x").size();
  }
  EXPECT_LT(byte, 600u * 1024) << "the sample models should stay small";
}

TEST(GeneratoreModelli, GrippersGripAtTheOrigin) {
  // The gripping area is the frame origin: the fingers reach down to it from the body above, as the
  // load page's picture shows a gripper in the start-up orientation (mesh +z up).
  for (const auto& m : GeneraModelliEsempio()) {
    if (m.NomeBase.find("griffe") == std::string::npos && m.NomeBase != "Fulcrate") continue;
    EXPECT_GT(m.Mesh.Massimo().z, 50) << m.NomeBase;
    EXPECT_LT(m.Mesh.Minimo().z, 0) << m.NomeBase;
    EXPECT_GT(m.Mesh.Minimo().z, -20) << m.NomeBase;
  }
}

TEST(GeneratoreModelli, LinearActuatorsTravelVerticallyWhereTheWeightIsOnF) {
  // The linear checks put the weight on the axial force F (the travel) for "Xz" and "Yz", on G for
  // "Xy" and "Yx" and on L for "Zx" and "Zy": the 3D view shows the actuator travelling vertically in
  // the first two orientations only, with its table facing up where the weight is on G.
  std::map<std::string, MeshStl> modelli;
  for (auto& m : GeneraModelliEsempio()) modelli[m.NomeBase] = std::move(m.Mesh);
  for (int famiglia = 0; famiglia < 7; ++famiglia) {
    const std::string nome = NomeBaseModello(TipoDispositivo::AttuatoreLineare, famiglia).value();
    ASSERT_TRUE(modelli.count(nome)) << nome;
    Scena3D scena;
    scena.ImpostaModello(modelli[nome]);
    for (std::uint8_t codice = 0; codice < 6; ++codice) {
      for (const bool segno : {true, false}) {
        scena.ApplicaOrientamento(codice, segno);
        const Affine3 posa = scena.PosaModello();
        Vec3 minimo = posa.Applica(scena.Modello().Vertice(0, 0)), massimo = minimo;
        for (std::size_t t = 0; t < scena.Modello().Triangoli(); ++t) {
          for (int k = 0; k < 3; ++k) {
            const Vec3 p = posa.Applica(scena.Modello().Vertice(t, k));
            minimo = {std::min(minimo.x, p.x), std::min(minimo.y, p.y), std::min(minimo.z, p.z)};
            massimo = {std::max(massimo.x, p.x), std::max(massimo.y, p.y), std::max(massimo.z, p.z)};
          }
        }
        const Vec3 d = massimo - minimo;
        const bool verticale = codice == 1 || codice == 3;
        const std::string caso = nome + ", orientation " + std::to_string(codice) + (segno ? "+" : "-");
        EXPECT_EQ(d.z > std::max(d.x, d.y), verticale) << caso;
        // The table or carriage faces U, the axis of G.
        const Vec3 tavola = posa.ApplicaDirezione({0, 1, 0});
        EXPECT_EQ(std::fabs(tavola.z) > 0.5 * std::hypot(tavola.x, tavola.y, tavola.z),
                  codice == 0 || codice == 2)
            << caso;
      }
    }
  }
}

TEST(GeneratoreModelli, PrimitivesAreClosed) {
  const PrimitiveScena& p = PrimitiveScena::Istanza();
  ExpectSolidoChiuso(p.cilindro, "cylinder");
  ExpectSolidoChiuso(p.cono, "cone");
  ExpectSolidoChiuso(p.sfera, "sphere");
}

TEST(ScrittoreStl, WritesWhatTheReaderReads) {
  const MeshStl& m = PrimitiveScena::Istanza().cono;
  const std::string b = StlBinario(m, "Quandor cone");
  EXPECT_EQ(b.size(), 84 + 50 * m.Triangoli());
  EXPECT_EQ(b.substr(0, 12), "Quandor cone");
  EXPECT_EQ(LeggiStl(b, "c.stl").Vertici(), m.Vertici());
  EXPECT_THROW((void)StlBinario(m, "solid x"), std::invalid_argument);
}

}  // namespace
}  // namespace sizerion::core
