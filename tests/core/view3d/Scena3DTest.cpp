/*
 * Tests the 3D scene: which frame an orientation code and sign pick, where the model mesh lands,
 * the marker and the three links that reach it, the axes with their letters, the rotation arrow,
 * and loading a model from STL. Each test builds its own Scena3D and reads back poses, positions
 * or drawable content, so tests share no state. Expected vectors are traced by hand from the
 * frame's L, U and D axes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/catalog/ErroreFile.h"
#include "core/view3d/CostruttoreMesh.h"
#include "core/view3d/PrimitiveScena.h"
#include "core/view3d/Scena3D.h"
#include "core/view3d/ScrittoreStl.h"

namespace sizerion::core {
namespace {

// Compares each component with an absolute tolerance of 1e-12, which absorbs rounding in the
// composed poses.
void ExpectVicino(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-12);
  EXPECT_NEAR(a.y, b.y, 1e-12);
  EXPECT_NEAR(a.z, b.z, 1e-12);
}

TEST(Scena3D, StartUpFrameMapsMeshZUp) {
  // Code 4 "+" with the model at the origin: the mesh point (0, 0, 100) mm is the absolute (0, 0, 1).
  const Scena3D s;
  EXPECT_EQ(s.Orientamento(), 4);
  EXPECT_TRUE(s.Segno());
  ExpectVicino(s.PosaModello().Applica({0, 0, 100}), {0, 0, 1});
}

TEST(Scena3D, ModelIsTurnedAboutUAndMovedByL) {
  Scena3D s;
  // Codes 0 to 5 with both signs, so the pose rule is checked in all twelve frames.
  for (std::uint8_t codice = 0; codice < 6; ++codice) {
    for (const bool segno : {true, false}) {
      s.ApplicaOrientamento(codice, segno);
      s.AggiornaMarcatore(50, 0, 0, 0);
      const TernaPinza& t = s.Terna();
      // (t - p_x/100, p_y/100, -p_z/100) in the frame, t = L/100.
      ExpectVicino(s.PosaModello().Applica({0, 0, 0}), 0.5 * t.L());
      // With first argument 50 the mesh origin sits at 0.5·L, and 50 mm along mesh x cancels that
      // shift, so mesh x runs along -L; 100 mm along y adds one U, and 100 mm along z subtracts
      // one D.
      ExpectVicino(s.PosaModello().Applica({50, 0, 0}), {0, 0, 0});
      ExpectVicino(s.PosaModello().Applica({0, 100, 0}), t.U() + 0.5 * t.L());
      ExpectVicino(s.PosaModello().Applica({0, 0, 100}), -t.D() + 0.5 * t.L());
      // Back at the origin the shift is gone, whatever the frame.
      s.ModelloAllOrigine();
      ExpectVicino(s.PosaModello().Applica({0, 0, 0}), {0, 0, 0});
    }
  }
}

TEST(Scena3D, LinksRunZThenYThenXToTheMarker) {
  Scena3D s;
  s.ApplicaOrientamento(0, true);  // L = -Y, U = +Z, D = -X
  s.AggiornaMarcatore(0, 30, 60, 90);
  ExpectVicino(s.PosizioneMarcatore(), {1, 2, 3});
  // Components along L, U and D: L·(1,2,3) = -2, U·(1,2,3) = 3, D·(1,2,3) = -1.
  ExpectVicino(s.MarcatoreInTerna(), {-2, 3, -1});
  const auto c = s.Collegamenti();
  ExpectVicino(c[0].da, {0, 0, 0});
  // Each link starts where the previous one ends, here q_z = -1 times D = (-1,0,0).
  ExpectVicino(c[0].a, {1, 0, 0});  // q_z along D
  ExpectVicino(c[1].a, {1, 0, 3});  // then q_y along U
  ExpectVicino(c[2].a, {1, 2, 3});  // then q_x along L, ending on the marker
  // Link lengths are the absolute values of the local components: 1, 3 and 2.
  EXPECT_DOUBLE_EQ(Length(c[0].a - c[0].da), 1);
  EXPECT_DOUBLE_EQ(Length(c[1].a - c[1].da), 3);
  EXPECT_DOUBLE_EQ(Length(c[2].a - c[2].da), 2);
}

TEST(Scena3D, LaterOrientationTurnsLinksButNotMarker) {
  Scena3D s;
  s.ApplicaOrientamento(0, true);
  s.AggiornaMarcatore(0, 30, 60, 90);
  s.ApplicaOrientamento(4, true);  // L = -X, U = +Y, D = -Z
  // The marker keeps its absolute position, but the links are rebuilt from the stored local
  // components (-2, 3, -1) on the new axes.
  ExpectVicino(s.PosizioneMarcatore(), {1, 2, 3});
  ExpectVicino(s.Collegamenti()[2].a, {2, 3, 1});  // -2·L + 3·U - 1·D
  // Setting the marker again recomputes its local components, so the last link ends on the marker
  // once more.
  s.AggiornaMarcatore(0, 30, 60, 90);
  ExpectVicino(s.Collegamenti()[2].a, {1, 2, 3});
}

TEST(Scena3D, ZeroOffsetsGiveZeroLengthLinksAndMarkerAtOrigin) {
  Scena3D s;
  s.AggiornaMarcatore(40, 0, 0, 0);
  ExpectVicino(s.PosizioneMarcatore(), {0, 0, 0});
  for (const auto& l : s.Collegamenti()) EXPECT_EQ(Length(l.a - l.da), 0);
  // Nothing is drawn for a link of length 0: the content holds the sphere and the arrows only.
  const ContenutoScena c = s.Contenuto();
  const MeshStl* cilindro = &PrimitiveScena::Istanza().cilindro;
  int collegamenti = 0;
  // The shared cylinder primitive is recognised by address and counted only in the link colour.
  for (const auto& o : c.oggetti) collegamenti += o.mesh == cilindro && o.colore == Scena3D::kCollegamenti;
  EXPECT_EQ(collegamenti, 0);
}

TEST(Scena3D, MarkerLinksAndArrowOnlyWhenShown) {
  Scena3D s;
  s.AggiornaMarcatore(0, 30, 30, 30);
  const auto conta = [&](ColoreScena colore) {
    int n = 0;
    // A fresh Contenuto per call, so the count follows MostraMarcatore at the time of the call.
    for (const auto& o : s.Contenuto().oggetti) n += o.colore == colore;
    return n;
  };
  EXPECT_EQ(conta(Scena3D::kMarcatore), 1);
  EXPECT_EQ(conta(Scena3D::kCollegamenti), 3);
  EXPECT_EQ(conta(Scena3D::kFrecciaRotazione), 2);  // shaft and head
  s.MostraMarcatore(false);
  EXPECT_EQ(conta(Scena3D::kMarcatore), 0);
  EXPECT_EQ(conta(Scena3D::kCollegamenti), 0);
  EXPECT_EQ(conta(Scena3D::kFrecciaRotazione), 0);
}

TEST(Scena3D, AxesAndLetters) {
  const ContenutoScena c = Scena3D().Contenuto();
  ASSERT_EQ(c.etichette.size(), 3u);
  EXPECT_EQ(c.etichette[0].testo, 'X');
  EXPECT_EQ(c.etichette[0].colore, (ColoreScena{200, 0, 0}));
  EXPECT_EQ(c.etichette[1].colore, (ColoreScena{0, 100, 0}));
  EXPECT_EQ(c.etichette[2].colore, (ColoreScena{0, 0, 255}));
  // Only the Z label is shifted sideways; X keeps 0.
  ExpectVicino(c.etichette[2].punto, {0, 0, 2});
  EXPECT_EQ(c.etichette[2].spostamentoX, 10);
  EXPECT_EQ(c.etichette[0].spostamentoX, 0);
  // Each axis: a shaft from -1.5 to 1.2 and a head from 1.2 to 1.5 (radius 0.08).
  const Affine3& punta = c.oggetti[1].posa;
  // The head's pose maps the primitive's unit z segment onto 1.2 to 1.5 along X, and its X column
  // length is the radius.
  ExpectVicino(punta.Applica({0, 0, 0}), {1.2, 0, 0});
  ExpectVicino(punta.Applica({0, 0, 1}), {1.5, 0, 0});
  EXPECT_NEAR(Length(punta.X), 0.08, 1e-12);
  ExpectVicino(c.oggetti[0].posa.Applica({0, 0, 0}), {-1.5, 0, 0});
}

TEST(Scena3D, RotationArrowFollowsAxisAndRadius) {
  Scena3D s;
  auto f = s.FrecciaRotazione();  // Z at start, through the origin
  ExpectVicino(f.da, {0, 0, -2.5});
  ExpectVicino(f.a, {0, 0, 2.5});
  s.ImpostaAsseRotazione(1);
  s.ImpostaVettoreRaggio(80, 0, 0);  // 1 unit = 40 mm
  f = s.FrecciaRotazione();
  ExpectVicino(f.da, {2, -2.5, 0});
  ExpectVicino(f.a, {2, 2.5, 0});
  // Index 3 throws and the axis stays at 1.
  EXPECT_THROW(s.ImpostaAsseRotazione(3), std::out_of_range);
  EXPECT_EQ(s.AsseRotazione(), 1);
}

TEST(Scena3D, OrientationOutOfRangeLeavesFrame) {
  Scena3D s;
  s.ApplicaOrientamento(2, false);
  // The failed call leaves code 2 "-" in place, whose L is -X.
  EXPECT_THROW(s.ApplicaOrientamento(6, true), std::out_of_range);
  EXPECT_EQ(s.Orientamento(), 2);
  EXPECT_EQ(s.Terna().L(), (Vec3{-1, 0, 0}));
}

TEST(Scena3D, FailedLoadKeepsPreviousModel) {
  // The process id in the name keeps concurrent runs of the suite from sharing files.
  const auto cartella =
      std::filesystem::path(::testing::TempDir()) / ("scena3d_modelli_" + std::to_string(getpid()));
  std::filesystem::create_directories(cartella);
  MeshStl cubo;
  // Six faces of two triangles each, hence the 12 checked below.
  CostruttoreMesh(cubo).Scatola({0, 0, 0}, {10, 10, 10});
  const auto buono = (cartella / "buono.stl").string();
  const auto guasto = (cartella / "guasto.stl").string();
  std::ofstream(buono, std::ios::binary) << StlBinario(cubo, "cube");
  // A binary STL of 12 triangles takes 84 header and count bytes plus 50 per triangle, 684 in all,
  // so 200 bytes cut the triangle data short.
  std::ofstream(guasto, std::ios::binary) << std::string(StlBinario(cubo, "cube"), 0, 200);

  Scena3D s;
  s.CaricaModello(buono, buono);
  ASSERT_EQ(s.Modello().Triangoli(), 12u);
  // Kept to show that a failed load does not count as a new model.
  const auto versione = s.VersioneModello();
  for (const std::string& f : {guasto, (cartella / "manca.stl").string()}) {
    try {
      s.CaricaModello(f, f);
      FAIL() << f << " was accepted";
    } catch (const ErroreFile& e) {
      EXPECT_EQ(e.File(), f);
    }
    // After either failure the previous cube and its version remain.
    EXPECT_EQ(s.Modello().Triangoli(), 12u);
    EXPECT_EQ(s.VersioneModello(), versione);
  }
}

}  // namespace
}  // namespace sizerion::core
