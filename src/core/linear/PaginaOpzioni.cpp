#include "core/linear/PaginaOpzioni.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "core/catalog/Catalogo.h"
#include "core/catalog/CodiciOrdine.h"
#include "core/devices/Dispositivi.h"
#include "core/devices/FamigliaLineare.h"
#include "core/linear/RecordLineare.h"
#include "core/linear/VerificaCG.h"
#include "core/rotary/VerificaAR.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {
namespace {

namespace co = CodiciOrdine;
using G = GruppoOpzioni;

// The families of the linear route that the page completes codes of.
constexpr int kFamiglia6432 = NumeroFamiglia(FamigliaLin::GuidaISO6432);
constexpr int kFamiglia15552 = NumeroFamiglia(FamigliaLin::GuidaISO15552);
constexpr int kFamigliaSenzaStelo = NumeroFamiglia(FamigliaLin::SenzaStelo);
constexpr int kFamigliaNORV = NumeroFamiglia(FamigliaLin::UnitaNORV);

// Writes the characters at the position (counted from 1) when the code reaches the last of them;
// otherwise leaves the code as it is.
void Scrivi(std::string& codice, std::size_t posizione, std::string_view caratteri) {
  if (posizione == 0 || codice.size() < posizione - 1 + caratteri.size()) return;
  codice.replace(posizione - 1, caratteri.size(), caratteri);
}
void Scrivi(std::string& codice, std::size_t posizione, char carattere) {
  Scrivi(codice, posizione, std::string_view(&carattere, 1));
}

// The character at a position counted from 1, '\0' beyond the end.
char Carattere(std::string_view codice, std::size_t posizione) {
  return posizione >= 1 && posizione <= codice.size() ? codice[posizione - 1] : '\0';
}

// The rodless type characters of the record's variant group: the base set for variants 0, 1, 3 and
// variant 2 without A/B/C, the second set for variant 2 with it, the LX set for variants 4 to 6.
const std::array<char, 3>* TipiVariante(const ContestoOpzioni& c) {
  switch (c.Variante) {
    case 0:
    case 1:
    case 3:
      return &co::TipoALSSBase;
    case 2:
      return c.CodiceABC ? &co::TipoALSSABC : &co::TipoALSSBase;
    case 4:
    case 5:
    case 6:
      return &co::TipoALSSLX;
    default:
      return nullptr;  // no variant of the catalogue: no type character to write
  }
}

bool VarianteLX(std::uint8_t variante) { return variante >= 4 && variante <= 6; }

// The series the rotary codes tell by their fourth character: KB and KC prefixes end there, where a
// KA code holds its pinion.
bool CodiceKA(std::string_view codice) {
  const char quarto = Carattere(codice, 4);
  return quarto != '\0' && quarto != co::PrefissoKB[3] && quarto != co::PrefissoKC[3];
}
bool CodiceKC(std::string_view codice) { return Carattere(codice, 4) == co::PrefissoKC[3]; }

// The version a KC choice names: the selected item's; with no item selected, the one version the
// group offers (written whatever the selection, as for a single version of the sum); else none.
std::optional<std::size_t> VersioneSceltaKC(const PaginaOpzioni& p) {
  const int sel = p[G::ARVersione].Selezione;
  const auto& versioni = p.VersioniKC;
  if (sel >= 0 && static_cast<std::size_t>(sel) < versioni.size())
    return versioni[static_cast<std::size_t>(sel)];
  if (versioni.size() == 1) return versioni.front();
  return std::nullopt;
}

// The position (from 1) of the rodless seal placeholder: the tail's second character, the code's last
// or the one before the "K" of the extra pass. Found from the end, so the digits of the size (two,
// three or more) and a separator of more than one byte do not move it. Nothing when the code does
// not end with a tail.
std::optional<std::size_t> PosizioneGuarnizioneALSS(std::string_view codice) {
  std::size_t fine = codice.size();
  if (fine > 0 && codice[fine - 1] == co::SuffissoALSSExtra) --fine;
  if (fine < 2) return std::nullopt;
  const char coda = codice[fine - 2];
  if (coda != co::CodaALSS[0] && coda != co::CodaALSSLX[0]) return std::nullopt;
  return fine;
}

void Seleziona(GruppoRadio& g, int voce) { g.Selezione = voce; }

void Nascondi(PaginaOpzioni& p, std::initializer_list<G> gruppi) {
  for (const G g : gruppi) p[g].Visibile = false;
}

void Applica(PaginaOpzioni& p, const ContestoOpzioni& c, G gruppo) {
  p.Codice = CodiceConScelta(p, c, gruppo, std::move(p.Codice));
}

void EntraLineare(PaginaOpzioni& p, const ContestoOpzioni& c) {
  const std::string codice = p.Codice;  // as entered; the choices below edit p.Codice
  const int famiglia = c.Famiglia;

  if (famiglia == kFamigliaSenzaStelo) {
    Nascondi(p, {G::NORVOrientamento, G::NORVTipoSens, G::NORVFissaggio});
    // The execution and fixing-side groups belong to other families, whose codes their choices
    // would edit; they do not stay over from an earlier visit.
    Nascondi(p, {G::AttLinEsecuzione, G::AttLinLatoFissaggio});
    p[G::AttLinAmm].Visibile = p[G::AttLinTip].Visibile = p[G::AttLinGrn].Visibile = true;

    // Execution, by the prefix's third character.
    GruppoRadio& amm = p[G::AttLinAmm];
    const char terzo = Carattere(codice, 3);
    const bool carrelloStandard = c.Variante == 0 || c.Variante == 4;
    if (carrelloStandard && terzo != '\0' &&
        (terzo == co::AmmortizzatoMagneticoALSS || terzo == co::TrascinamentoBasculanteALSS)) {
      amm.Voci = VociAmmortizzoALSS();
      Seleziona(amm, terzo == co::AmmortizzatoMagneticoALSS ? 0 : 1);
      Applica(p, c, G::AttLinAmm);
    } else if (const auto voce = terzo != '\0' ? VoceAmmortizzoPrefissoALSS(terzo) : std::nullopt) {
      amm.Voci = {*voce};
      Seleziona(amm, 0);
    } else {
      Seleziona(amm, -1);  // the items stay as they were
    }

    // Type, preset from position 4: an item stands for its character in each of the three sets.
    const char quarto = Carattere(p.Codice, 4);
    int tipo = quarto == co::Segnaposto ? 0 : -1;
    for (std::size_t k = 0; k < 3 && tipo < 0 && quarto != '\0'; ++k) {
      if (quarto == co::TipoALSSBase[k] || quarto == co::TipoALSSABC[k] || quarto == co::TipoALSSLX[k])
        tipo = static_cast<int>(k);
    }
    Seleziona(p[G::AttLinTip], tipo);

    // Seals.
    GruppoRadio& grn = p[G::AttLinGrn];
    const auto posGuarnizione = PosizioneGuarnizioneALSS(p.Codice);
    if (VarianteLX(c.Variante)) {
      grn.Voci = {VoceGuarnizionePoliuretano()};
      Seleziona(grn, 0);
      if (posGuarnizione) Scrivi(p.Codice, *posGuarnizione, co::GuarnizionePoliuretano);
    } else {
      grn.Voci = VociGuarnizioniALSS();
      const char guarnizione = posGuarnizione ? Carattere(p.Codice, *posGuarnizione) : '\0';
      Seleziona(grn, guarnizione == co::Segnaposto || guarnizione == co::GuarnizioneNBR ? 0
                     : guarnizione == co::GuarnizioneFKM                                ? 1
                                                                                        : -1);
      Applica(p, c, G::AttLinGrn);
    }
    Applica(p, c, G::AttLinTip);
    return;
  }

  if (famiglia == kFamigliaNORV) {
    Nascondi(p, {G::AttLinAmm, G::AttLinGrn, G::AttLinTip, G::AttLinEsecuzione, G::AttLinLatoFissaggio});
    // The spring is chosen on vertical units only; the groups keep their previous selection.
    p[G::NORVOrientamento].Visibile = Carattere(codice, 6) != co::MontaggioOrizzontaleNORV;
    p[G::NORVTipoSens].Visibile = p[G::NORVFissaggio].Visibile = true;
    if (p[G::NORVOrientamento].Visibile) Applica(p, c, G::NORVOrientamento);
    Applica(p, c, G::NORVTipoSens);
    Applica(p, c, G::NORVFissaggio);
    return;
  }

  // Families 0, 1, 3, 4, 5 (and a family the route does not know: nothing is shown).
  GruppoRadio& esecuzione = p[G::AttLinEsecuzione];
  const bool battute = codice.find(co::LetteraBattuteISO) != std::string::npos;
  // The ISO 15552 code with execution 4 already fixed has nothing left to choose.
  esecuzione.Visibile =
      (famiglia == kFamiglia6432 && battute) ||
      (famiglia == kFamiglia15552 && battute && Carattere(codice, 13) != co::CifraEsecuzione4ISO);
  if (esecuzione.Visibile) {
    if (c.EnergiaOk && esecuzione.Voci.size() == 4) esecuzione.Voci.push_back(VoceEsecuzioneBattute());
    if (!c.EnergiaOk && esecuzione.Voci.size() == 5) esecuzione.Voci.pop_back();
    Seleziona(esecuzione, 0);
  }

  GruppoRadio& lato = p[G::AttLinLatoFissaggio];
  lato.Visibile = famiglia == kFamigliaCG && codice.find(co::Segnaposto) != std::string::npos;
  if (lato.Visibile) {
    const bool senzaSopra = CodiceSenzaLatoSopra(codice);
    if (lato.Voci.size() == 3 && senzaSopra) lato.Voci.erase(lato.Voci.begin());
    if (lato.Voci.size() == 2 && !senzaSopra) lato.Voci.insert(lato.Voci.begin(), VoceLatoSopra());
    Seleziona(lato, 0);
  }

  Nascondi(
      p, {G::NORVOrientamento, G::NORVTipoSens, G::NORVFissaggio, G::AttLinAmm, G::AttLinTip, G::AttLinGrn});
  if (esecuzione.Visibile) Applica(p, c, G::AttLinEsecuzione);
  if (lato.Visibile) Applica(p, c, G::AttLinLatoFissaggio);
}

void EntraRotante(PaginaOpzioni& p, const ContestoOpzioni& c) {
  Nascondi(p, {G::AttLinEsecuzione, G::AttLinLatoFissaggio, G::AttLinAmm, G::AttLinTip, G::AttLinGrn,
               G::NORVOrientamento, G::NORVTipoSens, G::NORVFissaggio});

  if (c.Serie == kSerieHUTR) {
    Nascondi(p, {G::ARPignone, G::ARRotaz, G::ARVersione});
    p[G::ARPosizioni].Visibile = p[G::ARPassAria].Visibile = p[G::ARVers].Visibile = true;
    Applica(p, c, G::ARPosizioni);
    Applica(p, c, G::ARPassAria);
    Applica(p, c, G::ARVers);
    return;
  }

  const bool ka = CodiceKA(p.Codice);
  p[G::ARPignone].Visibile = p[G::ARRotaz].Visibile = ka;
  Nascondi(p, {G::ARVersione, G::ARPosizioni, G::ARPassAria, G::ARVers});

  // A KC code whose version is still open offers the versions of the records behind it: those of
  // the sum's table that an admitted record behind the code has, so the first item (preselected) is
  // an admitted record's own version. The records behind the code share its angle part and suffix,
  // so the version written never contradicts them.
  p.SommaVersioniKC = 0;
  p.VersioniKC.clear();
  GruppoRadio& versione = p[G::ARVersione];
  if (CodiceKC(p.Codice) && Carattere(p.Codice, 8) == co::Segnaposto) {
    for (const std::int32_t m : c.MaschereKC) p.SommaVersioniKC += m;
    versione.Visibile = true;
    versione.Voci.clear();
    if (const auto versioni = VersioniPerSommaKC(p.SommaVersioniKC, c.CorsaAng)) {
      for (const std::size_t v : *versioni) {
        bool ammessa = false;
        for (const std::int32_t m : c.MaschereKC) ammessa = ammessa || VersioneDiMascheraKC(m) == v;
        if (!ammessa) continue;
        p.VersioniKC.push_back(v);
        versione.Voci.push_back(VoceVersioneKC(v));
      }
    }
    Seleziona(versione, versione.Voci.empty() ? -1 : 0);
  }

  if (p[G::ARPignone].Visibile) {
    Applica(p, c, G::ARPignone);
    Applica(p, c, G::ARRotaz);
  }
  if (versione.Visibile) Applica(p, c, G::ARVersione);
}

}  // namespace

const TestoOpzione* GruppoRadio::VoceScelta() const {
  if (Selezione < 0 || static_cast<std::size_t>(Selezione) >= Voci.size()) return nullptr;
  return &Voci[static_cast<std::size_t>(Selezione)];
}

PaginaOpzioni::PaginaOpzioni() {
  for (const G g : TuttiGruppiOpzioni()) {
    GruppoRadio& gruppo = (*this)[g];
    gruppo.Voci = VociInizialiGruppo(g);
    // The groups whose items never change start on their first item, so that the first visit
    // completes the code with it.
    gruppo.Selezione = gruppo.Voci.empty() ? -1 : 0;
  }
}

std::string CodiceConScelta(const PaginaOpzioni& p, const ContestoOpzioni& c, GruppoOpzioni gruppo,
                            std::string codice) {
  const GruppoRadio& g = p[gruppo];
  const int sel = g.Selezione;
  const bool scelta = g.VoceScelta() != nullptr;
  const auto i = static_cast<std::size_t>(sel < 0 ? 0 : sel);
  switch (gruppo) {
    case G::AttLinEsecuzione:
      // The execution field of the ISO guide units: the fixed digit, then the item's index.
      if (!c.Rotante && (c.Famiglia == kFamiglia6432 || c.Famiglia == kFamiglia15552) && scelta && sel <= 9) {
        const char cifre[2] = {co::CifraEsecuzioneISO, static_cast<char>('0' + sel)};
        Scrivi(codice, 12, std::string_view(cifre, 2));
      }
      break;
    case G::AttLinLatoFissaggio:
      // Without "up" the items stand one further down the full list of sides.
      if (!c.Rotante && scelta) {
        const std::size_t lato = g.Voci.size() == 2 ? i + 1 : i;
        if (g.Voci.size() >= 2 && g.Voci.size() <= 3 && lato < co::LatoFissaggioCG.size())
          Scrivi(codice, 12, co::LatoFissaggioCG[lato]);
      }
      break;
    case G::AttLinAmm:
      // Only the standard carriage's cushioned code has an execution to choose; the single item of
      // the other prefixes names what the prefix already says.
      if (scelta && g.Voci.size() == 2)
        Scrivi(codice, 3, sel == 0 ? co::AmmortizzatoMagneticoALSS : co::TrascinamentoBasculanteALSS);
      break;
    case G::AttLinTip:
      if (const auto* tipi = TipiVariante(c); tipi != nullptr && scelta && i < tipi->size())
        Scrivi(codice, 4, (*tipi)[i]);
      break;
    case G::AttLinGrn:
      // The LX variants are made with polyurethane seals only.
      if (const auto pos = PosizioneGuarnizioneALSS(codice); !pos) {
        break;  // no tail: the code is not of the rodless layout
      } else if (VarianteLX(c.Variante)) {
        Scrivi(codice, *pos, co::GuarnizionePoliuretano);
      } else {
        Scrivi(codice, *pos, sel == 0 ? co::GuarnizioneNBR : co::GuarnizioneFKM);
      }
      break;
    case G::NORVOrientamento:
      Scrivi(codice, 6, sel == 0 ? co::MontaggioVerticaleNORV : co::SenzaMollaNORV);
      break;
    case G::NORVTipoSens:
      Scrivi(codice, 7, co::SensoreNORV[sel == 0 ? 0 : 1]);
      break;
    case G::NORVFissaggio:
      if (scelta && i < co::FissaggioNORV.size()) {
        std::string campo(1, co::FissaggioNORV[i]);
        campo += sel == 0 ? std::string(co::CifreSenzaFissaggioNORV) : std::string(5, co::Segnaposto);
        Scrivi(codice, 12, campo);
      }
      break;
    case G::ARPignone:
      Scrivi(codice, 4, co::PignoneKA[sel == 0 ? 0 : 1]);
      break;
    case G::ARRotaz:
      Scrivi(codice, 8, co::RotazioneKA[sel == 0 ? 0 : 1]);
      break;
    case G::ARVersione:
      if (const auto v = VersioneSceltaKC(p)) Scrivi(codice, 8, co::VersioneKC[*v]);
      break;
    case G::ARPosizioni:
      if (scelta && i < co::PosizioniHUTR.size()) Scrivi(codice, 5, co::PosizioniHUTR[i]);
      break;
    case G::ARPassAria:
      if (scelta && i < co::PassaggioAriaHUTR.size()) Scrivi(codice, 7, co::PassaggioAriaHUTR[i]);
      break;
    case G::ARVers:
      Scrivi(codice, 9, co::VersioneHUTR[sel == 0 ? 0 : 1]);
      break;
  }
  return codice;
}

PaginaOpzioni EntraPaginaOpzioni(PaginaOpzioni pagina, const ContestoOpzioni& contesto, std::string codice) {
  pagina.Codice = std::move(codice);
  if (contesto.Rotante) {
    pagina.Didascalia = {"Attuatore rotante", "Rotary actuator"};
    pagina.Titolo = {" Attuatore rotante", " Rotary actuator"};
    EntraRotante(pagina, contesto);
  } else {
    pagina.Didascalia = {"Attuatore lineare", "Linear actuator"};
    pagina.Titolo = {" Attuatore lineare", " Linear actuator"};
    Nascondi(pagina, {G::ARPignone, G::ARRotaz, G::ARVersione, G::ARPosizioni, G::ARPassAria, G::ARVers});
    EntraLineare(pagina, contesto);
  }
  return pagina;
}

PaginaOpzioni ScegliOpzione(PaginaOpzioni pagina, const ContestoOpzioni& contesto, GruppoOpzioni gruppo,
                            int voce) {
  GruppoRadio& g = pagina[gruppo];
  if (!g.Visibile || voce < 0 || static_cast<std::size_t>(voce) >= g.Voci.size()) return pagina;
  g.Selezione = voce;
  Applica(pagina, contesto, gruppo);
  return pagina;
}

namespace {

ContestoOpzioni ContestoBase(const StatoApplicazione& s) {
  ContestoOpzioni c;
  c.Rotante = DatiDispositivo(s.TipoDispositivo).OpzioniRotanti;
  c.Famiglia = s.FamigliaLineare;
  if (c.Famiglia == kFamiglia6432) c.EnergiaOk = s.DatiGuida6432.EnergiaOk;
  if (c.Famiglia == kFamiglia15552) c.EnergiaOk = s.DatiGuida15552.EnergiaOk;
  c.Variante = s.DatiALSS.Variante;
  c.CodiceABC = s.DatiALSS.CodiceABC;
  c.Serie = s.DatiAR.Serie;
  c.CorsaAng = s.DatiAR.CorsaAng;
  return c;
}

}  // namespace

ContestoOpzioni ContestoOpzioniDaStato(const StatoApplicazione& stato, const Catalogo& catalogo,
                                       const std::vector<std::string>& codiciRecordKC) {
  ContestoOpzioni c = ContestoBase(stato);
  const Dispositivo& d = DatiDispositivo(stato.TipoDispositivo);
  if (d.MaschereOpzioni) c.MaschereKC = d.MaschereOpzioni(stato, catalogo, codiciRecordKC);
  return c;
}

std::string CodiceOpzioni(const StatoApplicazione& stato) {
  const Dispositivo& d = DatiDispositivo(stato.TipoDispositivo);
  return d.CodiceOpzioni ? d.CodiceOpzioni(stato) : std::string();
}

void ImpostaCodiceOpzioni(StatoApplicazione& stato, const std::string& codice) {
  const Dispositivo& d = DatiDispositivo(stato.TipoDispositivo);
  if (!d.ImpostaCodiceOpzioni || !d.ImpostaCodiceOpzioni(stato, codice)) return;
  stato.CodiceSelezionato = codice;
}

void EntraOpzioni(PaginaOpzioni& pagina, StatoApplicazione& stato, const Catalogo& catalogo,
                  const std::vector<std::string>& codiciRecordKC) {
  pagina = EntraPaginaOpzioni(std::move(pagina), ContestoOpzioniDaStato(stato, catalogo, codiciRecordKC),
                              CodiceOpzioni(stato));
  ImpostaCodiceOpzioni(stato, pagina.Codice);
}

void ScegliOpzioneStato(PaginaOpzioni& pagina, StatoApplicazione& stato, GruppoOpzioni gruppo, int voce) {
  pagina = ScegliOpzione(std::move(pagina), ContestoBase(stato), gruppo, voce);
  ImpostaCodiceOpzioni(stato, pagina.Codice);
}

// The groups the page shows, other than those a report prints in places of their own, in page order:
// the caption without its framing blanks and the chosen item ("-" when none is chosen).
namespace {

std::vector<OpzioneStampata> AltreOpzioniMostrate(const PaginaOpzioni& pagina, bool inglese,
                                                  std::initializer_list<G> escluse) {
  std::vector<OpzioneStampata> altre;
  for (const G g : TuttiGruppiOpzioni()) {
    if (!pagina[g].Visibile || std::find(escluse.begin(), escluse.end(), g) != escluse.end()) continue;
    std::string didascalia = DidascaliaGruppoOpzioni(g).In(inglese);
    const auto inizio = didascalia.find_first_not_of(' ');
    const auto fine = didascalia.find_last_not_of(' ');
    didascalia = inizio == std::string::npos ? std::string() : didascalia.substr(inizio, fine - inizio + 1);
    const TestoOpzione* v = pagina[g].VoceScelta();
    altre.push_back({std::move(didascalia), v == nullptr ? std::string("-") : v->In(inglese)});
  }
  return altre;
}

}  // namespace

SceltePaginaLineare ScelteReportLineare(const PaginaOpzioni& pagina, bool inglese,
                                        std::optional<int> variante) {
  SceltePaginaLineare s;
  s.Variante = variante;
  const auto testo = [&](G g) -> std::optional<std::string> {
    const TestoOpzione* v = pagina[g].VoceScelta();
    if (v == nullptr) return std::nullopt;
    return v->In(inglese);
  };
  s.Esecuzione = testo(G::AttLinAmm);
  s.Tipologia = testo(G::AttLinTip);
  s.Guarnizioni = testo(G::AttLinGrn);
  s.AltreOpzioni = AltreOpzioniMostrate(pagina, inglese, {G::AttLinAmm, G::AttLinTip, G::AttLinGrn});
  return s;
}

OpzioniReportAR OpzioniReportRotante(const PaginaOpzioni& pagina, bool inglese) {
  const auto testo = [&](G g) {
    const TestoOpzione* v = pagina[g].VoceScelta();
    return v == nullptr ? std::string() : v->In(inglese);
  };
  OpzioniReportAR o;
  o.PignoneVisibile = pagina[G::ARPignone].Visibile;
  o.VersioneVisibile = pagina[G::ARVersione].Visibile;
  o.Pignone = testo(G::ARPignone);
  o.Rotazione = testo(G::ARRotaz);
  o.Versione = testo(G::ARVersione);
  o.AltreOpzioni = AltreOpzioniMostrate(pagina, inglese, {G::ARPignone, G::ARRotaz, G::ARVersione});
  return o;
}

}  // namespace sizerion::core
