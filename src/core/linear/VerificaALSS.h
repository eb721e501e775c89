#pragma once
// The verification of the rodless cylinders (linear family 2): for each record of the chosen variant's
// catalogue the stroke, the thrust against the force that accelerates the load, the loads and moments
// on the carriage in four load cases (each cushion length, each end of the stroke) and the
// end-of-stroke cushioning; when the pneumatic cushioning cannot stop the load, the record is offered
// with external shock absorbers if the shock absorber it names takes the impact.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/linear/CatalogoSenzaStelo.h"
#include "core/linear/TDatiALSS.h"
#include "core/shock/TDecel.h"
#include "core/state/StatoApplicazione.h"
#include "core/verify/Traccia.h"

namespace sizerion::core {

struct Catalogo;

// The four figures of a load check: the largest absolute values over its four load cases of the
// cushioning force Fu (N) and the moments Ma, Mr, Mv (Nm).
struct FigureALSS {
  float Fu = 0;
  float Ma = 0;
  float Mr = 0;
  float Mv = 0;
};

// The limit of the combined load ratio for an orientation: 0.7 for "Xz" and "Yz", else 0.9.
[[nodiscard]] float CoeffMPerOrientamento(std::uint8_t orientamento);

// The load checks, one per record layout, of the record `indice` of a catalogue array: true when all
// four load cases are admitted (every case is computed, also after a refused one). `coeffFu` turns the
// mean speed into the impact speed, `coeffM` limits the combined ratio. A record outside the array, a
// size without cushion length or a zero catalogue limit admits nothing.
// Standard and Gemra carriages; the V guide's combined ratio is strict in the cases of the second
// cushion length.
[[nodiscard]] bool VerificaALSSStandard(const Catalogo& catalogo, const TDatiALSS& app, std::size_t indice,
                                        float coeffFu, float coeffM, FigureALSS& figure,
                                        Traccia* t = nullptr);
[[nodiscard]] bool VerificaALSSGuidaV(const Catalogo& catalogo, const TDatiALSS& app, std::size_t indice,
                                      float coeffFu, float coeffM, FigureALSS& figure, Traccia* t = nullptr);
[[nodiscard]] bool VerificaALSSGemra(const Catalogo& catalogo, const TDatiALSS& app, std::size_t indice,
                                     float coeffFu, float coeffM, FigureALSS& figure, Traccia* t = nullptr);
// Ball-recirculating carriages (catalogue.DatiALSSRic or DatiALSSLXRcS).
[[nodiscard]] bool VerificaALSSRicircolo(const Catalogo& catalogo, const TArrDatiALSSRicircolo& record,
                                         const TDatiALSS& app, std::size_t indice, float coeffFu,
                                         float coeffM, FigureALSS& figure, Traccia* t = nullptr);
// LX carriages (catalogue.DatiALSSLXStd or DatiALSSLXGdV).
[[nodiscard]] bool VerificaALSSLX(const Catalogo& catalogo, const TArrDatiALSSLX& record,
                                  const TDatiALSS& app, std::size_t indice, float coeffFu, float coeffM,
                                  FigureALSS& figure, Traccia* t = nullptr);

// The pneumatic cushioning against a record's own limit curve, for the mass (kg) at the mean speed
// (m/s): up to Massa1 at no more than VelAmmessa1, then along the log-log line to Massa2.
[[nodiscard]] bool AmmortizzoALSS(float massa, float velocita, float velAmmessa1, float massa1,
                                  float velAmmessa2, float massa2);

// The shock absorber record that the check by order code works on: the cylinder's own motion (no
// weight: orientation 0), the impact at 1.5 times the mean speed, one stroke out and back per cycle,
// and `forza` as the thrust.
[[nodiscard]] TDecel PreparaDecelALSS(const TDatiALSS& app, float forza);

// " (Fu=%6.2fN, Ma=%5.2fNm, Mr=%5.2fNm, Mv=%5.2fNm)" with the given decimal separator.
[[nodiscard]] std::string TestoFigureALSS(const FigureALSS& figure, char separatore = '.');

// The lines one record of the variant gives: the cushioned code, then the shock absorber code (the
// Gemra variant: its one code, only when cushioned), or the shock absorber code alone, each followed
// by the figures; none when the record is not admissible. `passaK` marks the extra pass of variant 2
// ("K" after the tail). `completa` is handed to the shock absorber check.
[[nodiscard]] std::vector<std::string> VerificaRecordALSS(const Catalogo& catalogo, const TDatiALSS& app,
                                                          std::size_t indice, float coeffFu, float coeffM,
                                                          bool completa, bool passaK, char separatore = '.',
                                                          Traccia* t = nullptr);

// The verification on stato.DatiALSS: clears Valori, sets stato.CoeffM from the orientation, and
// returns the lines of every admissible record in catalogue order (variant 2: then those of records 0
// to 2 again with "K"), or the two Italian speed lines when the mean speed is above 2 m/s. Each
// record's trace begins with that speed check (not made for an undefined speed, which the record's
// own checks then refuse). `recordRighe`, when given, receives the catalogue index behind each line
// (-1 for a message line).
[[nodiscard]] std::vector<std::string> VerificaALSS(const Catalogo& catalogo, StatoApplicazione& stato,
                                                    bool completa, char separatore = '.',
                                                    const TracciaPerElemento& tracce = {},
                                                    std::vector<std::int32_t>* recordRighe = nullptr);

}  // namespace sizerion::core
