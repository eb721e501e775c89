#include "core/io/SalvaSerie.h"

#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "core/io/ScritturaSicura.h"
#include "core/text/TestoNumeroBreve.h"

namespace sizerion::core {

namespace {

void AggiungiRecord(std::string& dati, std::uint64_t bit) {
  // Little-endian whatever the machine: the form of the files other programs read.
  for (int i = 0; i < 8; ++i) dati.push_back(static_cast<char>((bit >> (8 * i)) & 0xFFU));
}

// The chart's points are doubles that mostly hold a float of the engine (1.58f is 1.5800000429...):
// such a value is written as the float's shortest text, which reads back to the same float; any
// other double as its own shortest text.
std::string TestoPunto(double v) {
  const float f = static_cast<float>(v);
  if (std::isfinite(v) && static_cast<double>(f) == v) {
    char testo[64];
    const auto [fine, errore] = std::to_chars(testo, testo + sizeof testo, f);
    double corto = 0;
    // from_chars, not strtod: no regional decimal separator.
    if (errore == std::errc() && std::from_chars(testo, fine, corto).ec == std::errc())
      return TestoNumeroBreve(corto);
  }
  return TestoNumeroBreve(v);
}

}  // namespace

std::string TestoSerie(const std::vector<PuntoSerie>& punti) {
  std::string testo;
  for (const auto& [x, y] : punti) {
    testo += TestoPunto(x);
    testo += ' ';
    testo += TestoPunto(y);
    testo += '\n';
  }
  return testo;
}

std::string BinarioSerie(const std::vector<PuntoSerie>& punti) {
  std::string dati;
  dati.reserve(8 * (punti.size() + 2));
  AggiungiRecord(dati, kMarcatoreSerieBin);
  for (const auto& punto : punti) AggiungiRecord(dati, std::bit_cast<std::uint64_t>(punto.second));
  AggiungiRecord(dati, kMarcatoreSerieBin);
  return dati;
}

bool SerieInBinario(std::string_view percorso) {
  const std::size_t barra = percorso.find_last_of('/');
  const std::string_view nome = barra == std::string_view::npos ? percorso : percorso.substr(barra + 1);
  const std::size_t punto = nome.find_last_of('.');
  if (punto == std::string_view::npos) return false;
  const std::string_view estensione = nome.substr(punto);
  if (estensione.size() != 4) return false;
  const char* bin = ".BIN";
  for (std::size_t i = 0; i < 4; ++i)
    if (std::toupper(static_cast<unsigned char>(estensione[i])) != bin[i]) return false;
  return true;
}

void SalvaSerie(const std::string& percorso, const std::vector<PuntoSerie>& punti) {
  ScriviFileSicuro(percorso, SerieInBinario(percorso) ? BinarioSerie(punti) : TestoSerie(punti));
}

}  // namespace sizerion::core
