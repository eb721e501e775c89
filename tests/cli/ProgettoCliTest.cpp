// `sizerion-cli project dump / build`: the JSON form of a project file, the byte-identical round trip,
// and the refusal of a damaged file (message on stderr, exit code 1).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

struct Esito {
  int codice = -1;
  std::string out;
  std::string err;
};

class ProgettoCli : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string modello = (fs::temp_directory_path() / "sizerion-cli-progetto-XXXXXX").string();
    ASSERT_NE(::mkdtemp(modello.data()), nullptr);
    cartella_ = modello;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(cartella_, ec);
  }

  [[nodiscard]] std::string Percorso(const std::string& nome) const { return (cartella_ / nome).string(); }

  static std::string Leggi(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }

  void Scrivi(const std::string& nome, const std::string& dati) const {
    std::ofstream(Percorso(nome), std::ios::binary) << dati;
  }

  // Runs the program with an argument vector (no shell), its output captured in files.
  [[nodiscard]] Esito Cli(const std::vector<std::string>& args) const {
    std::vector<std::string> tutti = {SIZERION_CLI_PATH};
    tutti.insert(tutti.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : tutti) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string out = Percorso("stdout.txt"), err = Percorso("stderr.txt");
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&azioni, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    Esito e;
    const int rc = posix_spawn(&pid, argv[0], &azioni, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&azioni);
    if (rc != 0) return e;
    int stato = 0;
    if (waitpid(pid, &stato, 0) == pid && WIFEXITED(stato)) e.codice = WEXITSTATUS(stato);
    e.out = Leggi(out);
    e.err = Leggi(err);
    return e;
  }

  fs::path cartella_;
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
    const Esito b1 = Cli({"project", "build", Percorso(nome + ".json"), Percorso(nome)});
    ASSERT_EQ(b1.codice, 0) << b1.err;
    const Esito d = Cli({"project", "dump", Percorso(nome)});
    ASSERT_EQ(d.codice, 0) << d.err;
    const Json letto = Json::parse(d.out);
    EXPECT_EQ(letto, sorgente) << d.out;
    Scrivi("again.json", d.out);
    const Esito b2 = Cli({"project", "build", Percorso("again.json"), Percorso("again")});
    ASSERT_EQ(b2.codice, 0) << b2.err;
    EXPECT_EQ(Leggi(Percorso("again")), Leggi(Percorso(nome)));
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
  const Esito d = Cli({"project", "dump", Percorso("r.art")});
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
  const Esito v = Cli({"project", "dump", Percorso("old.art")});
  ASSERT_EQ(v.codice, 0) << v.err;
  EXPECT_FALSE(Json::parse(v.out).contains("Cr"));
  Scrivi("old.json", v.out);
  ASSERT_EQ(Cli({"project", "build", Percorso("old.json"), Percorso("old2.art")}).codice, 0);
  EXPECT_EQ(Leggi(Percorso("old2.art")), rotante.substr(0, 44));

  // A linear file with the family index 7 is dumped as family 4.
  std::string t28(1, '\x01');
  t28 += std::string("\x07\x00\x00\x00", 4) + std::string(47, '\0');
  Scrivi("t28.aln", t28);
  const Esito f = Cli({"project", "dump", Percorso("t28.aln")});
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
    const Esito e = Cli({"project", "dump", Percorso(c.nome)});
    EXPECT_EQ(e.codice, 1);
    EXPECT_TRUE(e.out.empty()) << e.out;
    EXPECT_NE(e.err.find(c.messaggio), std::string::npos) << e.err;
    EXPECT_NE(e.err.find(Percorso(c.nome)), std::string::npos) << e.err;
  }
  // A missing file, a source with an unknown kind: refused the same way.
  EXPECT_EQ(Cli({"project", "dump", Percorso("missing.pnz")}).codice, 1);
  Scrivi("bad.json", R"({"TipoDispositivo": 4})");
  const Esito b = Cli({"project", "build", Percorso("bad.json"), Percorso("bad.pnz")});
  EXPECT_EQ(b.codice, 1);
  EXPECT_FALSE(fs::exists(Percorso("bad.pnz")));
  // Wrong usage is told apart from a refused file.
  EXPECT_EQ(Cli({"project"}).codice, 2);
  EXPECT_EQ(Cli({"project", "dump"}).codice, 2);
}

}  // namespace
