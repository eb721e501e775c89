#pragma once
// The 3D view's scene as data: the component model placed in the gripper frame, the absolute axes
// with their letters, the centre-of-gravity marker with the three links that lead to it from the
// frame origin, and the rotation arrow of a dynamic sizing. The OpenGL view and the software
// renderer draw what Contenuto() returns; nothing here depends on either.
//
// Scales: the model is in millimetres and 1 scene unit = 100 mm for it; the marker uses 1 unit =
// 30 mm and the rotation arrow 1 unit = 40 mm, so small offsets stay visible next to the model.

#include <array>
#include <cstdint>
#include <string>

#include "core/view3d/ContenutoScena.h"
#include "core/view3d/MeshStl.h"
#include "core/view3d/TernaPinza.h"

namespace sizerion::core {

class Scena3D {
 public:
  struct Segmento {
    Vec3 da, a;
  };

  static constexpr ColoreScena kModello{255, 0, 0};
  static constexpr ColoreScena kCollegamenti{255, 100, 0};
  static constexpr ColoreScena kMarcatore{60, 60, 60};
  static constexpr ColoreScena kFrecciaRotazione{140, 0, 200};
  static constexpr ColoreScena kAsseX{200, 0, 0};
  static constexpr ColoreScena kAsseY{0, 100, 0};
  static constexpr ColoreScena kAsseZ{0, 0, 255};
  static constexpr ColoreScena kSfondo{225, 223, 238};

  static constexpr double kMmPerUnitaModello = 100;
  static constexpr double kMmPerUnitaMarcatore = 30;
  static constexpr double kMmPerUnitaFreccia = 40;
  static constexpr double kLunghezzaAssi = 3;
  static constexpr double kLunghezzaFrecciaRotazione = 5;
  static constexpr double kRaggioFreccia = 0.02;
  static constexpr double kRaggioPunta = 0.08;
  static constexpr double kLunghezzaPunta = 0.3;
  static constexpr double kRaggioMarcatore = 0.1;
  static constexpr double kRaggioCollegamenti = 0.05;
  static constexpr double kLunghezzaAssiTerna = 1;
  static constexpr double kDistanzaLettere = 2;
  static constexpr int kSpostamentoLetteraZ = 10;

  // Loads the STL file as the component model. On failure it throws ErroreFile naming the file
  // and the previous model stays.
  void CaricaModello(const std::string& percorso, const std::string& nomeMostrato);
  void ImpostaModello(MeshStl mesh);
  [[nodiscard]] const MeshStl& Modello() const { return modello_; }
  // Changes whenever the model is replaced, so a renderer knows when to upload it again.
  [[nodiscard]] std::uint64_t VersioneModello() const { return versioneModello_; }

  // Sets the gripper frame to the orientation code (0..5) and sign ("+" = true). A code out of
  // range throws std::out_of_range and leaves the frame as it was.
  void ApplicaOrientamento(std::uint8_t codice, bool segno);
  [[nodiscard]] std::uint8_t Orientamento() const { return codice_; }
  [[nodiscard]] bool Segno() const { return segno_; }
  [[nodiscard]] const TernaPinza& Terna() const { return terna_; }

  // From the load page: the gripping distance L and the offset ax, ay, az (mm, absolute frame).
  // Moves the model to L along the frame's first axis, the marker to the offset, and recomputes
  // the links in the current frame. A later orientation turns the links with the frame while the
  // marker stays, until the next call.
  void AggiornaMarcatore(float distanzaL, float ax, float ay, float az);
  // Puts the model back at the frame origin (done on a device choice).
  void ModelloAllOrigine() { spostamento_ = 0; }
  [[nodiscard]] double SpostamentoModello() const { return spostamento_; }
  [[nodiscard]] Vec3 PosizioneMarcatore() const { return marcatore_; }
  // The marker in the frame of the last AggiornaMarcatore: (P·L, P·U, P·D).
  [[nodiscard]] Vec3 MarcatoreInTerna() const { return marcatoreInTerna_; }
  // The three links in absolute coordinates through the current frame: along the frame's z, then
  // y, then x axis, from the origin to the marker's frame coordinates.
  [[nodiscard]] std::array<Segmento, 3> Collegamenti() const;

  // The marker, its links and the rotation arrow are shown for the gripper only.
  void MostraMarcatore(bool visibile) { marcatoreVisibile_ = visibile; }
  [[nodiscard]] bool MarcatoreVisibile() const { return marcatoreVisibile_; }

  // The rotation axis (0 X, 1 Y, 2 Z; another value throws std::out_of_range) and the radius
  // vector in mm: the arrow runs along the axis through the radius point.
  void ImpostaAsseRotazione(std::uint8_t asse);
  void ImpostaVettoreRaggio(float rx, float ry, float rz);
  [[nodiscard]] std::uint8_t AsseRotazione() const { return asseRotazione_; }
  [[nodiscard]] Segmento FrecciaRotazione() const;

  // Mesh millimetres to absolute scene units: the local point (t - p_x/100, p_y/100, -p_z/100) of
  // the gripper frame, with t the model's offset. The model is turned half a turn about U.
  [[nodiscard]] Affine3 PosaModello() const;

  [[nodiscard]] ContenutoScena Contenuto() const;

 private:
  MeshStl modello_;
  std::uint64_t versioneModello_ = 0;
  std::uint8_t codice_ = 4;
  bool segno_ = true;
  TernaPinza terna_ = TernaPinza::DaOrientamento(4, true);
  double spostamento_ = 0;
  Vec3 marcatore_{};
  Vec3 marcatoreInTerna_{};
  bool marcatoreVisibile_ = true;
  std::uint8_t asseRotazione_ = 2;
  Vec3 raggio_{};
};

}  // namespace sizerion::core
