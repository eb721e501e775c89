#pragma once
// The project document of the main window: the File commands New, Open, Save and Save As, the
// question whether to save first, and the window title with the file name and the modified mark.
// What the commands do to the pages is the main window's (through Schermo) and the routes'
// (before a save, after an open); the file itself is the engine's (core/project).

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "core/state/TipoDispositivo.h"

class QMainWindow;

namespace sizerion::ui {

class ContestoPagine;
class DialoghiProgetto;

class DocumentoProgetto : public QObject {
  Q_OBJECT

 public:
  // What the commands do on screen.
  struct Schermo {
    // Open: the wizard's first page shown before the file's values land in the records.
    std::function<void()> MostraPrimaPagina;
    // Open: the file is in the state; the pages take it (device choice, component page, route, 3D view).
    std::function<void()> Ripristina;
    // New: the records are at their start values; every page, list, memo and the 3D view go back
    // to the state the program starts in, on the first page.
    std::function<void()> Nuovo;
  };

  DocumentoProgetto(QMainWindow& finestra, ContestoPagine& contesto, Schermo schermo, QString cartellaLavoro);
  ~DocumentoProgetto() override;

  // The dialogs of the commands; tests put their own in place.
  void ImpostaDialoghi(std::unique_ptr<DialoghiProgetto> dialoghi);
  [[nodiscard]] DialoghiProgetto& Dialoghi() const { return *dialoghi_; }
  // Where file dialogs open when given no folder.
  [[nodiscard]] QString CartellaLavoro() const { return cartellaLavoro_; }
  // File dialog filters in Qt's form ("Gripper file (*.pnz);;..."). Save As offers the single type
  // of the current device kind, set before each use.
  [[nodiscard]] QString FiltroApri() const;
  [[nodiscard]] QString FiltroSalvaCome() const;

  // The File commands.
  void Nuovo();
  void Apri();
  // Save: Save As while the project has no name. True when the project was written.
  bool Salva();
  // Save As: asks for a name (a name without extension gets the current kind's). True when written.
  bool SalvaCome();
  // "Save current project" with Yes, No and Cancel when the project is modified; Yes saves. False
  // when the caller must not go on: Cancel, or a save that did not happen (the work is not lost).
  [[nodiscard]] bool DomandaSalvataggio();
  // Closing the program: with unsaved changes the user is asked first. False keeps it open.
  [[nodiscard]] bool ChiusuraConsentita();
  // The device choice moves to another kind: a project with a name holds one kind, so it stays the
  // old kind's file and the work goes on untitled (asking first to save the old one when it is
  // modified). An untitled project only changes kind: its records stay in the state. False keeps
  // the old kind.
  [[nodiscard]] bool CambiaTipo(core::TipoDispositivo tipo);

  // Opens a project file and restores the screen. A file that is refused or cannot be read changes
  // nothing: the user is told why, naming the file, and the result is false.
  bool ApriProgetto(const QString& nomeFile);
  // Open of a file already named (a recent project, a file dropped on the window): the save question
  // first, then ApriProgetto. False when cancelled or refused.
  bool ApriFile(const QString& nomeFile);
  // Writes the project to the file and takes that name; on failure the user is told, naming the
  // file, and name, mark and any file already there stay as they were.
  bool ScriviFileProgetto(const QString& nomeFile);

  // "Sizerion <version> by Quandor", the project's file name, and the modified mark.
  void AggiornaTitolo();

 signals:
  // A project file was opened or written (its full name): File > Recent projects takes it.
  void ProgettoUsato(const QString& nomeFile);

 private:
  // The folder a file dialog starts in: the current project's, else the working directory.
  [[nodiscard]] QString CartellaDialoghi() const;

  QMainWindow& finestra_;
  ContestoPagine& ctx_;
  Schermo schermo_;
  QString cartellaLavoro_;
  std::unique_ptr<DialoghiProgetto> dialoghi_;
  // The kind whose file type Save As offered last (the gripper's before any Save As).
  core::TipoDispositivo tipoSalvaCome_ = core::TipoDispositivo::Pinza;
};

}  // namespace sizerion::ui
