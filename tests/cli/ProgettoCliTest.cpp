// `sizerion-cli project dump / build`: the JSON form of a project file, the byte-identical round trip,
// and the refusal of a damaged file (message on stderr, exit code 1).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/EseguiCli.h"
#include "comune/CartellaTemporanea.h"
#include "comune/LeggiFile.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

using sizerion::test::CartellaTemporanea;
using sizerion::test::EseguiCli;
using sizerion::test::EsitoCli;
using sizerion::test::LeggiFile;

class ProgettoCli : public ::testing::Test {
 protected:
  [[nodiscard]] std::string Percorso(const std::string& nome) const {
    return (cartella_.Percorso() / nome).string();
  }

  void Scrivi(const std::string& nome, const std::string& dati) const {
    std::ofstream(Percorso(nome), std::ios::binary) << dati;
  }

  const CartellaTemporanea cartella_{"sizerion-cli-progetto"};
};

// One source per device kind; every field is given, so dump must print exactly the source back.
std::vector<std::pair<std::string, Json>> Sorgenti() {
  return {
      {"gripper.pnz",
       Json::parse(R"({"TipoDispositivo": 0, "Tipo": 1, "Orientamento": 4, "Segno": true, "AsseRot": 2,
         "Massa": 1.5, "XG": 0, "YG": -2.5, "ZG": 10, "ParL": 30, "ParS": 12, "ParT": 8, "ParD": 4,
         "ParAttr": 0.3, "Statico": false, "Fx": 0, "Fy": 0, "Fz": 0, "Ax": 0, "Ay": 0, "Az": 9.81,
         "VAng": 1.2, "RaggioX": 100, "RaggioY": 0, "RaggioZ": 0, "Pressione": 6,
         "FamiglieTesto": "Parallele,Angolari è", "FamiglieSpunte": "10",
         "CodiciTesto": "QGPA016,QGPA020", "CodiciSpunte": "01", "RigaSel": 1})")},
      {"slide.aln",
       Json::parse(R"({"TipoDispositivo": 1, "Famiglia": 4, "Tipo": 4, "Orientamento": 1, "Segno": 1,
         "Corsa": 80, "Massa": 2, "Tempo": 0.4, "Press": 6, "ForzaL": 0, "ForzaG": 19.62, "ForzaF": 0,
         "hr": 20, "hv": 15, "ha": 0, "Riservato": 0})")},
      {"rotary.art",
       Json::parse(R"({"TipoDispositivo": 2, "Serie": 0, "Orientamento": 4, "Segno": 1, "Riservato": 0,
         "CorsaAng": 180, "Inerzia": 0.002, "Tempo": 0.5, "Press": 6, "ParA": 10, "ParB": 20,
         "Fa": -5, "Fr": 12.5, "MApp": 0, "Cr": 0.1})")},
      // Short filter lists: the written file is padded so that it opens again.
      {"shock.dcl",
       Json::parse(R"({"TipoDispositivo": 3, "Tipo": 0, "Orientamento": 4, "Segno": 1, "Massa": 3,
         "Lineare": true, "Frequenza": 600, "Corsa": 2, "CorsaAng": 0.5, "Tempo": 1, "KCoeff": 1.5,
         "Spinta": 100, "Inerzia": 1.3, "Coppia": 5, "Distanza": 0.75, "FamiglieTesto": "FB",
         "FamiglieSpunte": "1", "CodiciTesto": "FB-12", "CodiciSpunte": "1", "RigaSel": 1})")},
  };
}

TEST_F(ProgettoCli, BuildDumpBuildIsByteIdentical) {
  for (const auto& [nome, sorgente] : Sorgenti()) {
    SCOPED_TRACE(nome);
    Scrivi(nome + ".json", sorgente.dump(2));
    const EsitoCli b1 = EseguiCli({"project", "build", Percorso(nome + ".json"), Percorso(nome)});
    ASSERT_EQ(b1.codice, 0) << b1.err;
    const EsitoCli d = EseguiCli({"project", "dump", Percorso(nome)});
    ASSERT_EQ(d.codice, 0) << d.err;
    const Json letto = Json::parse(d.out);
    EXPECT_EQ(letto, sorgente) << d.out;
    Scrivi("again.json", d.out);
    const EsitoCli b2 = EseguiCli({"project", "build", Percorso("again.json"), Percorso("again")});
    ASSERT_EQ(b2.codice, 0) << b2.err;
    EXPECT_EQ(LeggiFile(Percorso("again")), LeggiFile(Percorso(nome)));
  }
}

TEST_F(ProgettoCli, DumpOfHandMadeBytesAndOfAnEarlierVersionsFile) {
  // Rotary block: series 1, orientation 4, "+", Riservato 0x01020304, then Singles 90, 0.25, 0.5, 6,
  // 10, 100, -1, 2, 1 and Cr 3.
  const std::string rotante(
      "\x02\x01\x04\x01\x04\x03\x02\x01"
      "\x00\x00\xb4\x42\x00\x00\x80\x3e\x00\x00\x00\x3f\x00\x00\xc0\x40\x00\x00\x20\x41"
      "\x00\x00\xc8\x42\x00\x00\x80\xbf\x00\x00\x00\x40\x00\x00\x80\x3f\x00\x00\x40\x40",
      48);
  Scrivi("r.art", rotante);
  const EsitoCli d = EseguiCli({"project", "dump", Percorso("r.art")});
  ASSERT_EQ(d.codice, 0) << d.err;
  const Json j = Json::parse(d.out);
  EXPECT_EQ(j["TipoDispositivo"], 2);
  EXPECT_EQ(j["Serie"], 1);
  EXPECT_EQ(j["Riservato"], 0x01020304);
  EXPECT_EQ(j["CorsaAng"], 90);
  EXPECT_EQ(j["Fa"], -1);
  EXPECT_EQ(j["Cr"], 3);

  // The same file without Cr, as an earlier version wrote it: no "Cr" in the JSON, and built back
  // without it.
  Scrivi("old.art", rotante.substr(0, 44));
  const EsitoCli v = EseguiCli({"project", "dump", Percorso("old.art")});
  ASSERT_EQ(v.codice, 0) << v.err;
  EXPECT_FALSE(Json::parse(v.out).contains("Cr"));
  Scrivi("old.json", v.out);
  ASSERT_EQ(EseguiCli({"project", "build", Percorso("old.json"), Percorso("old2.art")}).codice, 0);
  EXPECT_EQ(LeggiFile(Percorso("old2.art")), rotante.substr(0, 44));

  // A linear file with the family index 7 is dumped as family 4.
  std::string t28(1, '\x01');
  t28 += std::string("\x07\x00\x00\x00", 4) + std::string(47, '\0');
  Scrivi("t28.aln", t28);
  const EsitoCli f = EseguiCli({"project", "dump", Percorso("t28.aln")});
  ASSERT_EQ(f.codice, 0) << f.err;
  EXPECT_EQ(Json::parse(f.out)["Famiglia"], 4);
}

TEST_F(ProgettoCli, RefusedFilesExitWithOneAndNameTheFile) {
  struct Caso {
    const char* nome;
    std::string byte;
    const char* messaggio;
  };
  const std::vector<Caso> casi = {
      {"kind.pnz", std::string("\x05\x00\x00", 3), "is not a valid project file or is damaged"},
      {"cut.art", std::string("\x02\x01\x04\x01\x00\x00", 6), "is not a valid project file or is damaged"},
      {"string.pnz", std::string(1, '\0') + std::string(85, '\0') + std::string("\xff\xff\x00\x00", 4),
       "is not a valid project file or is damaged"},
      {"old.dcl", std::string(1, '\x03') + std::string(100, '\0'),
       "File is not compatible with the current version."},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    Scrivi(c.nome, c.byte);
    const EsitoCli e = EseguiCli({"project", "dump", Percorso(c.nome)});
    EXPECT_EQ(e.codice, 1);
    EXPECT_TRUE(e.out.empty()) << e.out;
    EXPECT_NE(e.err.find(c.messaggio), std::string::npos) << e.err;
    EXPECT_NE(e.err.find(Percorso(c.nome)), std::string::npos) << e.err;
  }
  // A missing file, a source with an unknown kind: refused the same way.
  EXPECT_EQ(EseguiCli({"project", "dump", Percorso("missing.pnz")}).codice, 1);
  Scrivi("bad.json", R"({"TipoDispositivo": 4})");
  const EsitoCli b = EseguiCli({"project", "build", Percorso("bad.json"), Percorso("bad.pnz")});
  EXPECT_EQ(b.codice, 1);
  EXPECT_FALSE(fs::exists(Percorso("bad.pnz")));
  // Wrong usage is told apart from a refused file.
  EXPECT_EQ(EseguiCli({"project"}).codice, 2);
  EXPECT_EQ(EseguiCli({"project", "dump"}).codice, 2);
}

// A value that is not a finite number passes every check it meets (NaN compares false): a gripper
// with a load arm of -Infinity once listed grippers too weak for its load. `project build` refuses
// to write one, naming the source and the field, and every verb that reads a project refuses a file
// holding one (exit 1, the file named, the field in the detail).
TEST_F(ProgettoCli, ValuesThatAreNotFiniteAreNeitherBuiltNorRead) {
  const struct {
    std::size_t sorgente;  // index into Sorgenti()
    const char* campo;
    Json valore;
    std::string motivo;
  } casi[] = {
      {0, "ParL", "-Infinity", "not a finite number: \"-Infinity\""},
      {0, "Massa", "NaN", "not a finite number: \"NaN\""},
      {1, "Press", "Infinity", "not a finite number: \"Infinity\""},
      {2, "Tempo", 1e39, "beyond the range of a stored number: 1e+39 (at most 3.4028235e+38)"},
      {3, "Frequenza", -1e39, "beyond the range of a stored number: -1e+39 (at most 3.4028235e+38)"},
  };
  const auto sorgenti = Sorgenti();
  for (const auto& c : casi) {
    const auto& [nome, sorgente] = sorgenti[c.sorgente];
    SCOPED_TRACE(nome + " " + c.campo);
    Json j = sorgente;
    j[c.campo] = c.valore;
    Scrivi("nonfinito.json", j.dump());
    const EsitoCli e = EseguiCli({"project", "build", Percorso("nonfinito.json"), Percorso(nome)});
    EXPECT_EQ(e.codice, 1);
    EXPECT_EQ(e.err,
              "error: " + Percorso("nonfinito.json") + ": field \"" + c.campo + "\": " + c.motivo + "\n");
    EXPECT_FALSE(fs::exists(Percorso(nome)));
  }

  // The file of a bit flip: the gripper's load arm ParL (bytes 21 to 24) set to -Infinity.
  Scrivi("pinza.json", sorgenti[0].second.dump());
  ASSERT_EQ(EseguiCli({"project", "build", Percorso("pinza.json"), Percorso("buono.pnz")}).codice, 0);
  std::string byte = LeggiFile(Percorso("buono.pnz"));
  byte.replace(21, 4, std::string("\x00\x00\x80\xff", 4));
  Scrivi("guasto.pnz", byte);
  const std::string f = Percorso("guasto.pnz");
  const std::string atteso = "error: The file \"" + f +
                             "\" is not a valid project file or is damaged: it was not opened.\n"
                             "detail: ParL is -Infinity, not a finite number\n";
  const std::string attesoConFile = "error: " + f + ": The file \"" + f +
                                    "\" is not a valid project file or is damaged: it was not opened.\n"
                                    "detail: ParL is -Infinity, not a finite number\n";
  const std::vector<std::pair<std::vector<std::string>, std::string>> verbi = {
      {{"project", "dump", f}, atteso},
      {{"size", f}, attesoConFile},
      {{"size", f, "--json"}, attesoConFile},
      {{"explain", f, "QGPA020N006"}, attesoConFile},
      {{"report", f, "-o", Percorso("r.pdf")}, attesoConFile},
      {{"view", f, "-o", Percorso("v.png")}, attesoConFile},
  };
  for (const auto& [argomenti, err] : verbi) {
    SCOPED_TRACE(argomenti.front());
    const EsitoCli e = EseguiCli(argomenti);
    EXPECT_EQ(e.codice, 1);
    EXPECT_EQ(e.out, "");
    EXPECT_EQ(e.err, err);
  }
  EXPECT_FALSE(fs::exists(Percorso("r.pdf")));
  EXPECT_FALSE(fs::exists(Percorso("v.png")));
}

// The readers refuse a project file of more than 16 MiB; `project build` does not write one.
TEST_F(ProgettoCli, BuildRefusesAProjectTheReadersWouldRefuseAsTooLarge) {
  Json j = Sorgenti()[0].second;
  j["CodiciTesto"] = std::string(std::size_t{17} << 20, 'Q');
  Scrivi("grande.json", j.dump());
  const EsitoCli e = EseguiCli({"project", "build", Percorso("grande.json"), Percorso("grande.pnz")});
  EXPECT_EQ(e.codice, 1);
  EXPECT_TRUE(
      e.err.starts_with("error: " + Percorso("grande.json") + ": would be too large to be a project file ("))
      << e.err;
  EXPECT_TRUE(e.err.ends_with(" bytes; the largest is 16 MiB)\n")) << e.err;
  EXPECT_FALSE(fs::exists(Percorso("grande.pnz")));
}

}  // namespace
