#include "report/RendererReport.h"

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/catalog/ErroreFile.h"
#include "core/io/ScritturaSicura.h"

namespace sizerion::report {
namespace {

using core::ElementoReport;
using core::TipoElemento;

// Pictures are embedded at no more than this density: sharp in print, small in the file.
constexpr double kDpiImmagini = 200;

QColor Colore(const core::Colore& c) { return QColor(c.R, c.G, c.B); }

// Liberation Sans and Serif have the metrics of Arial and Times, so the texts fill their boxes as
// the layouts intend.
// Sizes are in page points, which are device units only on the 72-dpi PDF writer: on a printer the
// painter's scale maps points to the paper, so the font is given in the device's units too.
QFont Carattere(const QPainter& painter, const ElementoReport& e) {
  QFont f(e.Carattere == core::FamigliaCarattere::Times ? QStringLiteral("Liberation Serif")
                                                        : QStringLiteral("Liberation Sans"));
  f.setStyleHint(e.Carattere == core::FamigliaCarattere::Times ? QFont::Serif : QFont::SansSerif);
  const int dpi = painter.device() ? painter.device()->logicalDpiY() : 72;
  f.setPointSizeF(dpi == 72 || dpi <= 0 ? e.Dimensione : e.Dimensione * 72.0 / dpi);
  f.setBold(e.Grassetto);
  f.setItalic(e.Corsivo);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(true);
  return f;
}

QRectF Box(const core::PaginaReport& p, const ElementoReport& e) {
  return {p.PannelloX + e.Box.Sinistra, p.PannelloY + e.Box.Alto, e.Box.Larghezza, e.Box.Altezza};
}

Qt::Alignment Orizzontale(core::Allineamento a) {
  switch (a) {
    case core::Allineamento::Centro:
      return Qt::AlignHCenter;
    case core::Allineamento::Destra:
      return Qt::AlignRight;
    case core::Allineamento::Sinistra:
      break;
  }
  return Qt::AlignLeft;
}

// Texts are not clipped to their boxes: a caption a little wider than its box stays readable.
void DisegnaEtichetta(QPainter& painter, const QRectF& box, const ElementoReport& e) {
  painter.setFont(Carattere(painter, e));
  painter.setPen(Colore(e.ColoreTesto));
  painter.drawText(
      box, static_cast<int>(Orizzontale(e.Allinea) | Qt::AlignTop) | Qt::TextDontClip | Qt::TextSingleLine,
      QString::fromStdString(e.Testo));
}

void DisegnaTesto(QPainter& painter, const QRectF& box, const ElementoReport& e) {
  painter.setFont(Carattere(painter, e));
  painter.setPen(Colore(e.ColoreTesto));
  for (std::size_t i = 0; i < e.Righe.size(); ++i) {
    const QRectF riga(box.left(), box.top() + static_cast<double>(i) * e.Interlinea, box.width(),
                      e.Interlinea);
    painter.drawText(
        riga, static_cast<int>(Orizzontale(e.Allinea) | Qt::AlignTop) | Qt::TextDontClip | Qt::TextSingleLine,
        QString::fromStdString(e.Righe[i]));
  }
}

void DisegnaRettangolo(QPainter& painter, const QRectF& box, const ElementoReport& e) {
  painter.setPen(QPen(Colore(e.ColoreLinea), e.SpessoreLinea, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(e.Riempito ? QBrush(Colore(e.ColoreRiempimento)) : QBrush(Qt::NoBrush));
  painter.drawRect(box);
}

void DisegnaLinea(QPainter& painter, const QRectF& box, const ElementoReport& e) {
  painter.setPen(QPen(Colore(e.ColoreLinea), e.SpessoreLinea, Qt::SolidLine, Qt::FlatCap));
  if (box.width() >= box.height())
    painter.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
  else
    painter.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
}

// The picture on white, without alpha and no denser than kDpiImmagini: the PDF engine then stores
// it as one JPEG stream instead of a lossless image plus a transparency mask.
QImage PreparaImmagine(const QImage& sorgente, const QSizeF& box) {
  const QSize massimo(std::max(1, static_cast<int>(box.width() * kDpiImmagini / 72.0)),
                      std::max(1, static_cast<int>(box.height() * kDpiImmagini / 72.0)));
  QImage img = sorgente;
  if (img.width() > massimo.width() || img.height() > massimo.height())
    img = img.scaled(massimo, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QImage opaca(img.size(), QImage::Format_RGB32);
  opaca.fill(Qt::white);
  QPainter p(&opaca);
  p.drawImage(0, 0, img);
  p.end();
  return opaca;
}

// The picture keeps its proportions, centred in its box: a stretched 3D view would misshape the
// component and its load.
void DisegnaImmagine(QPainter& painter, const QRectF& box, const QImage& sorgente) {
  if (sorgente.isNull()) return;
  const QImage img = PreparaImmagine(sorgente, box.size());
  QSizeF dim = QSizeF(img.size()).scaled(box.size(), Qt::KeepAspectRatio);
  const QRectF dest(box.center().x() - dim.width() / 2, box.center().y() - dim.height() / 2, dim.width(),
                    dim.height());
  painter.drawImage(dest, img);
}

QImage LeggiImmagine(const SorgentiImmagini& sorgenti, const std::string& nome) {
  const QString percorso = QDir(sorgenti.CartellaDati).filePath(QString::fromStdString(nome));
  QImage img(percorso);
  if (img.isNull()) throw core::ErroreFile(percorso.toStdString(), "cannot read the picture");
  return img;
}

void RichiediApplicazione() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    throw std::logic_error("drawing a report needs a QGuiApplication");
}

}  // namespace

void DisegnaPagina(QPainter& painter, const core::PaginaReport& pagina, const SorgentiImmagini& sorgenti) {
  RichiediApplicazione();
  // Every picture is read before anything is drawn, so a missing one stops the page whole.
  std::vector<QImage> immagini;
  for (const ElementoReport& e : pagina.Elementi)
    if (e.Stampabile && e.Tipo == TipoElemento::Immagine)
      immagini.push_back(LeggiImmagine(sorgenti, e.Immagine));
  auto prossima = immagini.cbegin();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const ElementoReport& e : pagina.Elementi) {
    if (!e.Stampabile) continue;
    const QRectF box = Box(pagina, e);
    switch (e.Tipo) {
      case TipoElemento::Etichetta:
        DisegnaEtichetta(painter, box, e);
        break;
      case TipoElemento::Testo:
        DisegnaTesto(painter, box, e);
        break;
      case TipoElemento::Rettangolo:
        DisegnaRettangolo(painter, box, e);
        break;
      case TipoElemento::Linea:
        DisegnaLinea(painter, box, e);
        break;
      case TipoElemento::Immagine:
        DisegnaImmagine(painter, box, *prossima++);
        break;
      case TipoElemento::Istantanea:
        DisegnaImmagine(painter, box, sorgenti.Istantanea);
        break;
    }
  }
  painter.restore();
}

void DisegnaPaginaIn(QPainter& painter, const QRectF& area, const core::PaginaReport& pagina,
                     const SorgentiImmagini& sorgenti) {
  const double scala = std::min(area.width() / pagina.Larghezza, area.height() / pagina.Altezza);
  painter.save();
  painter.translate(area.left() + (area.width() - pagina.Larghezza * scala) / 2, area.top());
  painter.scale(scala, scala);
  try {
    DisegnaPagina(painter, pagina, sorgenti);
  } catch (...) {
    painter.restore();
    throw;
  }
  painter.restore();
}

QByteArray PdfReport(const core::PaginaReport& pagina, const SorgentiImmagini& sorgenti) {
  RichiediApplicazione();
  QByteArray dati;
  QBuffer buffer(&dati);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Sizerion"));
    writer.setPageSize(QPageSize(QSizeF(pagina.Larghezza, pagina.Altezza), QPageSize::Point, QString(),
                                 QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // One device unit per PDF point, as the layouts are given.
    writer.setResolution(72);
    QPainter painter;
    if (!painter.begin(&writer)) throw std::runtime_error("cannot start the PDF document");
    try {
      DisegnaPagina(painter, pagina, sorgenti);
    } catch (...) {
      painter.end();
      throw;
    }
    if (!painter.end()) throw std::runtime_error("cannot finish the PDF document");
  }
  return dati;
}

void ScriviPdf(const core::PaginaReport& pagina, const SorgentiImmagini& sorgenti, const QString& file) {
  const QByteArray pdf = PdfReport(pagina, sorgenti);
  core::ScriviFileSicuro(file.toStdString(),
                         std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

}  // namespace sizerion::report
