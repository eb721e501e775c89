#pragma once
// Where the program and sizerion-cli find what they read at run time. Run from the build folder,
// the catalogue, models and pictures sit beside the executables; installed, they sit in
// <prefix>/share/sizerion, found from the executable's folder so that a moved prefix still works.
// A folder the program is started in that holds a whole catalogue wins for the catalogue, so the
// maker's engineer can try a new catalogue by starting the program in its folder.

#include <filesystem>

namespace sizerion::core {

struct CartelleDati {
  // Where the catalogue files are opened, each by its bare name.
  std::filesystem::path Catalogo;
  // The models, pictures and user guide.
  std::filesystem::path Risorse;
};

// The installed data folder of an executable in `cartellaEseguibile`: <exe dir>/../share/sizerion.
[[nodiscard]] std::filesystem::path CartellaInstallata(const std::filesystem::path& cartellaEseguibile);

// True when `cartella` holds every file of the start-up list (ElencoFileCatalogo) as a regular file.
[[nodiscard]] bool CatalogoCompleto(const std::filesystem::path& cartella);

// The catalogue: the start folder when it holds a whole catalogue, else the installed data folder
// when that does, else the start folder (so that the error of the load names the folder the user
// started in). The models and pictures: the installed data folder when it exists, else the
// executable's folder (the build tree).
[[nodiscard]] CartelleDati TrovaCartelleDati(const std::filesystem::path& avvio,
                                             const std::filesystem::path& cartellaEseguibile);

// The folder of the running executable (from /proc/self/exe); empty when it cannot be read.
[[nodiscard]] std::filesystem::path CartellaEseguibile();

}  // namespace sizerion::core
