/*
 * Chooses the catalogue folder and the resource folder from the start folder and the executable's
 * folder.
 */
#include "core/catalog/CartellaDati.h"

#include <system_error>

#include "core/catalog/Catalogo.h"

namespace sizerion::core {

namespace fs = std::filesystem;

fs::path CartellaInstallata(const fs::path& cartellaEseguibile) {
  // "/opt/x/bin" gives "/opt/x/bin/../share/sizerion", which normalises to
  // "/opt/x/share/sizerion".
  return (cartellaEseguibile / ".." / "share" / "sizerion").lexically_normal();
}

bool CatalogoCompleto(const fs::path& cartella) {
  for (const auto& f : ElencoFileCatalogo()) {
    std::error_code ec;
    // The error_code form makes a missing or unreadable file count as absent instead of throwing.
    // The first missing file ends the check.
    if (!fs::is_regular_file(cartella / f.Nome, ec)) return false;
  }
  return true;
}

CartelleDati TrovaCartelleDati(const fs::path& avvio, const fs::path& cartellaEseguibile) {
  const fs::path installata = CartellaInstallata(cartellaEseguibile);
  CartelleDati cartelle;
  // An empty executable folder would make the installed path the relative "../share/sizerion",
  // resolved against the current folder, so it is skipped.
  if (CatalogoCompleto(avvio))
    cartelle.Catalogo = avvio;
  else if (!cartellaEseguibile.empty() && CatalogoCompleto(installata))
    cartelle.Catalogo = installata;
  else
    cartelle.Catalogo = avvio;
  std::error_code ec;
  cartelle.Risorse =
      !cartellaEseguibile.empty() && fs::is_directory(installata, ec) ? installata : cartellaEseguibile;
  return cartelle;
}

fs::path CartellaEseguibile() {
  std::error_code ec;
  // Fails where /proc is absent. The empty result then disables the installed-folder lookups
  // above.
  const fs::path eseguibile = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return eseguibile.parent_path();
}

}  // namespace sizerion::core
