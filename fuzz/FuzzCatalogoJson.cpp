// The readable catalogue sources that `catalog build` compiles (FormatoCatalogo::Build): any text,
// read as a source of the layout the first byte chooses. A source may build into bytes that the
// reader then refuses (`catalog build` reads them back and refuses the source), but a built file
// that the reader accepts must hold only finite numbers and build back to the same bytes.

#include <cstddef>
#include <cstdint>

#include "Finding.h"
#include "FuzzInput.h"
#include "HeapPeak.h"
#include "core/catalog/FormatoCatalogo.h"

namespace {

// Records built from the parsed source and their bytes; the parser's own tree is not counted.
constexpr std::size_t kHeapPerByte = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sizerion;
  const auto& formati = core::ElencoFormatiCatalogo();
  fuzz::FuzzInput in(data, size);
  const core::FormatoCatalogo& formato = formati[in.Byte() % formati.size()];
  const std::string_view testo = in.Rest();
  const std::string& nome = formato.FileFissi.front();
  const std::string origine = nome + ".json";

  core::Json sorgente;
  try {
    sorgente = core::JsonDaTesto(testo, origine);
  } catch (const core::ErroreFile& e) {
    fuzz::Require(e.File() == origine, "the refusal of a source names " + e.File());
    return 0;
  }

  std::string byte;
  bool rifiutato = false;
  {
    const fuzz::HeapPeak peak;
    try {
      byte = formato.Build(sorgente, origine);
    } catch (const core::ErroreFile& e) {
      // The message names the source, and the record when one is concerned.
      fuzz::Require(e.File().starts_with(origine), "the refusal of a source names " + e.File());
      rifiutato = true;
    }
    fuzz::RequireHeapWithin(peak, testo.size(), kHeapPerByte, formato.Nome + " source");
  }
  if (rifiutato) return 0;

  // `catalog build` reads the bytes back and refuses what the reader refuses.
  core::Json letto;
  try {
    letto = formato.Dump(byte, nome);
  } catch (const core::ErroreFile&) {
    return 0;
  }
  // Whatever was built holds only finite numbers: a value that is not one (which every check
  // passes, NaN comparing false) would be dumped as "NaN" or "Infinity", and built from that
  // again it is refused.
  std::string ricostruito;
  try {
    ricostruito = formato.Build(core::JsonDaTesto(letto.dump(2), origine), origine);
  } catch (const core::ErroreFile& e) {
    fuzz::Finding(formato.Nome + ": the built file does not build again: " + e.File() + ": " + e.Motivo());
  }
  fuzz::Require(ricostruito == byte, formato.Nome + ": build, dump and build again changed the bytes");
  return 0;
}
