#pragma once
// A counted array of Single (TDataCol) or Integer (TDataIdx), the arrays of the catalogue records.
//
// It behaves like a std::vector of its values, with one difference in where the values live. An
// array read from a catalogue file at start-up is a view, 8 bytes in the record, into the shared
// block that holds all the arrays of that file (ArenaColonne, kept alive by the file's ElencoRecord);
// one allocation per file instead of one per array keeps a large catalogue fast to load and small in
// memory. An array built by code (the JSON form, tests, a hand-made catalogue) owns its values.
//
// The view is never visible as such:
// - a copy always owns its values, so no copy depends on the catalogue it was taken from;
// - a move steals owned values, but copies those of a view (and so may allocate);
// - any non-const access first gives the array a copy of its own (copy on write), so the shared
//   block is never written through. Code that only reads should read through const references.
//
// Layout: the array points at a 4-byte count followed by the values, as they stand in the file. The
// lowest bit of the pointer marks values that the array owns; those sit in a block of its own whose
// first 4 bytes hold the capacity.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <new>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace sizerion::core {

template <class T>
class ColonnaNumeri {
  static_assert(sizeof(T) == 4 && std::is_trivially_copyable_v<T>, "catalogue arrays hold 4-byte values");

 public:
  using value_type = T;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = T&;
  using const_reference = const T&;
  using pointer = T*;
  using const_pointer = const T*;
  using iterator = T*;
  using const_iterator = const T*;
  using reverse_iterator = std::reverse_iterator<iterator>;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;

  // The longest array the file format can count.
  static constexpr size_type kMassimo = static_cast<size_type>(std::numeric_limits<std::int32_t>::max());

  ColonnaNumeri() noexcept = default;
  ColonnaNumeri(std::initializer_list<T> valori) { Copia(valori.begin(), valori.size()); }
  explicit ColonnaNumeri(size_type n, const T& valore = T{}) { assign(n, valore); }
  template <std::input_iterator It>
  ColonnaNumeri(It primo, It ultimo) {
    assign(primo, ultimo);
  }
  // Implicit, as a vector converts: a record's array can be assigned from one.
  ColonnaNumeri(const std::vector<T>& valori) { Copia(valori.data(), valori.size()); }  // NOLINT
  explicit ColonnaNumeri(std::span<const T> valori) { Copia(valori.data(), valori.size()); }
  ColonnaNumeri(const ColonnaNumeri& altra) { Copia(altra.data(), altra.size()); }
  ColonnaNumeri(ColonnaNumeri&& altra) {
    if (altra.Propria()) {
      p_ = std::exchange(altra.p_, 0);
    } else {
      Copia(altra.data(), altra.size());
    }
  }
  ~ColonnaNumeri() { Libera(); }

  ColonnaNumeri& operator=(const ColonnaNumeri& altra) {
    if (this != &altra) {
      ColonnaNumeri copia(altra);
      swap(copia);
    }
    return *this;
  }
  ColonnaNumeri& operator=(ColonnaNumeri&& altra) {
    if (this != &altra) {
      ColonnaNumeri presa(std::move(altra));
      swap(presa);
    }
    return *this;
  }
  ColonnaNumeri& operator=(std::initializer_list<T> valori) {
    ColonnaNumeri nuova(valori);
    swap(nuova);
    return *this;
  }

  // Makes this array a view of a block laid out as in the file (a 4-byte count, then the values,
  // 4-aligned). The block must outlive the array; only the catalogue readers call this.
  void ImpostaVista(const std::byte* blocco) noexcept {
    Libera();
    p_ = reinterpret_cast<std::uintptr_t>(blocco);
  }
  // True while the array is a view into a shared block.
  [[nodiscard]] bool Vista() const noexcept { return p_ != 0 && !Propria(); }

  [[nodiscard]] size_type size() const noexcept { return p_ == 0 ? 0 : Conteggio(); }
  [[nodiscard]] bool empty() const noexcept { return size() == 0; }
  [[nodiscard]] size_type capacity() const noexcept { return Propria() ? Capacita() : size(); }
  [[nodiscard]] static constexpr size_type max_size() noexcept { return kMassimo; }

  [[nodiscard]] const T* data() const noexcept {
    return p_ == 0 ? nullptr : reinterpret_cast<const T*>(Blocco() + 4);
  }
  [[nodiscard]] const T& operator[](size_type i) const noexcept { return data()[i]; }
  [[nodiscard]] const T& at(size_type i) const {
    if (i >= size()) throw std::out_of_range("array index out of range");
    return data()[i];
  }
  [[nodiscard]] const T& front() const noexcept { return data()[0]; }
  [[nodiscard]] const T& back() const noexcept { return data()[size() - 1]; }
  [[nodiscard]] const_iterator begin() const noexcept { return data(); }
  [[nodiscard]] const_iterator end() const noexcept { return data() + size(); }
  [[nodiscard]] const_iterator cbegin() const noexcept { return begin(); }
  [[nodiscard]] const_iterator cend() const noexcept { return end(); }
  [[nodiscard]] const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
  [[nodiscard]] const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }
  [[nodiscard]] const_reverse_iterator crbegin() const noexcept { return rbegin(); }
  [[nodiscard]] const_reverse_iterator crend() const noexcept { return rend(); }

  // Non-const access: the array gets values of its own first.
  [[nodiscard]] T* data() {
    RendiPropria();
    return p_ == 0 ? nullptr : reinterpret_cast<T*>(BloccoScrivibile() + 4);
  }
  [[nodiscard]] T& operator[](size_type i) { return data()[i]; }
  [[nodiscard]] T& at(size_type i) {
    if (i >= size()) throw std::out_of_range("array index out of range");
    return data()[i];
  }
  [[nodiscard]] T& front() { return data()[0]; }
  [[nodiscard]] T& back() { return data()[size() - 1]; }
  [[nodiscard]] iterator begin() { return data(); }
  [[nodiscard]] iterator end() { return data() + size(); }
  [[nodiscard]] reverse_iterator rbegin() { return reverse_iterator(end()); }
  [[nodiscard]] reverse_iterator rend() { return reverse_iterator(begin()); }

  // NOLINTNEXTLINE(google-explicit-constructor): the arrays are read as spans everywhere.
  operator std::span<const T>() const noexcept { return {data(), size()}; }

  void reserve(size_type n) {
    if (n > capacity() || (n > 0 && !Propria())) Rialloca(std::max(n, size()));
  }
  void clear() noexcept {
    if (Propria()) {
      ImpostaConteggio(0);
    } else {
      p_ = 0;
    }
  }
  void push_back(const T& valore) {
    const T v = valore;  // the value may lie in this array, which may move
    const size_type n = size();
    Cresci(n + 1);
    reinterpret_cast<T*>(BloccoScrivibile() + 4)[n] = v;
    ImpostaConteggio(n + 1);
  }
  T& emplace_back(const T& valore) {
    push_back(valore);
    return back();
  }
  void pop_back() {
    if (empty()) return;
    RendiPropria();
    ImpostaConteggio(size() - 1);
  }
  void resize(size_type n, const T& valore = T{}) {
    if (n > kMassimo) throw std::length_error("array too long for the catalogue format");
    const T v = valore;
    const size_type vecchia = size();
    if (n == vecchia) return;
    if (n == 0) {
      clear();
      return;
    }
    if (n > vecchia) {
      Cresci(n);
      T* d = reinterpret_cast<T*>(BloccoScrivibile() + 4);
      std::fill(d + vecchia, d + n, v);
    } else {
      RendiPropria();
    }
    ImpostaConteggio(n);
  }
  void assign(size_type n, const T& valore) {
    const T v = valore;
    clear();
    resize(n, v);
  }
  template <std::input_iterator It>
  void assign(It primo, It ultimo) {
    if constexpr (std::contiguous_iterator<It> &&
                  std::is_same_v<std::remove_cv_t<std::iter_value_t<It>>, T>) {
      ColonnaNumeri nuova;
      nuova.Copia(std::to_address(primo), static_cast<size_type>(ultimo - primo));
      swap(nuova);
    } else {
      ColonnaNumeri nuova;
      for (; primo != ultimo; ++primo) nuova.push_back(static_cast<T>(*primo));
      swap(nuova);
    }
  }
  void assign(std::initializer_list<T> valori) { *this = valori; }

  void swap(ColonnaNumeri& altra) noexcept { std::swap(p_, altra.p_); }
  friend void swap(ColonnaNumeri& a, ColonnaNumeri& b) noexcept { a.swap(b); }

  friend bool operator==(const ColonnaNumeri& a, const ColonnaNumeri& b) noexcept { return Uguali(a, b); }
  friend bool operator==(const ColonnaNumeri& a, std::span<const T> b) noexcept { return Uguali(a, b); }
  friend bool operator==(const ColonnaNumeri& a, const std::vector<T>& b) noexcept {
    return Uguali(a, std::span<const T>(b));
  }

 private:
  static constexpr std::uintptr_t kPropria = 1;

  static bool Uguali(std::span<const T> a, std::span<const T> b) noexcept {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

  [[nodiscard]] bool Propria() const noexcept { return (p_ & kPropria) != 0; }
  [[nodiscard]] const std::byte* Blocco() const noexcept {
    return reinterpret_cast<const std::byte*>(p_ & ~kPropria);
  }
  // Only for owned values.
  [[nodiscard]] std::byte* BloccoScrivibile() const noexcept {
    return reinterpret_cast<std::byte*>(p_ & ~kPropria);
  }
  [[nodiscard]] size_type Conteggio() const noexcept {
    std::uint32_t n;
    std::memcpy(&n, Blocco(), 4);
    return n;
  }
  [[nodiscard]] size_type Capacita() const noexcept {
    std::uint32_t c;
    std::memcpy(&c, Blocco() - 4, 4);
    return c;
  }
  void ImpostaConteggio(size_type n) noexcept {
    const auto c = static_cast<std::uint32_t>(n);
    std::memcpy(BloccoScrivibile(), &c, 4);
  }

  // A block of its own with room for capacita values, holding the current ones.
  void Rialloca(size_type capacita) {
    if (capacita > kMassimo) throw std::length_error("array too long for the catalogue format");
    const size_type n = size();
    auto* base = static_cast<std::byte*>(::operator new(8 + capacita * sizeof(T)));
    const auto c = static_cast<std::uint32_t>(capacita);
    const auto m = static_cast<std::uint32_t>(n);
    std::memcpy(base, &c, 4);
    std::memcpy(base + 4, &m, 4);
    if (n > 0) std::memcpy(base + 8, std::as_const(*this).data(), n * sizeof(T));
    Libera();
    p_ = reinterpret_cast<std::uintptr_t>(base + 4) | kPropria;
  }
  void RendiPropria() {
    if (p_ != 0 && !Propria()) Rialloca(size());
  }
  // Owned values with room for at least n.
  void Cresci(size_type n) {
    if (Propria() && Capacita() >= n) return;
    if (n > kMassimo) throw std::length_error("array too long for the catalogue format");
    const size_type doppia = capacity() > kMassimo / 2 ? kMassimo : 2 * capacity();
    Rialloca(std::max({n, doppia, size_type{4}}));
  }
  void Copia(const T* valori, size_type n) {
    Libera();
    if (n == 0) return;
    Rialloca(n);
    std::memcpy(BloccoScrivibile() + 4, valori, n * sizeof(T));
    ImpostaConteggio(n);
  }
  void Libera() noexcept {
    if (Propria()) ::operator delete(BloccoScrivibile() - 4);
    p_ = 0;
  }

  std::uintptr_t p_ = 0;
};

}  // namespace sizerion::core

namespace sizerion::core {

// The counted arrays of the catalogue files: Single values (TDataCol) and Integer values (TDataIdx).
using TDataCol = ColonnaNumeri<float>;
using TDataIdx = ColonnaNumeri<std::int32_t>;

}  // namespace sizerion::core
