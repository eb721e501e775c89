// `sizerion-cli model ...` and `sizerion-cli view ...`: their output and exit codes are a contract.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/EseguiCli.h"
#include "comune/CartellaTemporanea.h"
#include "comune/LeggiFile.h"

namespace {

namespace fs = std::filesystem;
using sizerion::test::CartellaTemporanea;
using sizerion::test::EseguiCli;
using sizerion::test::EsitoCli;
using sizerion::test::LeggiFile;

fs::path Temporanea(const std::string& nome) {
  static const CartellaTemporanea cartella("sizerion_cli_modello");
  return cartella.Percorso() / nome;
}

// A binary STL of two triangles, by hand.
std::string DueTriangoli(std::uint32_t conteggio) {
  std::string b(80, ' ');
  b.append(reinterpret_cast<const char*>(&conteggio), 4);
  const float t[2][9] = {{0, 0, 0, 10, 0, 0, 0, 20, 0}, {-5, 1, 2, 3, -7.5f, 4, 1, 1, 30}};
  for (const auto& v : t) {
    b.append(12, '\0');
    b.append(reinterpret_cast<const char*>(v), 36);
    b.append(2, '\0');
  }
  return b;
}

TEST(CliModello, InfoPrintsCountAndBounds) {
  const fs::path f = Temporanea("due.stl");
  std::ofstream(f, std::ios::binary) << DueTriangoli(2);
  const EsitoCli e = EseguiCli({"model", "info", f.string()});
  EXPECT_EQ(e.codice, 0) << e.err;
  EXPECT_EQ(e.out, "triangles: 2\nbounds: -5.000 -7.500 0.000 10.000 20.000 30.000\n");
  EXPECT_EQ(e.err, "");
}

TEST(CliModello, MalformedOrMissingFileIsAnErrorNamingIt) {
  const fs::path f = Temporanea("rotto.stl");
  std::ofstream(f, std::ios::binary) << DueTriangoli(3);
  EsitoCli e = EseguiCli({"model", "info", f.string()});
  EXPECT_EQ(e.codice, 1);
  EXPECT_EQ(e.out, "");
  EXPECT_EQ(e.err.rfind("error: " + f.string() + ": ", 0), 0u) << e.err;
  EXPECT_NE(e.err.find("announces 3 triangles"), std::string::npos) << e.err;

  e = EseguiCli({"model", "info", (f.parent_path() / "manca.stl").string()});
  EXPECT_EQ(e.codice, 1);
  EXPECT_NE(e.err.find("manca.stl: cannot be opened"), std::string::npos) << e.err;

  EXPECT_EQ(EseguiCli({"model", "info"}).codice, 2);
  EXPECT_EQ(EseguiCli({"model", "frobnicate", "x"}).codice, 2);
}

// A named pipe without a writer once held `model info` in open() for ever; a folder and an endless
// device were "missing or unreadable". Each is named as what it is, before anything waits on it.
TEST(CliModello, WhatIsNotARegularFileIsSaidSo) {
  const fs::path tubo = Temporanea("tubo.stl");
  fs::remove(tubo);
  ASSERT_EQ(::mkfifo(tubo.c_str(), 0600), 0);
  for (const std::string& p : {tubo.string(), tubo.parent_path().string(), std::string("/dev/zero")}) {
    const EsitoCli e = EseguiCli({"model", "info", p});
    EXPECT_EQ(e.codice, 1) << p;
    EXPECT_EQ(e.out, "");
    EXPECT_EQ(e.err, "error: " + p + ": is not a regular file\n");
  }
}

TEST(CliModello, HugeTriangleCountIsRefusedInPlainWords) {
  // A sparse file of 84 + 50 * (2^32 - 1) bytes: the header's count matches the size. It ended in
  // "error: std::bad_alloc".
  const fs::path f = Temporanea("enorme.stl");
  std::string intestazione(80, ' ');
  const std::uint32_t n = 0xFFFFFFFFu;
  intestazione.append(reinterpret_cast<const char*>(&n), 4);
  std::ofstream(f, std::ios::binary) << intestazione;
  fs::resize_file(f, 84 + 50 * std::uint64_t{n});
  const EsitoCli e = EseguiCli({"model", "info", f.string()});
  fs::remove(f);
  EXPECT_EQ(e.codice, 1);
  EXPECT_EQ(e.out, "");
  EXPECT_EQ(e.err,
            "error: " + f.string() +
                ": the binary header announces 4294967295 triangles: a model may have at most 20000000 "
                "triangles\n");
}

TEST(CliModello, CommittedModelsAreTheGeneratedOnes) {
  const fs::path dir = Temporanea("generati");
  const EsitoCli e = EseguiCli({"model", "generate", dir.string()});
  ASSERT_EQ(e.codice, 0) << e.err;
  int n = 0;
  for (const auto& voce : fs::directory_iterator(dir)) {
    ++n;
    const fs::path consegnato = fs::path(SIZERION_SOURCE_DIR) / "data" / "models" / voce.path().filename();
    EXPECT_TRUE(fs::exists(consegnato)) << consegnato;
    EXPECT_TRUE(LeggiFile(consegnato) == LeggiFile(voce.path()))
        << consegnato << " differs: run `sizerion-cli model generate data/models`";
    // And each one is beside the program, where the view loads it.
    EXPECT_TRUE(fs::exists(fs::path(SIZERION_BIN_DIR) / voce.path().filename())) << voce.path().filename();
  }
  EXPECT_EQ(n, 15);
}

TEST(CliVista, RefusedInputs) {
  // A project that cannot be read: the error names it, and no picture is written.
  const fs::path png = Temporanea("vista.png");
  const fs::path progetto = png.parent_path() / "manca.pnz";
  EsitoCli e = EseguiCli({"view", progetto.string(), "-o", png.string()});
  EXPECT_EQ(e.codice, 1);
  EXPECT_EQ(e.err.rfind("error: " + progetto.string() + ": ", 0), 0u) << e.err;
  EXPECT_FALSE(fs::exists(png));

  EXPECT_EQ(EseguiCli({"view", progetto.string()}).codice, 2);  // no -o
  EXPECT_EQ(EseguiCli({"view", progetto.string(), "-o", png.string(), "--size", "300"}).codice, 2);
  EXPECT_EQ(EseguiCli({"view", progetto.string(), "-o", png.string(), "--size", "0x10"}).codice, 2);
  EXPECT_EQ(EseguiCli({"view", progetto.string(), "-o", png.string(), "--size", "5000x300"}).codice, 2);
}

}  // namespace
