/*
 * Implements the two storage states of a curve list held in one tagged word. Zero means empty; an
 * address with the low bit clear is a read-only view of a file block; an address with the low bit
 * set is a heap vector the list owns. Reads dispatch on that bit, while writes go through Curve,
 * which first copies a view into an owned vector. Copies, and moves from a view, always produce an
 * owned list, and Libera is the one place that deletes the owned vector.
 */
#include "core/catalog/ElencoColonne.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace sizerion::core {
namespace {

// memcpy reads the 4-byte word in host byte order without needing the block pointer to be aligned
// for uint32_t.
std::uint32_t Parola(const std::byte* p) noexcept {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// Curve j of a view block.
std::span<const float> CurvaDelBlocco(const std::byte* blocco, std::size_t j) noexcept {
  const std::size_t k = Parola(blocco);
  const std::byte* curva;
  // Beyond kMassimoSenzaIndice curves, the offset table after the count gives curve j directly:
  // with 20 curves, the offset of curve 3 is the word at byte 4 + 12.
  if (k > ElencoColonne::kMassimoSenzaIndice) {
    curva = blocco + Parola(blocco + 4 + 4 * j);
  } else {
    curva = blocco + 4;
    // Otherwise each earlier curve is skipped by its own size, 4 bytes of count plus 4 per float:
    // with counts 5 and 3, curve 2 starts at byte 4 + 24 + 16 = 44.
    for (std::size_t i = 0; i < j; ++i) curva += 4 + 4 * std::size_t{Parola(curva)};
  }
  // The span begins after the curve's count word and holds that many floats.
  return {reinterpret_cast<const float*>(curva + 4), Parola(curva)};
}

}  // namespace

ElencoColonne::ElencoColonne(std::initializer_list<TDataCol> curve)
    : ElencoColonne(std::vector<TDataCol>(curve)) {}

ElencoColonne::ElencoColonne(std::vector<TDataCol> curve) {
  // An empty vector leaves p_ at zero instead of allocating, so an empty list never owns storage.
  if (curve.empty()) return;
  auto proprie = std::make_unique<std::vector<TDataCol>>(std::move(curve));
  // The low bit can serve as the tag because a heap-allocated vector is aligned to more than one
  // byte.
  p_ = reinterpret_cast<std::uintptr_t>(proprie.release()) | kCurveProprie;
}

ElencoColonne::ElencoColonne(const ElencoColonne& altro) {
  const std::size_t k = altro.size();
  if (k == 0) return;
  std::vector<TDataCol> curve;
  curve.reserve(k);
  // The copy always owns its curves, even when the source is a view, so it never depends on the
  // source's block.
  for (const std::span<const float> c : altro) curve.emplace_back(c);
  *this = ElencoColonne(std::move(curve));
}

// A move from an owned list takes the pointer and leaves the source empty; a move from a view
// copies the curves, so the new list never points into a block.
ElencoColonne::ElencoColonne(ElencoColonne&& altro) {
  if (altro.HaCurveProprie()) {
    p_ = std::exchange(altro.p_, 0);
  } else if (altro.p_ != 0) {
    ElencoColonne copia(altro);
    swap(copia);
  }
}

ElencoColonne::~ElencoColonne() { Libera(); }

ElencoColonne& ElencoColonne::operator=(const ElencoColonne& altro) {
  if (this != &altro) {
    // Copy then swap: copia's destructor frees the old contents, and a copy that throws leaves
    // *this unchanged.
    ElencoColonne copia(altro);
    swap(copia);
  }
  return *this;
}

ElencoColonne& ElencoColonne::operator=(ElencoColonne&& altro) {
  if (this != &altro) {
    ElencoColonne preso(std::move(altro));
    swap(preso);
  }
  return *this;
}

void ElencoColonne::ImpostaVista(const std::byte* blocco) noexcept {
  // Any owned vector is freed first, so switching to a view does not leak it.
  Libera();
  p_ = reinterpret_cast<std::uintptr_t>(blocco);
}

std::size_t ElencoColonne::size() const noexcept {
  if (p_ == 0) return 0;
  if (HaCurveProprie()) return Possedute()->size();
  return Parola(Blocco());
}

std::span<const float> ElencoColonne::operator[](size_type j) const noexcept {
  // Neither branch checks j; at() is the checked form.
  if (HaCurveProprie()) return (*Possedute())[j];
  return CurvaDelBlocco(Blocco(), j);
}

std::span<const float> ElencoColonne::at(size_type j) const {
  if (j >= size()) throw std::out_of_range("curve index out of range");
  return (*this)[j];
}

void ElencoColonne::clear() noexcept {
  if (HaCurveProprie()) {
    // Owned curves are emptied but the vector stays allocated; a view is simply dropped and its
    // block is left untouched.
    Possedute()->clear();
  } else {
    p_ = 0;
  }
}

std::vector<TDataCol>& ElencoColonne::Curve() {
  // Only the first non-const access to a view pays for the copy; after that the list is owned and
  // the same vector is returned.
  if (!HaCurveProprie()) {
    std::vector<TDataCol> curve;
    curve.reserve(size());
    for (const std::span<const float> c : std::as_const(*this)) curve.emplace_back(c);
    auto proprie = std::make_unique<std::vector<TDataCol>>(std::move(curve));
    p_ = reinterpret_cast<std::uintptr_t>(proprie.release()) | kCurveProprie;
  }
  return *Possedute();
}

void ElencoColonne::Libera() noexcept {
  if (HaCurveProprie()) delete Possedute();
  p_ = 0;
}

bool operator==(const ElencoColonne& a, const ElencoColonne& b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t j = 0; j < a.size(); ++j) {
    const auto x = a[j];
    const auto y = b[j];
    // Both equality operators compare curve by curve, by length and values, whether each side is a
    // view or owned.
    if (!std::equal(x.begin(), x.end(), y.begin(), y.end())) return false;
  }
  return true;
}

bool operator==(const ElencoColonne& a, const std::vector<TDataCol>& b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t j = 0; j < a.size(); ++j) {
    const auto x = a[j];
    if (!std::equal(x.begin(), x.end(), b[j].begin(), b[j].end())) return false;
  }
  return true;
}

}  // namespace sizerion::core
