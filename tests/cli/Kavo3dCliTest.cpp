#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct Uscita {
  int codice = -1;
  std::string testo;  // stdout only
};

// Runs sizerion-cli with fixed arguments; the arguments of these tests hold no shell characters.
Uscita Cli(const std::string& argomenti) {
  const std::string comando = std::string(SIZERION_CLI_PATH) + " " + argomenti + " 2>/dev/null";
  Uscita u;
  FILE* p = popen(comando.c_str(), "r");
  if (!p) return u;
  std::array<char, 256> buf{};
  while (fgets(buf.data(), buf.size(), p)) u.testo += buf.data();
  const int stato = pclose(p);
  u.codice = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
  return u;
}

TEST(Kavo3dCli, PrintsOneArgumentPerLine) {
  struct Caso {
    const char* argomenti;
    int codice;
    const char* testo;
    const char* perche;
  };
  const Caso casi[] = {
      {"kavo3d A QGPAabcdefg", 0, "A\nen\nQGPAabcdefg\nQGPA\nabc\nd\nefg\n#\n#\n#\n#\n",
       "English by default"},
      {"kavo3d E XY-1 --lang it", 0, "E\nit\nXY-1\n#\n#\n#\n#\n#\n#\n#\n#\n", "a code of neither family"},
      {"kavo3d P QHabcdefghij --lang en", 0, "P\nen\n#\n#\n#\n#\n#\n#\n#\n#\n#\n",
       "preferences carry no code"},
      {"kavo3d A ''", 1, "", "no code: nothing would be started"},
      {"kavo3d X QH1", 2, "", "unknown action"},
      {"kavo3d A QH1 --lang fr", 2, "", "unknown language"},
      {"kavo3d A", 2, "", "code missing"},
  };
  for (const Caso& c : casi) {
    const Uscita u = Cli(c.argomenti);
    EXPECT_EQ(u.codice, c.codice) << c.perche;
    EXPECT_EQ(u.testo, c.testo) << c.perche;
  }
}

}  // namespace
