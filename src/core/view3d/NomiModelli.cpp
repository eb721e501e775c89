/*
 * Maps a device type and a model index to the base name of its STL model, lists every base name,
 * and builds a model's file path and its load-error message. A device with ModelloUnico always
 * yields its first model, whatever the index; for other devices an index outside the list yields
 * nullopt.
 */
#include "core/view3d/NomiModelli.h"

#include <filesystem>

#include "core/devices/Dispositivi.h"
#include "core/text/Tr.h"

namespace sizerion::core {

std::optional<std::string> NomeBaseModello(TipoDispositivo tipoDispositivo, int indice) {
  // A type that does not survive the round trip through its byte is refused before its data is
  // looked up.
  if (!TipoDaByte(ByteTipo(tipoDispositivo))) return std::nullopt;
  const Dispositivo& d = DatiDispositivo(tipoDispositivo);
  if (d.ModelloUnico) return d.Modelli.front();
  if (indice < 0 || static_cast<std::size_t>(indice) >= d.Modelli.size()) return std::nullopt;
  return d.Modelli[static_cast<std::size_t>(indice)];
}

std::optional<std::string> NomeBaseModelloScelta(TipoDispositivo tipoDispositivo) {
  if (!TipoDaByte(ByteTipo(tipoDispositivo))) return std::nullopt;
  const Dispositivo& d = DatiDispositivo(tipoDispositivo);
  // The chosen index goes through NomeBaseModello, so it gets the same range check.
  return NomeBaseModello(tipoDispositivo, static_cast<int>(d.ModelloScelta));
}

std::vector<std::string> TuttiNomiBaseModelli() {
  std::vector<std::string> nomi;
  // Devices in the order of Dispositivi, and each device's models in their own order;
  // GeneraModelliEsempio follows this order.
  for (const Dispositivo& d : Dispositivi()) nomi.insert(nomi.end(), d.Modelli.begin(), d.Modelli.end());
  return nomi;
}

std::string PercorsoModello(const std::string& cartellaDati, const std::string& nomeBase) {
  return (std::filesystem::path(cartellaDati) / (nomeBase + ".stl")).string();
}

std::string TestoErroreModello(bool inglese, const std::string& file, const std::string& motivo) {
  return Tr(inglese, "Impossibile caricare il modello 3D ", "Cannot load the 3D model ") + file + ": " +
         motivo;
}

}  // namespace sizerion::core
