/*
 * Reads the gripper catalogue into a record list, from bytes in memory or from a file, and writes
 * a list back to bytes, with one shared record reader.
 */
#include "core/gripper/DatiPinze.h"

#include <filesystem>
#include <memory>

#include "core/catalog/CampiBinari.h"

namespace sizerion::core {

TArrDatiPinze LeggiDatiPinze(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  return LeggiElenco<TDatiPinza>(r);
}

TArrDatiPinze CaricaDatiPinze(const std::string& percorso) {
  // Only the bare file name is passed on, so read errors name the file without its directory.
  const std::string nome = std::filesystem::path(percorso).filename().string();
  LettoreBinario r(std::make_unique<FileInLettura>(percorso, nome, kMassimoFileCatalogo, "catalogue"));
  return LeggiElenco<TDatiPinza>(r);
}

std::string ScriviDatiPinze(const TArrDatiPinze& pinze) { return ScriviElenco(pinze); }

}  // namespace sizerion::core
