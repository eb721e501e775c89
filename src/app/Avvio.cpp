#include "app/Avvio.h"

#include <QDir>
#include <QSettings>
#include <exception>
#include <new>

#include "core/catalog/ErroreFile.h"
#include "core/text/Tr.h"

namespace sizerion::ui {

QString CaricaCatalogoAvvio(const QString& cartella, core::Catalogo& catalogo, bool inglese,
                            std::vector<FileLetto>* letti) {
  // The file by its full name: a start from another folder than the program's shows at once where
  // the program looked.
  const auto messaggio = [inglese, &cartella](const std::string& file, const std::string& motivo) {
    return QString::fromStdString(core::Tr(inglese, "Impossibile caricare il file di catalogo \"",
                                           "Cannot load the catalogue file \"")) +
           (file == "?" ? QStringLiteral("?")
                        : QDir::toNativeSeparators(QDir(cartella).absoluteFilePath(QString::fromStdString(file)))) +
           QStringLiteral("\":\n") + QString::fromStdString(motivo);
  };
  try {
    core::CaricaCatalogo(cartella.toStdString(), catalogo, [letti](const std::string& nome, std::size_t record) {
      if (letti) letti->push_back({QString::fromStdString(nome), record});
    });
  } catch (const core::ErroreFile& e) {
    return messaggio(e.File(), e.Motivo());
  } catch (const std::bad_alloc&) {
    return messaggio("?", core::Tr(inglese, "memoria insufficiente", "out of memory"));
  } catch (const std::exception& e) {
    return messaggio("?", e.what());
  }
  return {};
}

namespace {
const QString kChiaveLingua = QStringLiteral("language");
}  // namespace

bool LinguaIngleseSalvata() {
  const QSettings settings(QStringLiteral("Quandor"), QStringLiteral("Sizerion"));
  return settings.value(kChiaveLingua).toString() != QStringLiteral("it");
}

void SalvaLinguaInglese(bool inglese) {
  QSettings settings(QStringLiteral("Quandor"), QStringLiteral("Sizerion"));
  settings.setValue(kChiaveLingua, inglese ? QStringLiteral("en") : QStringLiteral("it"));
}

}  // namespace sizerion::ui
