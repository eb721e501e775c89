/*
 * Carries out the external actions with Qt. Each failure becomes an EsitoAzione marked Fallito
 * with a message from the core's message builders, while a default EsitoAzione means done. The
 * report's file name comes from the core's CartellaReport and NomeFileReport, given whether the
 * working folder is writable here. StampaReport writes the PDF through ScriviPdf and only then
 * opens it with ApriFile. The settings are read from QSettings, with the built-in defaults for
 * missing keys.
 */
#include "report/AzioniEsterne.h"

#include <unistd.h>

#include <QByteArray>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QStringList>
#include <QUrl>

#include "core/actions/MessaggiAzioni.h"
#include "core/catalog/ErroreFile.h"
#include "core/report/FileReport.h"

namespace sizerion::report {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The failure outcome; a default-constructed EsitoAzione is Fatto with no message.
EsitoAzione Fallita(const std::string& messaggio) { return {EsitoAzione::Stato::Fallito, Q(messaggio)}; }

}  // namespace

EsitoAzione AvviaKavo3D(const core::ImpostazioniAzioni& impostazioni, core::AzioneKavo3D azione, bool inglese,
                        std::string_view codice) {
  const auto argomenti = core::ArgomentiKavo3D(azione, inglese, codice);
  // An empty argument list means the action has nothing to start.
  if (argomenti.empty()) return {EsitoAzione::Stato::NienteDaFare, {}};
  QStringList lista;
  for (const auto& a : argomenti) lista << Q(a);
  // startDetached runs the program directly with the list and does not wait for it; false means it
  // could not be started.
  if (!QProcess::startDetached(Q(impostazioni.ProgrammaKavo3D), lista))
    return Fallita(core::MessaggioProgrammaNonAvviato(inglese, impostazioni.ProgrammaKavo3D));
  return {};
}

EsitoAzione ApriCatalogo(const core::ImpostazioniAzioni& impostazioni, bool inglese) {
  const std::string& indirizzo = impostazioni.IndirizzoCatalogo(inglese);
  // StrictMode makes a malformed address invalid instead of repairing it, so it is reported rather
  // than opened.
  const QUrl url(Q(indirizzo), QUrl::StrictMode);
  if (!url.isValid() || !QDesktopServices::openUrl(url))
    return Fallita(core::MessaggioIndirizzoNonAperto(inglese, indirizzo));
  return {};
}

EsitoAzione ApriFile(const QString& file, bool inglese) {
  const QFileInfo info(file);
  // Directories and missing paths are refused before the desktop is asked; the absolute path gives
  // a complete file URL.
  if (!info.isFile() || !QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())))
    return Fallita(core::MessaggioFileNonAperto(inglese, file.toStdString()));
  return {};
}

QString FileReportProposto(const std::string& fileProgetto, const std::string& codice,
                           const QString& cartellaLavoro, const QString& documenti) {
  // The absolute form gives the core a full folder name; a relative "." becomes the current
  // directory.
  const QString lavoro = QDir(cartellaLavoro).absolutePath();
  // access() asks the kernel, so a read-only mount refuses even root, as the write would.
  const QByteArray nativo = QFile::encodeName(lavoro);
  // The folder counts as writable only when it exists as a directory and write permission is
  // granted.
  const bool scrivibile = QFileInfo(cartellaLavoro).isDir() && ::access(nativo.constData(), W_OK) == 0;
  std::string altrove = documenti.toStdString();
  // The documents folder is made only when the report is to go there.
  if (fileProgetto.empty() && !scrivibile && !documenti.isEmpty() && !QDir().mkpath(documenti))
    altrove.clear();
  // altrove is cleared when the documents folder could not be made, so a failed mkpath counts the
  // same as no documents folder known.
  const std::string cartella = core::CartellaReport(fileProgetto, lavoro.toStdString(), scrivibile, altrove);
  return QDir(Q(cartella)).absoluteFilePath(Q(core::NomeFileReport(fileProgetto, codice)));
}

QString FileReport(const QString& cartellaLavoro, const QString& documenti) {
  // An empty project name and code select the untitled case.
  return FileReportProposto({}, {}, cartellaLavoro, documenti);
}

EsitoAzione StampaReport(const core::PaginaReport& pagina, const SorgentiImmagini& sorgenti,
                         const QString& file, bool inglese) {
  try {
    ScriviPdf(pagina, sorgenti, file);
  } catch (const core::ErroreFile& e) {
    // The reason names the picture when a picture was missing, else it is the file system's.
    const std::string motivo = e.File() == file.toStdString() ? e.Motivo() : e.what();
    // An error about the report file itself passes only Motivo(), as the message already names the
    // file; an error about another file passes what().
    return Fallita(core::MessaggioReportNonScritto(inglese, file.toStdString(), motivo));
  } catch (const std::exception& e) {
    // Other failures, such as the PDF writer not starting, keep their own text.
    return Fallita(core::MessaggioReportNonScritto(inglese, file.toStdString(), e.what()));
  }
  // The viewer starts only after a successful write, and its own failure becomes the outcome.
  return ApriFile(file, inglese);
}

std::string DataReport(bool inglese, const QLocale& sistema) {
  // The Italian report reads an Italian date whatever the system's language; the English one the
  // system's short format.
  const QLocale locale = inglese ? sistema : QLocale(QLocale::Italian, QLocale::Italy);
  // The date is taken when the report is made, so it is today's in the chosen locale's short
  // format.
  return locale.toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

core::DatiCornice DatiCorniceSistema(bool inglese, const std::string& nomeFileProgetto) {
  const QLocale locale = QLocale::system();
  core::DatiCornice d;
  d.Inglese = inglese;
  d.Data = DataReport(inglese, locale);
  d.NomeFileProgetto = nomeFileProgetto;
  // The decimal separator follows the system locale even for the Italian report, unlike the date.
  d.Separatore = locale.decimalPoint().toStdString();
  return d;
}

core::ImpostazioniAzioni LeggiImpostazioniAzioni(const QSettings& settings) {
  core::ImpostazioniAzioni i;
  // The default passed to value() is the struct's initial setting, converted to QString and back.
  i.ProgrammaKavo3D = settings.value("kavo3d/program", Q(i.ProgrammaKavo3D)).toString().toStdString();
  i.IndirizzoCatalogoIt =
      settings.value("catalogue/url-it", Q(i.IndirizzoCatalogoIt)).toString().toStdString();
  i.IndirizzoCatalogoEn =
      settings.value("catalogue/url-en", Q(i.IndirizzoCatalogoEn)).toString().toStdString();
  return i;
}

}  // namespace sizerion::report
