#pragma once
// Lookups on the shock absorber catalogue and the admissibility flags of the selection: the model
// filter marks records admissible, the energy filter and the full check (shock absorber sizing,
// rodless cylinder check) strike them off. The flags are held beside the read-only catalogue, one
// per record, by whoever runs the selection.

#include <array>
#include <string_view>
#include <vector>

#include "core/shock/TDatiDecel.h"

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
bool FiltroEnergiaDecel(const TArrDatiDecel& catalogo, TAmmessiDecel& ammessi, float ek);

// The impact-speed band check: true when v lies between the lowest and highest admissible impact
// speed of the record at the total energy et per cycle (both ends included), the limits being
// interpolated linearly between the catalogue points and held as float. Outside the energy range
// of the curve the check fails. A record whose band cannot be interpolated (fewer than two points,
// curves of different lengths, or et on a segment of zero width) fails too.
[[nodiscard]] bool VerificaCurvaDecel(const TDatiDecel& record, float et, float v);
// The same for the record at an index; an index outside the catalogue fails.
[[nodiscard]] bool VerificaCurvaDecel(const TArrDatiDecel& catalogo, int indice, float et, float v);

}  // namespace sizerion::core
