#pragma once
// The main window: the wizard with the two shared pages and the routes of the device kinds, the
// side panel, the menu bar and the project document. It assembles these pieces, runs the start-up
// of the window in its fixed order and applies the language; everything that depends on the
// device kind is a call on the route of that kind (app/routes) or a lookup in the engine's kind
// table (core/devices/Dispositivi.h).
//
// Window layout texts are Italian; the language switch applies either language to every page's
// captions. Every text built at run time goes through the state's Tr at the moment it is built.

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "app/FinestraGuida.h"
#include "app/FinestraInformazioni.h"
#include "app/shared/Didascalie.h"
#include "core/catalog/Catalogo.h"
#include "core/state/StatoApplicazione.h"

class QAction;
class QActionGroup;
class QMenu;
class QSplitter;
class QPrinter;

namespace sizerion::ui {

class TFloatEdit;

class ContestoPagine;
class DocumentoProgetto;
class FileRecenti;
class PaginaApplicazione;
class PaginaComponente;
class PannelloLaterale;
class Percorso;
class WizardControl;
class WizardPage;

// What the program decides at start-up and tests choose freely.
struct OpzioniAvvio {
  // The splash of CreaFinestraPrincipale (app/Avvio.h), 0: none; a MainWindow built directly shows none.
  int DurataSplashMs = 3000;
  bool Inglese = true;     // the language to start in (the setting "language", English by default)
  QString CartellaLavoro;  // where file dialogs open when given no folder; empty: current directory
  QString CartellaDati;    // models, pictures and the guide; empty: the executable's folder
  // The catalogue files start-up read, with their record counts, and where (Help > Information).
  std::vector<FileLetto> FileCatalogo;
  QString CartellaCatalogo;
  // Remembers the language chosen in Tools > Language; empty: the choice is not kept.
  std::function<void(bool inglese)> SalvaLingua;
  // Formulas in every numeric field of the pages (the setting "input/formulas", off by default).
  bool Formule = false;
  // Remembers File > Formulas in fields; empty: the choice is not kept.
  std::function<void(bool attive)> SalvaFormule;
  // File > Recent projects as the settings hold it, newest first, and where a changed list goes
  // (empty: it is not kept).
  QStringList FileRecenti;
  std::function<void(const QStringList&)> SalvaFileRecenti;
};

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(const core::Catalogo& catalogo, const OpzioniAvvio& opzioni, QWidget* parent = nullptr);
  ~MainWindow() override;

  [[nodiscard]] core::StatoApplicazione& Stato();
  [[nodiscard]] ContestoPagine& Contesto() { return *ctx_; }
  [[nodiscard]] PannelloLaterale& Pannello() { return *pannello_; }
  [[nodiscard]] DocumentoProgetto& Documento() { return *documento_; }
  [[nodiscard]] WizardControl& Wizard() { return *wizard_; }

  // Every caption of the window and every text the pages built, in either language, at any time.
  void ApplicaLingua(bool inglese);

  // Help > Help and Help > Information; the windows they open (null when closed).
  void MostraGuida();
  void MostraInformazioni();
  [[nodiscard]] FinestraGuida* Guida() const { return guida_; }
  [[nodiscard]] FinestraInformazioni* Informazioni() const { return informazioni_; }

  // A project named on the command line (a double-click on a project file): opened as File > Open
  // opens it, once the event loop runs, so the window is on screen first and a refused file gets
  // Open's message over it. An empty name does nothing.
  void ApriDopoAvvio(const QString& nomeFile);

  // File > Export list...: the current route's list as CSV, to the file the save dialog gives.
  void EsportaLista();
  // File > Print: the report page of the chosen item on the printer the print dialog gives.
  void StampaReport();
  [[nodiscard]] FileRecenti& Recenti() { return *recenti_; }
  // File > Recent projects and a file dropped on the window: opened as File > Open opens it, asking
  // first to save a modified project; a file that is no longer there is said and leaves the list.
  void ApriRecente(const QString& file);

 protected:
  // Closing with unsaved changes asks first: Cancel, or a save that did not happen, keeps the
  // program open. The menu's Exit and the wizard's Exit come here too.
  void closeEvent(QCloseEvent* event) override;
  // A project file dragged from the file manager: accepted when it is one local file with a
  // project extension; dropped, it is opened as File > Open opens it.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // The text fields take a dropped text themselves: a project file dropped on one opens as on the
  // window instead of landing in the field as its path.
  bool eventFilter(QObject* oggetto, QEvent* evento) override;

 private:
  void CreaMenu();
  // The pages of every route merged into one wizard order: a route's own pages go right before the
  // first page it shares with a route listed earlier, else after everything listed so far.
  [[nodiscard]] QList<WizardPage*> OrdinePagine() const;
  // Main menu without moving: the pages after the first disabled, the choices cleared, the 3D view
  // hidden; the page on screen stays where it is.
  void AzzeraPercorso();
  void MenuPrincipale();
  // Open, once the file is in the state: device choice, component page, the route's pages, the 3D
  // view of the project.
  void RipristinaSchermo();
  // New: orientation, type list and model of a new project, then Main menu without moving.
  void NuovoSchermo();
  void Preferenze();
  // Tools > Language: the language applied at once and remembered.
  void ScegliLingua(bool inglese);
  // File > Formulas in fields: every numeric field of the pages takes formulas, or none does.
  void ApplicaFormule(bool attive);

  QSplitter* splitter_ = nullptr;
  WizardControl* wizard_ = nullptr;
  PannelloLaterale* pannello_ = nullptr;
  std::unique_ptr<ContestoPagine> ctx_;
  PaginaApplicazione* applicazione_ = nullptr;
  PaginaComponente* componente_ = nullptr;
  std::vector<std::unique_ptr<Percorso>> percorsi_;
  // The kinematic chain page and three empty pages: in the wizard, never enabled.
  QList<WizardPage*> pagineSenzaPercorso_;
  // What every numeric field of the pages shows once the window is built: New shows it again (the
  // pages' presets, which are not the records' start values).
  std::vector<std::pair<QPointer<TFloatEdit>, double>> valoriIniziali_;
  DocumentoProgetto* documento_ = nullptr;
  Didascalie didascalie_;
  QAction* linguaItaliano_ = nullptr;
  QAction* linguaInglese_ = nullptr;
  QAction* formule_ = nullptr;
  FileRecenti* recenti_ = nullptr;
  QStringList fileRecentiIniziali_;
  std::function<void(const QStringList&)> salvaFileRecenti_;
  std::vector<FileLetto> fileCatalogo_;
  QString cartellaCatalogo_;
  std::function<void(bool)> salvaLingua_;
  std::function<void(bool)> salvaFormule_;
  QPointer<FinestraGuida> guida_;
  QPointer<FinestraInformazioni> informazioni_;
};

}  // namespace sizerion::ui
