#include "core/report/ReportRotante.h"

#include <algorithm>
#include <vector>

#include "core/catalog/CodiceAperto.h"
#include "core/report/DecisioneReport.h"
#include "core/report/NumeroReport.h"
#include "core/rotary/PaginaAttRot.h"
#include "core/state/StatoApplicazione.h"
#include "core/text/Tr.h"

namespace sizerion::core {
namespace {

constexpr Colore kNavy{0, 0, 128};

}  // namespace

PaginaReport ReportRotante(const TDatiAR& dati, std::string_view famiglia, const OpzioniReportAR& opzioni,
                           const DatiCornice& cornice, const std::vector<std::string>& decisione) {
  const bool en = cornice.Inglese;
  // Every figure of this page is an input: printed as entered, the stored value whole.
  const auto num = [&](float v) { return IngressoReport(v, cornice.Separatore); };

  // The two title lines swap their words between the languages.
  ParametriCornice c;
  c.Titolo = {8, 24, 676, 41};
  c.TestoTitolo = Tr(en, "DIMENSIONAMENTO", "ROTARY ACTUATOR");
  c.SecondoTitolo = Tr(en, "ATTUATORE ROTANTE", "SIZING");
  c.RiquadroInput = {6, 138, 676, 479};
  c.Barra = {12, 146, 138, 19};
  c.EtichettaBarra = {16, 148, 130, 21};
  c.TestoBarra = Tr(en, "Dati dimensionamento", "Sizing data");
  c.Istantanea = {464, 198, 215, 302};
  c.TitoloScelto = {8, 627, 217, 19};
  c.TestoScelto = Tr(en, "Caratteristiche attuatore scelto:", "Characteristics of the actuator selected:");
  // Open positions are not an orderable item: the code is printed with what they stand for, on a
  // line of its own that the frame grows to hold.
  const std::string aperto = NotaCodiceAperto(dati.Codice, en);
  c.RiquadroScelto = {6, 647, 676, aperto.empty() ? 39.0f : 56.0f};
  PaginaReport p = CorniceReport(cornice, c);
  p.Aggiungi(Montaggio(en, dati.Orientamento, dati.Segno != 0));

  // Input block.
  p.Aggiungi(Didascalia("PRLabel20", {18, 171, 60, 17}, Tr(en, "Famiglia", "Family")));
  p.Aggiungi(Valore("PRLFamiglia", {18, 187, 97, 17}, std::string(famiglia)));
  p.Aggiungi(Didascalia("PRLabel5", {18, 203, 156, 17},
                        Tr(en, "Momento d'inerzia (kg·m²)", "Moment of inertia (kg·m²)")));
  p.Aggiungi(Valore("PRLInerzia", {18, 219, 97, 17}, num(dati.Inerzia)));
  p.Aggiungi(Didascalia("PRLabel8", {197, 203, 137, 17},
                        Tr(en, "Angolo di rotazione (°)", "Angle of rotation (°)")));
  p.Aggiungi(Valore("PRLAngRot", {197, 219, 97, 17}, num(dati.CorsaAng)));
  p.Aggiungi(Linea("PRRect4", {8, 205, 1, 340}));
  ElementoReport disegno;
  disegno.Tipo = TipoElemento::Immagine;
  disegno.Nome = "PRImage2";
  disegno.Box = {12, 243, 290, 291};
  disegno.Immagine = std::string(kFileDisegnoAttRot);
  p.Aggiungi(std::move(disegno));
  p.Aggiungi(Didascalia("PRLabel9", {306, 245, 137, 17}, Tr(en, "Tempo (s)", "Time (s)")));
  p.Aggiungi(Valore("PRLTempo", {314, 261, 97, 17}, num(dati.Tempo)));
  p.Aggiungi(Didascalia("PRLabel11", {306, 278, 143, 17},
                        Tr(en, "Pressione di lavoro (bar)", "Working pressure (bar)")));
  p.Aggiungi(Valore("PRLPress", {314, 294, 97, 17}, num(dati.Press)));
  p.Aggiungi(Didascalia("PRLabel7", {306, 312, 128, 17}, "a (mm)"));
  p.Aggiungi(Valore("PRLa", {314, 328, 97, 17}, num(dati.ParA)));
  p.Aggiungi(Didascalia("PRLabel12", {306, 347, 128, 17}, "b (mm)"));
  p.Aggiungi(Valore("PRLb", {314, 363, 97, 17}, num(dati.ParB)));
  p.Aggiungi(
      Didascalia("PRLLForzaF", {306, 391, 144, 18}, Tr(en, "Forza assiale Fa (N)", "Axial force Fa (N)")));
  p.Aggiungi(Valore("PRLForzaFn", {314, 408, 97, 17}, num(dati.Fa)));
  p.Aggiungi(
      Didascalia("PRLLForzaG", {306, 440, 144, 17}, Tr(en, "Forza radiale Fr (N)", "Radial force Fr (N)")));
  p.Aggiungi(Valore("PRLForzaFr", {314, 458, 97, 17}, num(dati.Fr)));
  // The page's own name of the quantity: a moment that tips the shaft, not a torque about it.
  p.Aggiungi(Didascalia("PRLLForzaL", {306, 486, 156, 17},
                        Tr(en, "Momento ribaltante M (Nm)", "Overturning moment M (Nm)")));
  p.Aggiungi(Valore("PRLMomento", {314, 503, 97, 17}, num(dati.MApp)));
  // The resistant torque, under the snapshot on the same row.
  p.Aggiungi(Didascalia("PRLLCoppiaCr", {484, 486, 195, 17},
                        Tr(en, "Coppia resistente Cr (Nm)", "Resistant torque Cr (Nm)")));
  p.Aggiungi(Valore("PRLCoppiaCr", {484, 503, 97, 17}, num(dati.Cr)));
  p.Aggiungi(Linea("PRRect5", {11, 545, 665, 1}));

  // Options block: the pinion group brings the rotation and, when shown, the version; the version
  // group alone takes the first place; with neither the block is not printed at all.
  struct Opzione {
    std::string Didascalia, Valore;
  };
  std::vector<Opzione> opzioniStampate;
  for (const OpzioneStampata& o : opzioni.AltreOpzioni) opzioniStampate.push_back({o.Didascalia, o.Voce});
  if (opzioni.PignoneVisibile) {
    opzioniStampate.push_back({Tr(en, "Tipo pignone", "Type of pinion"), opzioni.Pignone});
    opzioniStampate.push_back({Tr(en, "Rotazione", "Rotation"), opzioni.Rotazione});
  }
  if (opzioni.VersioneVisibile) opzioniStampate.push_back({Tr(en, "Versione", "Version"), opzioni.Versione});
  const bool blocco = !opzioniStampate.empty();
  ElementoReport barra = Barra("PRRectDim", {10, 552, 138, 19});
  barra.Stampabile = blocco;
  p.Aggiungi(std::move(barra));
  ElementoReport titolo = EtichettaBarra("PRLabel13", {15, 554, 90, 21}, Tr(en, "Altri dati", "Other data"));
  titolo.Stampabile = blocco;
  p.Aggiungi(std::move(titolo));
  const Riquadro didascalie[] = {{18, 576, 141, 17}, {226, 576, 111, 17}, {418, 576, 111, 17}};
  const Riquadro valori[] = {{18, 592, 97, 17}, {226, 592, 97, 17}, {418, 592, 97, 17}};
  for (std::size_t k = 0; k < std::max<std::size_t>(3, opzioniStampate.size()); ++k) {
    const bool stampata = k < opzioniStampate.size();
    const std::string n = std::to_string(k + 1);
    // Beyond three options (no series has more today) a second row under the first.
    Riquadro bd = didascalie[k % 3], bv = valori[k % 3];
    if (k >= 3) {
      bd.Alto += 34 * static_cast<float>(k / 3);
      bv.Alto += 34 * static_cast<float>(k / 3);
    }
    ElementoReport d = Didascalia("PRLAltriDati" + n, bd, stampata ? opzioniStampate[k].Didascalia : "");
    ElementoReport v = Valore("PRLDati" + n, bv, stampata ? opzioniStampate[k].Valore : "");
    d.Stampabile = stampata;
    v.Stampabile = stampata;
    p.Aggiungi(std::move(d));
    p.Aggiungi(std::move(v));
  }

  // Chosen actuator block.
  p.Aggiungi(Didascalia("PRLabel23", {13, 659, 52, 17}, Tr(en, "Codice:", "Code:")));
  p.Aggiungi(Didascalia("PRLCodice", {60, 659, 237, 17}, dati.Codice, kNavy));
  ElementoReport nota = Valore("PRLCodiceAperto", {13, 678, 662, 17}, aperto, kRosso);
  nota.Stampabile = !aperto.empty();
  p.Aggiungi(std::move(nota));
  AggiungiDecisione(p, {8, aperto.empty() ? 692.0f : 706.0f, 674, aperto.empty() ? 134.0f : 120.0f},
                    decisione);
  return p;
}

PaginaReport ReportRotanteDaStato(const StatoApplicazione& stato, const OpzioniReportAR& opzioni,
                                  const DatiCornice& cornice, const std::vector<std::string>& decisione) {
  return ReportRotante(stato.DatiAR, FamigliaAR(stato.DatiAR.Serie, cornice.Inglese), opzioni, cornice,
                       decisione);
}

}  // namespace sizerion::core
