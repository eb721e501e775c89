// A chart series saved to text and to the .BIN form: the bytes of each, the choice by extension,
// and a failed write that names the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comune/CartellaTemporanea.h"
#include "comune/LeggiFile.h"
#include "core/catalog/ErroreFile.h"
#include "core/io/SalvaSerie.h"

namespace sizerion::core {
namespace {

using test::CartellaTemporanea;
using test::LeggiFile;

const std::vector<PuntoSerie> kDuePunti = {{0.5, 1.25}, {2.0, -3.5}};

// The bytes as hexadecimal pairs, for a readable failure.
std::string Esadecimale(const std::string& dati) {
  static const char* cifre = "0123456789abcdef";
  std::string s;
  for (const unsigned char c : dati) {
    s += cifre[c >> 4];
    s += cifre[c & 0xF];
  }
  return s;
}

TEST(SalvaSerie, TextHasOneLinePerPoint) {
  EXPECT_EQ(TestoSerie(kDuePunti), "0.5 1.25\n2 -3.5\n");
  EXPECT_EQ(TestoSerie({{0.1, 1e-7}}), "0.1 1e-7\n") << "the shortest text that reads back";
  EXPECT_EQ(TestoSerie({}), "");
  // A float of the engine held in the chart's double: the float's shortest text, not the double's.
  EXPECT_EQ(TestoSerie({{static_cast<double>(1.58f), static_cast<double>(-0.1f)}}), "1.58 -0.1\n");
}

TEST(SalvaSerie, BinHasTheYValuesBetweenTwoMarkers) {
  // Hand-made: the marker 0x43D56A83FC04488D little-endian, 1.25 = 0x3FF4000000000000,
  // -3.5 = 0xC00C000000000000, each little-endian; x is not written.
  const std::string dati = BinarioSerie(kDuePunti);
  ASSERT_EQ(dati.size(), 32u);
  EXPECT_EQ(Esadecimale(dati),
            "8d4804fc836ad543"
            "000000000000f43f"
            "0000000000000cc0"
            "8d4804fc836ad543");
  EXPECT_EQ(Esadecimale(BinarioSerie({})), "8d4804fc836ad5438d4804fc836ad543") << "an empty series";
}

TEST(SalvaSerie, TheExtensionChoosesTheForm) {
  struct Caso {
    const char* percorso;
    bool binario;
  };
  const Caso casi[] = {
      {"band.bin", true},   {"band.BIN", true},      {"/a/b/band.Bin", true}, {"band.txt", false},
      {"band.prn", false},  {"band", false},         {"bin", false},          {"/a/x.bin/band", false},
      {"band.bins", false}, {"band.bin.txt", false},
  };
  for (const Caso& c : casi) EXPECT_EQ(SerieInBinario(c.percorso), c.binario) << c.percorso;
}

TEST(SalvaSerie, WritesBothFormsToDisk) {
  const CartellaTemporanea cartella("salvaserie");
  const std::string testo = (cartella.Percorso() / "band.txt").string();
  const std::string binario = (cartella.Percorso() / "band.bin").string();
  SalvaSerie(testo, kDuePunti);
  SalvaSerie(binario, kDuePunti);
  EXPECT_EQ(LeggiFile(testo), "0.5 1.25\n2 -3.5\n");
  EXPECT_EQ(LeggiFile(binario).size(), 32u);
  EXPECT_EQ(LeggiFile(binario), BinarioSerie(kDuePunti));
}

TEST(SalvaSerie, AFailedWriteNamesTheFile) {
  const CartellaTemporanea cartella("salvaserie");
  const std::string percorso = (cartella.Percorso() / "missing" / "band.txt").string();
  try {
    SalvaSerie(percorso, kDuePunti);
    FAIL() << "a folder that does not exist cannot take the file";
  } catch (const ErroreFile& e) {
    EXPECT_NE(std::string(e.what()).find(percorso), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace sizerion::core
