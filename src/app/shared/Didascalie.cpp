/*
 * Keeps a page's captions as a list of entries, each a guarded widget, a setter and its Italian
 * and English texts. The typed helpers only wrap the widget's own text setter in a lambda and pass
 * it to Altro, which appends the entry; Applica later walks the list in order and calls each live
 * entry's setter with the chosen text. Nothing is set at registration: a page shows its texts only
 * after its first Applica.
 */
#include "app/shared/Didascalie.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include "widgets/RadioGroup.h"
#include "widgets/TLabeledFloatEdit.h"
#include "widgets/WizardPage.h"

namespace sizerion::ui {

namespace {

// Literals are read as UTF-8 so accented text such as "Perché" comes out whole.
QString U(const char* testo) { return QString::fromUtf8(testo); }

}  // namespace

void Didascalie::Pagina(WizardPage* pagina, const char* didascaliaIt, const char* didascaliaEn,
                        const char* titoloIt, const char* titoloEn, const char* sottotitoloIt,
                        const char* sottotitoloEn) {
  // Three entries, all guarded by the same page pointer.
  Altro(
      pagina, [pagina](const QString& t) { pagina->SetCaption(t); }, U(didascaliaIt), U(didascaliaEn));
  Altro(
      pagina, [pagina](const QString& t) { pagina->SetTitle(t); }, U(titoloIt), U(titoloEn));
  Altro(
      pagina, [pagina](const QString& t) { pagina->SetSubtitle(t); }, U(sottotitoloIt), U(sottotitoloEn));
}

void Didascalie::Testo(QLabel* etichetta, const char* italiano, const char* english) {
  Altro(
      etichetta, [etichetta](const QString& t) { etichetta->setText(t); }, U(italiano), U(english));
}

void Didascalie::Testo(QAbstractButton* bottone, const char* italiano, const char* english) {
  Altro(
      bottone, [bottone](const QString& t) { bottone->setText(t); }, U(italiano), U(english));
}

void Didascalie::Testo(QAction* azione, const char* italiano, const char* english) {
  Altro(
      azione, [azione](const QString& t) { azione->setText(t); }, U(italiano), U(english));
}

void Didascalie::Titolo(QGroupBox* gruppo, const char* italiano, const char* english) {
  Altro(
      gruppo, [gruppo](const QString& t) { gruppo->setTitle(t); }, U(italiano), U(english));
}

void Didascalie::Titolo(QMenu* menu, const char* italiano, const char* english) {
  Altro(
      menu, [menu](const QString& t) { menu->setTitle(t); }, U(italiano), U(english));
}

void Didascalie::Etichetta(TLabeledFloatEdit* campo, const char* italiano, const char* english) {
  Altro(
      campo,
      [campo](const QString& t) {
        // The caption label is looked up at each Applica, and a field without one is left alone.
        if (campo->EditLabel()) campo->EditLabel()->setText(t);
      },
      U(italiano), U(english));
}

void Didascalie::Voci(RadioGroup* gruppo, const QStringList& italiano, const QStringList& english) {
  // Pairs stop at the shorter list: 3 Italian and 2 English texts register items 0 and 1 only.
  for (int i = 0; i < italiano.size() && i < english.size(); ++i) {
    Altro(
        gruppo, [gruppo, i](const QString& t) { gruppo->SetItemText(i, t); }, italiano[i], english[i]);
  }
}

void Didascalie::Altro(QObject* oggetto, std::function<void(const QString&)> imposta, const QString& italiano,
                       const QString& english) {
  // Entries are never removed; registering the same widget twice keeps both setters, applied in
  // order, so the later one wins.
  voci_.append({oggetto, std::move(imposta), italiano, english});
}

void Didascalie::Applica(bool inglese) const {
  for (const Voce& v : voci_) {
    // The QPointer turns null when its widget is destroyed, so a setter holding a raw pointer to
    // that widget is never called.
    if (v.oggetto) v.imposta(inglese ? v.english : v.italiano);
  }
}

}  // namespace sizerion::ui
