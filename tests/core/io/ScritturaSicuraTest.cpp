// The safe writer: a failure at any step leaves the old file as it was and no temporary behind; a
// replaced file keeps its permission bits; a link stays a link; a read-only file is refused.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "comune/CartellaTemporanea.h"
#include "comune/FileSystemPiccolo.h"
#include "comune/LeggiFile.h"
#include "core/catalog/ErroreFile.h"
#include "core/catalog/ScrittoreBinario.h"
#include "core/io/ScritturaSicura.h"

namespace sizerion::core {
namespace {

namespace fs = std::filesystem;
using test::CartellaTemporanea;
using test::LeggiFile;

void Crea(const fs::path& p, const std::string& byte) { std::ofstream(p, std::ios::binary) << byte; }

std::vector<std::string> Contenuto(const fs::path& cartella) {
  std::vector<std::string> nomi;
  for (const auto& voce : fs::directory_iterator(cartella)) nomi.push_back(voce.path().filename().string());
  std::sort(nomi.begin(), nomi.end());
  return nomi;
}

mode_t Modo(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
  return st.st_mode;
}

// The ErroreFile of a write, or a failure of the test when the write went through.
ErroreFile Rifiuto(ScritturaSicura& s, const std::string& percorso, const std::string& dati) {
  try {
    s.Scrivi(percorso, dati);
  } catch (const ErroreFile& e) {
    return e;
  }
  ADD_FAILURE() << percorso << " was written";
  return ErroreFile(percorso, "");
}

// One system call of the writer fails with a chosen errno; every other one is the real one.
enum class Passo { Apri, Scrivi, Sincronizza, Chiudi, Rinomina };

class ScritturaGuasta : public ScritturaSicura {
 public:
  ScritturaGuasta(Passo passo, int errore) : passo_(passo), errore_(errore) {}

 protected:
  int Apri(const char* p, int flag, mode_t modo) override {
    return passo_ == Passo::Apri ? Fallisci() : ScritturaSicura::Apri(p, flag, modo);
  }
  ssize_t ScriviBlocco(int fd, const void* d, std::size_t n) override {
    // The first block is written, so the temporary holds part of the data when the next one fails.
    if (passo_ == Passo::Scrivi && ++blocchi_ > 1) return Fallisci();
    return ScritturaSicura::ScriviBlocco(fd, d, std::min<std::size_t>(n, 3));
  }
  int Sincronizza(int fd) override {
    return passo_ == Passo::Sincronizza ? Fallisci() : ScritturaSicura::Sincronizza(fd);
  }
  int Chiudi(int fd) override {
    if (passo_ != Passo::Chiudi) return ScritturaSicura::Chiudi(fd);
    ScritturaSicura::Chiudi(fd);  // as Linux does: the descriptor is gone, the error is reported
    return Fallisci();
  }
  int Rinomina(const char* da, const char* a) override {
    return passo_ == Passo::Rinomina ? Fallisci() : ScritturaSicura::Rinomina(da, a);
  }

 private:
  int Fallisci() const {
    errno = errore_;
    return -1;
  }
  Passo passo_;
  int errore_;
  int blocchi_ = 0;
};

struct CasoGuasto {
  const char* nome;
  Passo passo;
  int errore;
};

const CasoGuasto kGuasti[] = {
    {"open_permission", Passo::Apri, EACCES},
    {"write_disk_full", Passo::Scrivi, ENOSPC},
    {"write_io_error", Passo::Scrivi, EIO},
    {"fsync_io_error", Passo::Sincronizza, EIO},
    // A network file system reports a lost write only at close.
    {"close_disk_full", Passo::Chiudi, ENOSPC},
    {"rename_read_only", Passo::Rinomina, EROFS},
};

void PrintTo(const CasoGuasto& c, std::ostream* os) { *os << c.nome; }

class GuastoScrittura : public ::testing::TestWithParam<CasoGuasto> {};

TEST_P(GuastoScrittura, OldFileUntouchedAndNoTemporaryLeft) {
  const CasoGuasto& c = GetParam();
  const CartellaTemporanea cartella("sizerion_scrittura_guasta");
  const fs::path file = cartella.Percorso() / "progetto.pnz";
  Crea(file, "il vecchio contenuto");
  ScritturaGuasta s(c.passo, c.errore);
  const ErroreFile e = Rifiuto(s, file.string(), "un contenuto nuovo, piu' lungo di un blocco");
  EXPECT_EQ(e.File(), file.string());
  EXPECT_EQ(e.Motivo(), std::string("cannot be written: ") + std::strerror(c.errore));
  EXPECT_EQ(LeggiFile(file), "il vecchio contenuto");
  EXPECT_EQ(Contenuto(cartella.Percorso()), std::vector<std::string>{"progetto.pnz"});
}

INSTANTIATE_TEST_SUITE_P(Passi, GuastoScrittura, ::testing::ValuesIn(kGuasti),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(ScritturaSicura, ShortWritesAreResumed) {
  // Three bytes per call (ScritturaGuasta's real path) and no failure at all.
  const CartellaTemporanea cartella("sizerion_scrittura_corta");
  const fs::path file = cartella.Percorso() / "a.bin";
  class TreAllaVolta : public ScritturaSicura {
   protected:
    ssize_t ScriviBlocco(int fd, const void* d, std::size_t n) override {
      return ScritturaSicura::ScriviBlocco(fd, d, std::min<std::size_t>(n, 3));
    }
  } tre;
  tre.Scrivi(file.string(), "0123456789abcdef");
  EXPECT_EQ(LeggiFile(file), "0123456789abcdef");
  EXPECT_EQ(Contenuto(cartella.Percorso()), std::vector<std::string>{"a.bin"});
}

TEST(ScritturaSicura, WriteThatMakesNoProgressIsADiskFull) {
  class Zero : public ScritturaSicura {
   protected:
    ssize_t ScriviBlocco(int, const void*, std::size_t) override { return 0; }
  } zero;
  const CartellaTemporanea cartella("sizerion_scrittura_zero");
  const fs::path file = cartella.Percorso() / "a.bin";
  Crea(file, "vecchio");
  const ErroreFile e = Rifiuto(zero, file.string(), "nuovo");
  EXPECT_EQ(e.Motivo(), std::string("cannot be written: ") + std::strerror(ENOSPC));
  EXPECT_EQ(LeggiFile(file), "vecchio");
  EXPECT_EQ(Contenuto(cartella.Percorso()), std::vector<std::string>{"a.bin"});
}

TEST(ScritturaSicura, NewFileGetsTheUsualPermissions) {
  const CartellaTemporanea cartella("sizerion_scrittura_nuovo");
  const fs::path file = cartella.Percorso() / "nuovo.pdf";
  const mode_t maschera = ::umask(022);
  ScriviFileSicuro(file.string(), "%PDF");
  ::umask(maschera);
  EXPECT_EQ(LeggiFile(file), "%PDF");
  EXPECT_EQ(Modo(file) & 07777, 0644u);
}

// The shared save of projects and catalogues goes through the same writer.
TEST(ScritturaSicura, ReplacedFileKeepsItsMode) {
  const CartellaTemporanea cartella("sizerion_scrittura_modo");
  for (const mode_t modo : {0600u, 0640u, 0664u, 0755u}) {
    const fs::path file = cartella.Percorso() / ("f" + std::to_string(modo));
    Crea(file, "vecchio");
    ASSERT_EQ(::chmod(file.c_str(), modo), 0);
    ScriviFileAtomico(file.string(), "nuovo");
    EXPECT_EQ(LeggiFile(file), "nuovo");
    EXPECT_EQ(Modo(file) & 07777, modo) << std::oct << modo;
  }
}

TEST(ScritturaSicura, WritesThroughASymbolicLink) {
  const CartellaTemporanea cartella("sizerion_scrittura_link");
  const fs::path& c = cartella.Percorso();
  fs::create_directory(c / "dati");
  Crea(c / "dati" / "vero.pnz", "vecchio");
  ASSERT_EQ(::chmod((c / "dati" / "vero.pnz").c_str(), 0640), 0);
  // A relative link, then a link to that link.
  fs::create_symlink("dati/vero.pnz", c / "link.pnz");
  fs::create_symlink(c / "link.pnz", c / "link2.pnz");

  ScriviFileAtomico((c / "link2.pnz").string(), "nuovo");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(c / "link.pnz")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(c / "link2.pnz")));
  EXPECT_EQ(fs::read_symlink(c / "link.pnz"), "dati/vero.pnz");
  EXPECT_EQ(LeggiFile(c / "dati" / "vero.pnz"), "nuovo");
  EXPECT_EQ(Modo(c / "dati" / "vero.pnz") & 07777, 0640u);
  EXPECT_EQ(Contenuto(c / "dati"), std::vector<std::string>{"vero.pnz"});

  // A link to a file not there yet creates the file it names.
  fs::create_symlink("dati/futuro.pdf", c / "futuro.pdf");
  ScriviFileAtomico((c / "futuro.pdf").string(), "%PDF");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(c / "futuro.pdf")));
  EXPECT_EQ(LeggiFile(c / "dati" / "futuro.pdf"), "%PDF");

  // A loop of links is an error, not a hang.
  fs::create_symlink("ciclo2", c / "ciclo1");
  fs::create_symlink("ciclo1", c / "ciclo2");
  ScritturaSicura s;
  EXPECT_EQ(Rifiuto(s, (c / "ciclo1").string(), "x").Motivo(),
            std::string("cannot be written: ") + std::strerror(ELOOP));
}

TEST(ScritturaSicura, FolderMissingFolderAndDeviceAreRefused) {
  const CartellaTemporanea cartella("sizerion_scrittura_cartella");
  ScritturaSicura s;
  EXPECT_EQ(Rifiuto(s, cartella.Percorso().string(), "x").Motivo(),
            std::string("cannot be written: ") + std::strerror(EISDIR));
  const fs::path assente = cartella.Percorso() / "manca" / "a.pdf";
  EXPECT_EQ(Rifiuto(s, assente.string(), "x").Motivo(),
            std::string("cannot be written: ") + std::strerror(ENOENT));
  EXPECT_EQ(Rifiuto(s, "/dev/null", "x").Motivo(), "cannot be written: it is not a regular file");
  EXPECT_EQ(Rifiuto(s, "", "x").File(), "");
}

// A read-only file is refused although its folder would let the rename replace it. Root passes
// every permission check, so as root the check runs in a child that has become "nobody".
TEST(ScritturaSicura, ReadOnlyFileIsRefused) {
  const CartellaTemporanea cartella("sizerion_scrittura_sola_lettura");
  const fs::path dir = cartella.Percorso() / "condivisa";
  fs::create_directory(dir);
  const fs::path file = dir / "catalogo.erd";
  Crea(file, "vecchio");
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  const bool root = ::geteuid() == 0;
  if (root) {
    constexpr uid_t kNessuno = 65534;
    ASSERT_EQ(::chmod(cartella.Percorso().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(dir.c_str(), 0777), 0);
    ASSERT_EQ(::chown(file.c_str(), kNessuno, kNessuno), 0);
  }
  const auto prova = [&] {
    if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 3;
    try {
      ScriviFileAtomico(file.string(), "nuovo");
    } catch (const ErroreFile& e) {
      return e.Motivo() == std::string("cannot be written: ") + std::strerror(EACCES) ? 0 : 2;
    }
    return 1;  // written
  };
  if (root) {
    EXPECT_EXIT(std::_Exit(prova()), ::testing::ExitedWithCode(0), "");
  } else {
    EXPECT_EQ(prova(), 0);
  }
  EXPECT_EQ(LeggiFile(file), "vecchio");
  EXPECT_EQ(Modo(file) & 07777, 0444u);
  EXPECT_EQ(Contenuto(dir), std::vector<std::string>{"catalogo.erd"});
}

// A file system that is really full: a 64 KiB tmpfs (skipped where it cannot be mounted).
TEST(ScritturaSicura, DiskFullLeavesTheOldFile) {
  const test::FileSystemPiccolo disco("size=64k");
  if (!disco.Montato()) GTEST_SKIP() << disco.Motivo();
  const fs::path file = disco.Percorso() / "default.pdf";
  const std::string vecchio(20 * 1024, 'v');
  Crea(file, vecchio);
  ScritturaSicura s;
  const ErroreFile e = Rifiuto(s, file.string(), std::string(100 * 1024, 'n'));
  EXPECT_EQ(e.Motivo(), std::string("cannot be written: ") + std::strerror(ENOSPC));
  EXPECT_EQ(LeggiFile(file), vecchio);
  EXPECT_EQ(Contenuto(disco.Percorso()), std::vector<std::string>{"default.pdf"});
  // What fits is written.
  ScriviFileSicuro(file.string(), "%PDF");
  EXPECT_EQ(LeggiFile(file), "%PDF");
}

}  // namespace
}  // namespace sizerion::core
