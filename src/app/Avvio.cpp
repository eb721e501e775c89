#include "app/Avvio.h"

#include <exception>
#include <new>

#include "core/catalog/ErroreFile.h"
#include "core/text/Tr.h"

namespace sizerion::ui {

QString CaricaCatalogoAvvio(const QString& cartella, core::Catalogo& catalogo, bool inglese) {
  const auto messaggio = [inglese](const std::string& file, const std::string& motivo) {
    return QString::fromStdString(core::Tr(inglese, "Impossibile caricare il file di catalogo \"",
                                           "Cannot load the catalogue file \"")) +
           QString::fromStdString(file) + QStringLiteral("\":\n") + QString::fromStdString(motivo);
  };
  try {
    core::CaricaCatalogo(cartella.toStdString(), catalogo);
  } catch (const core::ErroreFile& e) {
    return messaggio(e.File(), e.Motivo());
  } catch (const std::bad_alloc&) {
    return messaggio("?", core::Tr(inglese, "memoria insufficiente", "out of memory"));
  } catch (const std::exception& e) {
    return messaggio("?", e.what());
  }
  return {};
}

}  // namespace sizerion::ui
