#pragma once
// A main window as the tests drive it: empty catalogue, no splash, clicks through the real buttons,
// dialogs answered by the test. Widgets are reached by their object names (the pages keep their
// widgets private), pages by their classes.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <ostream>
#include <stdexcept>

#include "app/ContestoPagine.h"
#include "app/DialoghiFinti.h"
#include "app/DocumentoProgetto.h"
#include "app/MainWindow.h"
#include "app/PannelloLaterale.h"
#include "app/shared/PaginaComponente.h"
#include "widgets/RadioGroup.h"
#include "widgets/WizardControl.h"
#include "widgets/WizardPage.h"
#include "widgets/WizardRouteMap.h"

// Failure messages show texts as text.
inline void PrintTo(const QString& testo, std::ostream* os) { *os << '"' << testo.toStdString() << '"'; }

namespace sizerion::ui {

class FinestraDiProva : public ::testing::Test {
 public:
  void SetUp() override { Crea(true); }

  void Crea(bool inglese) {
    OpzioniAvvio opzioni;
    opzioni.DurataSplashMs = 0;
    opzioni.Inglese = inglese;
    mw.reset();
    mw = std::make_unique<MainWindow>(catalogo, opzioni);
    auto finti = std::make_unique<DialoghiFinti>();
    dialoghi = finti.get();
    mw->Documento().ImpostaDialoghi(std::move(finti));
    // Print Report writes where it proposes, with no dialog waiting for a user; a test that answers
    // the dialog puts its own function here.
    mw->Contesto().Azioni().ScegliFileReport = [this](QWidget*, const QString&, const QString& proposto) {
      fileProposti << proposto;
      return proposto;
    };
  }

  // The window's object of that class and name; a missing one ends the test with its name.
  template <class T = QWidget>
  T* W(const QString& nome) const {
    T* oggetto = mw->findChild<T*>(nome);
    if (!oggetto)
      throw std::runtime_error("no " + nome.toStdString() + " of the expected class in the window");
    return oggetto;
  }
  WizardPage* Pagina(const QString& nome) const { return W<WizardPage>(nome); }
  QToolButton* Bottone(const QString& nome) const { return W<QToolButton>(nome); }
  RadioGroup* Gruppo(const QString& nome) const { return W<RadioGroup>(nome); }
  QAction* Azione(const QString& nome) const { return W<QAction>(nome); }
  WizardControl* Wizard() const { return &mw->Wizard(); }
  PaginaComponente& Componente() const { return mw->Contesto().Componente(); }
  QComboBox* Tipi() const { return W<QComboBox>(QStringLiteral("cmbTipo")); }
  QPlainTextEdit* Memo() const { return mw->Pannello().Memo(); }
  void ImpostaModificato(bool valore) { mw->Contesto().ImpostaModificato(valore); }

  void Scegli(RadioGroup* gruppo, int item) { gruppo->Button(item)->click(); }
  void Scegli(const QString& gruppo, int item) { Scegli(Gruppo(gruppo), item); }
  void ScegliDispositivo(int item) { Scegli(QStringLiteral("rgTipoDispositivo"), item); }
  void Avanti() {
    ASSERT_TRUE(Wizard()->NextButton()->isEnabled()) << Attiva().toStdString();
    Wizard()->NextButton()->click();
  }
  void Indietro() { Wizard()->BackButton()->click(); }
  void MenuPrincipale() { Wizard()->StartButton()->click(); }
  // A click on a page of the route map.
  void Mappa(const QString& nome) {
    WizardRouteMap* mappa = Wizard()->RouteMap();
    const QRect r = mappa->ItemRect(Pagina(nome));
    ASSERT_FALSE(r.isEmpty()) << nome.toStdString() << " is not listed";
    QTest::mouseClick(mappa, Qt::LeftButton, Qt::NoModifier, r.center());
  }
  // The user picks an item of the type list.
  void ScegliTipo(int item) {
    Tipi()->setCurrentIndex(item);
    emit Tipi()->activated(item);
  }

  QString Attiva() const { return Wizard()->ActivePage()->objectName(); }
  QStringList Abilitate() const {
    QStringList nomi;
    for (const WizardPage* p : Wizard()->Pages())
      if (p->PageEnabled()) nomi << p->objectName();
    return nomi;
  }
  QStringList Mappate() const {
    QStringList titoli;
    for (const WizardPage* p : Wizard()->RouteMap()->ListedPages()) titoli << p->Caption();
    return titoli;
  }

  core::Catalogo catalogo;
  std::unique_ptr<MainWindow> mw;
  DialoghiFinti* dialoghi = nullptr;
  // The report files Print Report proposed, in order.
  QStringList fileProposti;
};

}  // namespace sizerion::ui
