#pragma once
// Draws a report page (plain data built by the engine) with QPainter, and writes it as a one-page
// PDF. Any page of any report goes through here, for the program and for sizerion-cli alike.
// Needs a QGuiApplication (fonts); with QT_QPA_PLATFORM=offscreen no display is needed.

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>

#include "core/report/PaginaReport.h"

class QPainter;

namespace sizerion::report {

struct SorgentiImmagini {
  QString CartellaDati;  // where the picture files named by the items are
  QImage Istantanea;     // the 3D view; a null image leaves its box blank
};

// Draws the printable items in page points (the painter's unit must be one point).
// Throws core::ErroreFile naming a picture file that cannot be read.
void DisegnaPagina(QPainter& painter, const core::PaginaReport& pagina, const SorgentiImmagini& sorgenti);

// Draws the page scaled to fit `area` (in the painter's device units, a printer's printable area)
// whole, at its top and centred across: the page of a report is not the printer's paper size.
void DisegnaPaginaIn(QPainter& painter, const QRectF& area, const core::PaginaReport& pagina,
                     const SorgentiImmagini& sorgenti);

// The PDF document of the page. Throws core::ErroreFile as DisegnaPagina does.
[[nodiscard]] QByteArray PdfReport(const core::PaginaReport& pagina, const SorgentiImmagini& sorgenti);

// Writes the PDF to `file`, replacing it only once the whole document is written. Throws
// core::ErroreFile naming the file (or the picture) when that fails: a report is never lost silently.
void ScriviPdf(const core::PaginaReport& pagina, const SorgentiImmagini& sorgenti, const QString& file);

}  // namespace sizerion::report
