/*
 * Explains the gripper selection by running SelezionaPinze again with a RaccoltaTracce attached,
 * then turning the recorded checks into candidates, one gripper's explanation, explained grid rows
 * or the utilisation column. The ...DaProgetto functions build the selection inputs from the
 * stored gripper record, so every explanation path reaches Seleziona with the same input struct.
 * SpiegaPinza keys its trace to one candidate's catalogue index, while the grid-wide functions use
 * a default trace. RegoleFissePinza runs no selection; it reads the record and recomputes the
 * chosen gripper's force.
 */
#include "core/gripper/SpiegazionePinze.h"

#include <unordered_set>

#include "core/catalog/Catalogo.h"
#include "core/gripper/ForzePinza.h"
#include "core/gripper/SelezionePinze.h"
#include "core/gripper/VerificaPinza.h"
#include "core/state/StatoApplicazione.h"
#include "core/text/FormatoNumeri.h"
#include "core/text/TestoVirgole.h"
#include "core/text/Tr.h"
#include "core/verify/RaccoltaTracce.h"

namespace sizerion::core {
namespace {

GrigliaPinze Seleziona(const Catalogo& catalogo, const IngressiSelezionePinze& in, bool inglese,
                       RaccoltaTracce& tracce) {
  // The inputs are passed on field by field and the trace only through Funzione(), so a field
  // added to IngressiSelezionePinze must also be forwarded here.
  return SelezionaPinze(catalogo, in.CodiciSpuntati, in.Corsa, in.Pressione, in.L, in.Fs, inglese,
                        tracce.Funzione());
}

}  // namespace

IngressiSelezionePinze IngressiSelezionePinzeDaProgetto(const StatoApplicazione& stato, float corsa) {
  const TPinza& p = stato.Pinza;
  IngressiSelezionePinze in;
  in.CodiciSpuntati = VociSpuntate(LeggiTestoVirgole(p.CodiciTesto), p.CodiciSpunte);
  in.Corsa = corsa;
  in.Pressione = p.Pressione;
  in.L = p.ParL;
  // Fs is recomputed from the stored force inputs, with '.' as separator, rather than read from
  // TPinza::Fs, which project files do not store.
  in.Fs = CalcolaForze(IngressiDaPinza(stato, '.')).Fs;
  return in;
}

std::vector<CandidatoSpiegazione> CandidatiPinze(const Catalogo& catalogo,
                                                 const std::vector<std::string>& famiglieSpuntate) {
  // The set holds views into famiglieSpuntate, which must outlive it; repeated families collapse,
  // and matching is exact and case-sensitive.
  const std::unordered_set<std::string_view> spuntate(famiglieSpuntate.begin(), famiglieSpuntate.end());
  std::vector<CandidatoSpiegazione> candidati;
  // Candidates keep catalogue order and the code text CandidatiPerCodice gave them; only the
  // description is replaced.
  for (CandidatoSpiegazione& c : CandidatiPerCodice(catalogo.DatiPinze)) {
    const TDatiPinza& d = catalogo.DatiPinze[c.Indice];
    if (!spuntate.contains(d.Famiglia)) continue;
    c.Descrizione = d.Famiglia;
    // An en dash joins the two texts, e.g. family "GP" and description "Parallel" become "GP –
    // Parallel".
    c.Descrizione += " \u2013 ";
    c.Descrizione += d.Descrizione;
    candidati.push_back(std::move(c));
  }
  return candidati;
}

std::optional<Spiegazione> SpiegaProgettoPinza(const StatoApplicazione& stato, const Catalogo& catalogo,
                                               std::string_view codice, float corsa) {
  return SpiegaPinza(catalogo, IngressiSelezionePinzeDaProgetto(stato, corsa), codice);
}

std::vector<RigaSpiegata> SelezioneSpiegataProgettoPinza(const StatoApplicazione& stato,
                                                         const Catalogo& catalogo, float corsa) {
  return SelezioneSpiegataPinze(catalogo, IngressiSelezionePinzeDaProgetto(stato, corsa), stato.Inglese);
}

std::vector<CandidatoSpiegazione> CandidatiPinzeDaProgetto(const StatoApplicazione& stato,
                                                           const Catalogo& catalogo) {
  const TPinza& p = stato.Pinza;
  return CandidatiPinze(catalogo, VociSpuntate(LeggiTestoVirgole(p.FamiglieTesto), p.FamiglieSpunte));
}

std::optional<Spiegazione> SpiegaPinza(const Catalogo& catalogo, const IngressiSelezionePinze& ingressi,
                                       std::string_view codice) {
  const std::vector<CandidatoSpiegazione> tutti = CandidatiPerCodice(catalogo.DatiPinze);
  const CandidatoSpiegazione* c = CercaCandidato(tutti, codice);
  // A text naming no catalogue gripper returns before any selection is run.
  if (c == nullptr) return std::nullopt;
  RaccoltaTracce tracce(c->Indice);
  // The language flag is false whatever the caller's language, since only the grid indices and the
  // trace are used, not the cell texts.
  const GrigliaPinze g = Seleziona(catalogo, ingressi, false, tracce);
  return SpiegazioneDaGriglia(*c, g.Indici, tracce);
}

std::vector<RigaSpiegata> SelezioneSpiegataPinze(const Catalogo& catalogo,
                                                 const IngressiSelezionePinze& ingressi, bool inglese) {
  RaccoltaTracce tracce;
  const GrigliaPinze g = Seleziona(catalogo, ingressi, inglese, tracce);
  // Each row's code is looked up by catalogue index, so every entry of g.Indici must be a valid
  // position in DatiPinze.
  return RigheSpiegateGriglia(g.Celle, g.Indici, tracce,
                              [&](std::size_t i) { return catalogo.DatiPinze[i].Codice; });
}

std::vector<std::string> UtilizzoPinze(const Catalogo& catalogo, const IngressiSelezionePinze& ingressi,
                                       bool inglese, char separatore) {
  RaccoltaTracce tracce;
  const GrigliaPinze g = Seleziona(catalogo, ingressi, inglese, tracce);
  return UtilizzoGriglia(g.Indici, g.NumTrovati, tracce, inglese, separatore);
}

std::vector<std::string> RegoleFissePinza(const StatoApplicazione& stato, const Catalogo& catalogo, bool en,
                                          char sep) {
  std::vector<std::string> r;
  // Two decimals with the caller's separator, e.g. 6 bar with ',' prints "6,00".
  const auto num = [&](double v) { return FormatoFisso(v, 2, sep); };
  const TPinza& p = stato.Pinza;
  r.push_back(Tr(en,
                 "Fs = 1,5 \u00d7 il maggiore tra FtEq / (2 \u00b7 \u03bc) e FnEq: fattore di sicurezza 1,5, "
                 "due contatti di presa",
                 "Fs = 1.5 \u00d7 the greater of FtEq / (2 \u00b7 \u03bc) and FnEq: safety factor 1.5, "
                 "two gripping contacts"));
  const std::int32_t i = p.IndiceSel;
  // The bounds check rejects both -1 (no gripper chosen) and an index past the catalogue's end;
  // either way only the safety-factor rule is returned.
  if (i >= 0 && static_cast<std::size_t>(i) < catalogo.DatiPinze.size()) {
    // ForzaPinza does not check the pressure range, so a force is printed even for a pressure
    // outside the record's PressMin to PressMax.
    const float f = ForzaPinza(catalogo.DatiPinze[static_cast<std::size_t>(i)], p.Pressione, p.ParL);
    r.push_back(Tr(en, "Forza della pinza a ", "Gripper's force at ") + num(p.Pressione) +
                " bar, L = " + num(p.ParL) + " mm: " + num(f) + " N");
  }
  return r;
}

}  // namespace sizerion::core
