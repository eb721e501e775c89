#pragma once
// The binary form of the catalogue records, walked from their field lists (CampiCatalogo.h): the
// reader and the writer of one record, and of a whole file of records (a count, then the records).

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/catalog/ArenaColonne.h"
#include "core/catalog/CampiCatalogo.h"
#include "core/catalog/ColonnaNumeri.h"
#include "core/catalog/ElencoColonne.h"
#include "core/catalog/ElencoRecord.h"
#include "core/catalog/LettoreBinario.h"
#include "core/catalog/PagineGrandi.h"
#include "core/catalog/ScrittoreBinario.h"

namespace sizerion::core {

// Reads fields from a LettoreBinario. Arrays are copied, in their file layout, into one arena shared
// by all the records read through this visitor, and the records keep views of them; with
// Memoria::Propria each array gets values of its own instead (for fields kept apart from records).
class LetturaCampi {
 public:
  static constexpr bool kOrdineFile = true;
  enum class Memoria { Arena, Propria };

  explicit LetturaCampi(LettoreBinario& r, Memoria memoria = Memoria::Arena) : r_(r), memoria_(memoria) {}

  void Integer(const char*, std::int32_t& x, Grandezza = Grandezza::Altro) { x = r_.LeggiInteger(); }
  void Single(const char*, float& x, Grandezza = Grandezza::Altro) { x = r_.LeggiSingle(); }
  void Byte(const char*, std::uint8_t& x) { x = r_.LeggiByte(); }
  void Flag(const char*, std::uint8_t& x) { x = r_.LeggiByte(); }
  void Carattere(const char*, std::uint8_t& x) { x = r_.LeggiByte(); }
  void Stringa(const char*, std::string& x) { r_.LeggiStringaIn(x); }
  void Riservato(const char*, std::int32_t& x) { x = r_.LeggiInteger(); }
  template <std::size_t N>
  void BloccoRiservato(const char*, std::array<std::int32_t, N>& a) {
    std::memcpy(a.data(), r_.LeggiByteGrezzi(4 * N, "a reserved field").data(), 4 * N);
  }
  void DataCol(const char*, TDataCol& x, Grandezza = Grandezza::Altro) {
    ContatoInArena(x, "a number array");
  }
  void DataIdx(const char*, TDataIdx& x, Grandezza = Grandezza::Altro) {
    ContatoInArena(x, "an integer array");
  }
  void RiservatoIdx(const char*, TDataIdx& x) { ContatoInArena(x, "an integer array"); }
  void Colonne(const char*, ElencoColonne& x, Grandezza = Grandezza::Altro);
  template <std::size_t N>
  void Stringhe(const char*, std::array<std::string, N>& a) {
    for (auto& s : a) r_.LeggiStringaIn(s);
  }

  // The arena of the arrays read so far; null when none was read.
  [[nodiscard]] std::shared_ptr<const ArenaColonne> Arena() const { return arena_; }

 private:
  template <class T>
  void ContatoInArena(ColonnaNumeri<T>& x, const char* cosa) {
    // The count and the values, copied as they stand.
    const std::string_view b = r_.LeggiContato(4, cosa);
    const std::size_t n = (b.size() - 4) / 4;
    if (n == 0) {
      x = ColonnaNumeri<T>();
      return;
    }
    if (memoria_ == Memoria::Propria) {
      ColonnaNumeri<T> propria(n);
      std::memcpy(propria.data(), b.data() + 4, 4 * n);
      x = std::move(propria);
      return;
    }
    std::byte* blocco = Alloca(b.size());
    std::memcpy(blocco, b.data(), b.size());
    x.ImpostaVista(blocco);
  }
  [[nodiscard]] std::byte* Alloca(std::size_t n) {
    usati_ += n;
    if (arena_ && n <= arena_->Resto()) return arena_->Alloca(n, 0);
    return NuovoPezzo(n);
  }
  [[nodiscard]] std::byte* NuovoPezzo(std::size_t n);

  LettoreBinario& r_;
  Memoria memoria_;
  std::shared_ptr<ArenaColonne> arena_;
  std::size_t inizio_ = r_.Posizione();  // where this visitor began reading
  std::size_t usati_ = 0;                // bytes of arrays it has placed
};

// Writes fields to a ScrittoreBinario.
class ScritturaCampi {
 public:
  static constexpr bool kOrdineFile = true;

  explicit ScritturaCampi(ScrittoreBinario& w) : w_(w) {}

  void Integer(const char*, std::int32_t x, Grandezza = Grandezza::Altro) { w_.ScriviInteger(x); }
  void Single(const char*, float x, Grandezza = Grandezza::Altro) { w_.ScriviSingle(x); }
  void Byte(const char*, std::uint8_t x) { w_.ScriviByte(x); }
  void Flag(const char*, std::uint8_t x) { w_.ScriviByte(x); }
  void Carattere(const char*, std::uint8_t x) { w_.ScriviByte(x); }
  void Stringa(const char*, const std::string& x) { w_.ScriviStringa(x); }
  void Riservato(const char*, std::int32_t x) { w_.ScriviInteger(x); }
  template <std::size_t N>
  void BloccoRiservato(const char*, const std::array<std::int32_t, N>& a) {
    for (const auto x : a) w_.ScriviInteger(x);
  }
  void DataCol(const char*, const TDataCol& x, Grandezza = Grandezza::Altro) { w_.ScriviDataCol(x); }
  void DataIdx(const char*, const TDataIdx& x, Grandezza = Grandezza::Altro) { w_.ScriviDataIdx(x); }
  void RiservatoIdx(const char*, const TDataIdx& x) { w_.ScriviDataIdx(x); }
  void Colonne(const char*, const ElencoColonne& x, Grandezza = Grandezza::Altro) {
    w_.ScriviConteggio(x.size());
    for (const std::span<const float> c : x) w_.ScriviColonna(c);
  }
  template <std::size_t N>
  void Stringhe(const char*, const std::array<std::string, N>& a) {
    for (const auto& s : a) w_.ScriviStringa(s);
  }

 private:
  ScrittoreBinario& w_;
};

// The fewest bytes a record can take in its file: every string and array empty.
class MisuraMinima {
 public:
  static constexpr bool kOrdineFile = true;

  void Integer(const char*, std::int32_t, Grandezza = Grandezza::Altro) { byte_ += 4; }
  void Single(const char*, float, Grandezza = Grandezza::Altro) { byte_ += 4; }
  void Byte(const char*, std::uint8_t) { byte_ += 1; }
  void Flag(const char*, std::uint8_t) { byte_ += 1; }
  void Carattere(const char*, std::uint8_t) { byte_ += 1; }
  void Stringa(const char*, const std::string&) { byte_ += 4; }
  void Riservato(const char*, std::int32_t) { byte_ += 4; }
  template <std::size_t N>
  void BloccoRiservato(const char*, const std::array<std::int32_t, N>&) {
    byte_ += 4 * N;
  }
  void DataCol(const char*, const TDataCol&, Grandezza = Grandezza::Altro) { byte_ += 4; }
  void DataIdx(const char*, const TDataIdx&, Grandezza = Grandezza::Altro) { byte_ += 4; }
  void RiservatoIdx(const char*, const TDataIdx&) { byte_ += 4; }
  void Colonne(const char*, const ElencoColonne&, Grandezza = Grandezza::Altro) { byte_ += 4; }
  template <std::size_t N>
  void Stringhe(const char*, const std::array<std::string, N>&) {
    byte_ += 4 * N;
  }

  [[nodiscard]] std::size_t Byte() const { return byte_; }

 private:
  std::size_t byte_ = 0;
};

template <class T>
[[nodiscard]] std::size_t ByteMinimiRecord() {
  static const std::size_t byte = [] {
    MisuraMinima m;
    const T vuoto{};
    CampiRecordCatalogo(m, vuoto);
    return m.Byte();
  }();
  return byte;
}

// A file of records of type T: the record count, then the records. Leaves r after the last record
// (what follows is the caller's to look at). A short file is refused at the record where it ends.
template <class T>
[[nodiscard]] ElencoRecord<T> LeggiElenco(LettoreBinario& r) {
  const std::size_t minimo = std::max<std::size_t>(ByteMinimiRecord<T>(), 1);
  const std::size_t inizio = r.Posizione();
  const std::int32_t n = r.LeggiInteger();
  if (n < 0) r.Errore("negative record count " + std::to_string(n) + " at byte " + std::to_string(inizio));
  ElencoRecord<T> elenco;
  // The reservation never exceeds what the bytes can hold, whatever the count says.
  elenco.reserve(std::min(static_cast<std::size_t>(n), r.Rimanenti() / minimo));
  ConsigliaPagineGrandi(elenco.data(), elenco.capacity() * sizeof(T));
  LetturaCampi lettura(r);
  for (std::int32_t k = 0; k < n; ++k) {
    r.ImpostaRecord(k);
    if (elenco.size() < elenco.capacity()) {
      CampiRecordCatalogo(lettura, elenco.emplace_back());
    } else {
      // The rest of the file cannot hold this record: reading it stops with the error that says
      // where the file ends.
      T oltre{};
      CampiRecordCatalogo(lettura, oltre);
      elenco.push_back(std::move(oltre));
    }
  }
  r.ImpostaRecord(-1);
  elenco.ImpostaArena(lettura.Arena());
  return elenco;
}

// A file of records of type T (count and records); the exact inverse of LeggiElenco.
template <class T>
[[nodiscard]] std::string ScriviElenco(const std::vector<T>& elenco) {
  ScrittoreBinario w;
  w.ScriviConteggio(elenco.size());
  ScritturaCampi s(w);
  for (const T& d : elenco) CampiRecordCatalogo(s, d);
  return w.Prendi();
}

}  // namespace sizerion::core
