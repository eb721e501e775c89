#pragma once
// An array of TDataCol, as the gripper record's force curves (one curve per pressure). It keeps
// the value semantics of a std::vector<TDataCol> with the storage rules of ColonnaNumeri: the
// curves of a record read at start-up are views into the file's shared block, curves built by code
// are owned, copies own their curves, and non-const access first takes a copy (copy on write).
//
// Read through a const reference, element j is a std::span<const float> over curve j; through a
// non-const reference it is the TDataCol itself, which may then be changed. A span taken from a
// const element lives as long as the record it came from, like any view.
//
// Layout of a view: a 4-byte count K, then the K curves one after the other in their file layout
// (count, then values). A record holds a few curves, reached by stepping over those before; beyond
// kMassimoSenzaIndice curves, K 4-byte offsets from the start of the block stand between the count
// and the curves, so that any curve is one step away however many there are.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <vector>

#include "core/catalog/ColonnaNumeri.h"

namespace sizerion::core {

class ElencoColonne {
 public:
  static constexpr std::size_t kMassimoSenzaIndice = 16;

  using value_type = TDataCol;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using iterator = std::vector<TDataCol>::iterator;

  // Walks the curves of a const array as spans.
  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using iterator_concept = std::random_access_iterator_tag;
    using value_type = std::span<const float>;
    using difference_type = std::ptrdiff_t;
    using reference = std::span<const float>;
    using pointer = void;

    const_iterator() = default;
    const_iterator(const ElencoColonne* elenco, std::size_t i) : elenco_(elenco), i_(i) {}
    [[nodiscard]] reference operator*() const { return (*elenco_)[i_]; }
    [[nodiscard]] reference operator[](difference_type n) const {
      return (*elenco_)[i_ + static_cast<std::size_t>(n)];
    }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator c = *this;
      ++i_;
      return c;
    }
    const_iterator& operator--() {
      --i_;
      return *this;
    }
    const_iterator operator--(int) {
      const_iterator c = *this;
      --i_;
      return c;
    }
    const_iterator& operator+=(difference_type n) {
      i_ += static_cast<std::size_t>(n);
      return *this;
    }
    const_iterator& operator-=(difference_type n) {
      i_ -= static_cast<std::size_t>(n);
      return *this;
    }
    [[nodiscard]] friend const_iterator operator+(const_iterator a, difference_type n) { return a += n; }
    [[nodiscard]] friend const_iterator operator+(difference_type n, const_iterator a) { return a += n; }
    [[nodiscard]] friend const_iterator operator-(const_iterator a, difference_type n) { return a -= n; }
    [[nodiscard]] friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
      return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
    }
    [[nodiscard]] friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.i_ == b.i_;
    }
    [[nodiscard]] friend auto operator<=>(const const_iterator& a, const const_iterator& b) {
      return a.i_ <=> b.i_;
    }

   private:
    const ElencoColonne* elenco_ = nullptr;
    std::size_t i_ = 0;
  };

  ElencoColonne() noexcept = default;
  ElencoColonne(std::initializer_list<TDataCol> curve);
  ElencoColonne(std::vector<TDataCol> curve);  // NOLINT: like a vector
  ElencoColonne(const ElencoColonne& altro);
  ElencoColonne(ElencoColonne&& altro);
  ~ElencoColonne();
  ElencoColonne& operator=(const ElencoColonne& altro);
  ElencoColonne& operator=(ElencoColonne&& altro);

  // Makes this array a view of a block laid out as above; the block must outlive the array. Only
  // the catalogue readers call this.
  void ImpostaVista(const std::byte* blocco) noexcept;
  [[nodiscard]] bool Vista() const noexcept { return p_ != 0 && !HaCurveProprie(); }

  [[nodiscard]] size_type size() const noexcept;
  [[nodiscard]] bool empty() const noexcept { return size() == 0; }

  [[nodiscard]] std::span<const float> operator[](size_type j) const noexcept;
  [[nodiscard]] std::span<const float> at(size_type j) const;
  [[nodiscard]] std::span<const float> front() const noexcept { return (*this)[0]; }
  [[nodiscard]] std::span<const float> back() const noexcept { return (*this)[size() - 1]; }
  [[nodiscard]] const_iterator begin() const noexcept { return {this, 0}; }
  [[nodiscard]] const_iterator end() const noexcept { return {this, size()}; }
  [[nodiscard]] const_iterator cbegin() const noexcept { return begin(); }
  [[nodiscard]] const_iterator cend() const noexcept { return end(); }

  // Non-const access: the curves become the array's own first.
  [[nodiscard]] TDataCol& operator[](size_type j) { return Curve()[j]; }
  [[nodiscard]] TDataCol& at(size_type j) { return Curve().at(j); }
  [[nodiscard]] TDataCol& front() { return Curve().front(); }
  [[nodiscard]] TDataCol& back() { return Curve().back(); }
  [[nodiscard]] iterator begin() { return Curve().begin(); }
  [[nodiscard]] iterator end() { return Curve().end(); }

  void push_back(TDataCol curva) { Curve().push_back(std::move(curva)); }
  TDataCol& emplace_back() { return Curve().emplace_back(); }
  void pop_back() { Curve().pop_back(); }
  void resize(size_type n) { Curve().resize(n); }
  void reserve(size_type n) { Curve().reserve(n); }
  void clear() noexcept;

  void swap(ElencoColonne& altro) noexcept { std::swap(p_, altro.p_); }
  friend void swap(ElencoColonne& a, ElencoColonne& b) noexcept { a.swap(b); }

  friend bool operator==(const ElencoColonne& a, const ElencoColonne& b) noexcept;
  friend bool operator==(const ElencoColonne& a, const std::vector<TDataCol>& b) noexcept;

 private:
  static constexpr std::uintptr_t kCurveProprie = 1;
  [[nodiscard]] bool HaCurveProprie() const noexcept { return (p_ & kCurveProprie) != 0; }
  [[nodiscard]] std::vector<TDataCol>* Possedute() const noexcept {
    return reinterpret_cast<std::vector<TDataCol>*>(p_ & ~kCurveProprie);
  }
  [[nodiscard]] const std::byte* Blocco() const noexcept { return reinterpret_cast<const std::byte*>(p_); }
  // The owned curves, copied from the view first when needed.
  std::vector<TDataCol>& Curve();
  void Libera() noexcept;

  // A view: the block. Owned: a std::vector<TDataCol> of its own, with the lowest bit set.
  std::uintptr_t p_ = 0;
};

}  // namespace sizerion::core
