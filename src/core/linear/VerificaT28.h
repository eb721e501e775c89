#pragma once
// The verification of the slide series T28 (linear family 4): stroke, thrust of the two pistons,
// forces and moments on the slide at both ends of the stroke with the cushioning force, and the
// speed limit curves of the mounting (horizontal or vertical, end-stop variant F or D). Each size is
// served by its first record, in catalogue order, that passes.

#include <cstddef>
#include <string>
#include <vector>

#include "core/linear/CatalogoT28.h"
#include "core/linear/TALT28.h"
#include "core/verify/Traccia.h"

namespace sizerion::core {

struct Catalogo;

// The four load cases of catalogue record `indice` (both cushion lengths of the size, each end of
// the stroke); the first case that fails ends the check.
[[nodiscard]] bool VerificaCarichiT28(const Catalogo& catalogo, const TALT28& app, std::size_t indice,
                                      Traccia* t = nullptr);

// The speed limit of one curve: the admissible speeds at the pressure (linear between the 2, 4, 6
// and 8 bar columns, none above 8 bar), interpolated linearly in the mass on the segment of the
// grid that holds it (the first segment at or below the first grid mass, the last speed above the
// last grid mass); passes when the mean speed (m/s) does not exceed it. A curve whose five arrays
// differ in length, with fewer than two grid masses, or with two equal grid masses on the segment
// used admits nothing.
[[nodiscard]] bool VerificaCurvaT28(const TALT28Curve& curva, float pressione, float massa, float velocita,
                                    Traccia* t = nullptr);

// The order code: prefix, Taglia2Str(Taglia), the variant character, Corsa3Str(CorsaSlitta), final
// character.
[[nodiscard]] std::string CodiceT28(const TDatiALT28& record, char variante);

// The codes one catalogue record gives: none, the D code, or the F code then the D code. Stroke,
// thrust and loads first, then the curves of the mounting. `tagliaServita` is the size that an
// earlier record already served (0 before any): a record of that size gives nothing.
[[nodiscard]] std::vector<std::string> VerificaRecordT28(const Catalogo& catalogo, const TALT28& app,
                                                         std::size_t indice, std::int32_t tagliaServita,
                                                         Traccia* t = nullptr);

// The codes of the admissible records, in catalogue order, unsorted. `recordRighe`, when given,
// receives the catalogue index behind each line.
[[nodiscard]] std::vector<std::string> VerificaT28(const Catalogo& catalogo, const TALT28& app,
                                                   const TracciaPerElemento& tracce = {},
                                                   std::vector<std::int32_t>* recordRighe = nullptr);

}  // namespace sizerion::core
