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
  // The files load in the order of the list: the one after the last loaded is the one being read.
  std::size_t caricati = 0;
  try {
    core::CaricaCatalogo(cartella.toStdString(), catalogo, [&caricati, letti](const std::string& nome, std::size_t record) {
      ++caricati;
      if (letti) letti->push_back({QString::fromStdString(nome), record});
    });
  } catch (const core::ErroreFile& e) {
    return messaggio(e.File(), e.Motivo());
  } catch (const std::bad_alloc&) {
    const auto& elenco = core::ElencoFileCatalogo();
    return messaggio(caricati < elenco.size() ? elenco[caricati].Nome : std::string("?"),
                     core::Tr(inglese, "memoria insufficiente per leggerlo (il file è danneggiato?)",
                              "not enough memory to read it (is the file damaged?)"));
  } catch (const std::exception& e) {
    return messaggio("?", e.what());
  }
  return {};
}

namespace {
const QString kChiaveLingua = QStringLiteral("language");
const QString kChiaveFormule = QStringLiteral("input/formulas");
}  // namespace

bool LinguaIngleseSalvata() {
  const QSettings settings(QStringLiteral("Quandor"), QStringLiteral("Sizerion"));
  return settings.value(kChiaveLingua).toString() != QStringLiteral("it");
}

void SalvaLinguaInglese(bool inglese) {
  QSettings settings(QStringLiteral("Quandor"), QStringLiteral("Sizerion"));
  settings.setValue(kChiaveLingua, inglese ? QStringLiteral("en") : QStringLiteral("it"));
}

bool FormuleSalvate() {
  const QSettings settings(QStringLiteral("Quandor"), QStringLiteral("Sizerion"));
  return settings.value(kChiaveFormule).toString() == QStringLiteral("true");
}

void SalvaFormule(bool attive) {
  QSettings settings(QStringLiteral("Quandor"), QStringLiteral("Sizerion"));
  settings.setValue(kChiaveFormule, attive ? QStringLiteral("true") : QStringLiteral("false"));
}

}  // namespace sizerion::ui
