#include "core/view3d/LettoreStl.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "core/catalog/ErroreFile.h"

namespace sizerion::core {

static_assert(std::endian::native == std::endian::little, "binary STL files are little-endian");

namespace {

constexpr std::size_t kIntestazione = 84;
constexpr std::size_t kTriangolo = 50;
// Binary triangles per read: 200 KB of file, 144 KB of corners, both stay in the cache.
constexpr std::size_t kBloccoBinario = 4096;
// The window over an ASCII file. A word longer than this (no keyword or number is) is refused.
constexpr std::size_t kFinestraAscii = 256 * 1024;
// ASCII triangles go into the mesh this many at a time.
constexpr std::size_t kBloccoAscii = 256;

std::uint32_t ConteggioBinario(const char* intestazione) {
  std::uint32_t n;
  std::memcpy(&n, intestazione + 80, 4);
  return n;
}

// True when the start of the file reads as the text of an ASCII STL file.
bool SembraAscii(std::string_view inizio) {
  std::size_t i = 0;
  while (i < inizio.size() &&
         (inizio[i] == ' ' || inizio[i] == '\t' || inizio[i] == '\r' || inizio[i] == '\n'))
    ++i;
  if (inizio.size() - i < 5) return false;
  for (std::size_t k = 0; k < 5; ++k) {
    if ((inizio[i + k] | 0x20) != "solid"[k]) return false;
  }
  return std::all_of(inizio.begin(), inizio.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    // Names may carry accented letters; binary coordinates always bring control bytes.
    return u == '\t' || u == '\r' || u == '\n' || (u >= 0x20 && u != 0x7F);
  });
}

[[noreturn]] void ErroreConteggio(const std::string& nome, std::uint64_t n, std::uint64_t dimensione) {
  throw ErroreFile(nome, "the binary header announces " + std::to_string(n) + " triangles (" +
                             std::to_string(kIntestazione + kTriangolo * n) + " bytes) but the file has " +
                             std::to_string(dimensione) + " bytes");
}

// `dove` says where the count came from.
[[noreturn]] void ErroreTroppi(const std::string& nome, const std::string& dove) {
  throw ErroreFile(
      nome, dove + ": a model may have at most " + std::to_string(kMassimoTriangoliStl) + " triangles");
}

[[noreturn]] void ErroreNonFinito(const std::string& nome, std::uint64_t triangolo) {
  throw ErroreFile(nome,
                   "triangle " + std::to_string(triangolo) + " has a coordinate that is not a finite number");
}

// Copies the corners of `n` binary triangles from `origine` into `dest`. Returns the index (within
// this block) of the first triangle with a coordinate that is infinite or not a number, or n.
std::size_t CopiaTriangoli(const char* origine, std::size_t n, float* dest) {
  for (std::size_t i = 0; i < n; ++i) std::memcpy(dest + i * 9, origine + i * kTriangolo + 12, 36);
  // Test the exponent bits, so the check does not depend on the floating-point mode in force.
  std::uint32_t tutti = 0;
  for (std::size_t i = 0; i < n * 9; ++i) {
    std::uint32_t b;
    std::memcpy(&b, dest + i, 4);
    tutti |= static_cast<std::uint32_t>((b & 0x7F800000u) == 0x7F800000u);
  }
  if (!tutti) return n;
  for (std::size_t i = 0; i < n * 9; ++i) {
    std::uint32_t b;
    std::memcpy(&b, dest + i, 4);
    if ((b & 0x7F800000u) == 0x7F800000u) return i / 9;
  }
  return n;
}

void Completa(const MeshStl& mesh, const std::string& nome) {
  if (mesh.Vuota()) throw ErroreFile(nome, "contains no triangles");
}

// Checked before anything is allocated: a size that matches the count proves the file holds it.
void ControllaConteggio(std::uint32_t n, const std::string& nome) {
  if (n > kMassimoTriangoliStl) {
    ErroreTroppi(nome, "the binary header announces " + std::to_string(n) + " triangles");
  }
}

MeshStl LeggiBinario(std::string_view dati, const std::string& nome) {
  const std::uint32_t n = ConteggioBinario(dati.data());
  ControllaConteggio(n, nome);
  MeshStl mesh;
  mesh.Riserva(n);
  std::vector<float> blocco(std::min<std::size_t>(n, kBloccoBinario) * 9);
  for (std::size_t fatti = 0; fatti < n;) {
    const std::size_t k = std::min<std::size_t>(kBloccoBinario, n - fatti);
    const std::size_t cattivo =
        CopiaTriangoli(dati.data() + kIntestazione + fatti * kTriangolo, k, blocco.data());
    if (cattivo != k) ErroreNonFinito(nome, fatti + cattivo);
    mesh.AggiungiTriangoli(blocco.data(), k);
    fatti += k;
  }
  Completa(mesh, nome);
  return mesh;
}

// Reads until `n` bytes are in or the file ends; returns how many came. Throws on a read error.
std::size_t LeggiTutto(int fd, char* dest, std::size_t n, const std::string& nome) {
  std::size_t letti = 0;
  while (letti < n) {
    const ssize_t r = ::read(fd, dest + letti, n - letti);
    if (r < 0) {
      if (errno == EINTR) continue;
      throw ErroreFile(nome, std::string("cannot be read: ") + std::strerror(errno));
    }
    if (r == 0) break;
    letti += static_cast<std::size_t>(r);
  }
  return letti;
}

// The fewest bytes an ASCII facet can take ("facet normal 0 0 0 outer loop vertex 0 0 0 vertex 0 0 0
// vertex 0 0 0 endloop endfacet" and a separator): the mesh is reserved for size / this many
// triangles, so it never grows by copying. What is reserved and not filled is address space only:
// the pages that hold no triangle are never touched.
constexpr std::size_t kMinimoByteFacet = 86;

// Asks the system for 2 MB pages where the mesh will be written: a large model then costs a few
// dozen page faults instead of thousands. Advice only; ignored where it is not offered.
void ConsigliaPagineGrandi(MeshStl& mesh) {
#ifdef MADV_HUGEPAGE
  auto& v = mesh.VerticiModificabili();
  const auto pagina = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto inizio = (reinterpret_cast<std::uintptr_t>(v.data()) + pagina - 1) / pagina * pagina;
  const auto fine = reinterpret_cast<std::uintptr_t>(v.data() + v.capacity()) / pagina * pagina;
  if (fine > inizio + (std::uintptr_t{2} << 20)) {
    (void)::madvise(reinterpret_cast<void*>(inizio), fine - inizio, MADV_HUGEPAGE);
  }
#else
  (void)mesh;
#endif
}

// Whitespace as the ASCII form knows it, one table lookup per character.
constexpr std::array<bool, 256> kSpazi = [] {
  std::array<bool, 256> t{};
  for (const unsigned char c : {' ', '\t', '\r', '\n', '\f', '\v'}) t[c] = true;
  return t;
}();

// The ASCII form, word by word, over the whole text in memory or over a window that moves along
// a file: the memory it takes is the mesh and the window, whatever the file's size.
class LettoreAscii {
 public:
  LettoreAscii(std::string_view testo, const std::string& nome) : t_(testo), nome_(nome) {
    Riserva(testo.size());
  }
  LettoreAscii(int fd, std::uint64_t dimensione, const std::string& nome)
      : fd_(fd), finestra_(std::make_unique_for_overwrite<char[]>(kFinestraAscii)), nome_(nome) {
    Riserva(dimensione);
  }

  MeshStl Leggi() {
    std::string_view p = Parola();
    if (!Uguale(p, "solid")) Errore("expected 'solid', found " + Mostra(p));
    while (true) {
      SaltaRiga();  // the solid's name
      while (true) {
        p = Parola();
        if (p.empty()) Errore("the file ends inside a solid (no 'endsolid')");
        if (Uguale(p, "endsolid")) break;
        if (!Uguale(p, "facet")) Errore("expected 'facet' or 'endsolid', found " + Mostra(p));
        if (mesh_.Triangoli() + riempiti_ == kMassimoTriangoliStl) {
          ErroreTroppi(nome_, "line " + std::to_string(Riga()) + ": one triangle too many");
        }
        Atteso("normal");
        // The normal is checked as the corners are and then dropped: the mesh takes its normals
        // from the winding.
        for (int k = 0; k < 3; ++k) NumeroIgnorato();
        Atteso("outer");
        Atteso("loop");
        float c[9];
        for (int v = 0; v < 3; ++v) {
          Atteso("vertex");
          for (int k = 0; k < 3; ++k) c[v * 3 + k] = static_cast<float>(Numero());
        }
        Atteso("endloop");
        Atteso("endfacet");
        std::memcpy(&blocco_[riempiti_ * 9], c, sizeof c);
        if (++riempiti_ == kBloccoAscii) Svuota();
      }
      SaltaRiga();
      p = Parola();
      if (p.empty()) break;
      // Some exporters write several solids into one file.
      if (!Uguale(p, "solid")) Errore("expected 'solid' or the end of the file, found " + Mostra(p));
    }
    Svuota();
    if (mesh_.Vuota()) throw ErroreFile(nome_, "contains no triangles");
    return std::move(mesh_);
  }

 private:
  void Riserva(std::uint64_t dimensione) {
    mesh_.Riserva(static_cast<std::size_t>(
        std::min<std::uint64_t>(dimensione / kMinimoByteFacet + 1, kMassimoTriangoliStl)));
    ConsigliaPagineGrandi(mesh_);
  }
  void Svuota() {
    mesh_.AggiungiTriangoli(blocco_.data(), riempiti_);
    riempiti_ = 0;
  }

  static bool Uguale(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
    }
    return true;
  }
  static std::string Mostra(std::string_view p) {
    if (p.empty()) return "the end of the file";
    std::string m(1, '\'');
    m.append(p.substr(0, 40));
    m.push_back('\'');
    return m;
  }

  // The line of the read position: the lines of the text already dropped from the window, and those
  // of the window up to the position. Counted only for a message, never on the way.
  [[nodiscard]] std::size_t Riga() const {
    return righeScartate_ + static_cast<std::size_t>(std::count(t_.begin(), t_.begin() + pos_, '\n')) + 1;
  }

  [[noreturn]] void Errore(const std::string& motivo) const {
    throw ErroreFile(nome_, "line " + std::to_string(Riga()) + ": " + motivo);
  }

  static bool Spazio(char c) { return kSpazi[static_cast<unsigned char>(c)]; }

  // Moves the window on: what is not read yet goes to its start, the file fills the rest. False
  // when the file has nothing more (or the text is all in memory).
  bool Riempi() {
    if (fd_ < 0 || finito_) return false;
    righeScartate_ += static_cast<std::size_t>(std::count(t_.begin(), t_.begin() + pos_, '\n'));
    const std::size_t resto = t_.size() - pos_;
    char* f = finestra_.get();
    if (resto > 0) std::memmove(f, t_.data() + pos_, resto);
    const std::size_t letti = LeggiTutto(fd_, f + resto, kFinestraAscii - resto, nome_);
    if (letti < kFinestraAscii - resto) finito_ = true;
    t_ = std::string_view(f, resto + letti);
    pos_ = 0;
    return letti > 0;
  }

  std::string_view Parola() {
    while (true) {
      while (pos_ < t_.size() && Spazio(t_[pos_])) ++pos_;
      if (pos_ == t_.size()) {
        if (Riempi()) continue;
        return {};
      }
      std::size_t fine = pos_;
      while (fine < t_.size() && !Spazio(t_[fine])) ++fine;
      if (fine == t_.size() && fd_ >= 0 && !finito_) {
        // The word may go on past the window.
        if (pos_ == 0) {
          Errore("a word longer than " + std::to_string(kFinestraAscii) + " characters");
        }
        Riempi();
        continue;
      }
      const std::string_view p = t_.substr(pos_, fine - pos_);
      pos_ = fine;
      return p;
    }
  }

  void SaltaRiga() {
    while (true) {
      const void* a_capo = pos_ < t_.size() ? std::memchr(t_.data() + pos_, '\n', t_.size() - pos_) : nullptr;
      if (a_capo != nullptr) {
        pos_ = static_cast<std::size_t>(static_cast<const char*>(a_capo) - t_.data());
        return;
      }
      pos_ = t_.size();
      if (!Riempi()) return;
    }
  }

  void Atteso(std::string_view parola) {
    const std::string_view p = Parola();
    if (!Uguale(p, parola)) {
      if (p.empty()) Errore("the file ends inside a facet");
      Errore("expected '" + std::string(parola) + "', found " + Mostra(p));
    }
  }

  double Numero() { return NumeroDa(Parola()); }

  // A number that is read and dropped must be refused exactly where Numero would refuse it. Text
  // that plainly is a decimal number well inside float's range passes without being converted;
  // anything else (inf, nan, a huge or tiny exponent, a malformed word) goes through NumeroDa.
  void NumeroIgnorato() {
    const std::string_view p = Parola();
    if (!NumeroSemplice(p)) (void)NumeroDa(p);
  }

  // [+][-]digits[.digits][e[+|-]digits] with a digit before or after the point, below 1e38 and
  // above 1e-250 in magnitude (or zero): every such word is a finite float for NumeroDa too.
  static bool NumeroSemplice(std::string_view p) {
    const auto cifra = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    const std::size_t n = p.size();
    if (i < n && p[i] == '+') ++i;
    if (i < n && p[i] == '-') ++i;
    long intere = 0, decimali = 0;
    bool cifre = false;
    for (; i < n && cifra(p[i]); ++i, cifre = true) {
      if (intere > 0 || p[i] != '0') ++intere;
    }
    if (i < n && p[i] == '.') {
      for (++i; i < n && cifra(p[i]); ++i, cifre = true) ++decimali;
    }
    if (!cifre || intere > 38 || decimali > 40) return false;
    long esponente = 0;
    if (i < n && (p[i] | 0x20) == 'e') {
      ++i;
      const bool negativo = i < n && p[i] == '-';
      if (i < n && (p[i] == '+' || p[i] == '-')) ++i;
      if (i == n || !cifra(p[i])) return false;
      for (; i < n && cifra(p[i]); ++i) {
        if (esponente < 1000) esponente = esponente * 10 + (p[i] - '0');
      }
      if (negativo) esponente = -esponente;
    }
    return i == n && intere + esponente <= 38 && esponente - decimali >= -250;
  }

  double NumeroDa(std::string_view p) {
    if (p.empty()) Errore("the file ends inside a facet");
    const std::string_view originale = p;
    if (p.front() == '+') p.remove_prefix(1);
    double v = 0;
    const auto [fine, ec] = std::from_chars(p.data(), p.data() + p.size(), v);
    if (ec != std::errc() || fine != p.data() + p.size()) Errore(Mostra(originale) + " is not a number");
    // Coordinates are stored as float: a value that is finite only in double is refused too.
    if (!std::isfinite(static_cast<float>(v))) Errore(Mostra(originale) + " is not a finite number");
    return v;
  }

  int fd_ = -1;
  std::unique_ptr<char[]> finestra_;
  bool finito_ = false;
  std::string_view t_;
  const std::string& nome_;
  std::size_t pos_ = 0;
  std::size_t righeScartate_ = 0;
  MeshStl mesh_;
  // Triangles read and not yet in the mesh: added a block at a time, while they are in the cache.
  std::array<float, kBloccoAscii * 9> blocco_;
  std::size_t riempiti_ = 0;
};

// Closes the file however the load ends.
class FileAperto {
 public:
  explicit FileAperto(int fd) : fd_(fd) {}
  ~FileAperto() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileAperto(const FileAperto&) = delete;
  FileAperto& operator=(const FileAperto&) = delete;
  [[nodiscard]] int Fd() const { return fd_; }

 private:
  int fd_;
};

MeshStl CaricaBinario(int fd, std::uint32_t n, const std::string& nome) {
  ControllaConteggio(n, nome);
  MeshStl mesh;
  mesh.Riserva(n);
  ConsigliaPagineGrandi(mesh);
  const std::size_t blocco = std::min<std::size_t>(n, kBloccoBinario);
  const auto byte = std::make_unique_for_overwrite<char[]>(blocco * kTriangolo);
  const auto corner = std::make_unique_for_overwrite<float[]>(blocco * 9);
  for (std::size_t fatti = 0; fatti < n;) {
    const std::size_t k = std::min<std::size_t>(kBloccoBinario, n - fatti);
    if (LeggiTutto(fd, byte.get(), k * kTriangolo, nome) != k * kTriangolo) {
      throw ErroreFile(nome, "cannot be read (the file shrank while it was being read)");
    }
    const std::size_t cattivo = CopiaTriangoli(byte.get(), k, corner.get());
    if (cattivo != k) ErroreNonFinito(nome, fatti + cattivo);
    mesh.AggiungiTriangoli(corner.get(), k);
    fatti += k;
  }
  Completa(mesh, nome);
  return mesh;
}

MeshStl CaricaStlDaFile(const std::string& percorso, const std::string& nome) {
  // Without O_NONBLOCK a named pipe would wait for a writer here; the kind is checked next, and
  // reads of a regular file do not heed the flag.
  const FileAperto file(::open(percorso.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat st {};
  if (file.Fd() < 0) throw ErroreFile(nome, "cannot be opened (missing or unreadable)");
  if (::fstat(file.Fd(), &st) != 0)
    throw ErroreFile(nome, std::string("cannot be read: ") + std::strerror(errno));
  // A folder or a device opens too, and would report a meaningless size.
  if (!S_ISREG(st.st_mode)) throw ErroreFile(nome, "is not a regular file");
  const auto dimensione = static_cast<std::uint64_t>(st.st_size);

  char inizio[512];
  const std::size_t letti = LeggiTutto(file.Fd(), inizio, sizeof inizio, nome);
  if (letti != std::min<std::uint64_t>(dimensione, sizeof inizio)) {
    throw ErroreFile(nome, "cannot be read (the file changed while it was being read)");
  }
  if (dimensione >= kIntestazione) {
    const std::uint32_t n = ConteggioBinario(inizio);
    if (kIntestazione + kTriangolo * std::uint64_t{n} == dimensione) {
      if (::lseek(file.Fd(), static_cast<off_t>(kIntestazione), SEEK_SET) < 0) {
        throw ErroreFile(nome, std::string("cannot be read: ") + std::strerror(errno));
      }
      return CaricaBinario(file.Fd(), n, nome);
    }
  }
  if (SembraAscii(std::string_view(inizio, letti))) {
    if (::lseek(file.Fd(), 0, SEEK_SET) < 0) {
      throw ErroreFile(nome, std::string("cannot be read: ") + std::strerror(errno));
    }
    return LettoreAscii(file.Fd(), dimensione, nome).Leggi();
  }
  if (dimensione < kIntestazione) {
    throw ErroreFile(nome, "is " + std::to_string(dimensione) +
                               " bytes long: too short for a binary STL file, and not an ASCII one");
  }
  ErroreConteggio(nome, ConteggioBinario(inizio), dimensione);
}

}  // namespace

MeshStl LeggiStl(std::string_view dati, const std::string& nomeFile) {
  if (dati.size() >= kIntestazione) {
    const std::uint64_t n = ConteggioBinario(dati.data());
    if (kIntestazione + kTriangolo * n == dati.size()) return LeggiBinario(dati, nomeFile);
  }
  if (SembraAscii(dati.substr(0, 512))) return LettoreAscii(dati, nomeFile).Leggi();
  if (dati.size() < kIntestazione) {
    throw ErroreFile(nomeFile, "is " + std::to_string(dati.size()) +
                                   " bytes long: too short for a binary STL file, and not an ASCII one");
  }
  ErroreConteggio(nomeFile, ConteggioBinario(dati.data()), dati.size());
}

MeshStl CaricaStl(const std::string& percorso, const std::string& nomeMostrato) {
  try {
    return CaricaStlDaFile(percorso, nomeMostrato);
  } catch (const std::bad_alloc&) {
    // The counts are checked against the size and the limit first, so this is a machine short of
    // memory for a large model: said as such, naming the model.
    throw ErroreFile(nomeMostrato, "cannot be loaded: not enough memory for the model");
  }
}

}  // namespace sizerion::core
