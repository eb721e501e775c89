#include "app/DocumentoProgetto.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QStringList>
#include <exception>
#include <new>

#include "app/ContestoPagine.h"
#include "app/DialoghiProgetto.h"
#include "app/Percorso.h"
#include "app/shared/TestiQt.h"
#include "core/catalog/LettoreBinario.h"
#include "core/devices/Dispositivi.h"
#include "core/project/Progetto.h"
#include "widgets/TFloatEdit.h"

namespace sizerion::ui {

namespace {

// The reason of a failed read for the user: memory running out is said in words, not as the name
// of a C++ exception.
QString MotivoEccezione(const std::exception& e, bool inglese) {
  if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) {
    return Q(core::Tr(inglese, "memoria insufficiente per leggerlo (il file è danneggiato?)",
                      "not enough memory to read it (is the file damaged?)"));
  }
  return QString::fromLocal8Bit(e.what());
}

// A file as a message names it: with its full path, so the user knows which one.
QString NomeCompleto(const QString& file) {
  return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
}

}  // namespace

DocumentoProgetto::DocumentoProgetto(QMainWindow& finestra, ContestoPagine& contesto, Schermo schermo,
                                     QString cartellaLavoro)
    : QObject(&finestra),
      finestra_(finestra),
      ctx_(contesto),
      schermo_(std::move(schermo)),
      cartellaLavoro_(std::move(cartellaLavoro)),
      dialoghi_(std::make_unique<DialoghiProgetto>()) {}

DocumentoProgetto::~DocumentoProgetto() = default;

void DocumentoProgetto::ImpostaDialoghi(std::unique_ptr<DialoghiProgetto> dialoghi) {
  if (dialoghi) dialoghi_ = std::move(dialoghi);
}

QString DocumentoProgetto::FiltroApri() const {
  QStringList voci;
  for (const core::TipoFile& t : core::TipiFileApri(ctx_.Stato().Inglese)) voci << Q(t.Descrizione);
  return voci.join(QStringLiteral(";;"));
}

QString DocumentoProgetto::FiltroSalvaCome() const {
  return Q(core::TipoFileSalva(tipoSalvaCome_, ctx_.Stato().Inglese).Descrizione);
}

void DocumentoProgetto::Nuovo() {
  if (!DomandaSalvataggio()) return;
  // The page left runs its exit handler before the records go back to their start values.
  schermo_.MostraPrimaPagina();
  core::StatoApplicazione& stato = ctx_.Stato();
  core::StatoApplicazione iniziale;
  iniziale.ImpostaLingua(stato.Inglese);
  iniziale.CartellaDati = stato.CartellaDati;
  iniziale.Modificato = stato.Modificato;
  stato = std::move(iniziale);
  schermo_.Nuovo();
  ctx_.ImpostaModificato(false);
  stato.SenzaNome = true;
  stato.NomeFileProgetto.clear();
  AggiornaTitolo();
}

bool DocumentoProgetto::CambiaTipo(core::TipoDispositivo tipo) {
  core::StatoApplicazione& stato = ctx_.Stato();
  if (tipo == stato.TipoDispositivo) return true;
  // A chosen code belongs to the kind it was chosen for.
  if (stato.SenzaNome) {
    stato.Scelta.reset();
    stato.SceltaDaRipristinare = false;
    return true;
  }
  if (!DomandaSalvataggio()) return false;
  stato.SenzaNome = true;
  stato.NomeFileProgetto.clear();
  stato.CodiceSelezionato.clear();
  stato.Scelta.reset();
  stato.SceltaDaRipristinare = false;
  AggiornaTitolo();
  return true;
}

void DocumentoProgetto::Apri() {
  if (!DomandaSalvataggio()) return;
  const QString filtri = FiltroApri();
  const QString nome = dialoghi_->FileDaAprire(
      &finestra_, ctx_.Tr("Apri", "Open"), CartellaDialoghi(), filtri,
      filtri.split(QStringLiteral(";;")).value(static_cast<qsizetype>(core::kTipoFileApriScelto)),
      Q(std::string(core::DatiDispositivo(core::TipoDispositivo::Pinza).Estensione)));
  if (!nome.isEmpty()) ApriProgetto(nome);
}

bool DocumentoProgetto::DomandaSalvataggio() {
  if (!ctx_.Stato().Modificato) return true;
  switch (dialoghi_->Domanda(&finestra_, QStringLiteral("Sizerion"),
                             ctx_.Tr("Salvare il progetto corrente", "Save current project"), true)) {
    case DialoghiProgetto::Risposta::Annulla:
      return false;
    case DialoghiProgetto::Risposta::Si:
      return Salva();
    case DialoghiProgetto::Risposta::No:
      break;
  }
  return true;
}

bool DocumentoProgetto::ChiusuraConsentita() { return DomandaSalvataggio(); }

QString DocumentoProgetto::CartellaDialoghi() const {
  const core::StatoApplicazione& stato = ctx_.Stato();
  if (!stato.SenzaNome && !stato.NomeFileProgetto.empty())
    return QFileInfo(Q(stato.NomeFileProgetto)).absolutePath();
  return cartellaLavoro_;
}

bool DocumentoProgetto::Salva() {
  // The value being typed goes into the project as leaving its field would put it there.
  if (!TFloatEdit::CommitFocusedField(&finestra_)) return false;
  const core::StatoApplicazione& stato = ctx_.Stato();
  if (stato.SenzaNome) return SalvaCome();
  return ScriviFileProgetto(Q(stato.NomeFileProgetto));
}

bool DocumentoProgetto::SalvaCome() {
  if (!TFloatEdit::CommitFocusedField(&finestra_)) return false;
  const core::StatoApplicazione& stato = ctx_.Stato();
  tipoSalvaCome_ = stato.TipoDispositivo;
  const QString estensione = Q(std::string(core::DatiDispositivo(stato.TipoDispositivo).Estensione));
  const QString proposta =
      stato.SenzaNome || stato.NomeFileProgetto.empty() ? cartellaLavoro_ : Q(stato.NomeFileProgetto);
  QString nome = dialoghi_->FileDaSalvare(&finestra_, ctx_.Tr("Salva come", "Save as"), proposta,
                                          FiltroSalvaCome(), estensione);
  if (nome.isEmpty()) return false;
  // The file types of the program are told apart by extension in every file chooser, so a name typed
  // without one gets that of the project's kind, whatever the dialog did.
  if (QFileInfo(nome).suffix().isEmpty()) nome += QLatin1Char('.') + estensione;
  return ScriviFileProgetto(nome);
}

bool DocumentoProgetto::ScriviFileProgetto(const QString& nomeFile) {
  core::StatoApplicazione& stato = ctx_.Stato();
  const std::string percorso = nomeFile.toStdString();
  QString motivo;
  try {
    // The route prepares the copy that goes to the file (the linear route takes the load's weight
    // out of it); the records on screen stay as they are.
    core::StatoApplicazione daScrivere = stato;
    ctx_.PercorsoCorrente().PrimaDiSalvare(daScrivere);
    core::ScriviProgetto(percorso, daScrivere);
  } catch (const core::ErroreFile& e) {
    motivo = Q(e.Motivo());
  } catch (const std::exception& e) {
    motivo = QString::fromLocal8Bit(e.what());
  }
  if (!motivo.isEmpty()) {
    dialoghi_->Messaggio(
        &finestra_, DialoghiProgetto::Gravita::Errore, QStringLiteral("Sizerion"),
        ctx_.Tr("Il progetto non è stato salvato nel file \"", "The project was not saved to the file \"") +
            NomeCompleto(nomeFile) + QStringLiteral("\": ") + motivo,
        ctx_.Tr("Un file già presente con questo nome non è stato modificato.",
                "A file already there under this name was left unchanged."));
    return false;
  }
  stato.NomeFileProgetto = percorso;
  stato.SenzaNome = false;
  // What the pages show is what was written: the list and its chosen row stay.
  ctx_.ImpostaModificato(false, false);
  ctx_.PercorsoCorrente().DopoSalvataggio();
  AggiornaTitolo();
  emit ProgettoUsato(QFileInfo(nomeFile).absoluteFilePath());
  return true;
}

bool DocumentoProgetto::ApriProgetto(const QString& nomeFile) {
  core::StatoApplicazione& stato = ctx_.Stato();
  const std::string percorso = nomeFile.toStdString();
  std::string dati;
  try {
    dati = core::LeggiFileProgetto(percorso);
    // Read once into a copy: a refused file must leave everything as it was, also the page on screen.
    core::StatoApplicazione prova = stato;
    (void)core::LeggiByteProgetto(dati, percorso, prova);
  } catch (const core::ErroreProgetto& e) {
    // The version refusal is a warning with the program's fixed text; the file is named under it.
    const bool versione = e.Causa() == core::ErroreProgetto::CausaRifiuto::VersioneNonCompatibile;
    dialoghi_->Messaggio(
        &finestra_, versione ? DialoghiProgetto::Gravita::Avviso : DialoghiProgetto::Gravita::Errore,
        QStringLiteral("Sizerion"), Q(e.Motivo()), versione ? NomeCompleto(nomeFile) : QString());
    return false;
  } catch (const std::exception& e) {
    const auto* erroreFile = dynamic_cast<const core::ErroreFile*>(&e);
    dialoghi_->Messaggio(
        &finestra_, DialoghiProgetto::Gravita::Errore, QStringLiteral("Sizerion"),
        ctx_.Tr("Impossibile aprire il file di progetto \"", "Cannot open the project file \"") +
            NomeCompleto(nomeFile) + QStringLiteral("\": ") +
            (erroreFile ? Q(erroreFile->Motivo()) : MotivoEccezione(e, stato.Inglese)),
        QString());
    return false;
  }

  // The page left runs its exit handler before the file's values land in the records.
  schermo_.MostraPrimaPagina();
  core::EsitoCoda coda;
  (void)core::LeggiByteProgetto(dati, percorso, stato, &coda);
  stato.SenzaNome = false;
  stato.NomeFileProgetto = percorso;
  schermo_.Ripristina();
  // Restoring the pages empties their lists; the saved choice waits for the user to walk to it.
  stato.Scelta = coda.Scelta;
  stato.SceltaDaRipristinare = coda.Scelta.has_value();
  AggiornaTitolo();
  emit ProgettoUsato(QFileInfo(nomeFile).absoluteFilePath());
  if (coda.Esito == core::EsitoCoda::Stato::Danneggiata) {
    dialoghi_->Messaggio(
        &finestra_, DialoghiProgetto::Gravita::Avviso, QStringLiteral("Sizerion"),
        Q(core::MessaggioSceltaNonRipristinata(stato.Inglese, NomeCompleto(nomeFile).toStdString())),
        Q(coda.Dettaglio));
  }
  return true;
}

bool DocumentoProgetto::ApriFile(const QString& nomeFile) {
  if (!DomandaSalvataggio()) return false;
  return ApriProgetto(nomeFile);
}

void DocumentoProgetto::AggiornaTitolo() {
  const core::StatoApplicazione& stato = ctx_.Stato();
  QString titolo = QStringLiteral("Sizerion %1 by Quandor").arg(QStringLiteral(SIZERION_VERSION));
  if (!stato.SenzaNome && !stato.NomeFileProgetto.empty())
    titolo += QStringLiteral(" - ") + QFileInfo(Q(stato.NomeFileProgetto)).fileName();
  finestra_.setWindowTitle(titolo + QStringLiteral("[*]"));
  finestra_.setWindowModified(stato.Modificato);
}

}  // namespace sizerion::ui
