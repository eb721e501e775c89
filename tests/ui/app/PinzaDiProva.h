#pragma once
// A main window with the sample catalogue of the build folder, driven along the gripper route as a
// user would: values are typed into the fields and accepted, buttons are clicked. The program's
// message boxes are taken by the fixture instead of waiting for a click.

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <string>
#include <vector>

#include "app/ColonnaUtilizzo.h"
#include "app/FinestraDiProva.h"
#include "app/MessaggiUtente.h"
#include "app/routes/gripper/PaginaDimDinamico.h"
#include "app/routes/gripper/PaginaVerificaPinza.h"
#include "core/catalog/Catalogo.h"
#include "widgets/CheckedComboBox.h"
#include "widgets/TLabeledFloatEdit.h"

namespace sizerion::ui {

class PinzaDiProva : public FinestraDiProva {
 public:
  void SetUp() override {
    core::CaricaCatalogo(SIZERION_BIN_DIR, catalogo);
    ImpostaFunzioneMessaggio([this](QWidget*, TipoMessaggio, const QString& testo) { messaggi << testo; });
    Crea(true);
  }
  void TearDown() override { ImpostaFunzioneMessaggio({}); }

  PaginaVerificaPinza& Verifica() const { return *W<PaginaVerificaPinza>(QStringLiteral("wpnzCalcola")); }
  PaginaDimDinamico& Dinamico() const { return *W<PaginaDimDinamico>(QStringLiteral("wpnzDimDin")); }
  TFloatEdit* Campo(const QString& nome) const { return W<TFloatEdit>(nome); }
  CheckedComboBox* Lista(const QString& nome) const { return W<CheckedComboBox>(nome); }
  QTableWidget* Griglia() const { return W<QTableWidget>(QStringLiteral("StringGridPnz")); }

  // Typing a value and leaving the field accepts it.
  static void Scrivi(TFloatEdit* campo, double valore) {
    campo->SetValue(valore);
    campo->Accept();
  }
  void Scrivi(const QString& campo, double valore) { Scrivi(Campo(campo), valore); }

  // The load page as the tests fill it; every value is exact in binary and in the fields' decimals.
  struct Carico {
    double massa = 4, L = 20, S = 0, T = 0, d = 30, attrito = 0.25, ax = 0, ay = 0, az = 0;
  };

  // From the first page to the load page, with a gripper type chosen on the component page.
  void FinoAlCarico(int tipo) {
    ScegliDispositivo(0);
    Avanti();
    ScegliTipo(tipo);
    Avanti();
    ASSERT_EQ(Attiva(), "wpnzCarico");
  }

  void ScriviCarico(const Carico& c) {
    Scrivi(QStringLiteral("edtMassa"), c.massa);
    Scrivi(QStringLiteral("edtPrL"), c.L);
    Scrivi(QStringLiteral("edtPrS"), c.S);
    Scrivi(QStringLiteral("edtPrT"), c.T);
    Scrivi(QStringLiteral("edtPrd"), c.d);
    Scrivi(QStringLiteral("edtCoeffAttr"), c.attrito);
    Scrivi(QStringLiteral("edtX"), c.ax);
    Scrivi(QStringLiteral("edtY"), c.ay);
    Scrivi(QStringLiteral("edtZ"), c.az);
  }

  // Load page to verification page with static sizing and the given forces.
  void FinoAllaVerificaStatica(double fx, double fy, double fz) {
    Avanti();
    Scegli(QStringLiteral("rgDimensionamento"), 0);
    Avanti();
    ASSERT_EQ(Attiva(), "wpnzDimStat");
    Scrivi(QStringLiteral("edtFx"), fx);
    Scrivi(QStringLiteral("edtFy"), fy);
    Scrivi(QStringLiteral("edtFz"), fz);
    Avanti();
    ASSERT_EQ(Attiva(), "wpnzCalcola");
  }

  void SelezionaVerifica() { W<QPushButton>(QStringLiteral("btnPnzSelVer"))->click(); }

  QStringList RigheMemo() const { return Memo()->toPlainText().split(QLatin1Char('\n')); }

  // The grid as rows of cell texts (hidden header row included), the utilisation column left out.
  std::vector<std::vector<std::string>> Celle() const {
    const QTableWidget* g = Griglia();
    std::vector<std::vector<std::string>> out;
    for (int r = 0; r < g->rowCount(); ++r) {
      std::vector<std::string> riga;
      for (int c = 0; c < ColonneSenzaUtilizzo(g); ++c)
        riga.push_back(g->item(r, c) ? g->item(r, c)->text().toStdString() : std::string());
      out.push_back(riga);
    }
    return out;
  }

  static QStringList Righe(const std::vector<std::string>& righe) {
    QStringList out;
    for (const auto& r : righe) out << QString::fromStdString(r);
    return out;
  }

  QStringList messaggi;
};

}  // namespace sizerion::ui
