// `sizerion-cli catalog check` on damaged catalogues: what still loads is listed as before and
// warned about on stderr, one line per finding right after its file's line, with exit code 0; what
// cannot be read, or is too large to be a catalogue file, fails by name.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/EseguiCli.h"
#include "comune/CartellaTemporanea.h"
#include "comune/LeggiFile.h"
#include "core/catalog/Catalogo.h"

namespace {

namespace fs = std::filesystem;
using namespace sizerion::core;
using sizerion::test::CartellaTemporanea;
using sizerion::test::EseguiCli;
using sizerion::test::EsitoCli;
using sizerion::test::LeggiFile;

std::vector<std::string> Righe(const std::string& testo) {
  std::vector<std::string> r;
  std::istringstream in(testo);
  for (std::string riga; std::getline(in, riga);) r.push_back(riga);
  return r;
}

class CatalogoCheckCli : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& f : ElencoFileCatalogo()) fs::copy_file(bin_ / f.Nome, tmp_ / f.Nome);
    campione_ = EseguiCli({"catalog", "check"}, bin_);
    ASSERT_EQ(campione_.codice, 0) << campione_.err;
  }

  void Scrivi(const std::string& nome, const std::string& byte) const {
    std::ofstream(tmp_ / nome, std::ios::binary | std::ios::trunc) << byte;
  }
  [[nodiscard]] std::string Originale(const std::string& nome) const { return LeggiFile(bin_ / nome); }

  // Runs the check with stderr in the order it was written among the stdout lines, and returns
  // the warnings, each with the file whose line it follows.
  [[nodiscard]] std::vector<std::pair<std::string, std::string>> AvvisiDopo() const {
    const EsitoCli e = EseguiCli({"catalog", "check"}, tmp_, true);
    EXPECT_EQ(e.codice, 0) << e.out;
    std::vector<std::pair<std::string, std::string>> v;
    std::string ultimo;
    for (const auto& r : Righe(e.out)) {
      if (r.starts_with("warning: ")) {
        v.emplace_back(ultimo, r);
      } else {
        ultimo = r.substr(0, r.find(": "));
      }
    }
    return v;
  }

  const CartellaTemporanea cartella_{"sizerion-check"};
  const fs::path tmp_ = cartella_.Percorso();
  const fs::path bin_ = SIZERION_BIN_DIR;
  EsitoCli campione_;
};

TEST_F(CatalogoCheckCli, TheSampleCatalogueGivesNoWarning) {
  EXPECT_EQ(campione_.err, "");
  EXPECT_EQ(Righe(campione_.out).size(), ElencoFileCatalogo().size());
}

TEST_F(CatalogoCheckCli, BytesAppendedToAnyFileAreWarnedAbout) {
  // Every one of the files used to pass with 64 random bytes behind its last record.
  std::mt19937 generatore(64);
  std::uniform_int_distribution<int> byte(0, 255);
  for (const auto& f : ElencoFileCatalogo()) {
    SCOPED_TRACE(f.Nome);
    std::string coda(64, '\0');
    for (char& c : coda) c = static_cast<char>(byte(generatore));
    Scrivi(f.Nome, Originale(f.Nome) + coda);
    const auto avvisi = AvvisiDopo();
    ASSERT_EQ(avvisi.size(), 1u);
    EXPECT_EQ(avvisi[0].first, f.Nome) << "the warning follows the line of its file";
    EXPECT_EQ(avvisi[0].second, "warning: " + f.Nome + ": 64 bytes after the last record are not read");
    Scrivi(f.Nome, Originale(f.Nome));
  }
}

TEST_F(CatalogoCheckCli, NegativeAndUndefinedValuesAreWarnedAbout) {
  // The files of fixed-size records, with their count kept and every byte of the records given its
  // top bit: every Integer and Single is negative (or an undefined value), as random bytes would
  // make half of them. Each used to pass as sound.
  for (const char* nome :
       {"DatiARS1QD.atr", "DatiARS2QD.atr", "DatiARS3QD.atr", "DatiARHUTRQD.atr", "DatiAmmortizzoQD.QD",
        "DatiLungAmmortQD.QD", "DatiALT28QD.atl", "DatiALNORVQD.atl"}) {
    SCOPED_TRACE(nome);
    std::string b = Originale(nome);
    for (std::size_t i = 4; i < b.size(); ++i) b[i] = static_cast<char>(b[i] | 0x80);
    Scrivi(nome, b);
    const auto avvisi = AvvisiDopo();
    ASSERT_FALSE(avvisi.empty());
    EXPECT_EQ(avvisi.front().first, nome) << "the warnings follow the line of their file";
    // Every record has a size, a stroke, a force or a mass: the first and the last are named.
    std::uint32_t n = 0;
    std::memcpy(&n, b.data(), 4);
    const std::string primo = std::string("warning: ") + nome + ": record 0: ";
    const std::string ultimo = std::string("warning: ") + nome + ": record " + std::to_string(n - 1) + ": ";
    bool primoVisto = false, ultimoVisto = false;
    for (const auto& [file, a] : avvisi) {
      // The T28 slides also miss their curves, after the curve files' lines.
      EXPECT_EQ(a.rfind(std::string("warning: ") + nome + ": record ", 0), 0u) << a;
      primoVisto = primoVisto || a.starts_with(primo);
      ultimoVisto = ultimoVisto || a.starts_with(ultimo);
    }
    EXPECT_TRUE(primoVisto);
    EXPECT_TRUE(ultimoVisto);
    Scrivi(nome, Originale(nome));
  }
}

TEST_F(CatalogoCheckCli, RecordsTheChecksCannotEvaluateLoadWithAWarning) {
  // Shapes that stopped the program at start-up although it always read them: an ISO guide unit
  // without stroke ranges, a compact guided cylinder with fewer loads than strokes, a T28 curve
  // without grid masses, a T27 curve file with a set missing.
  auto iso = LeggiDatiGuidexISO(Originale("DatiISO6432QD.atl"), "DatiISO6432QD.atl");
  ASSERT_GE(iso.size(), 3u);
  iso[2].CorseMax.clear();
  Scrivi("DatiISO6432QD.atl", ScriviDatiGuidexISO(iso));
  auto cg = LeggiDatiALCG(Originale("DatiCGQD.atl"), "DatiCGQD.atl");
  ASSERT_GE(cg.DatiALCG.size(), 2u);
  cg.DatiALCG[1].CaricoMax.pop_back();
  Scrivi("DatiCGQD.atl", ScriviDatiALCG(cg));
  auto t28 = LeggiCurveT28(Originale("CurveVFQD.T28"), "CurveVFQD.T28");
  ASSERT_FALSE(t28.empty());
  t28[0] = TALT28Curve();
  Scrivi("CurveVFQD.T28", ScriviCurveT28(t28));
  auto t27 = LeggiCurveT27(Originale("CurveVM.T27"), "CurveVM.T27");
  ASSERT_FALSE(t27.empty());
  t27.pop_back();
  Scrivi("CurveVM.T27", ScriviCurveT27(t27));

  const auto t28Catalogo = LeggiDatiALT28(Originale("DatiALT28QD.atl"), "DatiALT28QD.atl");
  std::vector<std::pair<std::string, std::string>> attesi = {
      {"DatiCGQD.atl", "warning: DatiCGQD.atl: record 1: left out of the checks: " +
                           std::to_string(cg.DatiALCG[1].CaricoMax.size()) + " loads and " +
                           std::to_string(cg.DatiALCG[1].MrMax.size()) + " torques for the " +
                           std::to_string(cg.CorseCG.size()) + " strokes of the stroke list"},
      {"DatiISO6432QD.atl",
       "warning: DatiISO6432QD.atl: record 2: left out of the checks: the guide unit has no stroke range"},
      {"CurveVFQD.T28",
       "warning: CurveVFQD.T28: record 0: left out of the checks: the curve has fewer than two grid masses "
       "(0)"},
  };
  for (std::size_t k = 0; k < t28Catalogo.size(); ++k) {
    if (t28Catalogo[k].Curva != 0) continue;
    attesi.push_back(
        {"CurveVFQD.T28", "warning: DatiALT28QD.atl: record " + std::to_string(k) +
                              ": left out of the checks with CurveVFQD.T28: curve 0: the curve has "
                              "fewer than two grid masses (0)"});
  }
  const std::size_t t27Record = LeggiDatiALT27(Originale("DatiALT27QD.atl"), "DatiALT27QD.atl").size();
  for (std::size_t k = t27.size(); k < t27Record; ++k) {
    attesi.push_back({"CurveVM.T27", "warning: DatiALT27QD.atl: record " + std::to_string(k) +
                                         ": left out of the checks with CurveVM.T27: the curve file holds no "
                                         "curve set for it (" +
                                         std::to_string(t27.size()) + " sets)"});
  }
  EXPECT_EQ(AvvisiDopo(), attesi);
  // Every file loaded, with the records it holds.
  const EsitoCli e = EseguiCli({"catalog", "check"}, tmp_);
  EXPECT_EQ(e.codice, 0);
  EXPECT_NE(e.out.find("DatiCGQD.atl: 12 records\n"), std::string::npos) << e.out;
  EXPECT_NE(e.out.find("CurveVM.T27: " + std::to_string(t27.size()) + " records\n"), std::string::npos)
      << e.out;
}

TEST_F(CatalogoCheckCli, FilesThatCannotBeCatalogueFilesFailByName) {
  // Larger than any catalogue file can be: refused before it is read (the file is sparse).
  fs::resize_file(tmp_ / "DatiDecelQD.dec", (std::uintmax_t{256} << 20) + 1);
  EsitoCli e = EseguiCli({"catalog", "check"}, tmp_);
  EXPECT_EQ(e.codice, 1);
  EXPECT_EQ(e.err,
            "error: DatiDecelQD.dec: is too large to be a catalogue file (268435457 bytes; the largest is "
            "256 MiB)\n");
  EXPECT_EQ(e.out, "");
  e = EseguiCli({"catalog", "dump", "DatiDecelQD.dec"}, tmp_);
  EXPECT_EQ(e.codice, 1);
  EXPECT_NE(e.err.find("too large to be a catalogue file"), std::string::npos) << e.err;
  // A count that cannot fit in the file is still refused.
  std::string b = Originale("DatiDecelQD.dec");
  b[3] = 0x10;
  Scrivi("DatiDecelQD.dec", b);
  e = EseguiCli({"catalog", "check"}, tmp_);
  EXPECT_EQ(e.codice, 1);
  EXPECT_EQ(e.err.rfind("error: DatiDecelQD.dec: record ", 0), 0u) << e.err;
}

}  // namespace
