/*
 * Turns the catalogue and the page inputs into the gripper choice. The family and code lists
 * narrow the catalogue by type; SelezionaPinze looks each checked code up through the index,
 * verifies it and builds the grid; ScegliRigaPinza writes the chosen row into the state.
 * SelezioneVerificaPinza chains the force computation, the grid and the choice of row 1, and the
 * CLI paths EseguiSizePinza and PreparaReportPinza run it on inputs rebuilt from the stored
 * project by IngressiDaPinza. When tracing is asked for, every catalogue record gets a trace
 * ending in the check that decided it.
 */
#include "core/gripper/SelezionePinze.h"

#include <unordered_set>

#include "core/catalog/Catalogo.h"
#include "core/gripper/IndicePinze.h"
#include "core/gripper/RaggioRotazione.h"
#include "core/gripper/VerificaPinza.h"
#include "core/state/StatoApplicazione.h"
#include "core/text/ListeTesti.h"
#include "core/text/TestoVirgole.h"
#include "core/text/Tr.h"
#include "core/verify/TestiRegole.h"

namespace sizerion::core {

std::vector<std::string> ElencoFamigliePinze(const Catalogo& catalogo, std::uint8_t tipo) {
  std::vector<std::string> famiglie;
  std::unordered_set<std::string_view> viste;
  for (const auto& d : catalogo.DatiPinze) {
    if (d.Tipo != tipo) continue;
    // insert reports false for a name already seen; the views point into the catalogue's strings,
    // which outlive the set.
    if (viste.insert(d.Famiglia).second) famiglie.push_back(d.Famiglia);
  }
  return famiglie;
}

std::vector<std::string> ElencoCodiciPinze(const Catalogo& catalogo, std::uint8_t tipo,
                                           const std::vector<std::string>& famiglieSpuntate) {
  // The set holds views into famiglieSpuntate, which stays alive for the whole loop.
  const std::unordered_set<std::string_view> spuntate(famiglieSpuntate.begin(), famiglieSpuntate.end());
  std::vector<std::string> codici;
  for (const auto& d : catalogo.DatiPinze) {
    if (d.Tipo == tipo && spuntate.contains(d.Famiglia)) codici.push_back(d.Codice);
  }
  return codici;
}

namespace {

// The grippers the loop never checked get the rule that left them out, so that an explanation of
// any gripper ends in a failed check.
void TracciaNonVerificate(const Catalogo& catalogo, const std::vector<std::string>& codiciSpuntati,
                          const std::vector<bool>& verificate, const TracciaPerElemento& tracce) {
  const std::unordered_set<std::string_view> spuntati(codiciSpuntati.begin(), codiciSpuntati.end());
  for (std::size_t i = 0; i < catalogo.DatiPinze.size(); ++i) {
    // verificate holds one entry per record here, since this runs only while tracing.
    if (verificate[i]) continue;
    Traccia* t = TracciaDi(tracce, i);
    if (t == nullptr) continue;
    const TDatiPinza& d = catalogo.DatiPinze[i];
    // A record whose code is not checked fails the "code checked" rule, traced with its code
    // against the whole checked list.
    if (!spuntati.contains(d.Codice)) {
      (void)Regola(
          t, "codice spuntato", "code checked", false, [&] { return d.Codice; },
          [&] { return TestoInsieme(codiciSpuntati); });
      continue;
    }
    // Checked, but the code is looked up by its first record.
    const std::int32_t primo = CercaPinza(catalogo, d.Codice);
    (void)Regola(
        t, "primo record del codice", "first record of its code", false, [&] { return TestoRecord(i); },
        [&] { return TestoUgualeRecord(static_cast<std::size_t>(primo)); });
  }
}

}  // namespace

GrigliaPinze SelezionaPinze(const Catalogo& catalogo, const std::vector<std::string>& codiciSpuntati,
                            float corsa, float pressione, float L, float fs, bool inglese,
                            const TracciaPerElemento& tracce) {
  GrigliaPinze g;
  const auto tipi = ListePerLingua(inglese).TipiPinza;
  // Each row is made of the four texts themselves, so a text holding a quotation mark or a comma
  // still fills exactly its own cell.
  g.Celle.push_back(
      LeggiTestoVirgole(Tr(inglese, "Tipo,Famiglia,Descrizione,Codice", "Type,Family,Description,Code")));
  // Indici runs parallel to Celle, so grid row r maps to Indici[r]; the header gets -1.
  g.Indici.push_back(-1);
  // Which grippers have been checked, kept only while tracing: a code checked twice is traced once.
  std::vector<bool> verificate(tracce ? catalogo.DatiPinze.size() : 0, false);
  // A code listed twice is verified twice and, if it passes, gets two rows; verificate only stops
  // it from being traced twice.
  for (const auto& codice : codiciSpuntati) {
    // Only the first record with this code is ever verified here; later records with the same code
    // are reached only by TracciaNonVerificate.
    const std::int32_t indice = CercaPinza(catalogo, codice);
    // A code absent from the catalogue adds no row and no trace.
    if (indice < 0) continue;
    const auto i = static_cast<std::size_t>(indice);
    Traccia* t = nullptr;
    // t stays null when not tracing or on a repeat of the code, so those checks run untraced.
    if (tracce && !verificate[i]) {
      verificate[i] = true;
      t = TracciaDi(tracce, i);
    }
    const TDatiPinza& d = catalogo.DatiPinze[i];
    const auto forza = VerificaRecordPinza(d, corsa, pressione, L, t);
    // An empty result leaves the gripper out without comparing forces.
    if (!forza) continue;
    // Strictly greater: a gripper that only just reaches the required force is not enough. NaN on
    // either side compares false. Written as Fs < force so the trace reads "required against
    // admissible".
    if (!Confronta(t, "Fs / forza di presa", "Fs / gripping force", fs, Confronto::Minore, *forza)) continue;
    // A type byte outside the type list shows as its number rather than reading past the list.
    std::string tipo = d.Tipo < tipi.size() ? tipi[d.Tipo] : std::to_string(d.Tipo);
    g.Celle.push_back({std::move(tipo), d.Famiglia, d.Descrizione, d.Codice});
    g.Indici.push_back(indice);
    ++g.NumTrovati;
  }
  // Runs after the loop, so verificate marks every gripper the loop traced.
  if (tracce) TracciaNonVerificate(catalogo, codiciSpuntati, verificate, tracce);
  // The header row is dropped too, leaving a single row.
  if (g.NumTrovati == 0) {
    g.Celle = {{Tr(inglese, "Nessun codice trovato", "Code not found")}};
    g.Indici = {-1};
  }
  return g;
}

void ScegliRigaPinza(const GrigliaPinze& griglia, int riga, const Catalogo& catalogo,
                     StatoApplicazione& stato) {
  // With nothing found only IndiceSel is reset; RigaSel and CodiceSelezionato keep their previous
  // values.
  if (griglia.NumTrovati <= 0) {
    stato.Pinza.IndiceSel = -1;
    return;
  }
  // Row 0 is the header; it and rows past the grid are ignored, leaving the state unchanged.
  if (riga < 1 || static_cast<std::size_t>(riga) >= griglia.Indici.size()) return;
  const std::int32_t indice = griglia.Indici[static_cast<std::size_t>(riga)];
  stato.Pinza.IndiceSel = indice;
  stato.Pinza.RigaSel = riga;
  stato.CodiceSelezionato = catalogo.DatiPinze[static_cast<std::size_t>(indice)].Codice;
}

EsitoSelezioneVerifica SelezioneVerificaPinza(StatoApplicazione& stato, const Catalogo& catalogo,
                                              const IngressiForze& ingressi,
                                              const std::vector<std::string>& codiciSpuntati, float corsa,
                                              float pressione, float L) {
  EsitoSelezioneVerifica e;
  // The forces are stored in the record before the grid is built, and the grid uses only Fs from
  // them.
  e.Forze = CalcolaForze(ingressi);
  stato.Pinza.FtEq = e.Forze.FtEq;
  stato.Pinza.FyEq = e.Forze.FyEq;
  stato.Pinza.Fs = e.Forze.Fs;
  // No trace is passed, so this selection runs untraced.
  e.Griglia = SelezionaPinze(catalogo, codiciSpuntati, corsa, pressione, L, e.Forze.Fs, ingressi.Inglese);
  // Choosing row 1 overwrites the stored RigaSel, which callers restoring a saved row must read
  // first.
  ScegliRigaPinza(e.Griglia, 1, catalogo, stato);
  return e;
}

IngressiForze IngressiDaPinza(const StatoApplicazione& stato, char separatoreDecimale) {
  const TPinza& p = stato.Pinza;
  IngressiForze in;
  in.Massa = p.Massa;
  in.XG = p.XG;
  in.YG = p.YG;
  in.ZG = p.ZG;
  in.ParS = p.ParS;
  in.ParT = p.ParT;
  in.ParAttr = p.ParAttr;
  in.Fx = p.Fx;
  in.Fy = p.Fy;
  in.Fz = p.Fz;
  in.Ax = p.Ax;
  in.Ay = p.Ay;
  in.Az = p.Az;
  in.VAng = p.VAng;
  in.Statico = p.Statico;
  // Example: stored radii (0, 0, 0) with stato.Raggio 25 give 25; radii (0, -30, 0) give -30.
  in.Raggio = RaggioDaProgetto(p.RaggioX, p.RaggioY, p.RaggioZ, stato.Raggio);
  in.VettoreRaggio = {p.RaggioX, p.RaggioY, p.RaggioZ};
  in.Orientamento = p.Orientamento;
  in.Segno = p.Segno;
  in.Inglese = stato.Inglese;
  in.SeparatoreDecimale = separatoreDecimale;
  return in;
}

std::string EseguiSizePinza(const StatoApplicazione& stato, const Catalogo& catalogo, float corsa) {
  // The selection writes the forces and the chosen row into a copy, so the caller's state is left
  // as it was.
  StatoApplicazione copia = stato;
  const TPinza& p = stato.Pinza;
  // The codes come from the stored comma-separated list, filtered by the stored checks.
  const std::vector<std::string> codici = VociSpuntate(LeggiTestoVirgole(p.CodiciTesto), p.CodiciSpunte);
  const auto esito = SelezioneVerificaPinza(copia, catalogo, IngressiDaPinza(stato, '.'), codici, corsa,
                                            p.Pressione, p.ParL);
  std::string out;
  for (const auto& riga : esito.Forze.Memo) out.append(riga).append("\n");
  out.append("---\n");
  for (const auto& riga : esito.Griglia.Celle) {
    for (std::size_t c = 0; c < riga.size(); ++c) {
      // Cells are joined by TAB with none after the last; the not-found grid prints its single
      // cell.
      if (c > 0) out += '\t';
      out += riga[c];
    }
    out += '\n';
  }
  return out;
}

int RigaDaRipristinare(const GrigliaPinze& griglia, std::int32_t rigaSalvata) {
  // Example: stored row 3 with 5 found gives 3; with 2 found, or with 0, it gives 1.
  return rigaSalvata >= 1 && rigaSalvata <= griglia.NumTrovati ? rigaSalvata : 1;
}

std::optional<std::string> PreparaReportPinza(StatoApplicazione& stato, const Catalogo& catalogo, float corsa,
                                              std::optional<long long> riga) {
  const TPinza& p = stato.Pinza;
  // Select - Verify chooses row 1 and so overwrites the stored row: keep it first.
  const std::int32_t salvata = p.RigaSel;
  const std::vector<std::string> codici = VociSpuntate(LeggiTestoVirgole(p.CodiciTesto), p.CodiciSpunte);
  const float pressione = p.Pressione;
  const float L = p.ParL;
  const EsitoSelezioneVerifica esito =
      SelezioneVerificaPinza(stato, catalogo, IngressiDaPinza(stato, '.'), codici, corsa, pressione, L);
  const int trovati = esito.Griglia.NumTrovati;
  // Without a requested row the saved one is restored, as opening the project does.
  if (!riga) {
    ScegliRigaPinza(esito.Griglia, RigaDaRipristinare(esito.Griglia, salvata), catalogo, stato);
    return std::nullopt;
  }
  // Row 1 passes even with nothing found; e.g. row 3 with 2 found returns "row 3 is not in the
  // list of 2 admissible grippers", leaving row 1 chosen.
  if (*riga < 1 || (*riga != 1 && *riga > trovati)) {
    return "row " + std::to_string(*riga) + " is not in the list of " + std::to_string(trovati) +
           (trovati == 1 ? " admissible gripper" : " admissible grippers");
  }
  // Row 1 was already chosen by SelezioneVerificaPinza, so only another row needs a call.
  if (*riga != 1) ScegliRigaPinza(esito.Griglia, static_cast<int>(*riga), catalogo, stato);
  return std::nullopt;
}

}  // namespace sizerion::core
