#pragma once
// The project files (.pnz gripper, .aln linear, .art rotary, .dcl shock absorber): the device kind
// byte followed by that route's application record, field by field (the linear block starts with
// the family index). The byte functions do the work and touch no file, so they can be tested alone.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/project/ErroreProgetto.h"
#include "core/project/SceltaSalvata.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {

// A shock absorber project of this size or smaller comes from an earlier version and is refused.
inline constexpr std::size_t kDimensioneMassimaDecelVecchio = 211;

// The project of stato.TipoDispositivo (for a linear actuator, of stato.FamigliaLineare). The forces
// of a linear record are written as they stand: files hold them without the load's weight, so while
// the linear application page has added the weight to one of them the caller takes it out first
// (and adds it back after). Without the optional last field (RigaSel, Cr) the bytes are those of an
// earlier version. With the last field, a linear or rotary project with stato.Scelta is followed
// by the saved choice's trailer. Throws std::invalid_argument for a kind or family that has no block.
[[nodiscard]] std::string ByteProgetto(const StatoApplicazione& stato, bool conUltimoCampo = true);

// Reads a project into stato: TipoDispositivo, the block's record and, for a linear project,
// FamigliaLineare. Nothing else changes; on a refused file (ErroreProgetto, message in the language
// of stato.Inglese, naming nomeFile) nothing changes at all. Refused: a cut block, an impossible
// string length, an unknown kind or family, and an enumerated field out of range (orientation 0-5,
// sign 0-1, the kind's type or series beyond its list, the rotation axis 0-2, the rodless variant
// beyond its list, a Boolean other than 0 or 1), a Single that is not a finite number
// (CampoNonFinito). Bytes after the block are accepted (earlier
// versions padded) unless, for a linear or rotary project, they begin a saved choice
// (SceltaSalvata.h): stato.Scelta is then that choice, otherwise nothing; a damaged saved choice
// refuses nothing, it is reported in *coda. Returns false when the optional last
// field is missing (a file of an earlier version): the field then keeps the value it had.
bool LeggiByteProgetto(std::string_view dati, const std::string& nomeFile, StatoApplicazione& stato,
                       EsitoCoda* coda = nullptr);

// The first enumerated field of the block of kind `tipo` (family `famiglia` for a linear actuator)
// that lies beyond its range: orientation 0-5, sign 0-1, the kind's type or series index beyond
// its list, the rotation axis 0-2, the rodless variant beyond its list. Nothing when all are in
// range. A restore would press a button or select a list item that does not exist, so such a file
// is refused on opening and never built.
[[nodiscard]] std::optional<std::string> CampoFuoriIntervallo(const StatoApplicazione& stato,
                                                              TipoDispositivo tipo, std::int32_t famiglia);

// The first Single of the block of stato.TipoDispositivo (for a linear actuator, of
// stato.FamigliaLineare) that is not a finite number, as "ParL is -Infinity, not a finite number".
// Nothing when all are finite. NaN compares false, so no range check and no sizing check can catch
// it: such a value would pass every check it meets. A file holding one is refused on opening and
// never built.
[[nodiscard]] std::optional<std::string> CampoNonFinito(const StatoApplicazione& stato);

// Writes the project of stato.TipoDispositivo. The write is atomic: on failure (ErroreFile) the
// previous file at that path is untouched. What Open would refuse (a value that is not a finite
// number, a file beyond kMassimoFileProgetto) is refused before anything is written.
void ScriviProgetto(const std::string& percorso, const StatoApplicazione& stato);

// The bytes of a project file, for LeggiByteProgetto. A file that cannot be opened, or that is larger
// than kMassimoFileProgetto (16 MiB, far beyond any project), throws ErroreFile naming it before
// anything is read.
[[nodiscard]] std::string LeggiFileProgetto(const std::string& percorso);

// Reads a project file into stato (LeggiFileProgetto, LeggiByteProgetto). A file that cannot be
// opened or is too large throws ErroreFile; a refused one ErroreProgetto; either way stato stays
// exactly as it was. Returns what was found after the block (a saved choice, a damaged one).
EsitoCoda LeggiProgetto(const std::string& percorso, StatoApplicazione& stato);

}  // namespace sizerion::core
