#pragma once
// File ▸ "Check projects against this catalogue…": every project file of a folder sized against the
// catalogue the program loaded and compared with what it chose (core/recheck). The work runs off the
// UI thread with a progress bar and Cancel; then a table of the results, one row per project, from
// which a project is opened or the whole table exported as CSV.

#include <QDialog>
#include <QString>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/recheck/Ricontrollo.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace sizerion::core {
struct Catalogo;
}

namespace sizerion::ui {

class ContestoPagine;

class DialogoRicontrollo : public QDialog {
  Q_OBJECT

 public:
  // The work: core::RicontrollaTutti by default; tests put a function of their own here.
  using Lavoro = std::function<std::vector<core::EsitoRicontrollo>(
      const std::vector<std::string>& file, const core::Catalogo& catalogo,
      const std::function<void(std::size_t, std::size_t)>& avanzamento, const std::atomic<bool>* ferma,
      bool inglese)>;

  DialogoRicontrollo(QWidget* parent, const core::Catalogo& catalogo, bool inglese, char separatore);
  // Stops the work and waits for it: the catalogue it reads belongs to the window.
  ~DialogoRicontrollo() override;

  // Opens a project from its row; false when it was not opened (the window told the user why).
  std::function<bool(const QString& file)> ApriProgetto;
  // The CSV file to export to, starting from `proposto`; empty when the user cancels.
  std::function<QString(QWidget* parent, const QString& proposto)> ScegliFileCsv;
  Lavoro Esegui;

  // The menu command: asks for the folder (through the context's actions), then opens the dialog
  // (window-modal, deleted on close) checking it against the context's catalogue. Null when the user
  // cancelled the folder.
  static DialogoRicontrollo* ApriPerCartella(QWidget* finestra, ContestoPagine& ctx,
                                             std::function<bool(const QString& file)> apriProgetto,
                                             const QString& cartellaIniziale);

  // Starts checking the folder's projects.
  void Avvia(const QString& cartella);
  [[nodiscard]] bool InCorso() const { return lavoro_.joinable(); }
  [[nodiscard]] const std::vector<core::EsitoRicontrollo>& Esiti() const { return esiti_; }

 private:
  void Aggiorna();
  void Finito();
  void Annulla();
  void ApriRiga(int riga);
  void Esporta();
  void MostraTabella();

  const core::Catalogo& catalogo_;
  bool inglese_;
  char separatore_;
  QString cartella_;
  std::thread lavoro_;
  std::atomic<bool> ferma_{false};
  std::atomic<std::size_t> fatti_{0};
  std::atomic<std::size_t> totale_{0};
  std::vector<core::EsitoRicontrollo> esiti_;  // written by the work, read after it ended
  bool annullato_ = false;
  QLabel* lblStato_;
  QProgressBar* barra_;
  QTableWidget* tabella_;
  QPushButton* btnAnnulla_;
  QPushButton* btnApri_;
  QPushButton* btnEsporta_;
  QPushButton* btnChiudi_;
  QTimer* timer_;
};

}  // namespace sizerion::ui
