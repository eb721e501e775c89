#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/catalog/ErroreFile.h"
#include "core/view3d/CostruttoreMesh.h"
#include "core/view3d/NomiModelli.h"
#include "core/view3d/ParametriVista.h"
#include "core/view3d/ScrittoreStl.h"

namespace sizerion::core {
namespace {

// A state whose seven linear records all hold different orientations and signs, so a view read
// from the wrong family's record shows.
StatoApplicazione StatoLineare(std::int32_t famiglia) {
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::AttuatoreLineare;
  s.FamigliaLineare = famiglia;
  const auto imposta = [](auto& r, std::uint8_t tipo, std::uint8_t orientamento, bool segno) {
    r.Tipo = tipo;
    r.Orientamento = orientamento;
    r.Segno = segno;
  };
  imposta(s.DatiGuida6432, 0, 0, true);
  imposta(s.DatiGuida15552, 1, 1, false);
  imposta(s.DatiALSS, 2, 2, true);
  imposta(s.DatiSlittaT27, 3, 3, false);
  imposta(s.DatiSlittaT28, 4, 4, false);
  imposta(s.DatiCilindroCG, 5, 5, true);
  imposta(s.DatiUnitaNORV, 6, 0, false);
  return s;
}

struct CasoVista {
  const char* nome;  // what the case pins down
  StatoApplicazione stato;
  const char* modello;
  std::uint8_t orientamento;
  bool segno;
};

std::vector<CasoVista> Casi() {
  std::vector<CasoVista> casi;
  {
    StatoApplicazione s;  // the gripper keeps its type, orientation and sign
    s.Pinza.Tipo = 1;
    s.Pinza.Orientamento = 2;
    s.Pinza.Segno = false;
    casi.push_back({"gripper type", s, "Fulcrate", 2, false});
  }
  // Each linear family shows its own model in the orientation of its own record.
  const char* const lineari[] = {"ISO 6432",   "ISO 15552", "Senza stelo", "Slitta T27",
                                 "Slitta T28", "CmpGuid",   "NORV"};
  const std::pair<std::uint8_t, bool> orientamenti[] = {{0, true},  {1, false}, {2, true}, {3, false},
                                                        {4, false}, {5, true},  {0, false}};
  for (std::int32_t f = 0; f < 7; ++f) {
    casi.push_back(
        {"linear family record", StatoLineare(f), lineari[f], orientamenti[f].first, orientamenti[f].second});
  }
  {
    // A damaged record's own family byte does not change the model: the file's family decides.
    StatoApplicazione s = StatoLineare(3);
    s.DatiSlittaT27.Tipo = 6;
    casi.push_back({"linear family over record byte", s, "Slitta T27", 3, false});
  }
  {
    StatoApplicazione s;  // the rotary series picks the model; the sign byte 0 is "-"
    s.TipoDispositivo = TipoDispositivo::AttuatoreRotante;
    s.DatiAR.Serie = 3;
    s.DatiAR.Orientamento = 5;
    s.DatiAR.Segno = 0;
    casi.push_back({"rotary series", s, "Rotante HUTR", 5, false});
    s.DatiAR.Serie = 1;
    s.DatiAR.Orientamento = 1;
    s.DatiAR.Segno = 1;
    casi.push_back({"rotary series, sign +", s, "Rotante KB", 1, true});
  }
  {
    StatoApplicazione s;  // one shock absorber model, whatever the type
    s.TipoDispositivo = TipoDispositivo::Deceleratore;
    s.Decel.Tipo = 0;
    s.Decel.Orientamento = 3;
    s.Decel.Segno = 1;
    casi.push_back({"shock absorber", s, "deceleratore", 3, true});
  }
  return casi;
}

// A data folder where every model is a different number of boxes (12 triangles each), so the
// loaded model tells which file was read.
class ParametriVistaTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    cartella_ =
        (std::filesystem::path(::testing::TempDir()) / ("parametri_vista_" + std::to_string(::getpid())))
            .string();
    std::filesystem::create_directories(cartella_);
    const auto nomi = TuttiNomiBaseModelli();
    for (std::size_t i = 0; i < nomi.size(); ++i) {
      MeshStl mesh;
      CostruttoreMesh c(mesh);
      for (std::size_t k = 0; k <= i; ++k) c.Scatola({static_cast<double>(k) * 20, 0, 0}, {10, 10, 10});
      std::ofstream(PercorsoModello(cartella_, nomi[i]), std::ios::binary) << StlBinario(mesh, "test");
    }
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    std::filesystem::remove_all(cartella_, ec);
  }
  static std::size_t TriangoliDi(const std::string& nome) {
    const auto nomi = TuttiNomiBaseModelli();
    const auto it = std::find(nomi.begin(), nomi.end(), nome);
    return 12 * (static_cast<std::size_t>(it - nomi.begin()) + 1);
  }
  static inline std::string cartella_;
};

TEST_F(ParametriVistaTest, EveryKindShowsItsModelInItsRecordsOrientation) {
  for (const auto& c : Casi()) {
    SCOPED_TRACE(c.nome);
    SCOPED_TRACE(c.modello);
    const ParametriVista p = ParametriVistaDaStato(c.stato);
    EXPECT_EQ(p.TipoDispositivo, c.stato.TipoDispositivo);
    EXPECT_EQ(NomeBaseModello(p.TipoDispositivo, p.Indice), c.modello);
    EXPECT_EQ(p.Orientamento, c.orientamento);
    EXPECT_EQ(p.Segno, c.segno);

    // Drawn over a scene that last showed a gripper with its load: only the gripper keeps the
    // marker, and every other kind has its model back at the frame origin.
    Scena3D scena;
    ParametriVista pinza;
    pinza.ParL = 50;
    pinza.XG = 30;
    PreparaScena(scena, pinza, cartella_);
    PreparaScena(scena, p, cartella_);
    EXPECT_EQ(scena.Modello().Triangoli(), TriangoliDi(c.modello));
    EXPECT_EQ(scena.Orientamento(), c.orientamento);
    EXPECT_EQ(scena.Segno(), c.segno);
    EXPECT_EQ(scena.MarcatoreVisibile(), c.stato.TipoDispositivo == TipoDispositivo::Pinza);
    if (c.stato.TipoDispositivo != TipoDispositivo::Pinza) {
      EXPECT_EQ(scena.SpostamentoModello(), 0);
    }
  }
}

TEST_F(ParametriVistaTest, ImpossibleStatesAreRefusedBeforeTheSceneChanges) {
  StatoApplicazione tipo;
  tipo.TipoDispositivo = static_cast<TipoDispositivo>(4);
  EXPECT_THROW((void)ParametriVistaDaStato(tipo), std::invalid_argument);
  EXPECT_THROW((void)ParametriVistaDaStato(StatoLineare(7)), std::out_of_range);
  EXPECT_THROW((void)ParametriVistaDaStato(StatoLineare(-1)), std::out_of_range);

  // A series or orientation a damaged file could hold leaves the scene as it was.
  Scena3D scena;
  StatoApplicazione rotante;
  rotante.TipoDispositivo = TipoDispositivo::AttuatoreRotante;
  rotante.DatiAR.Serie = 4;
  EXPECT_THROW(PreparaScena(scena, ParametriVistaDaStato(rotante), cartella_), std::out_of_range);
  rotante.DatiAR.Serie = 0;
  rotante.DatiAR.Orientamento = 6;
  EXPECT_THROW(PreparaScena(scena, ParametriVistaDaStato(rotante), cartella_), std::out_of_range);
  EXPECT_EQ(scena.Modello().Triangoli(), 0u);
  EXPECT_EQ(scena.Orientamento(), 4);
}

// The program opens such projects all the same: the tolerant scene keeps what it cannot show and
// reports a model file it cannot load, instead of refusing the project.
TEST_F(ParametriVistaTest, TolerantSceneKeepsWhatItCannotShow) {
  std::vector<std::string> errori;
  const ErroreModelloScena annota = [&](const ErroreFile& e) { errori.push_back(e.File()); };
  Scena3D scena;
  ParametriVista prima;  // a gripper of type 1, code 2 "-", axis X
  prima.Indice = 1;
  prima.Orientamento = 2;
  prima.Segno = false;
  prima.AsseRot = 0;
  PreparaScena(scena, prima, cartella_, annota);
  ASSERT_EQ(scena.Modello().Triangoli(), TriangoliDi("Fulcrate"));

  ParametriVista p = prima;
  p.Indice = 9;        // no such type: the model stays
  p.Orientamento = 7;  // no such code: the code stays, the sign is the record's
  p.Segno = true;
  p.AsseRot = 5;  // no such axis: the axis stays
  p.RaggioY = 80;
  PreparaScena(scena, p, cartella_, annota);
  EXPECT_TRUE(errori.empty());
  EXPECT_EQ(scena.Modello().Triangoli(), TriangoliDi("Fulcrate"));
  EXPECT_EQ(scena.Orientamento(), 2);
  EXPECT_TRUE(scena.Segno());
  EXPECT_EQ(scena.AsseRotazione(), 0);
  const auto freccia = scena.FrecciaRotazione();
  EXPECT_DOUBLE_EQ((freccia.da.y + freccia.a.y) / 2, 80.0 / Scena3D::kMmPerUnitaFreccia);

  // A model file that cannot be loaded is reported; the rest of the project is shown.
  const std::string vuota = cartella_ + "/nessuno";
  p = prima;
  p.Orientamento = 5;
  PreparaScena(scena, p, vuota, annota);
  ASSERT_EQ(errori.size(), 1u);
  EXPECT_EQ(errori[0], PercorsoModello(vuota, "Fulcrate"));
  EXPECT_EQ(scena.Modello().Triangoli(), TriangoliDi("Fulcrate"));
  EXPECT_EQ(scena.Orientamento(), 5);

  // The command line refuses the same project before anything changes.
  EXPECT_THROW(PreparaScena(scena, p, vuota), ErroreFile);
  EXPECT_EQ(scena.Orientamento(), 5);
}

}  // namespace
}  // namespace sizerion::core
