#pragma once
// The field lists of the catalogue records. Each record type declares, next to itself, one
// function template CampiRecordCatalogo(v, record) that names its fields in file order; the binary
// reader and writer (CampiBinari.h), the two JSON converters (CampiJson.h) and the check of values no
// catalogue can hold (ControlloValori.h) all walk that one list, as the project blocks do with
// the CampiProgetto*.h of each kind.
//
// A visitor offers, for a field named `nome`:
//   Integer(nome, std::int32_t&, Grandezza)   4 bytes
//   Single(nome, float&, Grandezza)           4 bytes
//   Byte(nome, std::uint8_t&)                 1 byte, a JSON number
//   Flag(nome, std::uint8_t&)                 1 byte kept as stored, JSON true/false for 0/1
//   Carattere(nome, std::uint8_t&)            1 byte, a one-character JSON string ("" for 0)
//   Stringa(nome, std::string&)               count + Windows-1252 bytes, UTF-8 in memory
//   Riservato(nome, std::int32_t&)            4 unused bytes; in JSON only when not zero
//   BloccoRiservato(nome, std::array<std::int32_t, N>&)   N unused Integers; in JSON only when not all zero
//   DataCol(nome, TDataCol&, Grandezza)       count + Singles
//   DataIdx(nome, TDataIdx&)                  count + Integers
//   RiservatoIdx(nome, TDataIdx&)             an unused TDataIdx; in JSON only when not empty
//   Colonne(nome, ElencoColonne&, Grandezza)  count K, then K TDataCol
//   Stringhe(nome, std::array<std::string, N>&)     N Strings, a JSON array of exactly N
// and the constant kOrdineFile: true for the visitors of the binary form. Where the file's order
// and the record's differ (the shock absorber's damping level and mass), the list names the fields
// in the file's order for those visitors and in the record's order for the readable form.
//
// The Grandezza of a number says what it measures when a catalogue can hold no negative or
// non-finite value of it: a size, a stroke, a force, a moment, a mass or an energy limit.

#include <concepts>
#include <type_traits>

namespace sizerion::core {

enum class Grandezza {
  Altro,  // anything else: speeds, pressures, distances, coefficients, keys, letters
  Taglia,
  Corsa,
  Forza,
  Momento,
  Massa,
  Energia,
};

// R is the record type T, const or not: the same list serves the visitors that fill a record and
// those that only look at it.
template <class R, class T>
concept RecordDi = std::same_as<std::remove_const_t<R>, T>;

}  // namespace sizerion::core
