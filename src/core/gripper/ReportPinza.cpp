/*
 * Builds the gripper report page as a list of positioned elements: the common frame with its title
 * and boxes, then the load inputs, the load case, the pressure, the computed forces and the chosen
 * gripper, each caption paired with its value. Captions go through Tr, so the language flag picks
 * Italian or English. Values entered by the user are printed through IngressoReport and computed
 * ones through NumeroReport, both with the frame's decimal separator. The dynamic-only elements
 * are always added and only marked unprintable in a static case, so the page holds the same
 * elements either way.
 */
#include "core/gripper/ReportPinza.h"

#include <cmath>

#include "core/report/DecisioneReport.h"
#include "core/report/NumeroReport.h"
#include "core/text/ListeTesti.h"
#include "core/text/Tr.h"

namespace sizerion::core {

PaginaReport ReportPinza(const TPinza& pinza, const DatiCornice& dati,
                         const std::optional<PinzaScelta>& scelta,
                         const std::vector<std::string>& decisione) {
  const bool en = dati.Inglese;
  // Computed values (the axis distance, the three forces, the gripper mass) go through
  // NumeroReport.
  const auto num = [&](double v) { return NumeroReport(v, dati.Separatore); };
  // Inputs as entered: the stored value whole.
  const auto in = [&](float v) { return IngressoReport(v, dati.Separatore); };

  // These parameters place the title, the input box with its bar and snapshot area, and the
  // chosen-gripper title and box; CorniceReport builds the page from them before any field is
  // added.
  ParametriCornice c;
  c.Titolo = {0, 48, 684, 29};
  c.TestoTitolo = Tr(en, "DIMENSIONAMENTO PINZA", "GRIPPER SIZING");
  c.RiquadroInput = {6, 139, 676, 446};
  c.Barra = {7, 146, 111, 19};
  c.EtichettaBarra = {11, 148, 104, 16};
  c.TestoBarra = Tr(en, "Definizione carico", "Load definition");
  c.Istantanea = {488, 174, 187, 302};
  c.TitoloScelto = {8, 702, 217, 19};
  c.TestoScelto = Tr(en, "Caratteristiche pinza scelta:", "Characteristics of the gripper selected:");
  c.RiquadroScelto = {6, 722, 676, 103};
  PaginaReport p = CorniceReport(dati, c);
  // The mounting element is built from the record's orientation code and sign.
  p.Aggiungi(Montaggio(en, pinza.Orientamento, pinza.Segno));

  // Input block.
  p.Aggiungi(Didascalia("PRLabel5", {8, 171, 97, 17}, Tr(en, "Massa (kg)", "Mass (kg)")));
  p.Aggiungi(Valore("PRLMassa", {8, 187, 97, 17}, in(pinza.Massa)));
  // The centre-of-gravity fields are coloured red, green and blue for X, Y and Z, the same colours
  // the load case fields use below.
  p.Aggiungi(Didascalia("PRLabel8", {8, 207, 137, 17},
                        Tr(en, "Pos. Baricentro X (mm)", "Gravity centre X (mm)"), kRosso));
  p.Aggiungi(Valore("PRLXG", {8, 223, 97, 17}, in(pinza.XG), kRosso));
  p.Aggiungi(Didascalia("PRLabel9", {160, 207, 137, 17},
                        Tr(en, "Pos. Baricentro Y (mm)", "Gravity centre Y (mm)"), kVerde));
  p.Aggiungi(Valore("PRLYG", {160, 223, 97, 17}, in(pinza.YG), kVerde));
  p.Aggiungi(Didascalia("PRLabel11", {312, 207, 137, 17},
                        Tr(en, "Pos. Baricentro Z (mm)", "Gravity centre Z (mm)"), kBlu));
  p.Aggiungi(Valore("PRLZG", {312, 223, 97, 17}, in(pinza.ZG), kBlu));
  // The grip geometry picture sits beside the L, S, T, d and friction fields; the element carries
  // only the image file name.
  ElementoReport geometria;
  geometria.Tipo = TipoElemento::Immagine;
  geometria.Nome = "PRImage2";
  geometria.Box = {7, 243, 297, 233};
  geometria.Immagine = std::string(kFileGeometriaPresa);
  p.Aggiungi(std::move(geometria));
  p.Aggiungi(Didascalia("PRLabel7", {312, 251, 128, 17}, Tr(en, "Distanza L (mm)", "Distance L (mm)")));
  p.Aggiungi(Valore("PRLParL", {312, 267, 97, 17}, in(pinza.ParL)));
  p.Aggiungi(Didascalia("PRLabel12", {312, 294, 177, 17},
                        Tr(en, "Altezza area di presa S (mm)", "Clamping area height S (mm)")));
  p.Aggiungi(Valore("PRLParS", {312, 310, 97, 17}, in(pinza.ParS)));
  p.Aggiungi(Didascalia("PRLabel14", {312, 337, 177, 17},
                        Tr(en, "Larghezza area di presa T (mm)", "Clamping area width T (mm)")));
  p.Aggiungi(Valore("PRLParT", {312, 353, 97, 17}, in(pinza.ParT)));
  p.Aggiungi(Didascalia("PRLabel16", {312, 380, 128, 17}, Tr(en, "Dimensione d (mm)", "Dimension d (mm)")));
  p.Aggiungi(Valore("PRLParD", {312, 396, 97, 17}, in(pinza.ParD)));
  p.Aggiungi(Didascalia("PRLabel18", {312, 423, 128, 17}, Tr(en, "Coeff. attrito", "Friction coeff.")));
  p.Aggiungi(Valore("PRLParAttr", {312, 439, 97, 17}, in(pinza.ParAttr)));
  p.Aggiungi(Linea("PRRect4", {3, 140, 1, 340}));
  p.Aggiungi(Linea("PRRect5", {11, 480, 665, 1}));

  // Load case block: the dynamic case prints three more values and needs a wider bar and a lower line.
  const bool statico = pinza.Statico;
  // Example: a static case gives a bar 157 wide, a dynamic one 169.
  p.Aggiungi(Barra("PRRectDim", {10, 487, statico ? 157.0f : 169.0f, 19}));
  p.Aggiungi(EtichettaBarra("PRLDim", {14, 489, 162, 16},
                            statico ? Tr(en, "Dimensionamento statico", "Static sizing")
                                    : Tr(en, "Dimensionamento dinamico", "Dynamic sizing")));
  p.Aggiungi(Didascalia("PRLDimX", {226, 486, 137, 17},
                        statico ? Tr(en, "Forza X (N)", "Force X (N)")
                                : Tr(en, "Accelerazione X (m/s²)", "Acceleration X (m/s²)"),
                        kRosso));
  // The same three cells show Fx, Fy, Fz in a static case and Ax, Ay, Az in a dynamic one; the
  // other triple is not printed.
  p.Aggiungi(Valore("PRLValX", {226, 502, 97, 17}, in(statico ? pinza.Fx : pinza.Ax), kRosso));
  p.Aggiungi(Didascalia("PRLDimY", {378, 486, 137, 17},
                        statico ? Tr(en, "Forza Y (N)", "Force Y (N)")
                                : Tr(en, "Accelerazione Y (m/s²)", "Acceleration Y (m/s²)"),
                        kVerde));
  p.Aggiungi(Valore("PRLValY", {378, 502, 97, 17}, in(statico ? pinza.Fy : pinza.Ay), kVerde));
  p.Aggiungi(Didascalia("PRLDimZ", {530, 486, 137, 17},
                        statico ? Tr(en, "Forza Z (N)", "Force Z (N)")
                                : Tr(en, "Accelerazione Z (m/s²)", "Acceleration Z (m/s²)"),
                        kBlu));
  p.Aggiungi(Valore("PRLValZ", {530, 502, 97, 17}, in(statico ? pinza.Fz : pinza.Az), kBlu));

  std::string asse = "?";  // a rotation axis outside 0..2 can only come from a damaged project
  if (pinza.AsseRot == 0) asse = Tr(en, "Asse X", "Axis X");
  if (pinza.AsseRot == 1) asse = Tr(en, "Asse Y", "Axis Y");
  if (pinza.AsseRot == 2) asse = Tr(en, "Asse Z", "Axis Z");
  const double rx = pinza.RaggioX, ry = pinza.RaggioY, rz = pinza.RaggioZ;
  // The axis distance is the length of the radius vector, so radii (0, 0, -40) print 40 and the
  // sign telling the side of the axis is not shown.
  const double distanzaAsse = std::sqrt(rx * rx + ry * ry + rz * rz);
  const ElementoReport dinamici[] = {
      Didascalia("PRLLVAng", {226, 519, 141, 17},
                 Tr(en, "Velocità angolare (rad/s)", "Angular speed (rad/s)")),
      Valore("PRLVAng", {226, 535, 97, 17}, in(pinza.VAng)),
      Didascalia("PRLLAsseRot", {378, 519, 111, 17}, Tr(en, "Asse di rotazione", "Rotation axis")),
      Valore("PRLAsseRot", {378, 535, 97, 17}, asse),
      Didascalia("PRLLAsseDist", {530, 519, 127, 17}, Tr(en, "Distanza asse (mm)", "Axis distance (mm)")),
      Valore("PRLAsseDist", {530, 535, 97, 17}, num(distanzaAsse)),
  };
  // Each element is copied out of the const array so Stampabile can be set before it is moved into
  // the page.
  for (ElementoReport e : dinamici) {
    e.Stampabile = !statico;
    p.Aggiungi(std::move(e));
  }
  // The separator line sits at 530 in a static case and lower, at 550, when the dynamic row is
  // printed.
  p.Aggiungi(Linea("PRRect6", {12, statico ? 530.0f : 550.0f, 665, 1}));
  // Caption, stored value and " bar" are joined into one italic cell rather than a caption and
  // value pair.
  ElementoReport pressione = Valore("PRLPressione", {14, 561, 201, 17},
                                    Tr(en, "Pressione: ", "Pressure: ") + in(pinza.Pressione) + " bar");
  pressione.Corsivo = true;
  p.Aggiungi(std::move(pressione));

  // Output block.
  p.Aggiungi(TitoloBlocco("PRLabel13", {8, 599, 57, 19}, "Output:"));
  p.Aggiungi(Cornice("PRRect7", {6, 619, 676, 65}));
  p.Aggiungi(Didascalia("PRLabel15", {13, 625, 199, 17},
                        Tr(en, "Forza tangenziale equivalente (N) =", "Equivalent tangential force (N) =")));
  // The three forces are read from the record as the last force computation stored them; the
  // report computes none.
  p.Aggiungi(Valore("PRLFtgEq", {221, 625, 97, 17}, num(pinza.FtEq)));
  p.Aggiungi(Didascalia("PRLabel19", {13, 644, 183, 17},
                        Tr(en, "Forza normale equivalente (N) =", "Equivalent normal force (N) =")));
  p.Aggiungi(Valore("PRLFnEq", {221, 644, 97, 17}, num(pinza.FyEq)));
  p.Aggiungi(Didascalia("PRLabel21", {13, 663, 135, 17},
                        Tr(en, "Forza di serraggio (N) =", "Clamping force (N) =")));
  p.Aggiungi(Valore("PRLFS", {221, 663, 97, 17}, num(pinza.Fs)));

  // Chosen gripper block.
  std::string tipologia = "?", famiglia = "?", codice = "?", descrizione = "?", massa = "?";
  // An index of -1 means no gripper was chosen, and scelta is absent when the index is outside the
  // catalogue; in either case all five cells keep "?".
  if (pinza.IndiceSel != -1 && scelta) {
    const auto tipi = ListePerLingua(en).TipiPinza;
    // A type byte beyond the list leaves the type "?" while the other four values are still
    // printed.
    if (scelta->Tipo < tipi.size()) tipologia = tipi[scelta->Tipo];
    famiglia = scelta->Famiglia;
    codice = scelta->Codice;
    descrizione = scelta->Descrizione;
    massa = num(scelta->MassaPinza);
  }
  p.Aggiungi(Didascalia("PRLabel20", {13, 728, 68, 17}, Tr(en, "Tipologia:", "Type:")));
  p.Aggiungi(Valore("PRLTipologia", {90, 728, 241, 17}, tipologia));
  p.Aggiungi(Didascalia("PRLabel22", {13, 747, 60, 17}, Tr(en, "Famiglia:", "Family:")));
  p.Aggiungi(Valore("PRLFamiglia", {90, 747, 97, 17}, famiglia));
  p.Aggiungi(Didascalia("PRLabel23", {13, 766, 52, 17}, Tr(en, "Codice:", "Code:")));
  p.Aggiungi(Valore("PRLCodice", {90, 766, 97, 17}, codice));
  p.Aggiungi(Didascalia("PRLabel27", {13, 785, 76, 17}, Tr(en, "Descrizione:", "Description:")));
  p.Aggiungi(Valore("PRLDescriz", {90, 785, 97, 17}, descrizione));
  p.Aggiungi(Didascalia("PRLabel29", {13, 804, 76, 17}, Tr(en, "Massa (kg):", "Mass (kg):")));
  p.Aggiungi(Valore("PRLMassaPz", {90, 804, 97, 17}, massa));
  // The decision lines fill the box to the right of the chosen-gripper fields; with the default
  // empty list the box gets no lines.
  AggiungiDecisione(p, {372, 726, 306, 97}, decisione);
  return p;
}

}  // namespace sizerion::core
