#pragma once
// A chart series written to a file ("Save selected as..." of the chart): as text, one line per
// point with x, one blank and y; or, when the file's extension is ".BIN" in any case, as 8-byte
// little-endian records: a marker record, each point's y as a double, the marker again (x is not
// written in that form). The files go through the safe writer.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sizerion::core {

// One point of a series: x, y.
using PuntoSerie = std::pair<double, double>;

// The record that opens and closes a .BIN series (read as a double it is about 6.1728e18).
inline constexpr std::uint64_t kMarcatoreSerieBin = 0x43D56A83FC04488DULL;

// The text form: "x y\n" per point, each number the shortest text that reads back to the same
// double ("." as the decimal point).
[[nodiscard]] std::string TestoSerie(const std::vector<PuntoSerie>& punti);
// The .BIN form: 8 * (points + 2) bytes.
[[nodiscard]] std::string BinarioSerie(const std::vector<PuntoSerie>& punti);
// True when the path's extension is ".BIN" compared in upper case.
[[nodiscard]] bool SerieInBinario(std::string_view percorso);

// Writes the series in the form its extension asks for. Throws ErroreFile naming the file.
void SalvaSerie(const std::string& percorso, const std::vector<PuntoSerie>& punti);

}  // namespace sizerion::core
