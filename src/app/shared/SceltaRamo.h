#pragma once
// A branch choice of a route (static or dynamic sizing, linear or rotary shock absorber load): each
// item of the choice group is tied to a page. Choosing cuts the route after the branch and opens
// the page of the chosen item.

#include <QList>
#include <QObject>

namespace sizerion::ui {

class ContestoPagine;
class RadioGroup;
class WizardPage;

class SceltaRamo : public QObject {
  Q_OBJECT

 public:
  SceltaRamo(RadioGroup* gruppo, ContestoPagine& contesto);

  // Item i opens pagine[i]; the first page is where the route is cut.
  void Collega(const QList<WizardPage*>& pagine) { pagine_ = pagine; }
  // The item chosen now, -1 for none.
  [[nodiscard]] int Scelta() const;
  // A project's choice: the item selected and its page opened as a click does.
  void Scegli(int item);
  // The item selected only, its page left as it is.
  void Seleziona(int item);
  // No item chosen (Main menu, New).
  void Azzera();

 private:
  void Click(int item);

  RadioGroup* gruppo_;
  ContestoPagine& ctx_;
  QList<WizardPage*> pagine_;
};

}  // namespace sizerion::ui
