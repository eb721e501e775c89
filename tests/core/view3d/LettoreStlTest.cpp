#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "core/catalog/ErroreFile.h"
#include "core/view3d/LettoreStl.h"

namespace sizerion::core {
namespace {

void AggiungiFloat(std::string& b, float f) {
  char c[4];
  std::memcpy(c, &f, 4);
  b.append(c, 4);
}

// A binary STL by hand: 80-byte header, the count as it is to be written (which may lie), then
// each triangle as normal, three corners and a zero attribute word.
std::string Binario(const std::string& intestazione, std::uint32_t conteggio,
                    const std::vector<std::array<float, 9>>& triangoli) {
  std::string b = intestazione;
  b.resize(80, '\0');
  b.push_back(static_cast<char>(conteggio & 0xFF));
  b.push_back(static_cast<char>((conteggio >> 8) & 0xFF));
  b.push_back(static_cast<char>((conteggio >> 16) & 0xFF));
  b.push_back(static_cast<char>(conteggio >> 24));
  for (const auto& t : triangoli) {
    for (int k = 0; k < 3; ++k) AggiungiFloat(b, 0);
    for (const float f : t) AggiungiFloat(b, f);
    b.append(2, '\0');
  }
  return b;
}

const std::array<float, 9> kT1 = {0, 0, 0, 10, 0, 0, 0, 20, 0};
const std::array<float, 9> kT2 = {-5, 1, 2, 3, -7.5f, 4, 1, 1, 30};

TEST(LettoreStl, ReadsBinaryEvenWithSolidHeader) {
  // The size rule wins over a header that starts like an ASCII file, as many exporters write.
  const MeshStl m = LeggiStl(Binario("solid exported by a CAD", 2, {kT1, kT2}), "m.stl");
  ASSERT_EQ(m.Triangoli(), 2u);
  EXPECT_EQ(m.Vertice(0, 1), (Vec3{10, 0, 0}));
  EXPECT_EQ(m.Vertice(1, 1), (Vec3{3, -7.5, 4}));
  EXPECT_EQ(m.Minimo(), (Vec3{-5, -7.5, 0}));
  EXPECT_EQ(m.Massimo(), (Vec3{10, 20, 30}));
  EXPECT_EQ(m.Normale(0), (Vec3{0, 0, 1}));
}

TEST(LettoreStl, ReadsAscii) {
  const std::string testo =
      "solid pinza \xC3\xA0\n"
      "  facet normal 0 0 0\n    outer loop\n"
      "      vertex 0 0 0\n      vertex 1.5e1 0 0\n      vertex 0 +2E1 -0.5\n"
      "    endloop\n  endfacet\n"
      "endsolid pinza\n"
      // A second solid in the same file, keywords in capitals.
      "SOLID b\r\nFACET NORMAL 1 0 0\r\nOUTER LOOP\r\nVERTEX 1 1 1\r\nVERTEX 2 1 1\r\nVERTEX 1 2 1\r\n"
      "ENDLOOP\r\nENDFACET\r\nENDSOLID";
  const MeshStl m = LeggiStl(testo, "m.stl");
  ASSERT_EQ(m.Triangoli(), 2u);
  EXPECT_EQ(m.Vertice(0, 1), (Vec3{15, 0, 0}));
  EXPECT_EQ(m.Vertice(0, 2), (Vec3{0, 20, -0.5}));
  EXPECT_EQ(m.Vertice(1, 2), (Vec3{1, 2, 1}));
  EXPECT_EQ(m.Minimo(), (Vec3{0, 0, -0.5}));
  EXPECT_EQ(m.Massimo(), (Vec3{15, 20, 1}));
}

struct CasoGuasto {
  const char* nome;
  std::string byte;
  const char* motivo;  // part of the reason
};

const std::string kFacet =
    "facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendloop\nendfacet\n";
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

const CasoGuasto kGuasti[] = {
    // Counts that do not match the size; the huge one must not be allocated.
    {"count_too_large", Binario("x", 2, {kT1}),
     "announces 2 triangles (184 bytes) but the file has 134 bytes"},
    {"count_too_small", Binario("x", 1, {kT1, kT2}), "announces 1 triangles"},
    {"huge_count", Binario("x", 0xFFFFFFFFu, {}), "announces 4294967295 triangles"},
    {"count_zero", Binario("x", 0, {}), "contains no triangles"},
    {"empty_file", "", "0 bytes long"},
    {"short_binary", std::string("\x01\x02\x00\x00", 4), "4 bytes long"},
    {"nan_coordinate", Binario("x", 1, {{0, 0, 0, kNaN, 0, 0, 0, 1, 0}}),
     "triangle 0 has a coordinate that is not a finite"},
    {"inf_coordinate", Binario("x", 2, {kT1, {0, 0, 0, 1, 0, 0, 0, -kInf, 0}}),
     "triangle 1 has a coordinate"},
    // ASCII files cut short or damaged.
    {"ascii_cut_in_facet", "solid a\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0",
     "ends inside a facet"},
    {"ascii_no_endsolid", "solid a\n" + kFacet, "no 'endsolid'"},
    {"ascii_nan", "solid a\nfacet normal 0 0 1\nouter loop\nvertex nan 0 0\n",
     "'nan' is not a finite number"},
    {"ascii_beyond_float", "solid a\nfacet normal 0 0 1\nouter loop\nvertex 1e39 0 0\n",
     "not a finite number"},
    {"ascii_not_a_number", "solid a\nfacet normal 0 0 1\nouter loop\nvertex 1,5 0 0\n",
     "line 4: '1,5' is not a number"},
    {"ascii_four_corners",
     "solid a\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nvertex 1 1 "
     "0\nendloop\n",
     "expected 'endloop', found 'vertex'"},
    {"ascii_no_triangles", "solid a\nendsolid a\n", "contains no triangles"},
    {"ascii_trailing_garbage", "solid a\n" + kFacet + "endsolid a\nfacet",
     "expected 'solid' or the end of the file"},
};

class StlGuasto : public ::testing::TestWithParam<CasoGuasto> {};

TEST_P(StlGuasto, RefusedNamingTheFile) {
  const CasoGuasto& c = GetParam();
  try {
    (void)LeggiStl(c.byte, "modello.stl");
    FAIL() << "accepted";
  } catch (const ErroreFile& e) {
    EXPECT_EQ(e.File(), "modello.stl");
    EXPECT_NE(e.Motivo().find(c.motivo), std::string::npos) << e.Motivo();
  }
}

INSTANTIATE_TEST_SUITE_P(Casi, StlGuasto, ::testing::ValuesIn(kGuasti),
                         [](const auto& info) { return std::string(info.param.nome); });

class CaricaStlFile : public ::testing::Test {
 protected:
  std::string Scrivi(const std::string& nome, const std::string& byte) {
    const auto p = std::filesystem::path(::testing::TempDir()) /
                   ("lettore_stl_" + std::to_string(getpid()) + "_" + nome);
    std::ofstream(p, std::ios::binary) << byte;
    return p.string();
  }
};

TEST_F(CaricaStlFile, BlockwiseReadMatchesInMemoryRead) {
  // More triangles than one read block holds, so the block arithmetic is exercised.
  std::vector<std::array<float, 9>> t;
  for (int i = 0; i < 9000; ++i) {
    const float f = static_cast<float>(i);
    t.push_back({f, 0, 0, f + 1, 0, 0, f, 1, -f});
  }
  const std::string byte = Binario("blocks", 9000, t);
  const MeshStl da_file = CaricaStl(Scrivi("blocchi.stl", byte), "blocchi.stl");
  const MeshStl in_memoria = LeggiStl(byte, "blocchi.stl");
  EXPECT_EQ(da_file.Vertici(), in_memoria.Vertici());
  EXPECT_EQ(da_file.Massimo(), (Vec3{9000, 1, 0}));
  EXPECT_EQ(da_file.Minimo(), (Vec3{0, 0, -8999}));

  // A bad coordinate in a later block is reported with its own index.
  t[8500][4] = kNaN;
  try {
    (void)CaricaStl(Scrivi("blocchi_nan.stl", Binario("blocks", 9000, t)), "blocchi_nan.stl");
    FAIL() << "accepted";
  } catch (const ErroreFile& e) {
    EXPECT_NE(e.Motivo().find("triangle 8500 "), std::string::npos) << e.Motivo();
  }
}

TEST_F(CaricaStlFile, AsciiAndRefusedFiles) {
  EXPECT_EQ(CaricaStl(Scrivi("ascii.stl", "solid a\n" + kFacet + "endsolid a\n"), "a.stl").Triangoli(), 1u);
  // A named pipe once waited for a writer in open(): the kind of file is known before anything
  // waits on it.
  const std::string fifo = (std::filesystem::path(::testing::TempDir()) / "sizerion-tubo.stl").string();
  std::filesystem::remove(fifo);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string percorso;
    const char* motivo;
  } casi[] = {
      {(std::filesystem::path(::testing::TempDir()) / "manca.stl").string(), "cannot be opened"},
      {std::filesystem::path(::testing::TempDir()).string(), "is not a regular file"},  // a folder
      {fifo, "is not a regular file"},
      {"/dev/zero", "is not a regular file"},  // endless: its size says nothing
  };
  for (const auto& c : casi) {
    try {
      (void)CaricaStl(c.percorso, "shown.stl");
      ADD_FAILURE() << c.percorso << " accepted";
    } catch (const ErroreFile& e) {
      EXPECT_EQ(e.File(), "shown.stl");
      EXPECT_NE(e.Motivo().find(c.motivo), std::string::npos) << c.percorso << ": " << e.Motivo();
    }
  }
  std::filesystem::remove(fifo);
  try {
    (void)CaricaStl(Scrivi("corto.stl", Binario("x", 3, {kT1})), "corto.stl");
    FAIL() << "accepted";
  } catch (const ErroreFile& e) {
    EXPECT_NE(e.Motivo().find("announces 3 triangles"), std::string::npos) << e.Motivo();
  }
}

TEST_F(CaricaStlFile, CountBeyondTheLimitIsRefusedBeforeAnythingIsAllocated) {
  // Sparse files whose size matches the count, so they pass as binary: 2^32 - 1 triangles (214 GB,
  // which ended in std::bad_alloc), 30 million (1.5 GB of zeros, which loaded for 25 s with 1 GB)
  // and the first count past the limit.
  for (const std::uint32_t n : {0xFFFFFFFFu, 30'000'000u, 20'000'001u}) {
    const std::string p = Scrivi("enorme_" + std::to_string(n) + ".stl", Binario("huge", n, {}));
    ASSERT_EQ(::truncate(p.c_str(), static_cast<off_t>(84 + 50 * std::uint64_t{n})), 0);
    try {
      (void)CaricaStl(p, "enorme.stl");
      FAIL() << n << " accepted";
    } catch (const ErroreFile& e) {
      EXPECT_EQ(e.File(), "enorme.stl");
      EXPECT_EQ(e.Motivo(), "the binary header announces " + std::to_string(n) +
                                " triangles: a model may have at most 20000000 triangles");
    }
    std::filesystem::remove(p);
  }
}

// An ASCII file longer than the window it is read through: words and lines cut at the window's edge
// read as in memory, and the line of an error counts the lines that have left the window.
TEST_F(CaricaStlFile, AsciiReadThroughAWindowMatchesTheTextInMemory) {
  std::string testo = "solid " + std::string(300 * 1024, 'n') + "\n";  // a name longer than the window
  for (int i = 0; i < 12000; ++i) {
    const std::string f = std::to_string(i) + ".125";
    testo += "facet normal 0 0 1\n outer loop\n  vertex " + f + " 0 0\n  vertex 1 " + f +
             " 0\n  vertex 0 1 -" + f + "\n endloop\nendfacet\n";
  }
  const std::string intero = testo + "endsolid\n";
  const MeshStl da_file = CaricaStl(Scrivi("finestra.stl", intero), "finestra.stl");
  const MeshStl in_memoria = LeggiStl(intero, "finestra.stl");
  ASSERT_EQ(da_file.Triangoli(), 12000u);
  EXPECT_EQ(da_file.Vertici(), in_memoria.Vertici());
  EXPECT_EQ(da_file.Massimo(), (Vec3{11999.125, 11999.125, 0}));
  EXPECT_EQ(da_file.Minimo(), (Vec3{0, 0, -11999.125}));

  // 12000 facets of 7 lines after the name's line: the damaged word is on line 84004.
  const std::string guasto = testo + "facet normal 0 0 1\nouter loop\nvertex 1,5 0 0\n";
  for (const bool file : {true, false}) {
    try {
      (void)(file ? CaricaStl(Scrivi("guasto.stl", guasto), "guasto.stl") : LeggiStl(guasto, "guasto.stl"));
      FAIL() << "accepted";
    } catch (const ErroreFile& e) {
      EXPECT_EQ(e.Motivo(), "line 84004: '1,5' is not a number") << (file ? "file" : "memory");
    }
  }

  // A word as long as the window is no part of any STL file.
  try {
    (void)CaricaStl(Scrivi("parola.stl", "solid a\nfacet " + std::string(300 * 1024, '7')), "parola.stl");
    FAIL() << "accepted";
  } catch (const ErroreFile& e) {
    EXPECT_EQ(e.Motivo(), "line 2: a word longer than 262144 characters");
  }
}

}  // namespace
}  // namespace sizerion::core
