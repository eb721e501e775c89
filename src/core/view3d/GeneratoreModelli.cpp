#include "core/view3d/GeneratoreModelli.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "core/view3d/CostruttoreMesh.h"
#include "core/view3d/NomiModelli.h"

namespace sizerion::core {

namespace {

using Costruzione = std::function<void(CostruttoreMesh&)>;

// The box given for the +x side, mirrored to the -x side when s is negative.
void ScatolaLato(CostruttoreMesh& c, double s, Vec3 minimo, Vec3 massimo) {
  if (s > 0) {
    c.Scatola(minimo, massimo);
  } else {
    c.Scatola({-massimo.x, minimo.y, minimo.z}, {-minimo.x, massimo.y, massimo.z});
  }
}

// The same along z.
void ScatolaCapo(CostruttoreMesh& c, double s, Vec3 minimo, Vec3 massimo) {
  if (s > 0) {
    c.Scatola(minimo, massimo);
  } else {
    c.Scatola({minimo.x, minimo.y, -massimo.z}, {massimo.x, massimo.y, -minimo.z});
  }
}

// The grippers hang from their body: the body lies along +z, the fingers reach down to the
// gripping area at the origin, as the load page's picture draws a gripper holding its part.
void PinzaParallela(CostruttoreMesh& c) {
  c.Scatola({-32, -20, 30}, {32, 20, 95});  // body
  c.Cilindro({0, 0, 105}, {0, 0, 95}, 14);  // centring boss
  c.Scatola({-36, -10, 24}, {36, 10, 30});  // jaw guide
  for (const double s : {-1.0, 1.0}) {
    ScatolaLato(c, s, {8, -12, 14}, {26, 12, 24});  // jaw
    ScatolaLato(c, s, {9, -8, -12}, {17, 8, 14});   // finger
    ScatolaLato(c, s, {5, -8, -10}, {9, 8, 6});     // gripping pad
  }
  for (const double z : {50.0, 75.0}) c.Cilindro({20, -20, z}, {20, -27, z}, 4, 16);  // air ports
}

void PinzaFulcrata(CostruttoreMesh& c) {
  c.Cilindro({0, 0, 100}, {0, 0, 40}, 24, 40);  // body
  c.Cilindro({0, 0, 108}, {0, 0, 100}, 12);     // centring boss
  c.Scatola({-20, -14, 20}, {20, 14, 40});      // head
  for (const double s : {-1.0, 1.0}) {
    const Vec3 perno{10 * s, 0, 26};
    c.Cilindro(perno + Vec3{0, -16, 0}, perno + Vec3{0, 16, 0}, 4, 16);  // pivot pin
    // The finger opens outwards about its pin.
    c.ImpostaPosa(Rotazione({0, 1, 0}, -20 * s, perno));
    c.Scatola({-4, -8, -40}, {4, 8, 0});            // finger
    ScatolaLato(c, -s, {4, -8, -40}, {8, 8, -28});  // gripping pad, on the inner side
    c.AzzeraPosa();
  }
  c.Cilindro({0, -24, 70}, {0, -30, 70}, 4, 16);  // air port
}

void PinzaTreGriffe(CostruttoreMesh& c) {
  c.Cilindro({0, 0, 90}, {0, 0, 30}, 40, 48);  // body
  c.Cilindro({0, 0, 100}, {0, 0, 90}, 16);     // centring boss
  c.Cilindro({0, 0, 30}, {0, 0, 25}, 42, 48);  // cover
  for (const double angolo : {0.0, 120.0, 240.0}) {
    c.ImpostaPosa(Rotazione({0, 0, 1}, angolo));
    c.Scatola({14, -9, 15}, {38, 9, 25});   // jaw
    c.Scatola({12, -6, -12}, {20, 6, 15});  // finger
    c.Scatola({8, -6, -10}, {12, 6, 4});    // gripping pad
    c.AzzeraPosa();
  }
  c.Cilindro({0, -40, 60}, {0, -46, 60}, 4, 16);  // air port
}

// A guide unit: the cylinder behind a housing with two guide rods and a front plate.
void UnitaGuida(CostruttoreMesh& c, double scala, bool profiloQuadro) {
  const auto k = [&](double v) { return v * scala; };
  if (profiloQuadro) {
    c.Scatola({k(-25), k(-25), k(-150)}, {k(25), k(25), k(-20)});   // cylinder profile
    c.Scatola({k(-28), k(-28), k(-165)}, {k(28), k(28), k(-150)});  // rear cap
    c.Scatola({k(-28), k(-28), k(-20)}, {k(28), k(28), k(-5)});     // front cap
    for (const double x : {-21.0, 21.0}) {
      for (const double y : {-21.0, 21.0}) c.Cilindro({k(x), k(y), k(-165)}, {k(x), k(y), k(-5)}, k(2.5), 12);
    }
  } else {
    c.Cilindro({0, 0, k(-150)}, {0, 0, k(-10)}, k(14), 32);  // round cylinder tube
    c.Cilindro({0, 0, k(-162)}, {0, 0, k(-150)}, k(15), 32);
    c.Cilindro({0, 0, k(-172)}, {0, 0, k(-162)}, k(5), 16);  // rear eye
  }
  c.Scatola({k(-45), k(-22), k(-5)}, {k(45), k(22), k(55)});  // guide housing
  for (const double x : {-32.0, 32.0})
    c.Cilindro({k(x), 0, k(55)}, {k(x), 0, k(150)}, k(7), 24);  // guide rods
  c.Cilindro({0, 0, k(55)}, {0, 0, k(150)}, k(8), 24);          // piston rod
  c.Scatola({k(-48), k(-22), k(150)}, {k(48), k(22), k(165)});  // front plate
}

void SenzaStelo(CostruttoreMesh& c) {
  c.Scatola({-20, -18, -180}, {20, 18, 180});  // profile
  for (const double s : {-1.0, 1.0}) {
    ScatolaCapo(c, s, {-23, -21, 180}, {23, 21, 200});      // end cap
    c.Cilindro({23, 8, 190 * s}, {29, 8, 190 * s}, 4, 16);  // air port
  }
  c.Scatola({-8, 14, -55}, {8, 20, 55});        // piston yoke through the slot
  c.Scatola({-27, 20, -60}, {27, 38, 60});      // carriage
  c.Scatola({-22, -19, -175}, {22, -17, 175});  // mounting rail
}

void SlittaT27(CostruttoreMesh& c) {
  c.Scatola({-30, -20, -60}, {30, 8, 50});  // body with the cylinder
  for (const double s : {-1.0, 1.0}) {
    ScatolaLato(c, s, {18, 8, -55}, {28, 13, 55});  // rail
  }
  c.Scatola({-32, 13, -50}, {32, 25, 70});          // table
  c.Scatola({-32, -18, 70}, {32, 25, 80});          // end plate of the table
  c.Cilindro({30, -6, -40}, {36, -6, -40}, 4, 16);  // air ports
  c.Cilindro({30, -6, 30}, {36, -6, 30}, 4, 16);
}

void SlittaT28(CostruttoreMesh& c) {
  c.Scatola({-40, -25, -90}, {40, 5, 0});  // body with the twin cylinders
  for (const double x : {-25.0, 25.0}) c.Cilindro({x, -10, 0}, {x, -10, 80}, 8, 24);  // rods
  c.Scatola({-42, -28, 80}, {42, 24, 95});                                            // front plate
  c.Scatola({-40, 8, -80}, {40, 24, 80});                                             // table over the body
  c.Scatola({-34, 5, -75}, {34, 8, 75});                                              // guide under the table
  c.Cilindro({40, -12, -70}, {46, -12, -70}, 4, 16);                                  // air ports
  c.Cilindro({40, -12, -20}, {46, -12, -20}, 4, 16);
}

void CilindroGuidato(CostruttoreMesh& c) {
  c.Scatola({-40, -22, -80}, {40, 22, 0});                                          // body
  for (const double x : {-28.0, 28.0}) c.Cilindro({x, 0, 0}, {x, 0, 40}, 6, 24);    // guide rods
  c.Cilindro({0, 0, 0}, {0, 0, 40}, 8, 24);                                         // piston rod
  c.Scatola({-45, -24, 40}, {45, 24, 52});                                          // front plate
  for (const double z : {-20.0, -60.0}) c.Cilindro({0, 22, z}, {0, 28, z}, 4, 16);  // air ports
}

void UnitaLineareNORV(CostruttoreMesh& c) {
  c.Scatola({-35, -15, -200}, {35, 10, 200});  // profile
  for (const double s : {-1.0, 1.0}) {
    ScatolaCapo(c, s, {-38, -18, 200}, {38, 14, 225});          // head
    c.Cilindro({-24, 22, 200 * s}, {-24, 22, 170 * s}, 5, 16);  // end-stop absorber
    ScatolaCapo(c, s, {-30, 14, 200}, {-18, 28, 208});          // its bracket
  }
  c.Scatola({-40, 10, -50}, {40, 32, 50});           // carriage
  c.Scatola({35, -10, -200}, {40, 0, 200});          // sensor rail
  c.Cilindro({0, -15, -150}, {0, -15, 150}, 9, 24);  // drive cylinder underneath
}

void RotanteKA(CostruttoreMesh& c) {
  c.Scatola({-70, -25, -30}, {70, 25, 20});  // housing of rack and pinion
  for (const double s : {-1.0, 1.0}) {
    c.Cilindro({70 * s, 0, -5}, {95 * s, 0, -5}, 22, 32);  // cylinder end cap
    c.Cilindro({95 * s, 0, -5}, {101 * s, 0, -5}, 8, 16);  // adjusting screw
  }
  c.Cilindro({0, 0, 20}, {0, 0, 28}, 30, 40);  // pinion flange
  c.Cilindro({0, 0, 28}, {0, 0, 55}, 10, 24);  // shaft
  c.Scatola({-3, 8, 35}, {3, 12, 52});         // key
}

void RotanteKB(CostruttoreMesh& c) {
  c.Scatola({-50, -50, -50}, {50, 50, -40});      // square flange
  c.Cilindro({0, 0, -40}, {0, 0, 10}, 45, 48);    // vane body
  c.Cilindro({0, 0, 10}, {0, 0, 16}, 20, 32);     // bearing cover
  c.Cilindro({0, 0, 16}, {0, 0, 50}, 10, 24);     // shaft
  c.Scatola({-3, 8, 25}, {3, 12, 47});            // key
  c.Cilindro({45, 0, -15}, {52, 0, -15}, 4, 16);  // air ports
  c.Cilindro({-45, 0, -15}, {-52, 0, -15}, 4, 16);
}

void RotanteKC(CostruttoreMesh& c) {
  c.Scatola({-60, -45, -40}, {60, 45, 0});                                               // body
  for (const double x : {-30.0, 30.0}) c.Cilindro({x, -62, -20}, {x, 62, -20}, 14, 32);  // twin pistons
  c.Cilindro({0, 0, 0}, {0, 0, 15}, 50, 64);                                             // rotary table
  c.Cilindro({0, 0, 15}, {0, 0, 20}, 15, 32);                                            // centre boss
  for (const double a : {45.0, 135.0, 225.0, 315.0}) {
    c.ImpostaPosa(Rotazione({0, 0, 1}, a));
    c.Cilindro({35, 0, 15}, {35, 0, 19}, 4, 12);  // fixing studs
    c.AzzeraPosa();
  }
}

void RotanteHUTR(CostruttoreMesh& c) {
  c.Cilindro({0, 0, -60}, {0, 0, 0}, 35, 8);         // octagonal body
  c.Cilindro({-35, 0, -30}, {-75, 0, -30}, 16, 32);  // cylinder
  c.Cilindro({-75, 0, -30}, {-82, 0, -30}, 6, 16);
  c.Cilindro({0, 0, 0}, {0, 0, 16}, 18, 32);    // hub
  c.Scatola({0, -10, 2}, {90, 10, 14});         // lever
  c.Cilindro({82, 0, 14}, {82, 0, 24}, 7, 16);  // lever pin
  c.Cilindro({0, 0, 16}, {0, 0, 30}, 8, 24);    // shaft
}

void Deceleratore(CostruttoreMesh& c) {
  c.Cilindro({0, 0, -118}, {0, 0, -110}, 9, 24);                                         // rear end
  c.Cilindro({0, 0, -110}, {0, 0, 0}, 12, 24);                                           // threaded body
  for (double z = -104; z < -4; z += 8) c.Cilindro({0, 0, z}, {0, 0, z + 2.5}, 13, 24);  // thread
  c.Cilindro({0, 0, -22}, {0, 0, -12}, 18, 6);                                           // lock nut
  c.Cilindro({0, 0, 0}, {0, 0, 4}, 10, 24);                                              // rod seal
  c.Cilindro({0, 0, 4}, {0, 0, 42}, 4, 16);                                              // plunger
  c.Cilindro({0, 0, 42}, {0, 0, 50}, 9, 24);                                             // impact button
}

// The linear actuators are drawn with their stroke along z, the front (rod, table end) at +z, and
// turned so that the stroke runs along -x: the scene maps -x onto the first axis L of the frame, the
// axis of the force F, and so the travel is vertical exactly in the orientations ("Xz", "Yz") in
// which the weight of the load is put on F. The table or carriage keeps facing +y.
Costruzione Lineare(void (*disegno)(CostruttoreMesh&)) {
  return [disegno](CostruttoreMesh& c) {
    c.ImpostaPosa(Rotazione({0, 1, 0}, -90));
    disegno(c);
    c.AzzeraPosa();
  };
}

void GuidaISO6432(CostruttoreMesh& c) { UnitaGuida(c, 0.6, false); }
void GuidaISO15552(CostruttoreMesh& c) { UnitaGuida(c, 1.0, true); }

const std::map<std::string, Costruzione>& Costruzioni() {
  static const std::map<std::string, Costruzione> m = {
      {"Parallele a due griffe", PinzaParallela},
      {"Fulcrate", PinzaFulcrata},
      {"Parallele a tre griffe", PinzaTreGriffe},
      {"ISO 6432", Lineare(GuidaISO6432)},
      {"ISO 15552", Lineare(GuidaISO15552)},
      {"Senza stelo", Lineare(SenzaStelo)},
      {"Slitta T27", Lineare(SlittaT27)},
      {"Slitta T28", Lineare(SlittaT28)},
      {"CmpGuid", Lineare(CilindroGuidato)},
      {"NORV", Lineare(UnitaLineareNORV)},
      {"Rotante KA", RotanteKA},
      {"Rotante KB", RotanteKB},
      {"Rotante KC", RotanteKC},
      {"Rotante HUTR", RotanteHUTR},
      {"deceleratore", Deceleratore},
  };
  return m;
}

}  // namespace

std::vector<ModelloEsempio> GeneraModelliEsempio() {
  std::vector<ModelloEsempio> modelli;
  for (const std::string& nome : TuttiNomiBaseModelli()) {
    const auto it = Costruzioni().find(nome);
    if (it == Costruzioni().end()) throw std::logic_error("no sample model is built for '" + nome + "'");
    ModelloEsempio m{nome, {}};
    CostruttoreMesh c(m.Mesh);
    it->second(c);
    modelli.push_back(std::move(m));
  }
  return modelli;
}

}  // namespace sizerion::core
