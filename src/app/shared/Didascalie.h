#pragma once
// The captions of a page (or of the menus): one table of (widget, Italian text, English text) that
// the language switch walks. Applica puts either language at any time, so a page shows the same
// texts whether it was built in one language or switched to it later. Texts a page builds at run
// time from its state (a title that names the chosen family, a grid header) are not in the table:
// the page builds them again after Applica.

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QAbstractButton;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;

namespace sizerion::ui {

class RadioGroup;
class TLabeledFloatEdit;
class WizardPage;

class Didascalie {
 public:
  // The page's caption (route map), header title and subtitle.
  void Pagina(WizardPage* pagina, const char* didascaliaIt, const char* didascaliaEn, const char* titoloIt,
              const char* titoloEn, const char* sottotitoloIt, const char* sottotitoloEn);
  void Testo(QLabel* etichetta, const char* italiano, const char* english);
  void Testo(QAbstractButton* bottone, const char* italiano, const char* english);
  void Testo(QAction* azione, const char* italiano, const char* english);
  void Titolo(QGroupBox* gruppo, const char* italiano, const char* english);
  void Titolo(QMenu* menu, const char* italiano, const char* english);
  // The caption label of a numeric field.
  void Etichetta(TLabeledFloatEdit* campo, const char* italiano, const char* english);
  // The items of a choice group, in order.
  void Voci(RadioGroup* gruppo, const QStringList& italiano, const QStringList& english);
  // Anything else with a text: the setter is called with the text of the language.
  void Altro(QObject* oggetto, std::function<void(const QString&)> imposta, const QString& italiano,
             const QString& english);

  // Puts every text of the table in the language asked for; entries whose widget is gone are
  // skipped.
  void Applica(bool inglese) const;

 private:
  struct Voce {
    QPointer<QObject> oggetto;
    std::function<void(const QString&)> imposta;
    QString italiano, english;
  };
  QList<Voce> voci_;
};

}  // namespace sizerion::ui
