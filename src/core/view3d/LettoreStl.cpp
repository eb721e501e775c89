#include "core/view3d/LettoreStl.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/catalog/ErroreFile.h"

namespace sizerion::core {

static_assert(std::endian::native == std::endian::little, "binary STL files are little-endian");

namespace {

constexpr std::size_t kIntestazione = 84;
constexpr std::size_t kTriangolo = 50;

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

[[noreturn]] void ErroreNonFinito(const std::string& nome, std::uint64_t triangolo) {
  throw ErroreFile(nome,
                   "triangle " + std::to_string(triangolo) + " has a coordinate that is not a finite number");
}

void Completa(MeshStl& mesh, const std::string& nome) {
  if (mesh.Vuota()) throw ErroreFile(nome, "contains no triangles");
  mesh.RicalcolaLimiti();
}

MeshStl LeggiBinario(std::string_view dati, const std::string& nome) {
  const std::uint32_t n = ConteggioBinario(dati.data());
  MeshStl mesh;
  auto& v = mesh.VerticiModificabili();
  v.resize(static_cast<std::size_t>(n) * 9);
  const std::size_t cattivo = CopiaTriangoli(dati.data() + kIntestazione, n, v.data());
  if (cattivo != n) ErroreNonFinito(nome, cattivo);
  Completa(mesh, nome);
  return mesh;
}

// The ASCII form, word by word.
class LettoreAscii {
 public:
  LettoreAscii(std::string_view testo, const std::string& nome) : t_(testo), nome_(nome) {}

  MeshStl Leggi() {
    MeshStl mesh;
    std::string_view p = Parola();
    if (!Uguale(p, "solid")) Errore("expected 'solid', found " + Mostra(p));
    while (true) {
      SaltaRiga();  // the solid's name
      while (true) {
        p = Parola();
        if (p.empty()) Errore("the file ends inside a solid (no 'endsolid')");
        if (Uguale(p, "endsolid")) break;
        if (!Uguale(p, "facet")) Errore("expected 'facet' or 'endsolid', found " + Mostra(p));
        Atteso("normal");
        for (int k = 0; k < 3; ++k) (void)Numero();
        Atteso("outer");
        Atteso("loop");
        Vec3 c[3];
        for (Vec3& v : c) {
          Atteso("vertex");
          v = {Numero(), Numero(), Numero()};
        }
        Atteso("endloop");
        Atteso("endfacet");
        mesh.AggiungiTriangolo(c[0], c[1], c[2]);
      }
      SaltaRiga();
      p = Parola();
      if (p.empty()) break;
      // Some exporters write several solids into one file.
      if (!Uguale(p, "solid")) Errore("expected 'solid' or the end of the file, found " + Mostra(p));
    }
    Completa(mesh, nome_);
    return mesh;
  }

 private:
  static bool Uguale(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return (x | 0x20) == (y | 0x20); });
  }
  static std::string Mostra(std::string_view p) {
    if (p.empty()) return "the end of the file";
    std::string m(1, '\'');
    m.append(p.substr(0, 40));
    m.push_back('\'');
    return m;
  }

  [[noreturn]] void Errore(const std::string& motivo) const {
    throw ErroreFile(nome_, "line " + std::to_string(riga_) + ": " + motivo);
  }

  static bool Spazio(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
  }

  std::string_view Parola() {
    while (pos_ < t_.size() && Spazio(t_[pos_])) {
      if (t_[pos_] == '\n') ++riga_;
      ++pos_;
    }
    const std::size_t inizio = pos_;
    while (pos_ < t_.size() && !Spazio(t_[pos_])) ++pos_;
    return t_.substr(inizio, pos_ - inizio);
  }

  void SaltaRiga() {
    while (pos_ < t_.size() && t_[pos_] != '\n') ++pos_;
  }

  void Atteso(std::string_view parola) {
    const std::string_view p = Parola();
    if (!Uguale(p, parola)) {
      if (p.empty()) Errore("the file ends inside a facet");
      Errore("expected '" + std::string(parola) + "', found " + Mostra(p));
    }
  }

  double Numero() {
    std::string_view p = Parola();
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

  std::string_view t_;
  const std::string& nome_;
  std::size_t pos_ = 0;
  std::size_t riga_ = 1;
};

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
  namespace fs = std::filesystem;
  std::error_code ec;
  const bool regolare = fs::is_regular_file(percorso, ec);
  std::ifstream f;
  if (regolare) f.open(percorso, std::ios::binary);
  if (!regolare || !f) throw ErroreFile(nomeMostrato, "cannot be opened (missing or unreadable)");
  const std::uintmax_t dimensione = fs::file_size(percorso, ec);
  if (ec) throw ErroreFile(nomeMostrato, "cannot be read");

  char inizio[512];
  const std::size_t letti = static_cast<std::size_t>(std::min<std::uintmax_t>(dimensione, sizeof inizio));
  if (!f.read(inizio, static_cast<std::streamsize>(letti))) throw ErroreFile(nomeMostrato, "cannot be read");
  const bool binario = dimensione >= kIntestazione &&
                       kIntestazione + kTriangolo * std::uint64_t{ConteggioBinario(inizio)} == dimensione;
  if (!binario) {
    // ASCII or refused: the whole (text) file is needed either way, and it is no larger than on disk.
    std::string dati(static_cast<std::size_t>(dimensione), '\0');
    f.seekg(0);
    if (dimensione > 0 && !f.read(dati.data(), static_cast<std::streamsize>(dimensione))) {
      throw ErroreFile(nomeMostrato, "cannot be read");
    }
    return LeggiStl(dati, nomeMostrato);
  }

  const std::size_t n = ConteggioBinario(inizio);
  MeshStl mesh;
  auto& v = mesh.VerticiModificabili();
  v.resize(n * 9);
  f.seekg(static_cast<std::streamoff>(kIntestazione));
  constexpr std::size_t kBlocco = 4096;  // triangles per read: 200 KB, stays in cache
  std::vector<char> buffer(std::min(n, kBlocco) * kTriangolo);
  for (std::size_t fatti = 0; fatti < n;) {
    const std::size_t k = std::min(kBlocco, n - fatti);
    if (!f.read(buffer.data(), static_cast<std::streamsize>(k * kTriangolo))) {
      throw ErroreFile(nomeMostrato, "cannot be read (the file shrank while it was being read)");
    }
    const std::size_t cattivo = CopiaTriangoli(buffer.data(), k, v.data() + fatti * 9);
    if (cattivo != k) ErroreNonFinito(nomeMostrato, fatti + cattivo);
    fatti += k;
  }
  Completa(mesh, nomeMostrato);
  return mesh;
}

}  // namespace sizerion::core
