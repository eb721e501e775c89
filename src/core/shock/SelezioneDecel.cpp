/*
 * Runs the shock absorber selection and what follows it. SelezionaDecel narrows the per-record
 * flags by checked model, then energy, then the full check, and builds a grid whose Indici map
 * each row to a catalogue index. ScegliRigaDecel writes the chosen row into the state and builds
 * the memo and chart data. The restoring and project entry points run that pair on saved filters,
 * then move to a stored or requested row.
 */
#include "core/shock/SelezioneDecel.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/catalog/Catalogo.h"
#include "core/shock/RicercheDecel.h"
#include "core/shock/VerificaDecel.h"
#include "core/state/StatoApplicazione.h"
#include "core/text/FormatoNumeri.h"
#include "core/text/Tr.h"
#include "core/verify/TestiRegole.h"

namespace sizerion::core {
namespace {

// The memo's "%7.2f".
std::string Cifra(double v, char separatore) { return FormatoFissoLarghezza(v, 2, 7, separatore); }

}  // namespace

GrigliaDecel SelezionaDecel(const Catalogo& catalogo, TDecel& decel,
                            const std::vector<std::string>& modelliSpuntati, bool inglese,
                            const TracciaPerElemento& tracce, const TracciaPerElemento& esclusi,
                            char separatore) {
  const TArrDatiDecel& dati = catalogo.DatiDecel;
  TAmmessiDecel ammessi;
  (void)AzzeraAmmessiDecel(dati, ammessi);
  // The first record of each model, as IndiceModelloDecel would find it, in one pass.
  std::unordered_map<std::string_view, std::size_t> primo;
  primo.reserve(dati.size());
  // emplace leaves an existing key alone, so each model keeps its lowest index. The keys view
  // strings inside the catalogue, which outlives the map.
  for (std::size_t i = 0; i < dati.size(); ++i) primo.emplace(dati[i].Modello, i);
  for (const auto& modello : modelliSpuntati) {
    // A checked model that is not in the catalogue is ignored, and a model's later records stay
    // unmarked.
    if (const auto it = primo.find(modello); it != primo.end()) ammessi[it->second] = true;
  }
  if (esclusi) {
    // The records the model filter leaves out get the rule that did it, so that an explanation of
    // any record ends in a failed check.
    const std::unordered_set<std::string_view> spuntati(modelliSpuntati.begin(), modelliSpuntati.end());
    for (std::size_t i = 0; i < dati.size(); ++i) {
      if (ammessi[i]) continue;
      Traccia* t = TracciaDi(esclusi, i);
      if (t == nullptr) continue;
      const TDatiDecel& r = dati[i];
      // There are two causes: the model was not checked at all, or it was checked but this is not
      // its first record.
      if (!spuntati.contains(r.Modello)) {
        (void)Regola(
            t, "modello spuntato", "model checked", false, [&] { return r.Modello; },
            [&] { return TestoInsieme(modelliSpuntati); });
      } else {
        // Checked, but a model is looked up by its first record.
        (void)Regola(
            t, "primo record del modello", "first record of its model", false, [&] { return TestoRecord(i); },
            [&] { return TestoUgualeRecord(primo.at(r.Modello)); });
      }
    }
  }

  // This runs before both filters, which read decel.Ek and the other fields as it leaves them. The
  // energy filter keeps only flags the model filter set.
  AggiornaEnergieDecel(decel);
  (void)FiltroEnergiaDecel(dati, ammessi, decel.Ek, tracce);
  (void)VerificaTuttiDecel(dati, ammessi, true, decel.VImp, decel.Frequenza, decel.FProp, decel.Spinta,
                           decel.Ek, tracce, separatore);

  GrigliaDecel g;
  g.Celle.push_back(
      {Tr(inglese, "Codice", "Code"), Tr(inglese, "Modello", "Model"), Tr(inglese, "Taglia", "Size")});
  // Indici runs parallel to Celle. The header row holds -1, so grid row 1 is the first admissible
  // record.
  g.Indici.push_back(-1);
  for (std::size_t i = 0; i < dati.size(); ++i) {
    if (!ammessi[i]) continue;
    g.Celle.push_back({dati[i].Codice, dati[i].Modello, dati[i].Taglia});
    g.Indici.push_back(static_cast<std::int32_t>(i));
    ++g.NumTrovati;
  }
  // With nothing found, the grid is one message row with index -1 and NumTrovati 0.
  // ScegliRigaDecel reads that as no selection.
  if (g.NumTrovati == 0) {
    g.Celle = {{Tr(inglese, "Nessun codice trovato", "Code not found")}};
    g.Indici = {-1};
  }
  return g;
}

// This is the first memo line, written for every row choice, including an empty list.
std::string MemoEnergiaCineticaDecel(const TDecel& decel, bool inglese, char separatore) {
  return Tr(inglese, "Energia cinetica", "Kinetic energy") + " (J) = " + Cifra(decel.Ek, separatore);
}

std::vector<std::string> MemoModelloDecel(const TDecel& decel, const TDatiDecel& modello, bool inglese,
                                          char separatore) {
  const float s = modello.Corsa;
  // Work is in Nm, from FProp in N and the model's stroke in mm: 100 N over 10 mm gives 1 Nm.
  const double w = static_cast<double>(decel.FProp) * s / 1000.0;
  // The same total energy as the check and the chart's working point.
  const float et = EnergiaTotaleDecel(decel, s);
  // The absolute value of the most negative level does not fit the level's own type.
  const long long livello = std::llabs(static_cast<long long>(modello.LivelloSmorz));
  // Impact force is 2·Et over the stroke in m: 10 J over 20 mm gives 1000 N.
  return {
      Tr(inglese, "Lavoro", "Work") + " (Nm) = " + Cifra(w, separatore),
      Tr(inglese, "Et/ciclo", "Et/cycle") + " (J)= " + Cifra(et, separatore),
      "Et (J/h)= " + Cifra(static_cast<double>(et) * decel.Frequenza, separatore),
      Tr(inglese, "Forza d'urto", "Impact force") +
          " (N)= " + Cifra(static_cast<double>(et) * 2000.0 / s, separatore),
      Tr(inglese, "Livello smorzamento", "Damping level") + " = " + std::to_string(livello),
  };
}

RigaDecel ScegliRigaDecel(const GrigliaDecel& griglia, int riga, const Catalogo& catalogo,
                          StatoApplicazione& stato, char separatore) {
  RigaDecel r;
  r.Memo.push_back(MemoEnergiaCineticaDecel(stato.Decel, stato.Inglese, separatore));
  // An empty list clears both the chosen index and the selected code.
  if (griglia.NumTrovati < 1) {
    stato.Decel.IndiceSel = -1;
    stato.CodiceSelezionato.clear();
    return r;
  }
  // Row 0 is the header. It and rows past the grid leave the state as it was, returning only the
  // energy line.
  if (riga < 1 || static_cast<std::size_t>(riga) >= griglia.Indici.size()) return r;
  const std::int32_t indice = griglia.Indici[static_cast<std::size_t>(riga)];
  if (indice < 0 || static_cast<std::size_t>(indice) >= catalogo.DatiDecel.size()) return r;
  const TDatiDecel& modello = catalogo.DatiDecel[static_cast<std::size_t>(indice)];
  stato.Decel.IndiceSel = indice;
  stato.Decel.RigaSel = riga;
  stato.CodiceSelezionato = modello.Codice;

  for (auto& riga2 : MemoModelloDecel(stato.Decel, modello, stato.Inglese, separatore)) {
    r.Memo.push_back(std::move(riga2));
  }
  // Curves of different lengths are drawn as far as both coordinates exist.
  const std::size_t nMin = std::min(modello.EtCurva.size(), modello.VImpMin.size());
  for (std::size_t k = 0; k < nMin; ++k)
    r.Grafico.VImpMin.push_back({modello.EtCurva[k], modello.VImpMin[k]});
  const std::size_t nMax = std::min(modello.EtCurva.size(), modello.VImpMax.size());
  for (std::size_t k = 0; k < nMax; ++k)
    r.Grafico.VImpMax.push_back({modello.EtCurva[k], modello.VImpMax[k]});
  // The working point has the total energy at this model's stroke on x and VImp on y.
  r.Grafico.Lavoro = PuntoDecel{EnergiaTotaleDecel(stato.Decel, modello.Corsa), stato.Decel.VImp};
  return r;
}

EsitoSelezioneVerificaDecel SelezioneVerificaDecel(StatoApplicazione& stato, const Catalogo& catalogo,
                                                   const std::vector<std::string>& modelliSpuntati,
                                                   char separatore) {
  EsitoSelezioneVerificaDecel e;
  // Row 1 is the first admissible record, or the message row when nothing was found.
  e.Griglia = SelezionaDecel(catalogo, stato.Decel, modelliSpuntati, stato.Inglese);
  e.Riga = 1;
  e.Scelta = ScegliRigaDecel(e.Griglia, e.Riga, catalogo, stato, separatore);
  return e;
}

// A stored row outside 1..numTrovati falls back to 1: row 4 with 3 found gives 1.
int RigaDaRipristinareDecel(std::int32_t rigaSalvata, int numTrovati) {
  return rigaSalvata >= 1 && rigaSalvata <= numTrovati ? rigaSalvata : 1;
}

EsitoSelezioneVerificaDecel RipristinaSelezioneDecel(StatoApplicazione& stato, const Catalogo& catalogo,
                                                     const FiltriDecel& salvati, char separatore) {
  RipristinaFiltriDecel(stato.Decel, salvati);
  // Select - Verify chooses row 1 and so overwrites RigaSel: keep the stored row first.
  const std::int32_t rigaSalvata = stato.Decel.RigaSel;
  EsitoSelezioneVerificaDecel e =
      SelezioneVerificaDecel(stato, catalogo, salvati.Modelli.Spuntate(), separatore);
  const int riga = RigaDaRipristinareDecel(rigaSalvata, e.Griglia.NumTrovati);
  // Row 1 was already chosen by the selection, so only another row needs a second ScegliRigaDecel.
  if (riga != e.Riga) {
    e.Riga = riga;
    e.Scelta = ScegliRigaDecel(e.Griglia, riga, catalogo, stato, separatore);
  }
  return e;
}

EsitoSelezioneVerificaDecel SelezioneDecelDaProgetto(StatoApplicazione& stato, const Catalogo& catalogo,
                                                     std::optional<long long> riga, char separatore) {
  // All the work happens on a copy, so a thrown out_of_range leaves stato untouched.
  StatoApplicazione copia = stato;
  EsitoSelezioneVerificaDecel e =
      RipristinaSelezioneDecel(copia, catalogo, FiltriDecelSalvati(stato.Decel), separatore);
  if (riga && *riga != e.Riga) {
    const int trovati = e.Griglia.NumTrovati;
    // Row 1 always passes, even with nothing found. Any other row must lie in 1..trovati, so row 5
    // of 3 throws.
    if (*riga != 1 && (*riga < 1 || *riga > trovati)) {
      throw std::out_of_range("row " + std::to_string(*riga) + " is not in the list of " +
                              std::to_string(trovati) +
                              (trovati == 1 ? " admissible shock absorber" : " admissible shock absorbers"));
    }
    // Row 1 or a row of the list: it fits an int.
    e.Riga = static_cast<int>(*riga);
    e.Scelta = ScegliRigaDecel(e.Griglia, e.Riga, catalogo, copia, separatore);
  }
  // Only on success does the copy, with its chosen row, replace the state.
  stato = std::move(copia);
  return e;
}

std::optional<std::string> PreparaReportDecel(StatoApplicazione& stato, const Catalogo& catalogo,
                                              std::optional<long long> riga) {
  // Only a bad row is caught and turned into its message text. On success stato holds the restored
  // selection.
  try {
    (void)SelezioneDecelDaProgetto(stato, catalogo, riga, '.');
  } catch (const std::out_of_range& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

std::string EseguiSizeDecel(const StatoApplicazione& stato, const Catalogo& catalogo,
                            std::optional<long long> riga) {
  // This runs on its own copy, so the caller's state does not change.
  StatoApplicazione copia = stato;
  const EsitoSelezioneVerificaDecel e = SelezioneDecelDaProgetto(copia, catalogo, riga, '.');
  std::string out;
  // Writes one tab-separated line per grid row, header first, then "---" and one line per memo
  // entry.
  for (const auto& r : e.Griglia.Celle) {
    for (std::size_t c = 0; c < r.size(); ++c) {
      if (c > 0) out += '\t';
      out += r[c];
    }
    out += '\n';
  }
  out += "---\n";
  for (const auto& m : e.Scelta.Memo) out.append(m).append("\n");
  return out;
}

}  // namespace sizerion::core
