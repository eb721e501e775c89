/*
 * Tests the external actions: starting the 3D-model program with its arguments, opening a file,
 * writing the report, choosing where the report goes, and reading action settings. Each test gets
 * a fresh temporary folder from the fixture, and Percorso builds every path inside it, so tests
 * cannot see each other's files. The program under test is a shell script written into that
 * folder, which records the arguments it receives in args.txt for the test to read back.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include "core/gripper/ReportPinza.h"
#include "report/AzioniEsterne.h"

namespace sizerion::report {
namespace {

class AzioniEsterneTest : public ::testing::Test {
 protected:
  QTemporaryDir dir_;
  QString Percorso(const QString& nome) const { return QDir(dir_.path()).filePath(nome); }

  // A stand-in for the 3D-model program: writes the arguments it receives, one per line.
  QString ProgrammaFinto() const {
    const QString script = Percorso("Kavo3D");
    QFile f(script);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The script writes to a temporary file and renames it, so args.txt appears only when complete
    // and the reader never sees a partial list.
    f.write(
        "#!/bin/sh\nout=\"$(dirname \"$0\")/args.txt\"\n"
        "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n");
    f.close();
    // Owner execute permission is needed for the script to be started as a program.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return script;
  }

  QStringList ArgomentiRicevuti() const {
    QFile f(Percorso("args.txt"));
    // The script may finish after AvviaKavo3D returns, so this polls every 20 ms for up to 10
    // seconds; on timeout the open fails and an empty list comes back.
    const QDeadlineTimer scadenza(10000);
    while (!f.exists() && !scadenza.hasExpired()) QThread::msleep(20);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList righe = QString::fromUtf8(f.readAll()).split('\n');
    // The last newline leaves an empty final element after the split, which is dropped.
    righe.removeLast();
    return righe;
  }
};

TEST_F(AzioniEsterneTest, Kavo3DReceivesEachArgumentWhole) {
  core::ImpostazioniAzioni imp;
  imp.ProgrammaKavo3D = ProgrammaFinto().toStdString();
  // Blanks and shell characters in a code stay inside its one argument: no shell reads them.
  const EsitoAzione esito = AvviaKavo3D(imp, core::AzioneKavo3D::Anteprima, true, "AB C;rm x $(y)");
  ASSERT_EQ(esito.Esito, EsitoAzione::Stato::Fatto) << esito.Messaggio.toStdString();
  // Exactly eleven arguments: the code sits third and whole, followed by eight "#" entries.
  EXPECT_EQ(ArgomentiRicevuti(),
            (QStringList{"A", "en", "AB C;rm x $(y)", "#", "#", "#", "#", "#", "#", "#", "#"}));
}

TEST_F(AzioniEsterneTest, Kavo3DNotFoundIsReportedNamingTheProgram) {
  core::ImpostazioniAzioni imp;
  imp.ProgrammaKavo3D = Percorso("NoKavo3D").toStdString();
  // A path where nothing exists, so starting fails and the message must name that path.
  const EsitoAzione esito = AvviaKavo3D(imp, core::AzioneKavo3D::Download, false, "QGPA16A0100");
  EXPECT_TRUE(esito.Fallita());
  EXPECT_TRUE(esito.Messaggio.contains(Percorso("NoKavo3D"))) << esito.Messaggio.toStdString();
  EXPECT_TRUE(esito.Messaggio.startsWith("Impossibile avviare il programma"))
      << esito.Messaggio.toStdString();
}

TEST_F(AzioniEsterneTest, NoChosenCodeStartsNothing) {
  core::ImpostazioniAzioni imp;
  imp.ProgrammaKavo3D = Percorso("NoKavo3D").toStdString();
  // An empty code returns NienteDaFare before any start, even though the program path is missing.
  EXPECT_EQ(AvviaKavo3D(imp, core::AzioneKavo3D::Email, true, "").Esito, EsitoAzione::Stato::NienteDaFare);
}

TEST_F(AzioniEsterneTest, MissingFileIsNotOpened) {
  const EsitoAzione esito = ApriFile(Percorso("default.pdf"), true);
  EXPECT_TRUE(esito.Fallita());
  EXPECT_TRUE(esito.Messaggio.contains("default.pdf")) << esito.Messaggio.toStdString();
}

TEST_F(AzioniEsterneTest, ReportThatCannotBeWrittenIsReportedAndNotOpened) {
  const QString cartella = Percorso("default.pdf");
  // A folder where the PDF should be makes the write fail.
  ASSERT_TRUE(QDir().mkdir(cartella));
  const core::PaginaReport pagina =
      core::ReportPinza(core::TPinza{}, core::DatiCornice{true, "", "", "."}, std::nullopt);
  const EsitoAzione esito =
      StampaReport(pagina, {QStringLiteral(SIZERION_PICTURES_DIR), QImage()}, cartella, true);
  EXPECT_TRUE(esito.Fallita());
  EXPECT_TRUE(esito.Messaggio.startsWith("Cannot write the report \"" + cartella + "\""))
      << esito.Messaggio.toStdString();
}

// The report goes to the working folder when the user may write there, else to the documents
// folder, which is made when missing.
TEST_F(AzioniEsterneTest, ReportGoesToTheDocumentsFolderWhenTheWorkingFolderCannotBeWritten) {
  const QString lavoro = Percorso("lavoro"), documenti = Percorso("casa/Documents");
  ASSERT_TRUE(QDir().mkdir(lavoro));
  // A writable working folder is used as is, and the documents folder is not created.
  EXPECT_EQ(FileReport(lavoro, documenti), lavoro + "/default.pdf");
  EXPECT_FALSE(QDir(documenti).exists()) << "made without need";

  // A working folder that has gone, or that is a file: nothing can be written there.
  EXPECT_EQ(FileReport(Percorso("gone"), documenti), documenti + "/default.pdf");
  EXPECT_TRUE(QDir(documenti).exists());
  QFile file(Percorso("file"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_EQ(FileReport(Percorso("file"), documenti), documenti + "/default.pdf");
  // No documents folder known: the working folder, whose write then fails naming the file.
  EXPECT_EQ(FileReport(Percorso("gone"), QString()), Percorso("gone") + "/default.pdf");
}

// A named project's report is proposed in the project's folder whatever the working folder, and
// the documents folder is not made for it.
TEST_F(AzioniEsterneTest, NamedProjectReportGoesBesideTheProject) {
  const QString progetti = Percorso("progetti"), documenti = Percorso("Documents");
  ASSERT_TRUE(QDir().mkdir(progetti));
  const std::string progetto = (progetti + "/g1.pnz").toStdString();
  // The name is the project's base name, " - " and the code, in the project's folder, ignoring the
  // missing working folder.
  EXPECT_EQ(FileReportProposto(progetto, "QGPA020N006", Percorso("gone"), documenti),
            progetti + "/g1 - QGPA020N006.pdf");
  EXPECT_FALSE(QDir(documenti).exists()) << "made without need";
  // With no project the choice falls back to the documents folder as in FileReport.
  EXPECT_EQ(FileReportProposto({}, "QGPA020N006", Percorso("gone"), documenti), documenti + "/default.pdf");
}

TEST_F(AzioniEsterneTest, ReportGoesToTheDocumentsFolderWhenTheWorkingFolderIsReadOnly) {
  const QString lavoro = Percorso("lavoro"), documenti = Percorso("Documents");
  ASSERT_TRUE(QDir().mkdir(lavoro));
  ASSERT_TRUE(QFile::setPermissions(lavoro, QFile::ReadOwner | QFile::ExeOwner));
  // As root the folder stays writable, so write permission is restored for cleanup before
  // skipping.
  if (QFileInfo(lavoro).isWritable()) {
    QFile::setPermissions(lavoro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    GTEST_SKIP() << "running as root: permissions do not stop a write";
  }
  EXPECT_EQ(FileReport(lavoro, documenti), documenti + "/default.pdf");
  // Restored so the temporary folder can be removed.
  QFile::setPermissions(lavoro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(AzioniEsterneTest, SettingsFallBackToTheDefaults) {
  QSettings s(Percorso("sizerion.ini"), QSettings::IniFormat);
  s.setValue("kavo3d/program", "/opt/quandor/bin/Kavo3D");
  // Only the program key is set; every other field must come from the default values.
  const core::ImpostazioniAzioni imp = LeggiImpostazioniAzioni(s);
  EXPECT_EQ(imp.ProgrammaKavo3D, "/opt/quandor/bin/Kavo3D");
  EXPECT_EQ(imp.IndirizzoCatalogo(false), core::ImpostazioniAzioni{}.IndirizzoCatalogoIt);
  EXPECT_EQ(imp.IndirizzoCatalogo(true), "https://www.quandor.example/catalogo/en");
}

}  // namespace
}  // namespace sizerion::report
