#include "core/report/ReportLineare.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "core/catalog/CodiceAperto.h"
#include "core/devices/FamigliaLineare.h"
#include "core/linear/PaginaLineare.h"
#include "core/report/DecisioneReport.h"
#include "core/report/NumeroReport.h"
#include "core/state/StatoApplicazione.h"
#include "core/text/ListeTesti.h"
#include "core/text/Tr.h"

namespace sizerion::core {
namespace {

constexpr Colore kBluNavy{0, 0, 128};

// One dimension row or force row: caption and value, printed together or not at all.
struct Riga {
  bool stampata = false;
  std::string didascalia;
  float valore = 0;
};

// What a family prints: its text, picture, three dimension rows and three force rows.
struct ContenutoFamiglia {
  std::string famiglia = "?";  // "?" unless the family (or its chosen variant) is known
  std::string immagine;        // empty: no picture
  float massa = 0, tempo = 0, press = 0;
  std::int32_t corsa = 0;
  std::array<Riga, 3> quote;
  std::array<Riga, 3> forze;
  std::string codice;
  std::uint8_t orientamento = 0;
  bool segno = false;
};

template <class R>
void Comuni(ContenutoFamiglia& c, const R& r) {
  c.massa = r.Massa;
  c.corsa = r.Corsa;
  c.tempo = r.Tempo;
  c.press = r.Press;
  c.codice = r.Codice;
  c.orientamento = r.Orientamento;
  c.segno = r.Segno != 0;
}

ContenutoFamiglia Contenuto(const StatoApplicazione& stato, int famiglia, bool en,
                            const SceltePaginaLineare& scelte) {
  ContenutoFamiglia c;
  const auto forzeFGL = [&](const auto& r) {
    c.forze = {Riga{true, "", r.ForzaF}, Riga{true, "", r.ForzaG}, Riga{true, "", r.ForzaL}};
  };
  switch (static_cast<FamigliaLin>(famiglia)) {
    case FamigliaLin::GuidaISO6432:
    case FamigliaLin::GuidaISO15552: {
      const TDatiGuidaxISO& r = FamigliaLineareDi(famiglia) == FamigliaLin::GuidaISO6432
                                    ? stato.DatiGuida6432
                                    : stato.DatiGuida15552;
      Comuni(c, r);
      c.famiglia = FamigliaLineareDi(famiglia) == FamigliaLin::GuidaISO6432
                       ? Tr(en, "Unità di guida per ISO 6432", "Guide units for ISO 6432")
                       : Tr(en, "Unità di guida per ISO 15552", "Guide units for ISO 15552");
      c.immagine = ImmagineFamigliaLineare(famiglia);
      c.quote = {Riga{true, "t (mm)", r.QuotaT}, Riga{true, "s (mm)", r.QuotaS}, Riga{}};
      forzeFGL(r);
      break;
    }
    case FamigliaLin::SenzaStelo: {
      const TDatiALSS& r = stato.DatiALSS;
      Comuni(c, r);
      const std::vector<std::string> varianti = ListePerLingua(en).TipiSenzaStelo;
      if (scelte.Variante && *scelte.Variante >= 0 && *scelte.Variante < static_cast<int>(varianti.size())) {
        c.famiglia = varianti[static_cast<std::size_t>(*scelte.Variante)];
        c.immagine = ImmagineFamigliaLineare(NumeroFamiglia(FamigliaLin::SenzaStelo),
                                             static_cast<std::uint8_t>(*scelte.Variante));
      }
      c.quote = {Riga{true, "hv (mm)", r.hv}, Riga{true, "hr (mm)", r.hr}, Riga{}};
      forzeFGL(r);
      break;
    }
    case FamigliaLin::SlittaT27: {
      const TALT27& r = stato.DatiSlittaT27;
      Comuni(c, r);
      c.famiglia = Tr(en, "Slitte serie T27", "Slide series T27");
      c.immagine = ImmagineFamigliaLineare(NumeroFamiglia(FamigliaLin::SlittaT27));
      c.quote = {Riga{true, "L (mm)", r.QuotaL}, Riga{}, Riga{}};
      c.forze = {Riga{true, "", r.ForzaF}, Riga{}, Riga{}};
      break;
    }
    case FamigliaLin::SlittaT28: {
      const TALT28& r = stato.DatiSlittaT28;
      Comuni(c, r);
      c.famiglia = Tr(en, "Slitte serie T28", "Slide series T28");
      c.immagine = ImmagineFamigliaLineare(NumeroFamiglia(FamigliaLin::SlittaT28));
      c.quote = {Riga{true, "hv (mm)", r.hv}, Riga{true, "hr (mm)", r.hr}, Riga{true, "ha (mm)", r.ha}};
      forzeFGL(r);
      break;
    }
    case FamigliaLin::CilindroCG: {
      const TALCG& r = stato.DatiCilindroCG;
      Comuni(c, r);
      c.famiglia = Tr(en, "Cilindro compatto guidato", "Compact guided cylinder");
      c.immagine = ImmagineFamigliaLineare(NumeroFamiglia(FamigliaLin::CilindroCG));
      c.quote = {Riga{}, Riga{true, "Mr (Nm)", r.Mr}, Riga{}};
      forzeFGL(r);
      break;
    }
    case FamigliaLin::UnitaNORV: {
      const TALNORV& r = stato.DatiUnitaNORV;
      Comuni(c, r);
      c.famiglia = Tr(en, "Attuatore lineare NORV", "Linear units NORV");
      c.immagine = ImmagineFamigliaLineare(NumeroFamiglia(FamigliaLin::UnitaNORV));
      c.quote = {Riga{true, "Lx (mm)", r.Lx}, Riga{true, "Ly (mm)", r.Ly}, Riga{true, "Lz (mm)", r.Lz}};
      // The rows read Fx, Fy, Fz: the second carries the page's L field, the third its G field.
      c.forze = {Riga{true, "", r.Fx}, Riga{true, "", r.Fy}, Riga{true, "", r.Fz}};
      break;
    }
    default:
      // A family index no project can hold: the page prints the frame and unknown values.
      break;
  }
  if (FamigliaLineareDi(famiglia) == FamigliaLin::UnitaNORV) {
    c.forze[0].didascalia = Tr(en, "Forza Fx (N)", "Force Fx (N)");
    c.forze[1].didascalia = Tr(en, "Forza Fy (N)", "Force Fy (N)");
    c.forze[2].didascalia = Tr(en, "Forza Fz (N)", "Force Fz (N)");
  } else {
    c.forze[0].didascalia = Tr(en, "Forza F (N)", "Force F (N)");
    c.forze[1].didascalia = Tr(en, "Forza G (N)", "Force G (N)");
    c.forze[2].didascalia = Tr(en, "Forza L (N)", "Force L (N)");
  }
  return c;
}

ElementoReport Stampabile(ElementoReport e, bool stampabile) {
  e.Stampabile = stampabile;
  return e;
}

std::size_t CaratteriUtf8(std::string_view testo) {
  return static_cast<std::size_t>(std::count_if(
      testo.begin(), testo.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Word-wrapped lines of at most `larghezza` characters (a longer word stands on a line of its own).
std::vector<std::string> ACapo(std::string_view testo, std::size_t larghezza) {
  std::vector<std::string> righe;
  std::string riga;
  std::size_t inizio = 0;
  while (inizio < testo.size()) {
    std::size_t fine = testo.find(' ', inizio);
    if (fine == std::string_view::npos) fine = testo.size();
    const std::string_view parola = testo.substr(inizio, fine - inizio);
    if (!riga.empty() && CaratteriUtf8(riga) + 1 + CaratteriUtf8(parola) > larghezza) {
      righe.push_back(std::move(riga));
      riga.clear();
    }
    if (!parola.empty()) riga.append(riga.empty() ? "" : " ").append(parola);
    inizio = fine + 1;
  }
  if (!riga.empty()) righe.push_back(std::move(riga));
  return righe;
}

// An option's item under its caption. The "what decided" block stands to the right of the options,
// so an item too long for the column (the rodless executions run to 70 characters) is wrapped in a
// smaller font inside the column instead of running across the block.
ElementoReport ValoreOpzione(std::string nome, float alto, std::string testo) {
  constexpr std::size_t kCaratteriColonna = 24;  // 12 pt Arial in the 150 pt left of the block
  if (CaratteriUtf8(testo) <= kCaratteriColonna)
    return Valore(std::move(nome), {18, alto, 97, 17}, std::move(testo));
  constexpr float kAltezza = 19;  // down to the next option's caption
  std::vector<std::string> righe = ACapo(testo, 34);
  float dimensione = 8;
  if (righe.size() > 2) {
    righe = ACapo(testo, 44);
    dimensione = 6.5f;
  }
  ElementoReport e = Valore(std::move(nome), {18, alto, 150, kAltezza}, std::move(testo));
  e.Tipo = TipoElemento::Testo;
  e.Righe = std::move(righe);
  e.Interlinea = std::min(dimensione * 1.2f, kAltezza / static_cast<float>(e.Righe.size()));
  e.Dimensione = std::min(dimensione, e.Interlinea / 1.2f);
  return e;
}

}  // namespace

PaginaReport ReportLineare(const StatoApplicazione& stato, const DatiCornice& dati,
                           const SceltePaginaLineare& scelte, const std::vector<std::string>& decisione) {
  const bool en = dati.Inglese;
  // Every figure of this page is an input: printed as entered, the stored value whole.
  const auto num = [&](float v) { return IngressoReport(v, dati.Separatore); };
  const int famiglia = stato.FamigliaLineare;
  const ContenutoFamiglia c = Contenuto(stato, famiglia, en, scelte);

  ParametriCornice pc;
  pc.Titolo = {8, 24, 676, 41};
  pc.TestoTitolo = Tr(en, "DIMENSIONAMENTO", "LINEAR ACTUATOR");
  pc.SecondoTitolo = Tr(en, "ATTUATORE LINEARE", "SIZING");
  pc.RiquadroInput = {6, 138, 676, 599};
  pc.Barra = {8, 146, 150, 19};
  pc.EtichettaBarra = {12, 148, 142, 16};
  pc.TestoBarra = Tr(en, "Dati dimensionamento", "Sizing data");
  pc.Istantanea = {464, 230, 215, 302};
  pc.TitoloScelto = {8, 758, 217, 19};
  pc.TestoScelto = Tr(en, "Caratteristiche attuatore scelto:", "Characteristics of the actuator selected:");
  // Open positions are not an orderable item: the code is printed with what they stand for, on a
  // line of its own that the frame grows to hold.
  const std::string aperto = NotaCodiceAperto(c.codice, en);
  pc.RiquadroScelto = {6, 778, 676, aperto.empty() ? 39.0f : 50.0f};
  PaginaReport p = CorniceReport(dati, pc);
  p.Aggiungi(Montaggio(en, c.orientamento, c.segno));

  p.Aggiungi(Didascalia("PRLabel20", {19, 172, 60, 17}, Tr(en, "Famiglia:", "Family:")));
  p.Aggiungi(Valore("PRLFamiglia", {19, 188, 97, 17}, c.famiglia));
  p.Aggiungi(Didascalia("PRLabel5", {19, 204, 97, 17}, Tr(en, "Massa (kg)", "Mass (kg)")));
  p.Aggiungi(Valore("PRLMassa", {19, 220, 97, 17}, num(c.massa)));
  p.Aggiungi(Didascalia("PRLabel8", {166, 204, 137, 17}, Tr(en, "Corsa (mm)", "Stroke (mm)")));
  p.Aggiungi(Valore("PRLCorsa", {166, 220, 97, 17}, num(static_cast<float>(c.corsa))));
  p.Aggiungi(Didascalia("PRLabel9", {318, 204, 137, 17}, Tr(en, "Tempo (s)", "Time (s)")));
  p.Aggiungi(Valore("PRLTempo", {318, 220, 97, 17}, num(c.tempo)));
  p.Aggiungi(Didascalia("PRLabel11", {318, 239, 143, 17},
                        Tr(en, "Pressione di lavoro (bar)", "Working pressure (bar)")));
  p.Aggiungi(Valore("PRLPress", {318, 255, 97, 17}, num(c.press)));

  ElementoReport immagine;
  immagine.Tipo = TipoElemento::Immagine;
  immagine.Nome = "PRImage2";
  immagine.Box = {13, 244, 297, 294};
  immagine.Immagine = c.immagine;
  immagine.Stampabile = !c.immagine.empty();
  p.Aggiungi(std::move(immagine));

  // Dimension rows.
  const struct {
    const char *didascalia, *valore;
    Riquadro boxDidascalia, boxValore;
  } quote[3] = {
      {"PRLabel7", "PRLhv", {318, 273, 128, 17}, {318, 289, 97, 17}},
      {"PRLabel12", "PRLhr", {318, 308, 128, 17}, {318, 324, 97, 17}},
      {"PRLabel13", "PRLha", {318, 340, 128, 17}, {318, 356, 97, 17}},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    const Riga& r = c.quote[i];
    p.Aggiungi(Stampabile(
        Didascalia(quote[i].didascalia, quote[i].boxDidascalia, r.stampata ? r.didascalia : ""), r.stampata));
    p.Aggiungi(
        Stampabile(Valore(quote[i].valore, quote[i].boxValore, r.stampata ? num(r.valore) : ""), r.stampata));
  }

  // Force rows, each with the note that it carries the load's weight. The note under the row of the
  // force that ForzaPeso names; for family 6 the rows read Fx, Fy, Fz, so L (Fy) is the second row and
  // G (Fz) the third.
  const int rigaConPeso =
      stato.ForzaPeso == 1   ? 0
      : stato.ForzaPeso == 2 ? (FamigliaLineareDi(famiglia) == FamigliaLin::UnitaNORV ? 2 : 1)
      : stato.ForzaPeso == 0 ? (FamigliaLineareDi(famiglia) == FamigliaLin::UnitaNORV ? 1 : 2)
                             : -1;
  const struct {
    const char *didascalia, *nota, *valore;
    Riquadro boxDidascalia, boxNota, boxValore;
  } forze[3] = {
      {"PRLLForzaF",
       "PRLLFconPeso",
       "PRLForzaF",
       {318, 384, 144, 18},
       {318, 397, 131, 18},
       {318, 412, 97, 17}},
      {"PRLLForzaG",
       "PRLLGconPeso",
       "PRLForzaG",
       {318, 441, 144, 17},
       {318, 453, 131, 18},
       {318, 467, 97, 17}},
      {"PRLLForzaL",
       "PRLLLconPeso",
       "PRLForzaL",
       {318, 495, 144, 17},
       {318, 508, 131, 18},
       {318, 523, 97, 17}},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    const Riga& r = c.forze[i];
    p.Aggiungi(Stampabile(Didascalia(forze[i].didascalia, forze[i].boxDidascalia, r.didascalia), r.stampata));
    p.Aggiungi(
        Stampabile(Valore(forze[i].nota, forze[i].boxNota, Tr(en, "comprensiva del peso", "weight included")),
                   r.stampata && rigaConPeso == static_cast<int>(i)));
    p.Aggiungi(
        Stampabile(Valore(forze[i].valore, forze[i].boxValore, r.stampata ? num(r.valore) : ""), r.stampata));
  }

  // Rodless additions: the computed figures of the chosen row and the other data block.
  const bool senzaStelo = FamigliaLineareDi(famiglia) == FamigliaLin::SenzaStelo;
  p.Aggiungi(
      Stampabile(Didascalia("PRLResults", {19, 554, 99, 17}, Tr(en, "Risultati calcolo", "Computed results")),
                 senzaStelo));
  p.Aggiungi(Stampabile(Valore("PRLRisCalc", {19, 571, 97, 17}, senzaStelo ? stato.DatiALSS.Valori : ""),
                        senzaStelo));
  p.Aggiungi(Linea("PRRect5", {10, 594, 665, 1}));
  // The other data block: the rodless execution, type and seals, or the options the page shows for
  // the other families (the ISO execution, the compact guided fixing side, the NORV groups).
  const auto scelta = [](const std::optional<std::string>& s) { return s ? *s : std::string("-"); };
  std::vector<OpzioneStampata> altri;
  if (senzaStelo) {
    altri = {{Tr(en, "Esecuzione", "Execution"), scelta(scelte.Esecuzione)},
             {Tr(en, "Tipologia", "Type"), scelta(scelte.Tipologia)},
             {Tr(en, "Guarnizioni", "Gaskets"), scelta(scelte.Guarnizioni)}};
  } else {
    altri = scelte.AltreOpzioni;
  }
  const bool altriDati = !altri.empty();
  p.Aggiungi(Stampabile(Barra("PRRectDim", {13, 604, 143, 19}), altriDati));
  p.Aggiungi(Stampabile(EtichettaBarra("PRLAltriDati", {17, 606, 58, 21}, Tr(en, "Altri dati", "Other data")),
                        altriDati));
  const struct {
    const char *didascalia, *valore;
  } nomiAltri[3] = {{"PRLLAmmort", "PRLAmmort"}, {"PRLLTipo", "PRLTipo"}, {"PRLLGuarn", "PRLGuarn"}};
  const float alti[3] = {628, 663, 698};
  const float larghezze[3] = {141, 111, 127};
  for (std::size_t k = 0; k < std::max<std::size_t>(3, altri.size()); ++k) {
    const bool stampata = k < altri.size();
    const std::string nd = k < 3 ? nomiAltri[k].didascalia : "PRLLAltro" + std::to_string(k + 1);
    const std::string nv = k < 3 ? nomiAltri[k].valore : "PRLAltro" + std::to_string(k + 1);
    // A fourth group or more (no family has one today) goes on below the three places.
    const float alto = k < 3 ? alti[k] : 698 + 35 * static_cast<float>(k - 2);
    p.Aggiungi(Stampabile(
        Didascalia(nd, {18, alto, k < 3 ? larghezze[k] : 141, 17}, stampata ? altri[k].Didascalia : ""),
        stampata));
    p.Aggiungi(Stampabile(ValoreOpzione(nv, alto + 16, stampata ? altri[k].Voce : ""), stampata));
  }

  AggiungiDecisione(p, {172, 598, 506, 137}, decisione);

  // The chosen actuator.
  p.Aggiungi(Didascalia("PRLabel23", {13, 790, 52, 17}, Tr(en, "Codice:", "Code:")));
  p.Aggiungi(Didascalia("PRLCodice", {60, 790, 237, 17}, c.codice, kBluNavy));
  p.Aggiungi(Stampabile(Valore("PRLCodiceAperto", {13, 808, 662, 17}, aperto, kRosso), !aperto.empty()));
  return p;
}

}  // namespace sizerion::core
