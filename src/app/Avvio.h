#pragma once
// Loading the catalogue before any window exists: every file of the start-up list by its bare name
// from the given folder (the program passes its working directory).

#include <QString>

#include "core/catalog/Catalogo.h"

namespace sizerion::ui {

// Empty on success; otherwise the message for the user, naming the file that stopped the start.
[[nodiscard]] QString CaricaCatalogoAvvio(const QString& cartella, core::Catalogo& catalogo,
                                          bool inglese = true);

}  // namespace sizerion::ui
