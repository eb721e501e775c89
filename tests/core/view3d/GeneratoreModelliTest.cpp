#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <tuple>

#include "core/view3d/GeneratoreModelli.h"
#include "core/view3d/LettoreStl.h"
#include "core/view3d/NomiModelli.h"
#include "core/view3d/PrimitiveScena.h"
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
