#pragma once
// Runs sizerion-cli, or a tool that reads its output (pdftotext, pdfinfo), for the end-to-end
// tests: an argument vector and never a shell, in the folder of the built catalogue unless another
// folder is given, with stdout and stderr captured.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace sizerion::test {

struct EsitoCli {
  int codice = -1;  // the exit code; -1 when the program could not be started or did not exit
  std::string out, err;
};

namespace dettaglio {

inline std::string LeggiFino(int fd) {
  std::string s;
  std::array<char, 4096> b;
  for (ssize_t n; (n = ::read(fd, b.data(), b.size())) > 0;) s.append(b.data(), static_cast<std::size_t>(n));
  ::close(fd);
  return s;
}

}  // namespace dettaglio

// argv[0] is a path, or a name looked up on PATH. With errInOut, stderr goes to the same pipe as
// stdout (into out, in the order the program wrote them) and err stays empty.
inline EsitoCli EseguiProgramma(std::vector<std::string> argv,
                                const std::filesystem::path& cartella = SIZERION_BIN_DIR,
                                bool errInOut = false) {
  std::vector<char*> puntatori;
  for (auto& a : argv) puntatori.push_back(a.data());
  puntatori.push_back(nullptr);
  int out[2], err[2];
  if (::pipe(out) != 0) return {};
  if (::pipe(err) != 0) {
    ::close(out[0]);
    ::close(out[1]);
    return {};
  }
  posix_spawn_file_actions_t azioni;
  posix_spawn_file_actions_init(&azioni);
  posix_spawn_file_actions_adddup2(&azioni, out[1], 1);
  posix_spawn_file_actions_adddup2(&azioni, errInOut ? out[1] : err[1], 2);
  posix_spawn_file_actions_addclose(&azioni, out[0]);
  posix_spawn_file_actions_addclose(&azioni, err[0]);
  posix_spawn_file_actions_addchdir_np(&azioni, cartella.c_str());
  pid_t pid = 0;
  const int avvio = ::posix_spawnp(&pid, puntatori[0], &azioni, nullptr, puntatori.data(), environ);
  posix_spawn_file_actions_destroy(&azioni);
  ::close(out[1]);
  ::close(err[1]);
  EsitoCli e;
  // Both pipes are drained at once, so a program that fills one of them cannot block.
  std::thread lettoreErr([&] { e.err = dettaglio::LeggiFino(err[0]); });
  e.out = dettaglio::LeggiFino(out[0]);
  lettoreErr.join();
  if (avvio != 0) return e;
  int stato = 0;
  if (::waitpid(pid, &stato, 0) == pid && WIFEXITED(stato)) e.codice = WEXITSTATUS(stato);
  return e;
}

inline EsitoCli EseguiCli(std::vector<std::string> args,
                          const std::filesystem::path& cartella = SIZERION_BIN_DIR, bool errInOut = false) {
  args.insert(args.begin(), SIZERION_CLI_PATH);
  return EseguiProgramma(std::move(args), cartella, errInOut);
}

}  // namespace sizerion::test
