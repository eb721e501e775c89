/*
 * Builds and lays out the verification frame in a page's body and registers its fixed captions.
 * CostruisciCorniceVerifica creates the command panel with the filter and two buttons, then the
 * result grid and the action bar, all parented to Qt widgets, and returns their pointers so the
 * page can add inputs and connect signals. DidascalieCorniceVerifica is then called with the
 * returned frame so its texts follow the language switch.
 */
#include "app/shared/CorniceVerifica.h"

#include <QVBoxLayout>

#include "app/ContestoPagine.h"
#include "app/shared/Didascalie.h"
#include "app/shared/GrigliaRisultati.h"

namespace sizerion::ui {

CorniceVerifica CostruisciCorniceVerifica(
    QWidget* corpo, const NomiCorniceVerifica& nomi, int altezzaComandi, ContestoPagine& contesto,
    std::function<std::vector<std::string>(const std::vector<std::string>&)> codiciDi,
    std::function<bool()> risultatiCorrenti) {
  CorniceVerifica c;
  c.Comandi = new QWidget(corpo);
  c.Comandi->setObjectName(QString::fromLatin1(nomi.Comandi));
  // A fixed height leaves all spare vertical space to the grid, which is added with stretch 1.
  c.Comandi->setFixedHeight(altezzaComandi);
  c.Filtro = new FiltroFamiglieCodici(c.Comandi, nomi.Filtro, contesto, std::move(codiciDi));
  c.SelezionaVerifica = new QPushButton(c.Comandi);
  c.SelezionaVerifica->setObjectName(QString::fromLatin1(nomi.SelezionaVerifica));
  // Neither button is the default one, so Enter in a field on the panel does not press it.
  c.SelezionaVerifica->setDefault(false);
  c.PercheNo = new QPushButton(c.Comandi);
  c.PercheNo->setObjectName(QString::fromLatin1(nomi.PercheNo));
  c.PercheNo->setDefault(false);

  c.Griglia = new GrigliaRisultati(corpo, QString::fromLatin1(nomi.Griglia), nomi.ColonneGriglia, contesto);

  c.Barra = new BarraAzioni(corpo, nomi.Barra, contesto);
  // The context is captured by reference, so the ContestoPagine must outlive the bar.
  c.Barra->PrimaDiStampare = [&contesto, risultatiCorrenti = std::move(risultatiCorrenti)] {
    // Returning false after the warning stops the print.
    if (risultatiCorrenti()) return true;
    contesto.Messaggio(TipoMessaggio::Avviso, contesto.Tr("Premere prima \"Seleziona - Verifica\".",
                                                          "Press \"Select - Verify\" first."));
    return false;
  };

  auto* layout = new QVBoxLayout(corpo);
  layout->setContentsMargins(12, 4, 12, 12);
  layout->setSpacing(8);
  layout->addWidget(c.Comandi);
  layout->addWidget(c.Griglia, 1);
  // The bar gives a layout, not a widget, so it goes in with addLayout under the grid.
  layout->addLayout(c.Barra->Layout());
  return c;
}

void DidascalieCorniceVerifica(const CorniceVerifica& cornice, Didascalie& didascalie) {
  cornice.Filtro->Didascalie(didascalie, "Famiglia", "Family", "Codice", "Code");
  didascalie.Testo(cornice.SelezionaVerifica, "Seleziona - Verifica", "Select - Verify");
  didascalie.Testo(cornice.PercheNo, "Perché no?", "Why not?");
  cornice.Barra->Didascalie(didascalie);
}

}  // namespace sizerion::ui
