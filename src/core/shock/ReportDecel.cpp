/*
 * Builds the printable shock absorber page from the record. It sets up the common frame with this
 * page's title, boxes and snapshot area, then adds the mounting and one caption–value pair per
 * input. The energy and speed figures come next, then the chosen model's data with the decision
 * block beside it. Captions switch between linear and rotary wording on decel.Lineare. The
 * rotary-only elements are added for both kinds but marked not printable for a linear load.
 */
#include "core/shock/ReportDecel.h"

#include <cstdlib>
#include <numbers>
#include <string>

#include "core/report/DecisioneReport.h"
#include "core/report/NumeroReport.h"
#include "core/shock/VerificaDecel.h"
#include "core/text/Tr.h"

namespace sizerion::core {

PaginaReport ReportDecel(const TDecel& decel, const DatiCornice& dati, const TDatiDecel* scelto,
                         const std::vector<std::string>& decisione) {
  const bool en = dati.Inglese;
  const bool lineare = decel.Lineare;
  // num formats the derived figures with the page's decimal separator.
  const auto num = [&](double v) { return NumeroReport(v, dati.Separatore); };
  // Inputs as entered: the stored value whole.
  const auto in = [&](float v) { return IngressoReport(v, dati.Separatore); };

  ParametriCornice c;
  c.Titolo = {136, 48, 548, 29};
  c.TestoTitolo = Tr(en, "DIMENSIONAMENTO DECELERATORE", "DECELERATOR SIZING");
  c.RiquadroInput = {6, 137, 676, 352};
  c.Barra = {8, 146, 149, 19};
  c.EtichettaBarra = {12, 148, 145, 16};
  c.TestoBarra = Tr(en, "Dati dimensionamento", "Sizing data");
  c.Istantanea = {434, 166, 215, 302};
  c.TitoloScelto = {8, 665, 249, 19};
  c.TestoScelto =
      Tr(en, "Caratteristiche deceleratore scelto:", "Characteristics of the shock absorber selected:");
  c.RiquadroScelto = {6, 685, 676, 132};
  PaginaReport p = CorniceReport(dati, c);
  // A nonzero Segno is passed as the mounting's direction flag, the same test that picks "the
  // weight pushes" further down.
  p.Aggiungi(Montaggio(en, decel.Orientamento, decel.Segno != 0));

  // Input block: the linear load or the rotary one.
  p.Aggiungi(Didascalia("PRLabel5", {9, 172, 161, 17}, Tr(en, "Tipo deceleratore", "Shock absorber type")));
  p.Aggiungi(Valore("PRLTipo", {9, 188, 97, 17},
                    lineare ? Tr(en, "Lineare", "Linear") : Tr(en, "Rotativo", "Rotary")));
  p.Aggiungi(Didascalia("PRLblMassa", {9, 212, 161, 17},
                        lineare ? Tr(en, "Massa da frenare (kg)", "Mass to brake (kg)")
                                : Tr(en, "Inerzia da frenare (kg·m²)", "Inertia to brake (kg·m²)")));
  // The same value slots carry mass or inertia, stroke or angular stroke, and thrust or torque,
  // chosen by the load kind.
  p.Aggiungi(Valore("PRLMassa", {9, 228, 97, 17}, in(lineare ? decel.Massa : decel.Inerzia)));
  p.Aggiungi(Didascalia(
      "PRLblCorsa", {9, 249, 185, 17},
      lineare ? Tr(en, "Corsa (mm)", "Stroke (mm)") : Tr(en, "Corsa angolare (°)", "Angular stroke (°)")));
  p.Aggiungi(Valore("PRLInCorsa", {9, 265, 97, 17}, in(lineare ? decel.Corsa : decel.CorsaAng)));
  p.Aggiungi(Didascalia("PRLblTempo", {9, 287, 185, 17}, Tr(en, "Tempo (s)", "Stroke time (s)")));
  p.Aggiungi(Valore("PRLTempo", {9, 303, 97, 17}, in(decel.Tempo)));
  p.Aggiungi(
      Didascalia("PRLabel12", {9, 326, 128, 17}, Tr(en, "Frequenza (cicli/h)", "Frequency (cycles/h)")));
  p.Aggiungi(Valore("PRLFreq", {9, 342, 97, 17}, in(decel.Frequenza)));
  p.Aggiungi(Didascalia("PRLblSpinta", {9, 367, 153, 17},
                        lineare ? Tr(en, "Spinta pneumatica (N)", "Pneumatic thrust (N)")
                                : Tr(en, "Coppia pneumatica (Nm)", "Pneumatic torque (Nm)")));
  p.Aggiungi(Valore("PRLSpinta", {9, 383, 97, 17}, in(lineare ? decel.Spinta : decel.Coppia)));
  ElementoReport didascaliaDistanza =
      Didascalia("PRLblDistAsse", {9, 408, 178, 17},
                 Tr(en, "Distanza dec. - asse rot. (mm)", "Distance decel. - rot. axis (mm)"));
  // Distanza is held in metres, and times 1000 prints it in the mm the caption names: 0.75 m
  // prints as 750.
  ElementoReport distanza =
      Valore("PRLDistAsse", {9, 424, 97, 17}, num(static_cast<double>(decel.Distanza) * 1000.0));
  // Both elements go on the page for either load kind, but only a rotary load prints them.
  didascaliaDistanza.Stampabile = distanza.Stampabile = !lineare;
  p.Aggiungi(std::move(didascaliaDistanza));
  p.Aggiungi(std::move(distanza));
  // The two inputs that shape the impact: the speed coefficient of the data page and, for a linear
  // load, whether the weight pushes the load into the shock absorber (the vertical mountings).
  p.Aggiungi(
      Didascalia("PRLblKCoeff", {200, 172, 200, 17}, Tr(en, "Coeff. vel. impatto", "Impact speed coeff.")));
  p.Aggiungi(Valore("PRLKCoeff", {200, 188, 97, 17}, in(decel.KCoeff)));
  // There are three cases: a rotary load ignores the weight, a vertical mounting depends on Segno,
  // and every other orientation counts as horizontal.
  std::string carico;
  if (!lineare) {
    carico = Tr(en, "Rotativo: il peso non entra", "Rotary: the weight does not enter");
  } else if (decel.Orientamento == 4 || decel.Orientamento == 5) {
    carico = decel.Segno != 0 ? Tr(en, "Verticale: il peso spinge", "Vertical: the weight pushes")
                              : Tr(en, "Verticale: il peso trattiene", "Vertical: the weight holds back");
  } else {
    carico = Tr(en, "Orizzontale: il peso non spinge", "Horizontal: the weight does not push");
  }
  p.Aggiungi(
      Didascalia("PRLblDirCarico", {200, 212, 200, 17}, Tr(en, "Direzione del carico", "Load direction")));
  p.Aggiungi(Valore("PRLDirCarico", {200, 228, 220, 17}, carico));

  // Output block.
  p.Aggiungi(TitoloBlocco("PRLabel13", {8, 514, 57, 19}, "Output:"));
  p.Aggiungi(Cornice("PRRect7", {6, 534, 676, 114}));
  p.Aggiungi(
      Didascalia("PRLabel15", {13, 540, 137, 17}, Tr(en, "Energia cinetica (J) =", "Kinetic energy (J) =")));
  p.Aggiungi(Valore("PRLEk", {157, 540, 97, 17}, num(decel.Ek)));

  // An IndiceSel other than -1 with no record given still counts as no model.
  const bool conModello = decel.IndiceSel != -1 && scelto != nullptr;
  // These placeholders stay when no model is chosen.
  std::string w = "?", etCiclo = "?", etOra = "?", fUrto = "?";
  if (conModello) {
    const float s = scelto->Corsa;
    // The figures of the memo: the same work and the same total energy per cycle.
    const float et = EnergiaTotaleDecel(decel, s);
    // Work = FProp in N × the chosen stroke s in mm / 1000, giving Nm: 100 N over 10 mm gives 1
    // Nm.
    w = num(static_cast<double>(decel.FProp) * s / 1000.0);
    etCiclo = num(et);
    // Energy per hour is the total per cycle times Frequenza in cycles/h: 2 J at 600 cycles/h
    // gives 1200 J/h.
    etOra = num(static_cast<double>(et) * decel.Frequenza);
    // Impact force = 2·Et / stroke in m, with the 2000 factor folding in the mm-to-m conversion:
    // 10 J over 20 mm gives 1000 N.
    fUrto = num(static_cast<double>(et) * 2000.0 / s);
  }
  p.Aggiungi(
      Didascalia("PRLabel19", {13, 562, 135, 17}, Tr(en, "Lavoro svolto (Nm) =", "Work performed (Nm) =")));
  p.Aggiungi(Valore("PRLLav", {157, 562, 97, 17}, w));
  p.Aggiungi(Didascalia("PRLabel21", {13, 585, 99, 17}, Tr(en, "Et/ciclo (J) =", "Et/cycle (J) =")));
  p.Aggiungi(Valore("PRLEtCiclo", {157, 585, 97, 17}, etCiclo));
  p.Aggiungi(Didascalia("PRLabel7", {13, 606, 73, 17}, "Et (J/h) ="));
  p.Aggiungi(Valore("PRLEt", {157, 606, 97, 17}, etOra));
  p.Aggiungi(Didascalia("PRLabel8", {12, 627, 115, 17}, Tr(en, "Forza d'urto (N) =", "Impact force (N) =")));
  p.Aggiungi(Valore("PRLFUrto", {157, 627, 97, 17}, fUrto));

  // Speeds: mm/s of the linear load, rad/s (and the linear impact speed) of the rotary one.
  const double angolo = static_cast<double>(decel.CorsaAng) * std::numbers::pi / 180.0;
  p.Aggiungi(Didascalia("PRLblVAvg", {385, 541, 185, 17},
                        lineare ? Tr(en, "Velocità media (mm/s)", "Average speed (mm/s)")
                                : Tr(en, "Vel. ang. media (rad/s)", "Average ang. speed (rad/s)")));
  // The linear average is worked out again from Corsa and Tempo in mm/s rather than read from the
  // record, whose VImp is in m/s.
  p.Aggiungi(Valore("PRLVAvg", {385, 557, 97, 17},
                    num(lineare ? static_cast<double>(decel.Corsa) / decel.Tempo : angolo / decel.Tempo)));
  p.Aggiungi(Didascalia("PRLblVimp", {385, 576, 185, 17},
                        lineare ? Tr(en, "Vel. d'impatto (mm/s)", "Impact speed (mm/s)")
                                : Tr(en, "Vel. ang. d'impatto (rad/s)", "Impact ang. speed (rad/s)")));
  // Linear: Corsa/Tempo·KCoeff in mm/s, so 2 mm, 1 s and 1.5 give 3 mm/s. Rotary: the stored
  // VAngImp in rad/s.
  p.Aggiungi(
      Valore("PRLVimp", {385, 592, 97, 17},
             num(lineare ? static_cast<double>(decel.Corsa) / decel.Tempo * decel.KCoeff : decel.VAngImp)));
  ElementoReport didascaliaVImpLin =
      Didascalia("PRLblVImpLin", {385, 613, 185, 17}, Tr(en, "Vel. d'impatto (mm/s)", "Impact speed (mm/s)"));
  ElementoReport vImpLin =
      Valore("PRLVImpLin", {385, 629, 97, 17}, num(static_cast<double>(decel.VImp) * 1000.0));
  didascaliaVImpLin.Stampabile = vImpLin.Stampabile = !lineare;
  p.Aggiungi(std::move(didascaliaVImpLin));
  p.Aggiungi(std::move(vImpLin));

  // Chosen shock absorber block.
  std::string codice = "?", taglia = "?", modello = "?", corsa = "?", massa = "?", livello = "?";
  if (conModello) {
    codice = scelto->Codice;
    taglia = scelto->Taglia;
    modello = scelto->Modello;
    // The stroke and MassaDec print as stored, under captions that give mm and g.
    corsa = num(scelto->Corsa);
    massa = num(scelto->MassaDec);
    // As a whole number; the most negative level's absolute value does not fit its own type.
    livello = std::to_string(std::llabs(static_cast<long long>(scelto->LivelloSmorz)));
  }
  p.Aggiungi(Didascalia("PRLabel20", {13, 691, 52, 17}, Tr(en, "Codice:", "Code:")));
  p.Aggiungi(Valore("PRLCodice", {154, 691, 241, 17}, codice));
  p.Aggiungi(Didascalia("PRLabel22", {13, 710, 44, 17}, Tr(en, "Taglia:", "Size:")));
  p.Aggiungi(Valore("PRLTaglia", {154, 710, 97, 17}, taglia));
  p.Aggiungi(Didascalia("PRLabel23", {13, 729, 52, 17}, Tr(en, "Modello:", "Model:")));
  p.Aggiungi(Valore("PRLMod", {154, 729, 97, 17}, modello));
  p.Aggiungi(Didascalia("PRLabel27", {13, 748, 76, 17}, Tr(en, "Corsa (mm):", "Stroke (mm):")));
  p.Aggiungi(Valore("PRLCorsa", {154, 748, 97, 17}, corsa));
  p.Aggiungi(Didascalia("PRLabel29", {13, 767, 76, 17}, Tr(en, "Massa (g):", "Mass (g):")));
  p.Aggiungi(Valore("PRLMassaDec", {154, 767, 97, 17}, massa));
  p.Aggiungi(Didascalia("PRLabel9", {13, 786, 132, 17}, Tr(en, "Livello smorzamento:", "Damping level:")));
  p.Aggiungi(Valore("PRLDampLevel", {154, 786, 97, 17}, livello));
  // The decision lines go in the box at x 300, to the right of the chosen model's fields.
  AggiungiDecisione(p, {300, 688, 378, 127}, decisione);
  return p;
}

}  // namespace sizerion::core
