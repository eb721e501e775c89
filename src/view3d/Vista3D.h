#pragma once
// The 3D view of the side panel: draws the scene (component model, axes and letters, marker,
// links, rotation arrow), orbits with the left mouse button, zooms with the wheel and fits the whole
// scene into view on a double-click. The main
// window drives it through the calls below; a model that cannot be loaded is reported through
// ErroreModello and changes nothing else.
//
// It draws with OpenGL (a QOpenGLWidget inside it) when the platform offers OpenGL, and with the
// software renderer otherwise, so it also works, and never crashes, on platforms without OpenGL
// such as Qt's "offscreen".
//
// Who calls what (through the side panel, app/PannelloLaterale):
//   start-up          ImpostaCartellaDati(CartellaDati); CaricaModello("Parallele a due griffe");
//                     ApplicaOrientamento(4, true); AggiornaMarcatore(fields of the load page)
//   device choice     ModelloAllOrigine(); CaricaModello(*core::NomeBaseModelloScelta(kind));
//                     MostraMarcatore(the kind table's Carico)
//   type list change  CaricaModelloDi(kind, item index)
//   orientation/sign  ApplicaOrientamento(code of the last orientation button, "+" down)
//   mass, L, ax/ay/az AggiornaMarcatore(L, ax, ay, az)
//   rotation axis     ImpostaAsseRotazione(0 X, 1 Y, 2 Z)
//   radius fields     ImpostaVettoreRaggio(rx, ry, rz)  (the radius vector)
//   project opened    MostraProgetto(core::ParametriVistaDaStato(state)): the scene of the project
//                     through core::PreparaScena, as `sizerion-cli view` builds it
//   reports           CatturaVista()
// ErroreModello carries the file and the reason; core::TestoErroreModello words the message.

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <string>

#include "core/gripper/TPinza.h"
#include "core/state/TipoDispositivo.h"
#include "core/view3d/CameraOrbitale.h"
#include "core/view3d/ParametriVista.h"
#include "core/view3d/Scena3D.h"

namespace sizerion::view3d {

class Vista3D : public QWidget {
  Q_OBJECT

 public:
  explicit Vista3D(QWidget* parent = nullptr);

  // The folder of the model files (the program's folder).
  void ImpostaCartellaDati(const std::string& cartella) { cartellaDati_ = cartella; }

  // Loads "<data folder>/<base name>.stl" as the component model. On failure emits ErroreModello,
  // keeps the previous model and returns false.
  bool CaricaModello(const std::string& nomeBase);
  // The model of a device kind and its type, family or series (core::NomeBaseModello).
  bool CaricaModelloDi(core::TipoDispositivo tipoDispositivo, int indice);
  // The scene of an opened project (core::PreparaScena, tolerant: what cannot be shown stays as it
  // was, and a model that cannot be loaded is reported through ErroreModello).
  void MostraProgetto(const core::ParametriVista& parametri);

  // Orientation code 0..5 and sign ("+" = true); a code out of range is ignored.
  void ApplicaOrientamento(std::uint8_t codice, bool segno);
  // From the load page: gripping distance L and the centre-of-gravity offset, mm.
  void AggiornaMarcatore(float distanzaL, float ax, float ay, float az);
  void AggiornaMarcatore(const core::TPinza& pinza) {
    AggiornaMarcatore(pinza.ParL, pinza.XG, pinza.YG, pinza.ZG);
  }
  // Rotation axis (0 X, 1 Y, 2 Z; another value is ignored) and the radius vector in mm.
  void ImpostaAsseRotazione(std::uint8_t asse);
  void ImpostaVettoreRaggio(float rx, float ry, float rz);
  // Marker, links and rotation arrow: shown for the gripper only.
  void MostraMarcatore(bool visibile);
  void ModelloAllOrigine();
  // The fit of a double-click: the model, the marker, the links and every arrow in view.
  void Adatta();
  // The start-up distance and zoom, the direction kept (a new device kind).
  void AzzeraZoom();

  // The current view as an image of the view's size, 32 bits per pixel, 96 dpi: read back from
  // OpenGL, or drawn by the software renderer when there is no OpenGL context.
  [[nodiscard]] QImage CatturaVista();

  [[nodiscard]] const core::Scena3D& Scena() const { return scena_; }
  [[nodiscard]] const core::CameraOrbitale& Camera() const { return camera_; }
  // True when the view draws with OpenGL (the platform offers it).
  [[nodiscard]] bool UsaOpenGL() const { return gl_ != nullptr; }
  // Whether the platform offers OpenGL: a throwaway context is created the first time, and the
  // answer kept for the rest of the process (the platform cannot change while it runs).
  [[nodiscard]] static bool OpenGLDisponibile();
  // True once that probe has run in this process.
  [[nodiscard]] static bool OpenGLSondato();
  // True once the OpenGL surface has its context (after the view was first shown); CatturaVista
  // then reads the picture back from OpenGL while the view is visible.
  [[nodiscard]] bool OpenGLPronto() const;

 signals:
  // The model file that could not be loaded and why.
  void ErroreModello(const QString& file, const QString& motivo);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  class SuperficieGL;
  void Ridisegna();

  core::Scena3D scena_;
  core::CameraOrbitale camera_;
  std::string cartellaDati_ = ".";
  SuperficieGL* gl_ = nullptr;  // child widget, owned by Qt; null without OpenGL
};

}  // namespace sizerion::view3d
