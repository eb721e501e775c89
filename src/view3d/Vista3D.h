#pragma once
// The 3D view of the side panel: draws the scene (component model, axes and letters, marker,
// links, rotation arrow) with OpenGL, orbits with the left mouse button and zooms with the wheel.
// The main window drives it through the calls below; a model that cannot be loaded is reported
// through ErroreModello and changes nothing else.

#include <QImage>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/gripper/TPinza.h"
#include "core/view3d/CameraOrbitale.h"
#include "core/view3d/Scena3D.h"

namespace sizerion::view3d {

class Vista3D : public QOpenGLWidget, protected QOpenGLFunctions {
  Q_OBJECT

 public:
  explicit Vista3D(QWidget* parent = nullptr);
  ~Vista3D() override;

  // The folder of the model files (the program's folder).
  void ImpostaCartellaDati(const std::string& cartella) { cartellaDati_ = cartella; }

  // Loads "<data folder>/<base name>.stl" as the component model. On failure emits ErroreModello,
  // keeps the previous model and returns false.
  bool CaricaModello(const std::string& nomeBase);
  // The model of a device kind and its type, family or series (core::NomeBaseModello).
  bool CaricaModelloDi(std::uint8_t tipoDispositivo, std::uint8_t indice);

  // Orientation code 0..5 and sign ("+" = true); a code out of range is ignored.
  void ApplicaOrientamento(std::uint8_t codice, bool segno);
  // From the load page: gripping distance L and the centre-of-gravity offset, mm.
  void AggiornaMarcatore(float distanzaL, float ax, float ay, float az);
  void AggiornaMarcatore(const core::TPinza& pinza) { AggiornaMarcatore(pinza.ParL, pinza.XG, pinza.YG, pinza.ZG); }
  // Rotation axis (0 X, 1 Y, 2 Z; another value is ignored) and the radius vector in mm.
  void ImpostaAsseRotazione(std::uint8_t asse);
  void ImpostaVettoreRaggio(float rx, float ry, float rz);
  // Marker, links and rotation arrow: shown for the gripper only.
  void MostraMarcatore(bool visibile);
  void ModelloAllOrigine();

  // The current view as an image of the view's size, 32 bits per pixel, 96 dpi: read back from
  // OpenGL, or drawn by the software renderer when there is no OpenGL context.
  [[nodiscard]] QImage CatturaVista();

  [[nodiscard]] const core::Scena3D& Scena() const { return scena_; }
  [[nodiscard]] const core::CameraOrbitale& Camera() const { return camera_; }

 signals:
  // The model file that could not be loaded and why.
  void ErroreModello(const QString& file, const QString& motivo);

 protected:
  void initializeGL() override;
  void paintGL() override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  struct BufferMesh {
    QOpenGLBuffer vbo{QOpenGLBuffer::VertexBuffer};
    int vertici = 0;
  };
  void Carica(BufferMesh& b, const core::MeshStl& mesh);
  void RilasciaGL();

  core::Scena3D scena_;
  core::CameraOrbitale camera_;
  std::string cartellaDati_ = ".";

  std::unique_ptr<QOpenGLShaderProgram> programma_;
  std::map<const core::MeshStl*, BufferMesh> buffer_;
  std::uint64_t versioneCaricata_ = ~std::uint64_t{0};
  bool glPronto_ = false;
};

}  // namespace sizerion::view3d
