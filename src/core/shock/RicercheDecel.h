#pragma once
// Lookups on the shock absorber catalogue and the admissibility flags of the selection: the model
// filter marks records admissible, the energy filter and the full check (shock absorber sizing,
// rodless cylinder check) strike them off. The flags are held beside the read-only catalogue, one
// per record, by whoever runs the selection.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/shock/TDatiDecel.h"
#include "core/verify/Traccia.h"

namespace sizerion::core {

// One flag per catalogue record, true while the record is still admissible.
using TAmmessiDecel = std::vector<bool>;

// The families of the family filter; a record belongs to a family when its Modello begins with
// the family's name.
inline constexpr std::array<std::string_view, 4> FamiglieDecel = {"DV", "LUX", "PNA", "FB"};
inline constexpr std::string_view FamiglieDecelTesto = R"("DV","LUX","PNA","FB")";

// Index of the first record whose Modello equals the text exactly (case-sensitive); -1 for none.
[[nodiscard]] int IndiceModelloDecel(const TArrDatiDecel& catalogo, std::string_view modello);

// One flag per record, all false. Returns true when the catalogue holds at least one record.
bool AzzeraAmmessiDecel(const TArrDatiDecel& catalogo, TAmmessiDecel& ammessi);

// Each admissible record stays admissible only when its EMaxCiclo exceeds ek (strictly); a NaN ek
// admits nothing. Flags are brought to the catalogue's length first (missing ones are false).
// Returns true when some record is still admissible.
bool FiltroEnergiaDecel(const TArrDatiDecel& catalogo, TAmmessiDecel& ammessi, float ek,
                        const TracciaPerElemento& tracce = {});

// The lowest and highest admissible impact speed of a record at one total energy per cycle.
struct LimitiBandaDecel {
  float Min = 0;  // m/s
  float Max = 0;  // m/s
};

// The band at the total energy et per cycle, the limits interpolated linearly between the catalogue
// points and held as float. Nothing outside the energy range of the curve, and nothing for a band
// that cannot be interpolated (fewer than two points, curves of different lengths, or et on a
// segment of zero width).
[[nodiscard]] std::optional<LimitiBandaDecel> LimitiCurvaDecel(const TDatiDecel& record, float et);

// The impact-speed band check: true when v lies within LimitiCurvaDecel(record, et), both ends
// included; where the band has no limits the check fails.
[[nodiscard]] bool VerificaCurvaDecel(const TDatiDecel& record, float et, float v);
// The same for the record at an index; an index outside the catalogue fails.
[[nodiscard]] bool VerificaCurvaDecel(const TArrDatiDecel& catalogo, int indice, float et, float v);

}  // namespace sizerion::core
