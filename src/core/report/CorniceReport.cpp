/*
 * Builds the frame that every report layout starts from, plus the item makers the layouts reuse.
 * CorniceReport places a fixed header (logo, title, an optional second title, the date, the
 * project name without its folder and the "Input:" heading). It then places the input frame,
 * orange bar, snapshot and chosen-item block at the boxes the layout passes in `parametri`, and
 * closes with a framed disclaimer. The makers fix font, size, weight and colour, so a layout
 * supplies only names, boxes and texts; Tr picks the Italian or English string from the language
 * flag.
 */
#include "core/report/CorniceReport.h"

#include "core/text/Tr.h"

namespace sizerion::core {
namespace {

// Shared base of every text maker. Alignment stays at ElementoReport's default unless the caller
// sets it afterwards, as TitoloReport and Montaggio do.
ElementoReport Etichetta(std::string nome, Riquadro box, std::string testo, FamigliaCarattere carattere,
                         float dimensione, bool grassetto, bool corsivo, Colore colore) {
  ElementoReport e;
  e.Tipo = TipoElemento::Etichetta;
  e.Nome = std::move(nome);
  e.Box = box;
  e.Testo = std::move(testo);
  e.Carattere = carattere;
  e.Dimensione = dimensione;
  e.Grassetto = grassetto;
  e.Corsivo = corsivo;
  e.ColoreTesto = colore;
  return e;
}

// Page title: Times 26 bold, black, centred in its box.
ElementoReport TitoloReport(std::string nome, Riquadro box, std::string testo) {
  ElementoReport e =
      Etichetta(std::move(nome), box, std::move(testo), FamigliaCarattere::Times, 26, true, false, kNero);
  e.Allinea = Allineamento::Centro;
  return e;
}

// The picture's file name goes in Immagine; the snapshot is added with an empty name and only its
// box.
ElementoReport ImmagineReport(TipoElemento tipo, std::string nome, Riquadro box, std::string file) {
  ElementoReport e;
  e.Tipo = tipo;
  e.Nome = std::move(nome);
  e.Box = box;
  e.Immagine = std::move(file);
  return e;
}

}  // namespace

// Cuts after the last '/' or '\', so both Windows and POSIX paths work: "C:\prj/a.szp" gives
// "a.szp". With no separator the whole name comes back, and a trailing separator gives an empty
// string.
std::string NomeSenzaCartella(std::string_view nomeFile) {
  const auto p = nomeFile.find_last_of("/\\");
  return std::string(p == std::string_view::npos ? nomeFile : nomeFile.substr(p + 1));
}

std::vector<std::string> AvvertenzaReport(bool inglese) {
  return {
      Tr(inglese, "I risultati del programma sono da ritenersi un consiglio per la scelta dei componenti.",
         "The results of the program are to be considered as a recommendation for the choice of components."),
      Tr(inglese,
         "Quandor non può essere ritenuta responsabile per eventuali danni causati dall'uso del programma.",
         "Quandor can not be held responsible for any damage caused by the use of the program.")};
}

// The code indexes the six axis pairs. For example, code 4 with `segno` false gives "Zx -". Any
// code of 6 or more prints "?" instead of reading past the table. The text is italic and
// right-aligned in a fixed box beside "Input:".
ElementoReport Montaggio(bool inglese, std::uint8_t orientamento, bool segno) {
  static constexpr const char* kOrientamenti[] = {"Xy", "Xz", "Yx", "Yz", "Zx", "Zy"};
  std::string testo = Tr(inglese, "Orientamento di montaggio: ", "Mounting direction: ");
  testo += orientamento < 6 ? kOrientamenti[orientamento] : "?";
  testo += segno ? " +" : " -";
  ElementoReport e = Etichetta("PRLMontaggio", {300, 121, 380, 15}, std::move(testo),
                               FamigliaCarattere::Arial, 12, false, true, kNero);
  e.Allinea = Allineamento::Destra;
  return e;
}

ElementoReport Didascalia(std::string nome, Riquadro box, std::string testo, Colore colore) {
  return Etichetta(std::move(nome), box, std::move(testo), FamigliaCarattere::Arial, 12, true, false, colore);
}

ElementoReport Valore(std::string nome, Riquadro box, std::string testo, Colore colore) {
  return Etichetta(std::move(nome), box, std::move(testo), FamigliaCarattere::Arial, 12, false, false,
                   colore);
}

ElementoReport TitoloBlocco(std::string nome, Riquadro box, std::string testo) {
  return Etichetta(std::move(nome), box, std::move(testo), FamigliaCarattere::Arial, 14, true, false, kNero);
}

ElementoReport Cornice(std::string nome, Riquadro box) {
  ElementoReport e;
  e.Tipo = TipoElemento::Rettangolo;
  e.Nome = std::move(nome);
  e.Box = box;
  return e;
}

ElementoReport Linea(std::string nome, Riquadro box) {
  ElementoReport e = Cornice(std::move(nome), box);
  e.Tipo = TipoElemento::Linea;
  return e;
}

// Orange outline and orange fill, so EtichettaBarra's white bold text reads on top of it.
ElementoReport Barra(std::string nome, Riquadro box) {
  ElementoReport e = Cornice(std::move(nome), box);
  e.ColoreLinea = kArancio;
  e.Riempito = true;
  e.ColoreRiempimento = kArancio;
  return e;
}

ElementoReport EtichettaBarra(std::string nome, Riquadro box, std::string testo) {
  return Etichetta(std::move(nome), box, std::move(testo), FamigliaCarattere::Arial, 12, true, false,
                   kBianco);
}

PaginaReport CorniceReport(const DatiCornice& dati, const ParametriCornice& parametri) {
  const bool en = dati.Inglese;
  PaginaReport p;
  // Logo and header at fixed positions on every layout; only the title box and the items taken
  // from `parametri` move.
  p.Aggiungi(
      ImmagineReport(TipoElemento::Immagine, "PRImage3", {7, 8, 115, 59}, std::string(kFileLogoReport)));
  p.Aggiungi(TitoloReport("PRLabel1", parametri.Titolo, parametri.TestoTitolo));
  if (parametri.SecondoTitolo)
    p.Aggiungi(TitoloReport("PRLabel24", {8, 56, 676, 41}, *parametri.SecondoTitolo));
  p.Aggiungi(Etichetta("PRLabel2", {8, 76, 100, 15}, Tr(en, "Data ", "Date ") + dati.Data,
                       FamigliaCarattere::Arial, 12, false, true, kNero));
  p.Aggiungi(TitoloBlocco("PRLabel3", {8, 97, 57, 24}, Tr(en, "Progetto", "Project")));
  p.Aggiungi(Etichetta("PRLNomePrj", {72, 99, 601, 24}, NomeSenzaCartella(dati.NomeFileProgetto),
                       FamigliaCarattere::Arial, 12, false, true, kNero));
  p.Aggiungi(TitoloBlocco("PRLabel4", {8, 119, 57, 19}, "Input:"));
  p.Aggiungi(Cornice("PRRect2", parametri.RiquadroInput));
  p.Aggiungi(Barra("PRRect1", parametri.Barra));
  p.Aggiungi(EtichettaBarra("PRLabel6", parametri.EtichettaBarra, parametri.TestoBarra));
  // The snapshot carries no file name, only the box the layout gives it.
  p.Aggiungi(ImmagineReport(TipoElemento::Istantanea, "PRImage1", parametri.Istantanea, {}));
  p.Aggiungi(TitoloBlocco("PRLabel17", parametri.TitoloScelto, parametri.TestoScelto));
  p.Aggiungi(Cornice("PRRect8", parametri.RiquadroScelto));
  // Disclaimer frame: the note below sits 5 units inside it horizontally and 3 vertically.
  p.Aggiungi(Cornice("PRRect3", {5, 830, 677, 35}));
  ElementoReport nota;
  nota.Tipo = TipoElemento::Testo;
  nota.Nome = "PRNote";
  nota.Box = {10, 833, 641, 29};
  // Both disclaimer lines go in one multi-line Testo item with 14 units of leading. That makes 28
  // units of text, which fits the 29-unit box.
  nota.Righe = AvvertenzaReport(en);
  nota.Interlinea = 14;
  p.Aggiungi(std::move(nota));
  return p;
}

}  // namespace sizerion::core
