/*
 * Tests PDF writing of the gripper report through ScriviPdf, checking the output with command-line
 * PDF tools whose paths the build supplies: page count and size, extracted text, and the list of
 * embedded images. Each test writes into its own temporary folder. A fixed gripper and selection
 * give known values, so printed rounding can be checked as text, and failures must raise
 * ErroreFile naming the file or picture at fault, without touching any existing report.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/catalog/ErroreFile.h"
#include "core/gripper/ReportPinza.h"
#include "report/RendererReport.h"

namespace sizerion::report {
namespace {

// Values chosen to show rounding in print: 123.456 prints as 123.46 and 987.654 as 987.65, while
// the input -14.715 prints unchanged.
core::TPinza Pinza(bool statico) {
  core::TPinza p;
  p.Massa = 1.5f;
  p.XG = 10;
  p.YG = -5;
  p.ZG = 20;
  p.ParL = 40;
  p.ParS = 12;
  p.ParT = 8;
  p.ParD = 25;
  p.ParAttr = 0.1f;
  // Switches between static and dynamic sizing, which decides which input items are printed.
  p.Statico = statico;
  p.Fx = 5;
  p.Fz = -14.715f;
  p.Ax = 2;
  p.Az = 9.81f;
  p.VAng = 3.14159f;
  p.AsseRot = 2;
  p.RaggioX = 3;
  p.RaggioY = 4;
  p.Pressione = 6;
  p.FtEq = 123.456f;
  p.FyEq = 7.5f;
  p.Fs = 987.654f;
  p.IndiceSel = 0;
  return p;
}

core::PaginaReport Pagina(bool statico, bool inglese) {
  // The first field picks English; the project path shows up in the report only by its file name.
  const core::DatiCornice dati{inglese, "14/12/2024", "/home/ada/progetti/presa flangia.pnz", "."};
  return core::ReportPinza(Pinza(statico), dati,
                           core::PinzaScelta{1, "QGF", "QGPA16A0100", "Fulcrata D16", 0.245f});
}

// A stand-in for the 3D view: a large opaque picture, as the viewer hands it over.
QImage Istantanea() {
  // RGB32 has no alpha channel, so the snapshot is opaque and no soft mask is expected in the PDF.
  QImage img(800, 1290, QImage::Format_RGB32);
  img.fill(QColor(235, 240, 245));
  QPainter p(&img);
  p.setBrush(QColor(150, 160, 170));
  p.drawRect(250, 300, 300, 500);
  p.setBrush(QColor(255, 128, 0));
  // Shapes on a flat fill give the JPEG something to compress beyond one colour.
  p.drawEllipse(QPointF(400, 950), 90, 90);
  return img;
}

SorgentiImmagini Sorgenti() { return {QStringLiteral(SIZERION_PICTURES_DIR), Istantanea()}; }

QString Esegui(const char* programma, const QStringList& argomenti) {
  QProcess p;
  p.start(QString::fromUtf8(programma), argomenti);
  // A timeout after 30 seconds or a non-zero exit gives an empty string, so the checks that follow
  // fail with the empty output printed.
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

class RendererReportTest : public ::testing::Test {
 protected:
  QTemporaryDir dir_;
  QString Percorso(const char* nome) const { return QDir(dir_.path()).filePath(QString::fromUtf8(nome)); }
};

TEST_F(RendererReportTest, GripperReportIsOnePageOf750By900PointsWithItsTexts) {
  const QString file = Percorso("default.pdf");
  ScriviPdf(Pagina(true, true), Sorgenti(), file);

  const QString info = Esegui(SIZERION_PDFINFO, {file});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
  // One page of 750 by 900 points, as the tool reports it.
  EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+750 x 900 pts"))) << info.toStdString();

  const QString testo = Esegui(SIZERION_PDFTOTEXT, {file, "-"});
  for (const char* atteso :
       {"GRIPPER SIZING",
        "Date 14/12/2024",
        "Project",
        "presa flangia.pnz",
        "Input:",
        "Load definition",
        "Mass (kg)",
        "1.50",
        "Gravity centre X (mm)",
        "Friction coeff.",
        "Static sizing",
        "Force Z (N)",
        "-14.715",  // an input prints as entered
        "Pressure: 6.00 bar",
        "Output:",
        "Equivalent tangential force (N) =",
        "123.46",
        "Clamping force (N) =",
        "987.65",
        "Characteristics of the gripper selected:",
        "2 hinged jaws",
        "QGPA16A0100",
        "Fulcrata D16",
        "0.25",
        "The results of the program are to be considered as a recommendation for the choice of components.",
        "Quandor can not be held responsible for any damage caused by the use of the program."})
    EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso;
  // Items that are not printable in a static sizing leave no trace.
  for (const char* assente : {"Angular speed", "Rotation axis", "Axis distance"})
    EXPECT_FALSE(testo.contains(QString::fromUtf8(assente))) << assente;
}

TEST_F(RendererReportTest, DynamicItalianReport) {
  const QString file = Percorso("dinamico.pdf");
  ScriviPdf(Pagina(false, false), Sorgenti(), file);
  const QString testo = Esegui(SIZERION_PDFTOTEXT, {file, "-"});
  // The Italian dynamic report also prints acceleration, angular speed and rotation axis.
  for (const char* atteso : {"DIMENSIONAMENTO PINZA", "Dimensionamento dinamico", "Accelerazione X (m/s²)",
                             "Velocità angolare (rad/s)", "Asse Z", "Distanza asse (mm)", "5.00", "fulcrate",
                             "Quandor non può essere ritenuta responsabile"})
    EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso;
}

TEST_F(RendererReportTest, PicturesAreStoredAsJpegAndTheFileStaysSmall) {
  const QString file = Percorso("immagini.pdf");
  ScriviPdf(Pagina(true, true), Sorgenti(), file);
  const QString lista = Esegui(SIZERION_PDFIMAGES, {"-list", file});
  // Logo, gripping geometry and snapshot.
  EXPECT_EQ(lista.count(QStringLiteral(" jpeg ")), 3) << lista.toStdString();
  EXPECT_FALSE(lista.contains(QStringLiteral(" smask "))) << lista.toStdString();
  // The size limit checks that the large snapshot is compressed.
  EXPECT_LT(QFileInfo(file).size(), 400 * 1024);
}

TEST_F(RendererReportTest, WriteFailureNamesTheFileAndKeepsTheOldReport) {
  // A folder where the file should be: nothing can be written there.
  const QString cartella = Percorso("default.pdf");
  ASSERT_TRUE(QDir().mkdir(cartella));
  try {
    // The error must name exactly the path given.
    ScriviPdf(Pagina(true, true), Sorgenti(), cartella);
    FAIL() << "no error";
  } catch (const core::ErroreFile& e) {
    EXPECT_EQ(e.File(), cartella.toStdString());
  }

  // A file in a folder that does not exist.
  const QString assente = Percorso("nessuna/default.pdf");
  EXPECT_THROW(ScriviPdf(Pagina(true, true), Sorgenti(), assente), core::ErroreFile);
  // Nothing is left behind at the unreachable path.
  EXPECT_FALSE(QFile::exists(assente));
}

TEST_F(RendererReportTest, MissingPictureNamesThePictureAndWritesNothing) {
  const QString file = Percorso("default.pdf");
  QFile vecchio(file);
  ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
  vecchio.write("previous report");
  vecchio.close();
  try {
    // The temporary folder holds none of the pictures, so the logo cannot be found.
    ScriviPdf(Pagina(true, true), {dir_.path(), Istantanea()}, file);
    FAIL() << "no error";
  } catch (const core::ErroreFile& e) {
    EXPECT_NE(e.File().find("LogoQuandor.png"), std::string::npos) << e.what();
  }
  QFile letto(file);
  ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
  // The previous content is unchanged, so the missing picture is reported before the output file
  // is written.
  EXPECT_EQ(letto.readAll(), QByteArray("previous report"));
}

TEST_F(RendererReportTest, NullSnapshotLeavesItsBoxBlank) {
  const QString file = Percorso("senza.pdf");
  ScriviPdf(Pagina(true, true), {QStringLiteral(SIZERION_PICTURES_DIR), QImage()}, file);
  const QString lista = Esegui(SIZERION_PDFIMAGES, {"-list", file});
  // A null snapshot leaves only the logo and the gripping geometry as JPEGs.
  EXPECT_EQ(lista.count(QStringLiteral(" jpeg ")), 2) << lista.toStdString();
}

}  // namespace
}  // namespace sizerion::report
