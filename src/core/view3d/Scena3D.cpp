/*
 * Implements the scene: the setters store the model, the frame, the marker and the rotation arrow,
 * and Contenuto() turns that state into placed solids, lines and letters for a renderer. Cylinders
 * and cones are PrimitiveScena's shared unit solids stretched by the affine map of PosaSolido, and
 * the model is placed by PosaModello. The links come from marcatoreInTerna_, which
 * AggiornaMarcatore fixes in the frame current at that call, so a later ApplicaOrientamento turns
 * them with the frame.
 */
#include "core/view3d/Scena3D.h"

#include <cmath>
#include <stdexcept>

#include "core/view3d/LettoreStl.h"
#include "core/view3d/PrimitiveScena.h"

namespace sizerion::core {

namespace {

// Unit vectors of the absolute X, Y and Z axes, indexed by the rotation axis 0..2.
constexpr Vec3 kAssi[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// The unit cylinder (or cone) of PrimitiveScena stretched from `da` to `a` with radius r.
Affine3 PosaSolido(Vec3 da, Vec3 a, double r) {
  const Vec3 w = a - da;
  const Vec3 k = Normalized(w);
  // The helper axis must not be nearly parallel to k, or the cross product would be close to zero;
  // for k = (0,0,1) it is X, giving u = (0,-1,0) and v = (1,0,0).
  const Vec3 riferimento = std::abs(k.x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
  const Vec3 u = Normalized(Cross(riferimento, k));
  const Vec3 v = Cross(k, u);
  // The columns stretch the solid's x and y to radius r across the segment and its z (0..1) along
  // the whole of w, with the origin at `da`.
  return {r * u, r * v, w, da};
}

void AggiungiCilindro(ContenutoScena& c, Vec3 da, Vec3 a, double r, ColoreScena colore) {
  // A link of length 0 has nothing to draw.
  if (Length(a - da) <= 0) return;
  // The object points into the static PrimitiveScena instance, which lives for the whole run.
  c.oggetti.push_back({&PrimitiveScena::Istanza().cilindro, PosaSolido(da, a, r), colore});
}

void AggiungiFreccia(ContenutoScena& c, Vec3 centro, Vec3 direzione, double lunghezza, ColoreScena colore) {
  const Vec3 inizio = centro - (lunghezza / 2) * direzione;
  const Vec3 fine = centro + (lunghezza / 2) * direzione;
  // The shaft stops where the point begins: a 3-unit axis runs from -1.5 to 1.2, then the 0.3-unit
  // cone reaches 1.5.
  const Vec3 collo = fine - Scena3D::kLunghezzaPunta * direzione;
  AggiungiCilindro(c, inizio, collo, Scena3D::kRaggioFreccia, colore);
  c.oggetti.push_back(
      {&PrimitiveScena::Istanza().cono, PosaSolido(collo, fine, Scena3D::kRaggioPunta), colore});
}

}  // namespace

void Scena3D::CaricaModello(const std::string& percorso, const std::string& nomeMostrato) {
  ImpostaModello(CaricaStl(percorso, nomeMostrato));
}

void Scena3D::ImpostaModello(MeshStl mesh) {
  modello_ = std::move(mesh);
  // The version is bumped on every replacement, even by an equal mesh.
  ++versioneModello_;
}

void Scena3D::ApplicaOrientamento(std::uint8_t codice, bool segno) {
  // DaOrientamento throws before any field is written, so a bad code leaves the frame, the code
  // and the sign as they were.
  terna_ = TernaPinza::DaOrientamento(codice, segno);
  codice_ = codice;
  segno_ = segno;
}

void Scena3D::AggiornaMarcatore(float distanzaL, float ax, float ay, float az) {
  // Millimetres become model units: 250 mm gives 2.5, the shift along L that PosaModello applies.
  spostamento_ = double{distanzaL} / kMmPerUnitaModello;
  marcatore_ = (1.0 / kMmPerUnitaMarcatore) * Vec3{ax, ay, az};
  marcatoreInTerna_ = terna_.InLocale(marcatore_);
}

std::array<Scena3D::Segmento, 3> Scena3D::Collegamenti() const {
  const Vec3 q = marcatoreInTerna_;
  // The corners of a path along D, then U, then L: for q = (1,2,3) the local points are (0,0,3),
  // (0,2,3) and (1,2,3).
  const Vec3 p0{0, 0, 0}, p1{0, 0, q.z}, p2{0, q.y, q.z}, p3{q.x, q.y, q.z};
  const auto ass = [&](Vec3 p) { return terna_.InAssoluto(p); };
  return {{{ass(p0), ass(p1)}, {ass(p1), ass(p2)}, {ass(p2), ass(p3)}}};
}

void Scena3D::ImpostaAsseRotazione(std::uint8_t asse) {
  if (asse > 2) throw std::out_of_range("rotation axis " + std::to_string(asse) + " is not 0 to 2");
  asseRotazione_ = asse;
}

void Scena3D::ImpostaVettoreRaggio(float rx, float ry, float rz) { raggio_ = Vec3{rx, ry, rz}; }

Scena3D::Segmento Scena3D::FrecciaRotazione() const {
  const Vec3 centro = (1.0 / kMmPerUnitaFreccia) * raggio_;
  // asseRotazione_ stays 0..2 through the default and the check in ImpostaAsseRotazione, so kAssi
  // is indexed in range.
  const Vec3 meta = (kLunghezzaFrecciaRotazione / 2) * kAssi[asseRotazione_];
  return {centro - meta, centro + meta};
}

Affine3 Scena3D::PosaModello() const {
  const double k = 1.0 / kMmPerUnitaModello;
  // Mesh x goes to -L, y to U and z to -D, each scaled by 1/100, with the origin shifted by
  // spostamento_ along L.
  return {-k * terna_.L(), k * terna_.U(), -k * terna_.D(), spostamento_ * terna_.L()};
}

ContenutoScena Scena3D::Contenuto() const {
  ContenutoScena c;
  constexpr ColoreScena kColoriAssi[3] = {kAsseX, kAsseY, kAsseZ};
  constexpr char kLettere[3] = {'X', 'Y', 'Z'};
  for (int i = 0; i < 3; ++i) {
    AggiungiFreccia(c, {}, kAssi[i], kLunghezzaAssi, kColoriAssi[i]);
    c.etichette.push_back(
        {kDistanzaLettere * kAssi[i], kLettere[i], kColoriAssi[i], i == 2 ? kSpostamentoLetteraZ : 0});
  }
  c.linee.push_back({{}, kLunghezzaAssiTerna * terna_.L(), kAsseX});
  c.linee.push_back({{}, kLunghezzaAssiTerna * terna_.U(), kAsseY});
  c.linee.push_back({{}, kLunghezzaAssiTerna * terna_.D(), kAsseZ});
  // An empty mesh, as before any load, adds no object.
  if (!modello_.Vuota()) c.oggetti.push_back({&modello_, PosaModello(), kModello});
  if (marcatoreVisibile_) {
    const PrimitiveScena& p = PrimitiveScena::Istanza();
    const Affine3 sfera{
        {kRaggioMarcatore, 0, 0}, {0, kRaggioMarcatore, 0}, {0, 0, kRaggioMarcatore}, marcatore_};
    c.oggetti.push_back({&p.sfera, sfera, kMarcatore});
    for (const Segmento& s : Collegamenti())
      AggiungiCilindro(c, s.da, s.a, kRaggioCollegamenti, kCollegamenti);
    const Segmento f = FrecciaRotazione();
    // The arrow is centred at the midpoint of FrecciaRotazione's segment, which is the radius
    // point.
    AggiungiFreccia(c, 0.5 * (f.da + f.a), kAssi[asseRotazione_], kLunghezzaFrecciaRotazione,
                    kFrecciaRotazione);
  }
  return c;
}

}  // namespace sizerion::core
