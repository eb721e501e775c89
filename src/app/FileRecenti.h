#pragma once
// File > Recent projects: the last eight project files opened or saved, newest first, kept in the
// settings by the function the main window is given (tests keep them to themselves). Choosing one
// opens it as File > Open does; a file no longer there is said and taken off the list.

#include <QObject>
#include <QStringList>
#include <functional>

class QMenu;

namespace sizerion::ui {

class FileRecenti : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMassimo = 8;

  // menu: the submenu this list fills; salva: where a changed list goes (may be empty).
  FileRecenti(QMenu& menu, QStringList iniziali, std::function<void(const QStringList&)> salva);

  // The list with `file` first (its full name), once, cut to kMassimo.
  [[nodiscard]] static QStringList ConFile(const QStringList& elenco, const QString& file);

  void Aggiungi(const QString& file);
  void Rimuovi(const QString& file);
  [[nodiscard]] const QStringList& Elenco() const { return elenco_; }
  // The menu's empty-list line in the language.
  void ApplicaLingua(bool inglese);

  // A file of the list chosen in the menu.
  std::function<void(const QString& file)> Scelto;

 private:
  void Ricostruisci();

  QMenu& menu_;
  QStringList elenco_;
  std::function<void(const QStringList&)> salva_;
  bool inglese_ = true;
};

// The list kept in the settings (organisation "Quandor", application "Sizerion"), and its writing.
[[nodiscard]] QStringList FileRecentiSalvati();
void SalvaFileRecenti(const QStringList& elenco);

}  // namespace sizerion::ui
