// Saving and opening project files on disk: a save that fails must leave the previous file as it
// was, and an open that fails must leave the state as it was.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "comune/CartellaTemporanea.h"
#include "comune/LeggiFile.h"
#include "core/catalog/ErroreFile.h"
#include "core/project/Progetto.h"
#include "core/project/ProgettoTestSupporto.h"

namespace sizerion::core {
namespace {

namespace fs = std::filesystem;
using sizerion::test::LeggiFile;

class ProgettoFile : public ::testing::Test {
 protected:
  [[nodiscard]] std::string Percorso(const std::string& nome) const { return (cartella_ / nome).string(); }

  // The names in the folder, so a failed save can be shown to leave no temporary file behind.
  [[nodiscard]] std::vector<std::string> Elenco() const {
    std::vector<std::string> nomi;
    for (const auto& e : fs::directory_iterator(cartella_)) nomi.push_back(e.path().filename().string());
    std::sort(nomi.begin(), nomi.end());
    return nomi;
  }

  static StatoApplicazione Rotante(float cr) {
    StatoApplicazione s;
    s.TipoDispositivo = TipoDispositivo::AttuatoreRotante;
    s.DatiAR.Serie = 3;
    s.DatiAR.CorsaAng = 180.0f;
    s.DatiAR.Tempo = 0.8f;
    s.DatiAR.Cr = cr;
    return s;
  }

  const sizerion::test::CartellaTemporanea temporanea_{"sizerion-progetto"};
  const fs::path cartella_ = temporanea_.Percorso();
};

TEST_F(ProgettoFile, SaveThenOpenRestoresTheRecord) {
  const StatoApplicazione salvato = Rotante(2.5f);
  ScriviProgetto(Percorso("r.art"), salvato);
  StatoApplicazione letto;
  LeggiProgetto(Percorso("r.art"), letto);
  EXPECT_EQ(letto.TipoDispositivo, TipoDispositivo::AttuatoreRotante);
  EXPECT_TRUE(letto.DatiAR == salvato.DatiAR);
  EXPECT_EQ(Elenco(), std::vector<std::string>{"r.art"});
}

TEST_F(ProgettoFile, SaveReplacesTheWholeOldFile) {
  // A longer old file must not leave its tail behind a shorter new one.
  std::ofstream(Percorso("p.art"), std::ios::binary) << std::string(500, 'x');
  ScriviProgetto(Percorso("p.art"), Rotante(1.0f));
  EXPECT_EQ(LeggiFile(Percorso("p.art")), ByteProgetto(Rotante(1.0f)));
}

TEST_F(ProgettoFile, WriteErrorMidwayKeepsTheOldFile) {
  // Limit the size of files this process may write: the write of the new project then fails after
  // a few bytes, whatever the permissions (tests may run as root).
  ScriviProgetto(Percorso("p.art"), Rotante(1.0f));
  const std::string vecchio = LeggiFile(Percorso("p.art"));
  rlimit precedente{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &precedente), 0);
  const auto gestore = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limite = precedente;
  limite.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
  bool fallito = false;
  try {
    ScriviProgetto(Percorso("p.art"), Rotante(2.0f));
  } catch (const ErroreFile& e) {
    fallito = true;
    EXPECT_EQ(e.File(), Percorso("p.art"));
  }
  ::setrlimit(RLIMIT_FSIZE, &precedente);
  std::signal(SIGXFSZ, gestore);
  EXPECT_TRUE(fallito) << "the limited write succeeded";
  EXPECT_EQ(LeggiFile(Percorso("p.art")), vecchio);
  EXPECT_EQ(Elenco(), std::vector<std::string>{"p.art"}) << "no temporary file is left";
}

TEST_F(ProgettoFile, SaveThatCannotBeginLeavesEverythingInPlace) {
  struct Caso {
    const char* nome;
    std::string percorso;
  };
  fs::create_directory(cartella_ / "cartella.art");
  for (const Caso& c : {Caso{"folder does not exist", Percorso("manca/p.art")},
                        Caso{"a folder stands where the file should go", Percorso("cartella.art")}}) {
    SCOPED_TRACE(c.nome);
    try {
      ScriviProgetto(c.percorso, Rotante(1.0f));
      ADD_FAILURE() << "saved";
    } catch (const ErroreFile& e) {
      EXPECT_EQ(e.File(), c.percorso);
    }
  }
  EXPECT_TRUE(fs::is_directory(cartella_ / "cartella.art"));
  EXPECT_EQ(Elenco(), std::vector<std::string>{"cartella.art"});

  // A state without a block fails before the file is touched.
  ScriviProgetto(Percorso("p.art"), Rotante(1.0f));
  const std::string vecchio = LeggiFile(Percorso("p.art"));
  StatoApplicazione s = Rotante(2.0f);
  s.TipoDispositivo = static_cast<TipoDispositivo>(9);
  EXPECT_THROW(ScriviProgetto(Percorso("p.art"), s), ErroreFile);
  EXPECT_EQ(LeggiFile(Percorso("p.art")), vecchio);
}

TEST_F(ProgettoFile, OpenThatFailsLeavesTheStateAsItWas) {
  std::ofstream(Percorso("bad.pnz"), std::ios::binary) << std::string("\x00\x01", 2);
  for (const std::string& nome : {std::string("missing.pnz"), std::string("bad.pnz")}) {
    SCOPED_TRACE(nome);
    StatoApplicazione s = Rotante(3.0f);
    s.Pinza.Massa = 5.0f;
    const StatoApplicazione prima = s;
    try {
      LeggiProgetto(Percorso(nome), s);
      ADD_FAILURE() << "opened";
    } catch (const ErroreFile& e) {
      EXPECT_EQ(e.File(), Percorso(nome));
    }
    test::AspettaStatiUguali(s, prima);
  }
}

TEST_F(ProgettoFile, ProjectFollowedByGigabytesIsRefusedBeforeItIsRead) {
  // A project with 2 GB of zeros behind it used to be read whole (2 GB of memory, many seconds).
  // The file is sparse, so the test costs no disk; the refusal comes from its size alone.
  ScriviProgetto(Percorso("r.art"), Rotante(1.0f));
  const std::uintmax_t progetto = fs::file_size(Percorso("r.art"));
  struct Caso {
    const char* nome;
    std::uintmax_t dimensione;
    bool letto;
  };
  for (const Caso& c : {Caso{"exactly 16 MiB: trailing zeros are accepted", std::uintmax_t{16} << 20, true},
                        Caso{"one byte beyond 16 MiB", (std::uintmax_t{16} << 20) + 1, false},
                        Caso{"2 GB of zeros", progetto + (std::uintmax_t{2} << 30), false}}) {
    SCOPED_TRACE(c.nome);
    fs::resize_file(Percorso("r.art"), c.dimensione);
    StatoApplicazione s = Rotante(7.0f);
    const StatoApplicazione prima = s;
    if (c.letto) {
      LeggiProgetto(Percorso("r.art"), s);
      EXPECT_EQ(s.DatiAR.Cr, 1.0f);
      continue;
    }
    try {
      LeggiProgetto(Percorso("r.art"), s);
      ADD_FAILURE() << "opened";
    } catch (const ErroreFile& e) {
      EXPECT_EQ(e.File(), Percorso("r.art"));
      EXPECT_NE(e.Motivo().find("too large to be a project file"), std::string::npos) << e.Motivo();
    }
    test::AspettaStatiUguali(s, prima);
  }
}

// What Open would refuse is never written: a save that could not be opened again is refused, and
// the previous file stays as it was.
TEST_F(ProgettoFile, WhatOpenWouldRefuseIsNotWritten) {
  ScriviProgetto(Percorso("r.art"), Rotante(1.0f));
  const std::string prima = LeggiFile(Percorso("r.art"));
  struct Caso {
    const char* nome;
    StatoApplicazione stato;
    const char* motivo;
  };
  StatoApplicazione infinito = Rotante(1.0f);
  infinito.DatiAR.Press = std::numeric_limits<float>::infinity();
  StatoApplicazione lungo;
  lungo.TipoDispositivo = TipoDispositivo::Pinza;
  lungo.Pinza.CodiciTesto = std::string((std::size_t{16} << 20) + 1, 'Q');  // more than a file may hold
  const Caso casi[] = {
      {"NaN in the optional last field", Rotante(std::numeric_limits<float>::quiet_NaN()),
       "Cr is NaN, not a finite number"},
      {"infinite pressure", infinito, "Press is Infinity, not a finite number"},
      {"a project beyond 16 MiB", lungo, "would be too large to be a project file"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    try {
      ScriviProgetto(Percorso("r.art"), c.stato);
      ADD_FAILURE() << "written";
    } catch (const ErroreFile& e) {
      EXPECT_EQ(e.File(), Percorso("r.art"));
      EXPECT_NE(e.Motivo().find(c.motivo), std::string::npos) << e.Motivo();
    }
    EXPECT_EQ(LeggiFile(Percorso("r.art")), prima);
    EXPECT_EQ(Elenco(), std::vector<std::string>{"r.art"});
  }
}

}  // namespace
}  // namespace sizerion::core
