#pragma once
// The dialogs of the project file commands: the file choosers of Open and Save As, the save
// question and the message boxes. The main window asks through this object only, so that tests put
// their own answers in its place and nothing waits for a user.

#include <QString>

class QWidget;

namespace sizerion::ui {

class DialoghiProgetto {
 public:
  enum class Risposta { Si, No, Annulla };
  enum class Gravita { Avviso, Errore };

  DialoghiProgetto() = default;
  DialoghiProgetto(const DialoghiProgetto&) = delete;
  DialoghiProgetto& operator=(const DialoghiProgetto&) = delete;
  virtual ~DialoghiProgetto() = default;

  // The file to open, or empty when the user cancels. filtri in Qt's form ("A (*.a);;B (*.b)"),
  // filtroScelto the one shown first; estensione is added to a typed name that has none.
  [[nodiscard]] virtual QString FileDaAprire(QWidget* parent, const QString& titolo, const QString& cartella,
                                             const QString& filtri, const QString& filtroScelto,
                                             const QString& estensione);
  // The file to save to, or empty when the user cancels; percorso is the folder, or the file name
  // proposed.
  [[nodiscard]] virtual QString FileDaSalvare(QWidget* parent, const QString& titolo, const QString& percorso,
                                              const QString& filtro, const QString& estensione);
  // A question with Yes and No, and Cancel when conAnnulla.
  [[nodiscard]] virtual Risposta Domanda(QWidget* parent, const QString& titolo, const QString& testo,
                                         bool conAnnulla);
  // A message box with OK; dettaglio, when not empty, goes under the text.
  virtual void Messaggio(QWidget* parent, Gravita gravita, const QString& titolo, const QString& testo,
                         const QString& dettaglio);
};

}  // namespace sizerion::ui
