/*
 * Vista3D is the interactive 3D widget. It owns a Scena3D and a CameraOrbitale, turns mouse and
 * wheel events into camera moves, and forwards model, marker and orientation changes to the scene
 * before asking for a repaint. When the one-time OpenGL probe succeeds, a SuperficieGL child fills
 * the widget and draws with shaders, keeping one vertex buffer per mesh. Otherwise paintEvent
 * draws each frame with RasterizzatoreSoftware. Both paths share the camera frustum, lights and
 * letter drawing, and CatturaVista falls back to the software picture whenever the framebuffer
 * cannot be grabbed.
 */
#include "view3d/Vista3D.h"

#include <QMatrix4x4>
#include <QMouseEvent>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <QPainter>
#include <QSurfaceFormat>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <map>
#include <memory>
#include <vector>

#include "core/catalog/ErroreFile.h"
#include "core/view3d/Illuminazione.h"
#include "core/view3d/NomiModelli.h"
#include "core/view3d/PrimitiveScena.h"
#include "view3d/RasterizzatoreSoftware.h"

namespace sizerion::view3d {

namespace {

// Hands world position and world normal to the fragment shader for per-pixel lighting; the normal
// goes through matriceNormali so it stays perpendicular under a pose that scales unevenly.
constexpr const char* kVertici = R"(
attribute vec3 posizione;
attribute vec3 normale;
uniform mat4 mvp;
uniform mat4 modello;
uniform mat3 matriceNormali;
varying vec3 n;
varying vec3 p;
void main() {
  p = (modello * vec4(posizione, 1.0)).xyz;
  n = matriceNormali * normale;
  gl_Position = mvp * vec4(posizione, 1.0);
}
)";

// The same lighting as core::Illuminazione (two-sided, two point lights, clamped).
constexpr const char* kFrammenti = R"(
uniform vec3 colore;
uniform vec3 luce0;
uniform vec3 luce1;
uniform float ambiente;
uniform float diffusa0;
uniform float diffusa1;
uniform float illuminato;
varying vec3 n;
varying vec3 p;
void main() {
  vec3 nn = normalize(n);
  float i = ambiente + diffusa0 * abs(dot(nn, normalize(luce0 - p))) + diffusa1 * abs(dot(nn, normalize(luce1 - p)));
  i = mix(1.0, min(i, 1.0), illuminato);
  gl_FragColor = vec4(colore * i, 1.0);
}
)";

// 96 dots per inch, the same as the software renderer's pictures.
constexpr int kPuntiPerMetro = 3780;

QVector3D Q(core::Vec3 v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

// QMatrix4x4 takes its values row by row, so the axes X, Y, Z and the translation T become
// columns: p maps to X·p.x + Y·p.y + Z·p.z + T.
QMatrix4x4 Matrice(const core::Affine3& a) {
  const auto f = [](double v) { return static_cast<float>(v); };
  return QMatrix4x4(f(a.X.x), f(a.Y.x), f(a.Z.x), f(a.T.x), f(a.X.y), f(a.Y.y), f(a.Z.y), f(a.T.y), f(a.X.z),
                    f(a.Y.z), f(a.Z.z), f(a.T.z), 0, 0, 0, 1);
}

// Channels from 0–255 to the 0–1 range of the shader.
QVector3D ColoreScena(core::ColoreScena c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f}; }

// The answer of the probe once it has run: -1 not yet, 0 no, 1 yes.
int sondaOpenGL = -1;

}  // namespace

bool Vista3D::OpenGLDisponibile() {
  // Creating a context loads the driver, the slowest step of start-up: done once per process, and
  // at start-up while the splash is on screen.
  if (sondaOpenGL < 0) {
    QOpenGLContext prova;
    sondaOpenGL = prova.create() ? 1 : 0;
  }
  return sondaOpenGL == 1;
}

bool Vista3D::OpenGLSondato() { return sondaOpenGL >= 0; }

// Draws the parent's scene with OpenGL. Mouse events pass through to the parent.
class Vista3D::SuperficieGL : public QOpenGLWidget, protected QOpenGLFunctions {
 public:
  SuperficieGL(const core::Scena3D& scena, const core::CameraOrbitale& camera, QWidget* parent)
      : QOpenGLWidget(parent), scena_(scena), camera_(camera) {
    // The depth buffer and 4× multisampling take effect only if the format is set before the
    // widget is first shown.
    QSurfaceFormat formato = format();
    formato.setDepthBufferSize(24);
    formato.setSamples(4);
    setFormat(formato);
    // The parent Vista3D thus receives the events that drive the camera.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  ~SuperficieGL() override {
    // QOpenGLWidget's destructor, which runs after this one, destroys the context and so emits
    // aboutToBeDestroyed: the slot below must not see this object's members, which are gone by then.
    QObject::disconnect(contestoDistrutto_);
    // Buffers exist only after a successful initializeGL, and they must be destroyed with the
    // context current.
    if (pronto_) {
      makeCurrent();
      Rilascia();
      doneCurrent();
    }
  }

 protected:
  void initializeGL() override;
  void paintGL() override;

 private:
  // vertici is the count given to glDrawArrays, three per triangle; zero means there is nothing to
  // draw.
  struct BufferMesh {
    QOpenGLBuffer vbo{QOpenGLBuffer::VertexBuffer};
    int vertici = 0;
  };
  void Carica(BufferMesh& b, const core::MeshStl& mesh);
  void Rilascia();

  const core::Scena3D& scena_;
  const core::CameraOrbitale& camera_;
  std::unique_ptr<QOpenGLShaderProgram> programma_;
  // One buffer per mesh, keyed by its address: the shared primitives plus the scene's model.
  std::map<const core::MeshStl*, BufferMesh> buffer_;
  // Version of the model now in its buffer; paintGL reuploads on any difference from the scene's
  // version, and initializeGL resets it for each new context.
  std::uint64_t versioneCaricata_ = ~std::uint64_t{0};
  bool pronto_ = false;
  // The buffers go with the context; the link is cut in the destructor.
  QMetaObject::Connection contestoDistrutto_;
};

// Needs the context current; leaves the surface not ready, so paintGL only clears until
// initializeGL runs again.
void Vista3D::SuperficieGL::Rilascia() {
  for (auto& [mesh, b] : buffer_) b.vbo.destroy();
  buffer_.clear();
  programma_.reset();
  pronto_ = false;
}

void Vista3D::SuperficieGL::Carica(BufferMesh& b, const core::MeshStl& mesh) {
  // Six floats per corner: position, then the face normal (flat shading).
  std::vector<float> dati;
  // 18 floats per triangle: three corners of six floats.
  dati.reserve(mesh.Triangoli() * 18);
  for (std::size_t t = 0; t < mesh.Triangoli(); ++t) {
    const core::Vec3 nn = mesh.Normale(t);
    for (int k = 0; k < 3; ++k) {
      const core::Vec3 v = mesh.Vertice(t, k);
      dati.insert(dati.end(), {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z),
                               static_cast<float>(nn.x), static_cast<float>(nn.y), static_cast<float>(nn.z)});
    }
  }
  // A buffer is created once and refilled on later calls, so reloading the model reuses it.
  if (!b.vbo.isCreated()) b.vbo.create();
  b.vbo.bind();
  b.vbo.allocate(dati.data(), static_cast<int>(dati.size() * sizeof(float)));
  b.vbo.release();
  b.vertici = static_cast<int>(mesh.Triangoli() * 3);
}

void Vista3D::SuperficieGL::initializeGL() {
  initializeOpenGLFunctions();
  // A context can be replaced (the widget moved to another window): start from nothing.
  Rilascia();
  QObject::disconnect(contestoDistrutto_);
  // If the context goes away while the widget lives, the buffers are released with it.
  contestoDistrutto_ = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
    makeCurrent();
    Rilascia();
    doneCurrent();
  });
  programma_ = std::make_unique<QOpenGLShaderProgram>();
  programma_->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertici);
  programma_->addShaderFromSourceCode(QOpenGLShader::Fragment, kFrammenti);
  // Locations must be bound before linking; paintGL feeds attributes 0 and 1 by number.
  programma_->bindAttributeLocation("posizione", 0);
  programma_->bindAttributeLocation("normale", 1);
  // A program that fails to link leaves pronto_ false, so every paint only clears to the
  // background.
  if (!programma_->link()) {
    programma_.reset();
    return;
  }
  const core::PrimitiveScena& p = core::PrimitiveScena::Istanza();
  // The cylinder, cone and sphere are uploaded once per context; the model is uploaded in paintGL.
  for (const core::MeshStl* m : {&p.cilindro, &p.cono, &p.sfera}) Carica(buffer_[m], *m);
  versioneCaricata_ = ~std::uint64_t{0};
  pronto_ = true;
}

void Vista3D::SuperficieGL::paintGL() {
  const core::ColoreScena sfondo = core::Scena3D::kSfondo;
  glClearColor(sfondo.r / 255.0f, sfondo.g / 255.0f, sfondo.b / 255.0f, 1);
  // Cleared even when not ready, so the view shows the background rather than stale content.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!pronto_) return;
  // The model's buffer is keyed by the scene's model address and refilled whenever the model
  // version changes.
  if (versioneCaricata_ != scena_.VersioneModello()) {
    Carica(buffer_[&scena_.Modello()], scena_.Modello());
    versioneCaricata_ = scena_.VersioneModello();
  }

  const int w = std::max(1, width()), h = std::max(1, height());
  const core::ContenutoScena contenuto = scena_.Contenuto();
  // The frustum of the engine's pinhole camera, so both renderers draw the same picture.
  const double f = camera_.FocalePixel(w, h);
  const float vicino = static_cast<float>(core::CameraOrbitale::kVicino);
  // Half the near plane's extent is vicino·(w/2)/f, the field of view of the projection cx +
  // f·x/z: with w=300, f=300 and vicino 0.1, dx=0.05.
  const float dx = static_cast<float>(vicino * (w / 2.0) / f),
              dy = static_cast<float>(vicino * (h / 2.0) / f);
  QMatrix4x4 proiezione;
  proiezione.frustum(-dx, dx, -dy, dy, vicino, static_cast<float>(camera_.Lontano()));
  QMatrix4x4 vista;
  // The camera always looks at the world origin, with +z up.
  vista.lookAt(Q(camera_.Posizione()), {0, 0, 0}, {0, 0, 1});
  const QMatrix4x4 pv = proiezione * vista;
  const auto luci = core::Illuminazione::PosizioniLuci(camera_);

  glEnable(GL_DEPTH_TEST);
  // Culling is off because the lighting is two-sided and faces of either winding are drawn, as in
  // the software renderer.
  glDisable(GL_CULL_FACE);
  programma_->bind();
  using core::Illuminazione;
  programma_->setUniformValue("luce0", Q(luci[0]));
  programma_->setUniformValue("luce1", Q(luci[1]));
  programma_->setUniformValue("ambiente", static_cast<float>(Illuminazione::kAmbiente));
  // The diffuse weights are divided by the attenuation on the CPU, leaving one constant factor per
  // light in the shader.
  programma_->setUniformValue("diffusa0",
                              static_cast<float>(Illuminazione::kDiffusa[0] / Illuminazione::kAttenuazione));
  programma_->setUniformValue("diffusa1",
                              static_cast<float>(Illuminazione::kDiffusa[1] / Illuminazione::kAttenuazione));
  programma_->enableAttributeArray(0);
  programma_->enableAttributeArray(1);

  programma_->setUniformValue("illuminato", 1.0f);
  for (const core::OggettoScena& o : contenuto.oggetti) {
    const auto it = buffer_.find(o.mesh);
    // Objects whose mesh has no buffer or no triangles are skipped.
    if (it == buffer_.end() || it->second.vertici == 0) continue;
    const QMatrix4x4 m = Matrice(o.posa);
    programma_->setUniformValue("mvp", pv * m);
    programma_->setUniformValue("modello", m);
    programma_->setUniformValue("matriceNormali", m.normalMatrix());
    programma_->setUniformValue("colore", ColoreScena(o.colore));
    it->second.vbo.bind();
    // Stride of 24 bytes, position at offset 0 and normal at 12, the layout Carica writes.
    programma_->setAttributeBuffer(0, GL_FLOAT, 0, 3, 6 * sizeof(float));
    programma_->setAttributeBuffer(1, GL_FLOAT, 3 * sizeof(float), 3, 6 * sizeof(float));
    glDrawArrays(GL_TRIANGLES, 0, it->second.vertici);
    it->second.vbo.release();
  }

  // Lines, unlit, from client memory.
  programma_->setUniformValue("illuminato", 0.0f);
  // Line ends are already in world space, so the model matrix is the identity.
  programma_->setUniformValue("mvp", pv);
  programma_->setUniformValue("modello", QMatrix4x4());
  programma_->disableAttributeArray(1);
  // The normal becomes a constant; with illuminato 0 the shader's mix yields intensity 1, so lines
  // keep their plain colour.
  programma_->setAttributeValue(1, QVector3D(0, 0, 1));
  for (const core::LineaScena& l : contenuto.linee) {
    const float punti[6] = {static_cast<float>(l.da.x), static_cast<float>(l.da.y),
                            static_cast<float>(l.da.z), static_cast<float>(l.a.x),
                            static_cast<float>(l.a.y),  static_cast<float>(l.a.z)};
    programma_->setUniformValue("colore", ColoreScena(l.colore));
    programma_->setAttributeArray(0, GL_FLOAT, punti, 3);
    glDrawArrays(GL_LINES, 0, 2);
  }
  programma_->disableAttributeArray(0);
  programma_->release();
  glDisable(GL_DEPTH_TEST);

  // The letters go over the scene; QPainter draws them into the same framebuffer.
  QPainter painter(this);
  // The letters use the logical size w × h and the same call as the software renderer.
  RasterizzatoreSoftware::DisegnaEtichette(painter, QSize(w, h), contenuto, camera_);
}

Vista3D::Vista3D(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  // The first Vista3D built runs the probe if it has not already run.
  if (OpenGLDisponibile()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    gl_ = new SuperficieGL(scena_, camera_, this);
    layout->addWidget(gl_);
  } else {
    // Without OpenGL, paintEvent covers the whole widget with the software picture, so Qt need not
    // clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
}

// False until the surface's context has been created.
bool Vista3D::OpenGLPronto() const { return gl_ && gl_->isValid(); }

// Every change goes through here to repaint whichever surface draws.
void Vista3D::Ridisegna() {
  if (gl_) {
    gl_->update();
  } else {
    update();
  }
}

bool Vista3D::CaricaModello(const std::string& nomeBase) {
  const std::string percorso = core::PercorsoModello(cartellaDati_, nomeBase);
  try {
    scena_.CaricaModello(percorso, percorso);
  } catch (const core::ErroreFile& e) {
    emit ErroreModello(QString::fromStdString(e.File()), QString::fromStdString(e.Motivo()));
    return false;
  }
  Ridisegna();
  return true;
}

bool Vista3D::CaricaModelloDi(core::TipoDispositivo tipoDispositivo, int indice) {
  const auto nome = core::NomeBaseModello(tipoDispositivo, indice);
  // An unknown device kind or index is reported with an empty file name.
  if (!nome) {
    emit ErroreModello(QString(), QStringLiteral("no 3D model for device kind %1, type %2")
                                      .arg(core::ByteTipo(tipoDispositivo))
                                      .arg(indice));
    return false;
  }
  return CaricaModello(*nome);
}

void Vista3D::MostraProgetto(const core::ParametriVista& parametri) {
  // Errors loading files while the scene is prepared reach ErroreModello through this callback.
  core::PreparaScena(scena_, parametri, cartellaDati_, [this](const core::ErroreFile& e) {
    emit ErroreModello(QString::fromStdString(e.File()), QString::fromStdString(e.Motivo()));
  });
  Ridisegna();
}

void Vista3D::ApplicaOrientamento(std::uint8_t codice, bool segno) {
  // Only codes 0 to 5 reach the scene.
  if (codice > 5) return;
  scena_.ApplicaOrientamento(codice, segno);
  Ridisegna();
}

void Vista3D::AggiornaMarcatore(float distanzaL, float ax, float ay, float az) {
  scena_.AggiornaMarcatore(distanzaL, ax, ay, az);
  Ridisegna();
}

void Vista3D::ImpostaAsseRotazione(std::uint8_t asse) {
  // Only axes 0 to 2 reach the scene.
  if (asse > 2) return;
  scena_.ImpostaAsseRotazione(asse);
  Ridisegna();
}

void Vista3D::ImpostaVettoreRaggio(float rx, float ry, float rz) {
  scena_.ImpostaVettoreRaggio(rx, ry, rz);
  Ridisegna();
}

void Vista3D::MostraMarcatore(bool visibile) {
  scena_.MostraMarcatore(visibile);
  Ridisegna();
}

void Vista3D::ModelloAllOrigine() {
  scena_.ModelloAllOrigine();
  Ridisegna();
}

QImage Vista3D::CatturaVista() {
  QImage img;
  // Grabs the framebuffer only when the surface is shown and valid; anything else, or an empty
  // grab, falls back to the software picture at the widget's size.
  if (gl_ && gl_->isVisible() && gl_->isValid()) img = gl_->grabFramebuffer();
  if (img.isNull()) {
    img = RasterizzatoreSoftware::Disegna(scena_.Contenuto(), camera_, size());
  } else {
    // On a high-density screen the framebuffer has more pixels than the view.
    if (img.size() != size()) img = img.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Pixel ratio 1 and RGB32 make the grab match the software picture: one pixel per view pixel,
    // no alpha.
    img.setDevicePixelRatio(1);
    img = img.convertToFormat(QImage::Format_RGB32);
  }
  img.setDotsPerMeterX(kPuntiPerMetro);
  img.setDotsPerMeterY(kPuntiPerMetro);
  return img;
}

void Vista3D::paintEvent(QPaintEvent*) {
  // With OpenGL the child surface paints; on the software path each paint renders a full frame.
  if (gl_) return;
  QPainter p(this);
  p.drawImage(0, 0, RasterizzatoreSoftware::Disegna(scena_.Contenuto(), camera_, size()));
}

void Vista3D::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  // A press only records the point for the camera; dragging is handled in mouseMoveEvent, and the
  // focus taken here enables the wheel.
  camera_.PremiMouse(p.x(), p.y());
  setFocus(Qt::MouseFocusReason);
}

void Vista3D::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) Adatta();
}

void Vista3D::Adatta() {
  camera_.Adatta(scena_.Contenuto(), std::max(1, width()), std::max(1, height()));
  Ridisegna();
}

void Vista3D::AzzeraZoom() {
  camera_.AzzeraZoom();
  Ridisegna();
}

void Vista3D::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  // Orbits only while the left button alone is held; other moves are passed with orbita false and
  // trigger no repaint.
  const bool orbita = e->buttons() == Qt::LeftButton;
  camera_.MuoviMouse(p.x(), p.y(), orbita);
  if (orbita) Ridisegna();
}

void Vista3D::wheelEvent(QWheelEvent* e) {
  // Without focus the event is ignored and goes to the parent, so the wheel scrolls instead of
  // zooming until the view is clicked.
  if (!hasFocus()) {
    e->ignore();
    return;
  }
  camera_.Rotella(e->angleDelta().y());
  e->accept();
  Ridisegna();
}

}  // namespace sizerion::view3d
