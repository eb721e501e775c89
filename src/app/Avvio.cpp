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
  // The files load in the order of the list: the one after the last loaded is the one being read.
  std::size_t caricati = 0;
  try {
    core::CaricaCatalogo(cartella.toStdString(), catalogo,
                         [&](const std::string&, std::size_t) { ++caricati; });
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

}  // namespace sizerion::ui
