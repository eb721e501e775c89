// sizerion-disegni: draws the pictures of the linear actuator pages and reports (ISO guide units, the
// seven rodless variants, the slides T27 and T28, the compact guided cylinder, the linear units NORV)
// into a folder, as the PNG files the engine names (core/linear/PaginaLineare.h). The sample data in
// data/pictures is its output; run it again after changing a drawing:
//
//   build/bin/sizerion-disegni data/pictures
//
// Each picture shows the actuator from the side (stroke from left to right) and from its end, with
// the forces and the arms named as the application page names its fields. The axes are those of the
// orientation buttons ("Xz": the actuator's x along X, its y along Z): the stroke and the force F lie
// along y, G along z, L along x (the units NORV keep their own names, Fx along the stroke). A strip
// below the views says, for each pair of orientation buttons, which force carries the weight m·g of
// the load, as the application page adds it: so "Xz" and "Yz" are the mountings with vertical travel.
//
// It also draws the example picture of the gripper load page (GeometriaPresa.png).

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

#include "core/catalog/ErroreFile.h"
#include "core/io/ScritturaSicura.h"

namespace {

constexpr int kLato = 900;
constexpr int kAltezzaLegenda = 130;  // the strip that says which force carries the weight

const QColor kContorno(40, 40, 40);
const QColor kCorpo(168, 174, 182);
const QColor kCorpoScuro(140, 147, 156);
const QColor kParteMobile(122, 128, 136);
const QColor kCarico(207, 226, 243);
const QColor kBordoCarico(31, 78, 121);
const QColor kQuote(20, 20, 20);
const QColor kForzaAssiale(0, 70, 200);    // F, Fx
const QColor kForzaVerticale(190, 0, 0);   // G, Fz
const QColor kForzaLaterale(140, 0, 150);  // L, Fy
const QColor kMomento(0, 120, 0);          // Mr
const QColor kAssi(120, 120, 120);

class Disegno {
 public:
  Disegno(int larghezza = kLato, int altezza = kLato + kAltezzaLegenda)
      : immagine_(larghezza, altezza, QImage::Format_RGB32) {
    immagine_.fill(Qt::white);
    p_.begin(&immagine_);
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setRenderHint(QPainter::TextAntialiasing);
  }

  // Through the program's one safe writer; throws ErroreFile when the file cannot be written.
  void Salva(const QString& file) {
    p_.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!immagine_.save(&buffer, "PNG"))
      throw sizerion::core::ErroreFile(file.toStdString(), "cannot be encoded");
    sizerion::core::ScriviFileSicuro(file.toStdString(),
                                     std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
  }

  // A solid part: filled, outlined.
  void Parte(const QRectF& r, const QColor& riempimento, double raggio = 0) {
    p_.setPen(QPen(kContorno, 3));
    p_.setBrush(riempimento);
    if (raggio > 0) {
      p_.drawRoundedRect(r, raggio, raggio);
    } else {
      p_.drawRect(r);
    }
  }
  void Carico(const QRectF& r) {
    p_.setPen(QPen(kBordoCarico, 3));
    p_.setBrush(kCarico);
    p_.drawRect(r);
  }
  void Cerchio(const QPointF& c, double raggio, const QColor& riempimento) {
    p_.setPen(QPen(kContorno, 3));
    p_.setBrush(riempimento);
    p_.drawEllipse(c, raggio, raggio);
  }
  void Poligono(const std::vector<QPointF>& punti, const QColor& riempimento) {
    p_.setPen(QPen(kContorno, 3));
    p_.setBrush(riempimento);
    p_.drawPolygon(punti.data(), static_cast<int>(punti.size()));
  }
  void Linea(const QPointF& a, const QPointF& b, double spessore = 3, const QColor& colore = kContorno) {
    p_.setPen(QPen(colore, spessore));
    p_.drawLine(a, b);
  }

  // The centre line of an axis: dash and dot.
  void Asse(const QPointF& a, const QPointF& b) {
    QPen pen(kAssi, 2, Qt::DashDotLine);
    p_.setPen(pen);
    p_.drawLine(a, b);
  }

  // The point the forces act on: a small circle with a cross.
  void Punto(const QPointF& c) {
    p_.setPen(QPen(kQuote, 2.5));
    p_.setBrush(Qt::white);
    p_.drawEllipse(c, 11, 11);
    p_.drawLine(c + QPointF(-11, 0), c + QPointF(11, 0));
    p_.drawLine(c + QPointF(0, -11), c + QPointF(0, 11));
  }

  void Testo(const QPointF& centro, const QString& testo, const QColor& colore, int altezza = 42) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(altezza);
    f.setBold(true);
    p_.setFont(f);
    p_.setPen(colore);
    const QRectF box(centro.x() - 120, centro.y() - altezza, 240, 2.0 * altezza);
    p_.drawText(box, Qt::AlignCenter, testo);
  }

  // A force: a thick shaft with a filled head at `a` (the point it acts on), its name beside the tail.
  void Forza(const QPointF& da, const QPointF& a, const QColor& colore, const QString& nome,
             const QPointF& posNome) {
    const QLineF l(da, a);
    const double ang = std::atan2(a.y() - da.y(), a.x() - da.x());
    const double testa = 26;
    const QPointF base = a - QPointF(std::cos(ang), std::sin(ang)) * testa;
    p_.setPen(QPen(colore, 6, Qt::SolidLine, Qt::FlatCap));
    p_.drawLine(da, base);
    const QPointF n(-std::sin(ang), std::cos(ang));
    const QPointF punta[] = {a, base + n * 12, base - n * 12};
    p_.setPen(QPen(colore, 1));
    p_.setBrush(colore);
    p_.drawPolygon(punta, 3);
    Testo(posNome, nome, colore);
  }

  // A torque about a point: an arc with a head, its name beside it.
  void Coppia(const QPointF& centro, double raggio, const QString& nome, const QPointF& posNome) {
    p_.setPen(QPen(kMomento, 6, Qt::SolidLine, Qt::FlatCap));
    p_.setBrush(Qt::NoBrush);
    const QRectF r(centro.x() - raggio, centro.y() - raggio, 2 * raggio, 2 * raggio);
    p_.drawArc(r, 30 * 16, 250 * 16);
    // Head at the end of the arc (30° + 250° = 280°, counter-clockwise on screen).
    const double fine = (30.0 + 250.0) * M_PI / 180.0;
    const QPointF a(centro.x() + raggio * std::cos(fine), centro.y() - raggio * std::sin(fine));
    const QPointF t(std::sin(fine), std::cos(fine));  // direction of travel on screen
    const QPointF n(-t.y(), t.x());
    const QPointF punta[] = {a + t * 24, a + n * 12, a - n * 12};
    p_.setPen(QPen(kMomento, 1));
    p_.setBrush(kMomento);
    p_.drawPolygon(punta, 3);
    Testo(posNome, nome, kMomento);
  }

  // A dimension between two points, drawn along the offset line with extension lines from the points.
  void Quota(const QPointF& a, const QPointF& b, const QPointF& spostamento, const QString& nome,
             const QPointF& posNome) {
    const QPointF qa = a + spostamento, qb = b + spostamento;
    QPen estensione(kAssi, 1.5, Qt::DashLine);
    p_.setPen(estensione);
    p_.drawLine(a, qa + Unitario(spostamento) * 10);
    p_.drawLine(b, qb + Unitario(spostamento) * 10);
    p_.setPen(QPen(kQuote, 2.5));
    p_.drawLine(qa, qb);
    Testa(qb, qa);
    Testa(qa, qb);
    Testo(posNome, nome, kQuote, 38);
  }

  // The axes of a view, as small arrows with their letters, at the bottom-left corner of the view.
  void Terna(const QPointF& o, const QString& orizzontale, const QString& verticale) {
    p_.setPen(QPen(kAssi, 3));
    p_.drawLine(o, o + QPointF(60, 0));
    p_.drawLine(o, o + QPointF(0, -60));
    Testa(o, o + QPointF(60, 0), kAssi);
    Testa(o, o + QPointF(0, -60), kAssi);
    Testo(o + QPointF(84, 0), orizzontale, kAssi, 28);
    Testo(o + QPointF(0, -82), verticale, kAssi, 28);
  }

  // A thin separator between the two views.
  void Separatore(double y) {
    p_.setPen(QPen(QColor(210, 210, 210), 2));
    p_.drawLine(QPointF(40, y), QPointF(kLato - 40, y));
  }

  // The strip below the views: for each pair of orientation buttons, the force the weight is put on.
  struct VocePeso {
    QString orientamenti;
    QString forza;
    QColor colore;
  };
  void Legenda(const std::vector<VocePeso>& voci) {
    Separatore(kLato + 5);
    const double colonna = static_cast<double>(kLato) / static_cast<double>(voci.size());
    for (std::size_t i = 0; i < voci.size(); ++i) {
      const double x = colonna * (static_cast<double>(i) + 0.5);
      Testo({x, kLato + 42.0}, voci[i].orientamenti, kAssi, 30);
      Testo({x, kLato + 90.0}, QStringLiteral("m·g → ") + voci[i].forza, voci[i].colore, 34);
    }
  }

  // The centre of gravity: a circle with two black quarters.
  void Baricentro(const QPointF& c, double raggio) {
    const QRectF r(c.x() - raggio, c.y() - raggio, 2 * raggio, 2 * raggio);
    p_.setPen(QPen(kContorno, 2.5));
    p_.setBrush(Qt::white);
    p_.drawEllipse(r);
    p_.setBrush(kContorno);
    p_.drawPie(r, 0, 90 * 16);
    p_.drawPie(r, 180 * 16, 90 * 16);
  }

  // The absolute axes in the colours of the 3D view: X to the right, Z up, Y into the picture.
  void TernaAssoluta(const QPointF& o) {
    const struct {
      QPointF fine;
      QColor colore;
      const char* nome;
      QPointF posNome;
    } assi[] = {
        {o + QPointF(75, 0), QColor(200, 0, 0), "X", o + QPointF(98, 2)},
        {o + QPointF(48, -34), QColor(0, 100, 0), "Y", o + QPointF(68, -52)},
        {o + QPointF(0, -78), QColor(0, 0, 255), "Z", o + QPointF(0, -100)},
    };
    for (const auto& a : assi) {
      p_.setPen(QPen(a.colore, 4));
      p_.drawLine(o, a.fine);
      Testa(o, a.fine, a.colore);
      Testo(a.posNome, QString::fromLatin1(a.nome), a.colore, 28);
    }
  }

 private:
  static QPointF Unitario(const QPointF& v) {
    const double n = std::hypot(v.x(), v.y());
    return n > 0 ? v / n : QPointF();
  }
  void Testa(const QPointF& da, const QPointF& a, const QColor& colore = kQuote) {
    const double ang = std::atan2(a.y() - da.y(), a.x() - da.x());
    const QPointF d(std::cos(ang), std::sin(ang));
    const QPointF n(-d.y(), d.x());
    const QPointF punta[] = {a, a - d * 16 + n * 7, a - d * 16 - n * 7};
    p_.setPen(QPen(colore, 1));
    p_.setBrush(colore);
    p_.drawPolygon(punta, 3);
  }

  QImage immagine_;
  QPainter p_;
};

// --- Rodless cylinders -------------------------------------------------------------------------------

enum class Profilo { Tondo, LX };
enum class Guida { Nessuna, V, Ricircolo, Gemella };

// The side view (y along the stroke, z up) in the top half, the end view (x across, z up) in the
// bottom half. Forces act on the load point: F along the stroke, G down, L across; hv is the height of
// the point over the cylinder axis, hr its offset across.
void SenzaStelo(Disegno& d, Profilo profilo, Guida guida) {
  const bool lx = profilo == Profilo::LX;
  // Side view.
  const double asse = 330;
  const double mezzaAltezza = lx ? 30 : 40;
  d.Parte({120, asse - mezzaAltezza, 660, 2 * mezzaAltezza}, kCorpo, lx ? 10 : 0);
  d.Parte({96, asse - mezzaAltezza - 12, 44, 2 * mezzaAltezza + 24}, kCorpoScuro);
  d.Parte({760, asse - mezzaAltezza - 12, 44, 2 * mezzaAltezza + 24}, kCorpoScuro);
  if (guida == Guida::V || guida == Guida::Ricircolo) {
    d.Parte({140, asse + mezzaAltezza, 620, 16}, kCorpoScuro);
  }
  const double carrelloTop = asse - mezzaAltezza - 50;
  d.Parte({340, carrelloTop, 200, 50}, kParteMobile, 6);
  if (guida == Guida::Ricircolo) {
    d.Parte({350, asse + mezzaAltezza - 6, 60, 30}, kParteMobile, 4);
    d.Parte({470, asse + mezzaAltezza - 6, 60, 30}, kParteMobile, 4);
  }
  d.Carico({360, carrelloTop - 100, 160, 100});
  const QPointF p(440, carrelloTop - 55);
  d.Asse({70, asse}, {830, asse});
  d.Punto(p);
  d.Forza(p + QPointF(-190, 0), p + QPointF(-14, 0), kForzaAssiale, QStringLiteral("F"),
          p + QPointF(-150, -40));
  d.Forza(p + QPointF(0, -140), p + QPointF(0, -14), kForzaVerticale, QStringLiteral("G"),
          p + QPointF(-40, -120));
  d.Quota({p.x(), asse}, p, {230, 0}, QStringLiteral("hv"), {p.x() + 280, (asse + p.y()) / 2});
  d.Terna({50, 130}, QStringLiteral("y"), QStringLiteral("z"));
  d.Separatore(460);

  // End view.
  const QPointF c(400, 730);
  const double mezzaLarghezza = lx ? 95 : 62;
  if (guida == Guida::Gemella) {
    d.Parte({c.x() - 120, c.y() - 55, 240, 110}, kCorpo, 50);
    d.Cerchio(c + QPointF(-55, 0), 36, kCorpoScuro);
    d.Cerchio(c + QPointF(55, 0), 36, kCorpoScuro);
  } else if (lx) {
    d.Parte({c.x() - mezzaLarghezza, c.y() - mezzaAltezza - 10, 2 * mezzaLarghezza, 2 * mezzaAltezza + 20},
            kCorpo, 14);
    d.Cerchio(c, 26, kCorpoScuro);
  } else {
    d.Parte({c.x() - mezzaLarghezza, c.y() - 55, 2 * mezzaLarghezza, 110}, kCorpo, 8);
    d.Cerchio(c, 38, kCorpoScuro);
  }
  const double lato = guida == Guida::Gemella ? 120 : mezzaLarghezza;
  if (guida == Guida::V) {
    d.Poligono({{c.x() + lato, c.y() - 20}, {c.x() + lato + 26, c.y()}, {c.x() + lato, c.y() + 20}},
               kCorpoScuro);
  } else if (guida == Guida::Ricircolo) {
    d.Parte({c.x() + lato, c.y() - 18, 22, 36}, kCorpoScuro);
    d.Parte({c.x() + lato + 22, c.y() - 30, 34, 60}, kParteMobile, 4);
  }
  const double sopra = c.y() - (guida == Guida::Gemella ? 55 : lx ? mezzaAltezza + 10 : 55);
  d.Parte({c.x() - 100, sopra - 44, 200.0 + (guida == Guida::Ricircolo ? 56 : 0), 44}, kParteMobile, 6);
  d.Carico({c.x() - 40, sopra - 44 - 110, 220, 110});
  const QPointF q(c.x() + 110, sopra - 44 - 55);
  d.Asse({c.x() - 200, c.y()}, {c.x() + 330, c.y()});
  d.Asse({c.x(), c.y() + 120}, {c.x(), sopra - 190});
  d.Punto(q);
  d.Forza(q + QPointF(170, 0), q + QPointF(14, 0), kForzaLaterale, QStringLiteral("L"),
          q + QPointF(150, -40));
  d.Forza(q + QPointF(0, -96), q + QPointF(0, -14), kForzaVerticale, QStringLiteral("G"),
          q + QPointF(42, -80));
  d.Quota({q.x(), c.y()}, q, {300, 0}, QStringLiteral("hv"), {q.x() + 350, (c.y() + q.y()) / 2});
  d.Quota({c.x(), c.y()}, {q.x(), c.y()}, {0, 100}, QStringLiteral("hr"), {(c.x() + q.x()) / 2, c.y() + 138});
  d.Terna({50, 570}, QStringLiteral("x"), QStringLiteral("z"));
}

// --- Guide units for ISO cylinders --------------------------------------------------------------------

// The cylinder behind the guide unit, the two guide rods and the front plate with the load. The load
// point lies at the distance s from the front of the guide housing and t off the axis; F along the
// axis, L and G across it.
void GuidaISO(Disegno& d) {
  const double asse = 280;
  d.Parte({60, asse - 60, 240, 120}, kCorpo, 6);
  d.Parte({40, asse - 70, 30, 140}, kCorpoScuro);
  d.Parte({290, asse - 70, 30, 140}, kCorpoScuro);
  d.Parte({320, asse - 100, 110, 200}, kCorpoScuro, 6);
  d.Parte({430, asse - 84, 170, 18}, kParteMobile);
  d.Parte({430, asse + 66, 170, 18}, kParteMobile);
  d.Parte({430, asse - 10, 170, 20}, kParteMobile);
  d.Parte({600, asse - 110, 30, 220}, kParteMobile, 4);
  d.Carico({630, asse - 130, 120, 120});
  const QPointF p(690, asse - 95);
  d.Asse({20, asse}, {880, asse});
  d.Punto(p);
  d.Forza(p + QPointF(0, 150), p + QPointF(0, 14), kForzaLaterale, QStringLiteral("L"),
          p + QPointF(-40, 120));
  d.Forza(p + QPointF(-170, 0), p + QPointF(-14, 0), kForzaAssiale, QStringLiteral("F"),
          p + QPointF(-140, -40));
  d.Quota({430, asse}, {p.x(), asse}, {0, 140}, QStringLiteral("s"), {(430 + p.x()) / 2, asse + 102});
  d.Quota({p.x(), asse}, p, {120, 0}, QStringLiteral("t"), {p.x() + 150, (asse + p.y()) / 2 + 12});
  d.Terna({50, 130}, QStringLiteral("y"), QStringLiteral("z"));
  d.Separatore(460);

  // End view of the front plate: the piston rod between the two guide rods.
  const QPointF c(420, 720);
  d.Parte({c.x() - 80, c.y() - 120, 160, 240}, kParteMobile, 8);
  d.Cerchio(c + QPointF(0, -80), 18, kCorpo);
  d.Cerchio(c + QPointF(0, 80), 18, kCorpo);
  d.Cerchio(c, 22, kCorpo);
  const QPointF q(c.x(), c.y() - 95);
  d.Asse({c.x() - 200, c.y()}, {c.x() + 260, c.y()});
  d.Punto(q);
  d.Forza(q + QPointF(200, 0), q + QPointF(14, 0), kForzaVerticale, QStringLiteral("G"),
          q + QPointF(170, -40));
  d.Forza(q + QPointF(0, 170), q + QPointF(0, 14), kForzaLaterale, QStringLiteral("L"),
          q + QPointF(-40, 150));
  d.Quota({c.x(), c.y()}, q, {-170, 0}, QStringLiteral("t"), {c.x() - 205, (c.y() + q.y()) / 2});
  d.Terna({50, 570}, QStringLiteral("x"), QStringLiteral("z"));
}

// --- Slides ------------------------------------------------------------------------------------------

// The slide T27: the table moves on the body; L is the distance of the load's centre of gravity from
// the middle of the table, F the force along the stroke.
void SlittaT27(Disegno& d) {
  const double base = 360;
  d.Parte({120, base - 40, 560, 80}, kCorpo, 6);
  d.Parte({100, base - 50, 30, 100}, kCorpoScuro);
  d.Parte({170, base - 90, 420, 50}, kParteMobile, 6);
  d.Carico({420, base - 210, 300, 120});
  const QPointF p(600, base - 150);
  const double mezzo = 380;
  d.Asse({mezzo, base + 90}, {mezzo, base - 260});
  d.Punto(p);
  d.Forza(p + QPointF(-160, 0), p + QPointF(-14, 0), kForzaAssiale, QStringLiteral("F"),
          p + QPointF(-130, -40));
  d.Quota({mezzo, p.y()}, p, {0, -120}, QStringLiteral("L"), {(mezzo + p.x()) / 2, p.y() - 158});
  d.Terna({50, 130}, QStringLiteral("y"), QStringLiteral("z"));
  d.Separatore(460);

  const QPointF c(440, 760);
  d.Parte({c.x() - 120, c.y() - 40, 240, 80}, kCorpo, 6);
  d.Parte({c.x() - 100, c.y() - 90, 200, 50}, kParteMobile, 6);
  d.Carico({c.x() - 90, c.y() - 210, 180, 120});
  d.Punto({c.x(), c.y() - 150});
  d.Asse({c.x(), c.y() + 80}, {c.x(), c.y() - 260});
  d.Terna({50, 570}, QStringLiteral("x"), QStringLiteral("z"));
}

// The slide T28: F along the stroke, G down, L across; hv the height of the load point over the
// table, hr its offset across, ha its distance along the stroke from the middle of the table.
void SlittaT28(Disegno& d) {
  const double piano = 320;
  d.Parte({120, piano + 40, 560, 70}, kCorpo, 6);
  d.Parte({100, piano + 30, 30, 90}, kCorpoScuro);
  d.Parte({170, piano, 420, 40}, kParteMobile, 6);
  d.Carico({440, piano - 140, 200, 140});
  const QPointF p(560, piano - 80);
  const double mezzo = 380;
  d.Asse({mezzo, piano + 130}, {mezzo, piano - 230});
  d.Asse({60, piano}, {760, piano});
  d.Punto(p);
  d.Forza(p + QPointF(-160, 0), p + QPointF(-14, 0), kForzaAssiale, QStringLiteral("F"),
          p + QPointF(-130, -40));
  d.Forza(p + QPointF(0, -150), p + QPointF(0, -14), kForzaVerticale, QStringLiteral("G"),
          p + QPointF(42, -130));
  d.Quota({mezzo, p.y()}, p, {0, -150}, QStringLiteral("ha"), {(mezzo + p.x()) / 2, p.y() - 188});
  d.Quota({p.x(), piano}, p, {170, 0}, QStringLiteral("hv"), {p.x() + 215, (piano + p.y()) / 2});
  d.Terna({50, 130}, QStringLiteral("y"), QStringLiteral("z"));
  d.Separatore(460);

  const QPointF c(400, 710);  // middle of the table's top face in the end view
  d.Parte({c.x() - 130, c.y() + 40, 260, 70}, kCorpo, 6);
  d.Parte({c.x() - 110, c.y(), 220, 40}, kParteMobile, 6);
  d.Carico({c.x() - 40, c.y() - 140, 220, 140});
  const QPointF q(c.x() + 110, c.y() - 80);
  d.Asse({c.x(), c.y() + 130}, {c.x(), c.y() - 240});
  d.Asse({c.x() - 190, c.y()}, {c.x() + 330, c.y()});
  d.Punto(q);
  d.Forza(q + QPointF(170, 0), q + QPointF(14, 0), kForzaLaterale, QStringLiteral("L"),
          q + QPointF(150, -40));
  d.Forza(q + QPointF(0, -120), q + QPointF(0, -14), kForzaVerticale, QStringLiteral("G"),
          q + QPointF(42, -100));
  d.Quota({q.x(), c.y()}, q, {290, 0}, QStringLiteral("hv"), {q.x() + 335, (c.y() + q.y()) / 2});
  d.Quota({c.x(), c.y()}, {q.x(), c.y()}, {0, 130}, QStringLiteral("hr"), {(c.x() + q.x()) / 2, c.y() + 168});
  d.Terna({50, 570}, QStringLiteral("x"), QStringLiteral("z"));
}

// --- Compact guided cylinder ---------------------------------------------------------------------------

// The body with two guide rods and the front plate: F along the axis, G and L across it, Mr the
// torque about the axis.
void CilindroGuidato(Disegno& d) {
  const double asse = 270;
  d.Parte({100, asse - 110, 320, 220}, kCorpo, 8);
  d.Parte({420, asse - 90, 200, 22}, kParteMobile);
  d.Parte({420, asse + 68, 200, 22}, kParteMobile);
  d.Parte({420, asse - 14, 200, 28}, kParteMobile);
  d.Parte({620, asse - 130, 36, 260}, kParteMobile, 4);
  d.Carico({656, asse - 60, 110, 120});
  const QPointF p(711, asse - 40);
  d.Asse({60, asse}, {860, asse});
  d.Punto(p);
  d.Forza(p + QPointF(-160, 0), p + QPointF(-14, 0), kForzaAssiale, QStringLiteral("F"),
          p + QPointF(-130, -40));
  d.Forza(p + QPointF(0, -170), p + QPointF(0, -14), kForzaVerticale, QStringLiteral("G"),
          p + QPointF(42, -150));
  d.Terna({50, 130}, QStringLiteral("y"), QStringLiteral("z"));
  d.Separatore(460);

  const QPointF c(420, 700);
  d.Parte({c.x() - 130, c.y() - 130, 260, 260}, kParteMobile, 10);
  d.Cerchio(c + QPointF(0, -85), 22, kCorpo);
  d.Cerchio(c + QPointF(0, 85), 22, kCorpo);
  d.Cerchio(c, 28, kCorpo);
  d.Asse({c.x() - 200, c.y()}, {c.x() + 330, c.y()});
  const QPointF q = c + QPointF(0, -40);
  d.Punto(q);
  d.Forza(q + QPointF(0, -230), q + QPointF(0, -14), kForzaVerticale, QStringLiteral("G"),
          q + QPointF(42, -210));
  d.Forza(q + QPointF(310, 0), q + QPointF(14, 0), kForzaLaterale, QStringLiteral("L"),
          q + QPointF(290, -40));
  d.Coppia(c + QPointF(-230, 40), 55, QStringLiteral("Mr"), c + QPointF(-230, 140));
  d.Terna({50, 570}, QStringLiteral("x"), QStringLiteral("z"));
}

// --- Linear units NORV --------------------------------------------------------------------------------

// Fx along the stroke, Fy across, Fz up and down; Lx, Ly, Lz the distances of the load point from the
// middle of the carriage along the three axes.
void UnitaNORV(Disegno& d) {
  const double piano = 300;
  d.Parte({80, piano + 50, 740, 60}, kCorpo, 6);
  d.Parte({60, piano + 40, 30, 80}, kCorpoScuro);
  d.Parte({810, piano + 40, 30, 80}, kCorpoScuro);
  d.Parte({300, piano, 200, 50}, kParteMobile, 6);
  d.Carico({400, piano - 130, 220, 130});
  const QPointF p(540, piano - 70);
  const double mezzo = 400;
  d.Asse({mezzo, piano + 140}, {mezzo, piano - 230});
  d.Asse({40, piano}, {860, piano});
  d.Punto(p);
  d.Forza(p + QPointF(-200, 0), p + QPointF(-14, 0), kForzaAssiale, QStringLiteral("Fx"),
          p + QPointF(-170, -40));
  d.Forza(p + QPointF(0, -140), p + QPointF(0, -14), kForzaVerticale, QStringLiteral("Fz"),
          p + QPointF(50, -120));
  d.Quota({mezzo, p.y()}, p, {0, -150}, QStringLiteral("Lx"), {(mezzo + p.x()) / 2, p.y() - 188});
  d.Quota({p.x(), piano}, p, {270, 0}, QStringLiteral("Lz"), {p.x() + 315, (piano + p.y()) / 2});
  d.Terna({50, 130}, QStringLiteral("x"), QStringLiteral("z"));
  d.Separatore(460);

  const QPointF c(400, 730);
  d.Parte({c.x() - 140, c.y() + 50, 280, 60}, kCorpo, 6);
  d.Parte({c.x() - 120, c.y(), 240, 50}, kParteMobile, 6);
  d.Carico({c.x() - 40, c.y() - 130, 230, 130});
  const QPointF q(c.x() + 120, c.y() - 70);
  d.Asse({c.x(), c.y() + 140}, {c.x(), c.y() - 240});
  d.Asse({c.x() - 200, c.y()}, {c.x() + 330, c.y()});
  d.Punto(q);
  d.Forza(q + QPointF(160, 0), q + QPointF(14, 0), kForzaLaterale, QStringLiteral("Fy"),
          q + QPointF(140, -40));
  d.Forza(q + QPointF(0, -130), q + QPointF(0, -14), kForzaVerticale, QStringLiteral("Fz"),
          q + QPointF(50, -110));
  d.Quota({c.x(), q.y()}, q, {0, -150}, QStringLiteral("Ly"), {(c.x() + q.x()) / 2, q.y() - 188});
  d.Quota({q.x(), c.y()}, q, {280, 0}, QStringLiteral("Lz"), {q.x() + 325, (c.y() + q.y()) / 2});
  d.Terna({50, 570}, QStringLiteral("y"), QStringLiteral("z"));
}

// --- Gripper load page ------------------------------------------------------------------------------

constexpr int kLarghezzaPresa = 880;
constexpr int kAltezzaPresa = 700;

// A parallel gripper in the start-up orientation ("Zx", "+"): hanging from its body, its axis along
// Z, the jaws closing along X on the part. Front view on the left (X across, Z up), the side view of
// one finger on the right (Y across, Z up). L is the distance from the gripper's face to the centre
// of the gripping area (the cross), d the part's width between the jaws. The gripping area is
// measured as the equivalent forces use it: S along the gripper's axis (its catalogue x axis, here
// vertical), T across the finger (its catalogue z axis, here Y).
void GeometriaPresa(Disegno& d) {
  const QColor dito(200, 204, 210);
  const QColor pattino(255, 128, 0);
  d.Parte({150, 40, 300, 150}, kCorpo);       // body
  d.Parte({140, 190, 320, 25}, kCorpoScuro);  // face
  d.Parte({190, 215, 55, 255}, dito);         // fingers
  d.Parte({355, 215, 55, 255}, dito);
  d.Carico({245, 330, 110, 255});       // the part
  d.Parte({237, 375, 8, 80}, pattino);  // gripping pads
  d.Parte({355, 375, 8, 80}, pattino);
  const QPointF centro(300, 415);
  d.Linea(centro + QPointF(-14, 0), centro + QPointF(14, 0), 2, kQuote);
  d.Linea(centro + QPointF(0, -14), centro + QPointF(0, 14), 2, kQuote);
  d.Baricentro({300, 520}, 18);
  d.Testo({336, 548}, QStringLiteral("G"), kQuote, 26);
  d.Quota({300, 215}, centro, {245, 0}, QStringLiteral("L"), {575, 315});
  d.Quota({237, 375}, {237, 455}, {-92, 0}, QStringLiteral("S"), {112, 415});
  d.Quota({245, 585}, {355, 585}, {0, 42}, QStringLiteral("d"), {300, 668});
  d.TernaAssoluta({60, 640});

  // Side view of the finger with its pad: T across it.
  d.Parte({600, 150, 160, 320}, dito);
  d.Parte({630, 375, 100, 80}, pattino);
  d.Quota({630, 375}, {730, 375}, {0, -255}, QStringLiteral("T"), {680, 84});
}

struct Figura {
  const char* file;
  std::function<void(Disegno&)> disegna;
  std::vector<Disegno::VocePeso> pesi;
};

// Where the application page puts the weight: on F for "Xz" and "Yz", on G for "Xy" and "Yx", on L
// for "Zx" and "Zy" (NORV: Fx, Fz, Fy). The slide T27 has the force F only.
const std::vector<Disegno::VocePeso> kPesi = {
    {QStringLiteral("Xz, Yz"), QStringLiteral("F"), kForzaAssiale},
    {QStringLiteral("Xy, Yx"), QStringLiteral("G"), kForzaVerticale},
    {QStringLiteral("Zx, Zy"), QStringLiteral("L"), kForzaLaterale},
};
const std::vector<Disegno::VocePeso> kPesiT27 = {
    {QStringLiteral("Xz, Yz"), QStringLiteral("F"), kForzaAssiale}};
const std::vector<Disegno::VocePeso> kPesiNORV = {
    {QStringLiteral("Xz, Yz"), QStringLiteral("Fx"), kForzaAssiale},
    {QStringLiteral("Xy, Yx"), QStringLiteral("Fz"), kForzaVerticale},
    {QStringLiteral("Zx, Zy"), QStringLiteral("Fy"), kForzaLaterale},
};

}  // namespace

int main(int argc, char** argv) {
  // Drawing needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: sizerion-disegni DIR\n");
    return 2;
  }
  const QDir cartella(QString::fromLocal8Bit(argv[1]));
  if (!cartella.exists()) {
    std::fprintf(stderr, "error: %s: no such folder\n", argv[1]);
    return 1;
  }
  const std::vector<Figura> figure = {
      {"ISO.png", GuidaISO, kPesi},
      {"SS0.png", [](Disegno& d) { SenzaStelo(d, Profilo::Tondo, Guida::Nessuna); }, kPesi},
      {"SS1.png", [](Disegno& d) { SenzaStelo(d, Profilo::Tondo, Guida::V); }, kPesi},
      {"SS2.png", [](Disegno& d) { SenzaStelo(d, Profilo::Tondo, Guida::Ricircolo); }, kPesi},
      {"SS3.png", [](Disegno& d) { SenzaStelo(d, Profilo::Tondo, Guida::Gemella); }, kPesi},
      {"SS4.png", [](Disegno& d) { SenzaStelo(d, Profilo::LX, Guida::Nessuna); }, kPesi},
      {"SS5.png", [](Disegno& d) { SenzaStelo(d, Profilo::LX, Guida::V); }, kPesi},
      {"SS6.png", [](Disegno& d) { SenzaStelo(d, Profilo::LX, Guida::Ricircolo); }, kPesi},
      {"T27.png", SlittaT27, kPesiT27},
      {"T28.png", SlittaT28, kPesi},
      {"CG.png", CilindroGuidato, kPesi},
      {"NORV.png", UnitaNORV, kPesiNORV},
  };
  try {
    for (const Figura& f : figure) {
      Disegno d;
      f.disegna(d);
      d.Legenda(f.pesi);
      const QString file = cartella.filePath(QString::fromLatin1(f.file));
      d.Salva(file);
      std::printf("%s\n", qPrintable(file));
    }
    Disegno presa(kLarghezzaPresa, kAltezzaPresa);
    GeometriaPresa(presa);
    const QString file = cartella.filePath(QStringLiteral("GeometriaPresa.png"));
    presa.Salva(file);
    std::printf("%s\n", qPrintable(file));
  } catch (const sizerion::core::ErroreFile& e) {
    std::fprintf(stderr, "error: %s: %s\n", e.File().c_str(), e.Motivo().c_str());
    return 1;
  }
  return 0;
}
