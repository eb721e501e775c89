#pragma once
// The records of one catalogue file, in file order: a std::vector of the record type that also
// holds the file's shared array memory (ArenaColonne), which the arrays of records read from the
// file point into. Moving the list moves the memory with it; a copy owns all its arrays, so it needs
// no shared memory of its own.
//
// Take records out by copy (a copy never depends on the list); a record moved out of a list read
// from a file copies its arrays too (see ColonnaNumeri), so nothing ever points into memory that is
// gone.

#include <memory>
#include <utility>
#include <vector>

#include "core/catalog/ArenaColonne.h"

namespace sizerion::core {

template <class T>
class ElencoRecord : public std::vector<T> {
 public:
  using std::vector<T>::vector;

  ElencoRecord() = default;
  ElencoRecord(std::vector<T> record) : std::vector<T>(std::move(record)) {}  // NOLINT: like a vector
  ElencoRecord(const ElencoRecord& altro) : std::vector<T>(altro) {}
  ElencoRecord(ElencoRecord&&) noexcept = default;
  ElencoRecord& operator=(const ElencoRecord& altro) {
    if (this != &altro) {
      ElencoRecord copia(altro);
      swap(copia);
    }
    return *this;
  }
  ElencoRecord& operator=(ElencoRecord&&) noexcept = default;
  ~ElencoRecord() = default;

  void swap(ElencoRecord& altro) noexcept {
    std::vector<T>::swap(altro);
    arena_.swap(altro.arena_);
  }
  friend void swap(ElencoRecord& a, ElencoRecord& b) noexcept { a.swap(b); }

  // The readers hand over the memory their views point into.
  void ImpostaArena(std::shared_ptr<const ArenaColonne> arena) { arena_ = std::move(arena); }
  [[nodiscard]] const ArenaColonne* Arena() const noexcept { return arena_.get(); }

 private:
  std::shared_ptr<const ArenaColonne> arena_;
};

}  // namespace sizerion::core
