#pragma once
// The shock absorber verification page without its widgets: "Select - Verify" (the result grid of
// the admissible models), the choice of a grid row (the memo lines and the chart of that model),
// the restore of a saved project, and the text `sizerion-cli size` prints for a shock absorber
// project.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/shock/FiltriDecel.h"
#include "core/shock/TDatiDecel.h"
#include "core/shock/TDecel.h"
#include "core/verify/Traccia.h"

namespace sizerion::core {

struct Catalogo;
struct StatoApplicazione;

// Each of the three columns of the result grid is a third of the width given less one pixel (the
// client width less the utilisation column); a grid without results has one column as wide as the
// grid.
[[nodiscard]] constexpr int LarghezzaColonnaDecel(int larghezzaClient) { return larghezzaClient / 3 - 1; }

// The result grid: row 0 the header ("Codice","Modello","Taglia" / "Code","Model","Size"), then one
// row (Codice, Modello, Taglia) per admissible model in catalogue order with its catalogue index.
// When none is admissible: one row of one cell, "Nessun codice trovato" / "Code not found", and
// NumTrovati 0.
struct GrigliaDecel {
  std::vector<std::vector<std::string>> Celle;
  std::vector<std::int32_t> Indici;  // per row; -1 for the header and the "not found" row
  int NumTrovati = 0;
};

// The admissible models: every checked model marks its first record (a model no record carries is
// skipped), then the energy update of decel, the kinetic energy filter and the full check. Looking
// the models up costs one pass over the catalogue, not one per model. `tracce` is asked for the
// trace of each record the filters check, by its catalogue index; `esclusi` for the trace of each
// record the model filter leaves out, which gets the rule that did (its model is not checked, or it
// is not the model's first record). `separatore` is the decimal separator of the traces' rule texts.
[[nodiscard]] GrigliaDecel SelezionaDecel(const Catalogo& catalogo, TDecel& decel,
                                          const std::vector<std::string>& modelliSpuntati, bool inglese,
                                          const TracciaPerElemento& tracce = {},
                                          const TracciaPerElemento& esclusi = {}, char separatore = '.');

// One point of the chart: total energy per cycle (J) and impact speed (m/s).
struct PuntoDecel {
  float Et = 0;
  float V = 0;
  bool operator==(const PuntoDecel&) const = default;
};

// The chart of the chosen model: its band (series 0 lowest, series 1 highest impact speed against
// EtCurva) and the working point (series 2). Empty when no model is chosen.
struct GraficoDecel {
  std::vector<PuntoDecel> VImpMin;
  std::vector<PuntoDecel> VImpMax;
  std::optional<PuntoDecel> Lavoro;
};

// What a row choice shows: the memo lines and the chart.
struct RigaDecel {
  std::vector<std::string> Memo;
  GraficoDecel Grafico;
};

// The memo line that needs no model: "Energia cinetica (J) = %7.2f" / "Kinetic energy ..." of Ek.
[[nodiscard]] std::string MemoEnergiaCineticaDecel(const TDecel& decel, bool inglese, char separatore = '.');

// The memo lines 2 to 6 of a model: work, Et per cycle, Et per hour, impact force, damping level.
[[nodiscard]] std::vector<std::string> MemoModelloDecel(const TDecel& decel, const TDatiDecel& modello,
                                                        bool inglese, char separatore = '.');

// Row r of the grid becomes the chosen model. Memo line 1 always; with no model listed IndiceSel
// becomes -1 and CodiceSelezionato is emptied; otherwise IndiceSel, RigaSel and CodiceSelezionato
// follow the row and the memo and chart show the model. A row outside the list changes nothing
// and shows only line 1.
[[nodiscard]] RigaDecel ScegliRigaDecel(const GrigliaDecel& griglia, int riga, const Catalogo& catalogo,
                                        StatoApplicazione& stato, char separatore = '.');

// "Select - Verify": the grid, then the choice of row 1.
struct EsitoSelezioneVerificaDecel {
  GrigliaDecel Griglia;
  int Riga = 1;  // the row chosen
  RigaDecel Scelta;
};
[[nodiscard]] EsitoSelezioneVerificaDecel SelezioneVerificaDecel(
    StatoApplicazione& stato, const Catalogo& catalogo, const std::vector<std::string>& modelliSpuntati,
    char separatore = '.');

// The row a restored project shows: the stored one when the list has it, else row 1.
[[nodiscard]] int RigaDaRipristinareDecel(std::int32_t rigaSalvata, int numTrovati);

// Opening a shock absorber project, after its fields are on the pages: the stored filter texts go
// back into the record (whatever a refill of the family filter did meanwhile), "Select - Verify"
// runs on the stored checked models, and the stored row is chosen again when the list has it.
// Call FiltriDecelSalvati right after reading the file and hand its result here; the filters to
// show are in it.
[[nodiscard]] EsitoSelezioneVerificaDecel RipristinaSelezioneDecel(StatoApplicazione& stato,
                                                                   const Catalogo& catalogo,
                                                                   const FiltriDecel& salvati,
                                                                   char separatore = '.');

// What the command line does with an opened shock absorber project in stato: the restore above
// (with the stored filters), then, when riga is given, that row instead. Row 1 stands for the
// program's own choice and is always accepted; any other row must be in the list, else
// std::out_of_range with a message naming the row and the count (stato then unchanged).
[[nodiscard]] EsitoSelezioneVerificaDecel SelezioneDecelDaProgetto(StatoApplicazione& stato,
                                                                   const Catalogo& catalogo,
                                                                   std::optional<long long> riga,
                                                                   char separatore = '.');

// `sizerion-cli report` for a shock absorber project in stato: SelezioneDecelDaProgetto, which leaves
// the chosen model in stato for the report. The text saying that the row is not in the list (stato
// then unchanged), or nothing.
[[nodiscard]] std::optional<std::string> PreparaReportDecel(StatoApplicazione& stato,
                                                            const Catalogo& catalogo,
                                                            std::optional<long long> riga);

// The output of `sizerion-cli size` for a shock absorber project in stato: the grid rows with cells
// joined by TAB (or the single "not found" line), "---", then the memo lines of the chosen row
// (SelezioneDecelDaProgetto), each line ending in '\n'; texts in the language of stato.Inglese, '.'
// as decimal separator.
[[nodiscard]] std::string EseguiSizeDecel(const StatoApplicazione& stato, const Catalogo& catalogo,
                                          std::optional<long long> riga = std::nullopt);

}  // namespace sizerion::core
