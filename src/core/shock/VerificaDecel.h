#pragma once
// The shock absorber check: the energy figures of the application record, the check of one
// catalogue model, the loop over the admissible models, and the check of one model by order code
// that the rodless cylinder verification uses for the shock absorbers built into its cylinders.

#include <string_view>

#include "core/shock/RicercheDecel.h"
#include "core/shock/TDatiDecel.h"
#include "core/shock/TDecel.h"
#include "core/verify/Traccia.h"

namespace sizerion::core {

struct Catalogo;

// The energy update of the record, every result stored as float. Linear load: Ek = ½·Massa·VImp²;
// FProp = Spinta, plus the weight 9.81·Massa for a vertical mounting (Orientamento 4 or 5) with
// Segno set, minus it with Segno clear. Rotary load: Ek = ½·Inerzia·VAngImp²; Spinta = Coppia /
// Distanza; FProp = Spinta; VImp = VAngImp·Distanza. A distance of 0 makes Spinta infinite or
// undefined, which no model then takes.
void AggiornaEnergieDecel(TDecel& decel);

// FProp·corsa/1000 + Ek: the total energy per cycle (J) with a model of that stroke (mm), rounded to
// float once.
[[nodiscard]] float EnergiaTotaleDecel(const TDecel& decel, float corsa);

// The check of one model at impact speed v (m/s), frequency n (cycles/h), propelling force fprop
// (N), thrust f (N) and kinetic energy ek (J). With the model's stroke s: W = fprop·s/1000, Et =
// ek + W (float, as EnergiaTotaleDecel), Eh = Et·n, Fu = Et·2000/s. Energy only: Et < EMaxCiclo.
// Full: also Eh < EMaxOra, f < SpintaMax, Fu < FUrtoMax and v within the impact-speed band at Et.
// Neither: Et < EMaxCiclo, Eh < EMaxOra and Fu < FUrtoMax. Every comparison is strict; a model
// without a positive stroke is never admitted. `separatore` is the decimal separator of the figures
// in the trace's rule texts.
[[nodiscard]] bool VerificaRecordDecel(const TDatiDecel& record, bool completa, bool soloEnergia, float v,
                                       float n, float fprop, float f, float ek, Traccia* t = nullptr,
                                       char separatore = '.');

// For every admissible record: it stays admissible when VerificaRecordDecel (energy only false)
// passes. Flags are brought to the catalogue's length first (missing ones are false). Returns true
// when some record is still admissible.
bool VerificaTuttiDecel(const TArrDatiDecel& catalogo, TAmmessiDecel& ammessi, bool completa, float v,
                        float n, float fprop, float f, float ek, const TracciaPerElemento& tracce = {},
                        char separatore = '.');

// Check by order code, used by the rodless cylinder check: runs AggiornaEnergieDecel on decel, finds
// the first record whose Codice equals the code (through the catalogue's code index), then requires
// EMaxCiclo > Ek and VerificaRecordDecel with the record's VImp, Frequenza, FProp, Spinta and Ek.
// A code the catalogue does not hold fails.
[[nodiscard]] bool VerificaCodiceDecel(const Catalogo& catalogo, TDecel& decel, std::string_view codice,
                                       bool completa, bool soloEnergia, Traccia* t = nullptr,
                                       char separatore = '.');

}  // namespace sizerion::core
