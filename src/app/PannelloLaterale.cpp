/*
 * Builds the side panel as a vertical splitter with four slots in a fixed order: 3D view, chart,
 * memo and limits table. The height code relies on indexes 0 to 2 keeping those meanings.
 * Placeholder widgets hold the 3D and chart slots until InstallaVista3D or InstallaGrafico swaps a
 * widget into the same index. The 3D calls are forwarded only when the installed view is a real
 * view3d::Vista3D, and do nothing otherwise. The limits on show are kept together with their
 * separator, so a language change can write them again.
 */
#include "app/PannelloLaterale.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <algorithm>

#include "app/MessaggiUtente.h"
#include "core/devices/Dispositivi.h"
#include "core/limits/LimitiElemento.h"
#include "core/view3d/NomiModelli.h"
#include "core/view3d/ParametriVista.h"
#include "view3d/Vista3D.h"

namespace sizerion::ui {

namespace {

// Heights in pixels given back to the 3D view and the chart whenever they are shown again; the
// memo takes what remains, never less than 100.
constexpr int kAltezzaVista3D = 305;
constexpr int kAltezzaGrafico = 180;

}  // namespace

// Only a reference to the state is kept, read later for the data folder and the language, so the
// state must outlive the panel.
PannelloLaterale::PannelloLaterale(const core::StatoApplicazione& stato, QWidget* parent)
    : QSplitter(Qt::Vertical, parent), stato_(stato) {
  setObjectName(QStringLiteral("pnlLaterale"));
  setHandleWidth(3);
  setChildrenCollapsible(false);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  setMinimumWidth(200);

  vista3D_ = new QWidget(this);
  vista3D_->setObjectName(QStringLiteral("vista3D"));
  vista3D_->setMinimumHeight(100);
  // The background of the 3D scene, so the area reads as the view's place until the view is installed.
  vista3D_->setAutoFillBackground(true);
  QPalette sfondo = vista3D_->palette();
  sfondo.setColor(QPalette::Window, QColor(225, 223, 238));
  vista3D_->setPalette(sfondo);
  grafico_ = new QWidget(this);
  grafico_->setObjectName(QStringLiteral("VxChart1"));
  grafico_->setMinimumHeight(80);
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName(QStringLiteral("Memo1"));
  memo_->setReadOnly(true);
  memo_->setFrameShape(QFrame::NoFrame);
  addWidget(vista3D_);
  addWidget(grafico_);
  addWidget(memo_);
  limiti_ = new QTableWidget(0, 4, this);
  limiti_->setObjectName(QStringLiteral("tblLimiti"));
  limiti_->verticalHeader()->hide();
  limiti_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  limiti_->setSelectionMode(QAbstractItemView::NoSelection);
  limiti_->setWordWrap(false);
  // The figures whole, the input's name takes what is left (whole in its tooltip).
  limiti_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int c = 1; c < 4; ++c)
    limiti_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  limiti_->setTextElideMode(Qt::ElideRight);
  limiti_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Room for the five inputs of the longest list without scrolling.
  limiti_->setMinimumHeight(limiti_->verticalHeader()->defaultSectionSize() * 5 +
                            limiti_->horizontalHeader()->sizeHint().height() + 2 * limiti_->frameWidth());
  limiti_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  addWidget(limiti_);
  // Only the memo and the limits table take part in later resizing, so the 3D view and chart keep
  // the heights the show methods set.
  setStretchFactor(0, 0);
  setStretchFactor(1, 0);
  setStretchFactor(2, 1);
  setStretchFactor(3, 1);
  vista3D_->hide();
  grafico_->hide();
  limiti_->hide();
}

void PannelloLaterale::MostraLimiti(const core::LimitiElemento& limiti, bool inglese, char separatore) {
  limiti_->setHorizontalHeaderLabels(
      inglese ? QStringList{QStringLiteral("Limits: ") + QString::fromStdString(limiti.Elemento),
                            QStringLiteral("Now"), QStringLiteral("Limit"), QStringLiteral("Margin")}
              : QStringList{QStringLiteral("Limiti: ") + QString::fromStdString(limiti.Elemento),
                            QStringLiteral("Ora"), QStringLiteral("Limite"), QStringLiteral("Margine")});
  // Rows are rebuilt on each call: setRowCount drops any surplus rows and setItem replaces each
  // cell, so a shorter list leaves no stale rows behind.
  limiti_->setRowCount(static_cast<int>(limiti.Limiti.size()));
  for (int r = 0; r < static_cast<int>(limiti.Limiti.size()); ++r) {
    const core::TestiLimite t =
        core::TestiDi(limiti.Limiti[static_cast<std::size_t>(r)], inglese, separatore);
    const std::string* testi[4] = {&t.Nome, &t.Ora, &t.Limite, &t.Margine};
    for (int c = 0; c < 4; ++c) {
      auto* cella = new QTableWidgetItem(QString::fromStdString(*testi[c]));
      cella->setToolTip(cella->text());
      limiti_->setItem(r, c, cella);
    }
  }
  limiti_->show();
  // A copy is stored rather than the caller's object, so ApplicaLinguaLimiti can redraw after the
  // caller's value is gone.
  limitiMostrati_ = std::make_unique<core::LimitiElemento>(limiti);
  separatoreLimiti_ = separatore;
}

void PannelloLaterale::ApplicaLinguaLimiti(bool inglese) {
  if (limitiMostrati_) {
    // Copied first because MostraLimiti replaces limitiMostrati_, which would destroy the object
    // it received by reference while still reading it.
    const core::LimitiElemento limiti = *limitiMostrati_;
    MostraLimiti(limiti, inglese, separatoreLimiti_);
  }
}

void PannelloLaterale::CancellaLimiti() {
  limitiMostrati_.reset();
  limiti_->setRowCount(0);
  limiti_->hide();
}

void PannelloLaterale::InstallaVista3D(QWidget* vista) {
  // The visibility is read before replaceWidget, because the incoming widget's own visibility says
  // nothing about the slot's.
  if (!vista || vista == vista3D_) return;
  const bool visibile = !vista3D_->isHidden();
  // The new widget takes the same splitter index, so the height arithmetic still holds; the old
  // widget is deleted through the event loop.
  QWidget* vecchia = replaceWidget(indexOf(vista3D_), vista);
  if (vecchia) vecchia->deleteLater();
  vista3D_ = vista;
  vista3D_->setMinimumHeight(100);
  // qobject_cast gives null for any other widget, which turns every 3D call below into a no-op.
  vistaModello_ = qobject_cast<view3d::Vista3D*>(vista);
  if (vistaModello_) {
    vistaModello_->setObjectName(QStringLiteral("GLSceneViewer1"));
    vistaModello_->ImpostaCartellaDati(stato_.CartellaDati);
    connect(vistaModello_, &view3d::Vista3D::ErroreModello, this, &PannelloLaterale::ErroreModello);
  }
  vista3D_->setVisible(visibile);
  if (visibile) MostraVista3D(true);
}

void PannelloLaterale::InstallaGrafico(QWidget* grafico) {
  if (!grafico || grafico == grafico_) return;
  const bool visibile = !grafico_->isHidden();
  QWidget* vecchio = replaceWidget(indexOf(grafico_), grafico);
  if (vecchio) vecchio->deleteLater();
  grafico_ = grafico;
  graficoInstallato_ = true;
  grafico_->setVisible(visibile);
  if (visibile) MostraGrafico(true);
}

void PannelloLaterale::MostraVista3D(bool visibile) {
  vista3D_->setVisible(visibile);
  if (!visibile) return;
  // A view shown again gets its usual height back; the memo takes the rest.
  QList<int> altezze = sizes();
  const int totale = std::max(height(), kAltezzaVista3D + 100);
  altezze[0] = kAltezzaVista3D;
  altezze[2] = std::max(100, totale - altezze[0] - (grafico_->isHidden() ? 0 : altezze[1]));
  setSizes(altezze);
}

void PannelloLaterale::MostraGrafico(bool visibile) {
  grafico_->setVisible(visibile);
  if (!visibile) return;
  QList<int> altezze = sizes();
  const int totale = std::max(height(), kAltezzaGrafico + 100);
  altezze[1] = kAltezzaGrafico;
  // With a height of 600 and the 3D view shown at 305, the memo gets max(100, 600 − 180 − 305) =
  // 115.
  altezze[2] = std::max(100, totale - altezze[1] - (vista3D_->isHidden() ? 0 : altezze[0]));
  setSizes(altezze);
}

void PannelloLaterale::CancellaMemo() {
  memo_->clear();
  // The limits belong to the result the memo spoke of.
  CancellaLimiti();
}

void PannelloLaterale::ScriviMemo(const QStringList& righe) {
  memo_->setPlainText(righe.join(QLatin1Char('\n')));
}

void PannelloLaterale::AggiornaCartellaDati() {
  if (vistaModello_) vistaModello_->ImpostaCartellaDati(stato_.CartellaDati);
}

void PannelloLaterale::ErroreModello(const QString& file, const QString& motivo) {
  MostraMessaggio(window(), TipoMessaggio::Errore,
                  QString::fromStdString(
                      core::TestoErroreModello(stato_.Inglese, file.toStdString(), motivo.toStdString())));
}

void PannelloLaterale::CaricaModello(const QString& nomeBase) {
  // The name is recorded even without a real view, so UltimoModelloRichiesto reports the request
  // either way.
  if (nomeBase.isEmpty()) return;
  ultimoModello_ = nomeBase;
  if (vistaModello_) vistaModello_->CaricaModello(nomeBase.toStdString());
}

void PannelloLaterale::CaricaModelloDi(core::TipoDispositivo tipo, int indice) {
  // An index with no model gives an empty optional, which loads nothing and leaves ultimoModello_
  // as it was.
  if (const auto nome = core::NomeBaseModello(tipo, indice)) CaricaModello(QString::fromStdString(*nome));
}

void PannelloLaterale::PosizionaModelloOrigine() {
  if (vistaModello_) vistaModello_->ModelloAllOrigine();
}

void PannelloLaterale::ImpostaTipoDispositivo(core::TipoDispositivo tipo) {
  // tipoMostrato_ is empty before the first call, so the first kind keeps the view's zoom and only
  // a later change of kind resets it.
  if (tipoMostrato_ == tipo) return;
  // A zoom chosen for a small gripper would not suit a long linear unit: a new kind starts afresh.
  if (tipoMostrato_ && vistaModello_) vistaModello_->AzzeraZoom();
  tipoMostrato_ = tipo;
}

void PannelloLaterale::MostraMarcatore(bool visibile) {
  marcatoreVisibile_ = visibile;
  if (vistaModello_) vistaModello_->MostraMarcatore(visibile);
}

void PannelloLaterale::OrientaModello(std::uint8_t codice, bool segno) {
  if (vistaModello_) vistaModello_->ApplicaOrientamento(codice, segno);
}

void PannelloLaterale::AggiornaMarcatore(float distanzaL, float ax, float ay, float az) {
  if (vistaModello_) vistaModello_->AggiornaMarcatore(distanzaL, ax, ay, az);
}

void PannelloLaterale::ImpostaAsseRotazione(int asse) {
  // Axes outside 0..2 are ignored before the value is narrowed to uint8_t.
  if (vistaModello_ && asse >= 0 && asse <= 2)
    vistaModello_->ImpostaAsseRotazione(static_cast<std::uint8_t>(asse));
}

void PannelloLaterale::ImpostaVettoreRaggio(const core::Vettore3& raggio) {
  if (vistaModello_)
    vistaModello_->ImpostaVettoreRaggio(static_cast<float>(raggio[0]), static_cast<float>(raggio[1]),
                                        static_cast<float>(raggio[2]));
}

void PannelloLaterale::MostraProgetto(const core::StatoApplicazione& stato) {
  // The kind is set first, so a change of kind resets the zoom before the scene is drawn.
  // ultimoModello_ and the marker flag are updated from the kind table even when no real view is
  // installed.
  const core::ParametriVista parametri = core::ParametriVistaDaStato(stato);
  ImpostaTipoDispositivo(parametri.TipoDispositivo);
  if (const auto nome = core::NomeBaseModello(parametri.TipoDispositivo, parametri.Indice))
    ultimoModello_ = QString::fromStdString(*nome);
  marcatoreVisibile_ = core::DatiDispositivo(parametri.TipoDispositivo).Carico;
  if (vistaModello_) vistaModello_->MostraProgetto(parametri);
}

QImage PannelloLaterale::CatturaVista() const {
  // A null image when no real view is installed.
  return vistaModello_ ? vistaModello_->CatturaVista() : QImage();
}

}  // namespace sizerion::ui
