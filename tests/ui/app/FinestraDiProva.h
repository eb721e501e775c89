#pragma once
// A main window as the tests drive it: empty catalogue, no splash, clicks through the real buttons,
// dialogs answered by the test.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <ostream>

#include "app/DialoghiFinti.h"
#include "app/MainWindow.h"
#include "app/pages/PagineDeceleratore.h"
#include "app/pages/PagineLineare.h"
#include "app/pages/PaginePinza.h"
#include "app/pages/PagineRotante.h"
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
    mw->ImpostaDialoghi(std::move(finti));
  }

  void Scegli(RadioGroup* gruppo, int item) { gruppo->Button(item)->click(); }
  void ScegliDispositivo(int item) { Scegli(mw->rgTipoDispositivo, item); }
  void Avanti() {
    ASSERT_TRUE(mw->JvWizard1->NextButton()->isEnabled()) << Attiva().toStdString();
    mw->JvWizard1->NextButton()->click();
  }
  void Indietro() { mw->JvWizard1->BackButton()->click(); }
  void MenuPrincipale() { mw->JvWizard1->StartButton()->click(); }
  // A click on a page of the route map.
  void Mappa(WizardPage* pagina) {
    WizardRouteMap* mappa = mw->JvWizard1->RouteMap();
    const QRect r = mappa->ItemRect(pagina);
    ASSERT_FALSE(r.isEmpty()) << pagina->objectName().toStdString() << " is not listed";
    QTest::mouseClick(mappa, Qt::LeftButton, Qt::NoModifier, r.center());
  }
  // The user picks an item of the type list.
  void ScegliTipo(int item) {
    mw->cmbTipo->setCurrentIndex(item);
    emit mw->cmbTipo->activated(item);
  }

  QString Attiva() const { return mw->JvWizard1->ActivePage()->objectName(); }
  QStringList Abilitate() const {
    QStringList nomi;
    for (const WizardPage* p : mw->JvWizard1->Pages())
      if (p->PageEnabled()) nomi << p->objectName();
    return nomi;
  }
  QStringList Mappate() const {
    QStringList titoli;
    for (const WizardPage* p : mw->JvWizard1->RouteMap()->ListedPages()) titoli << p->Caption();
    return titoli;
  }

  core::Catalogo catalogo;
  std::unique_ptr<MainWindow> mw;
  DialoghiFinti* dialoghi = nullptr;
};

}  // namespace sizerion::ui
