// The start-up loaders of the catalogue files (ElencoFileCatalogo), run one after another on one
// catalogue as the program runs them, so that the checks across files (the T27 and T28 curves
// against their catalogues) meet catalogues of any content; every file read is read once more with
// the warnings of `catalog check`. The input is a series of chunks, each
// a byte choosing the file, a two-byte length and the file's bytes.

#include <cstddef>
#include <cstdint>

#include "Finding.h"
#include "FuzzInput.h"
#include "HeapPeak.h"
#include "core/catalog/Catalogo.h"

namespace {

// The widest record against its smallest encoding, with room for the growth of the strings
// converted from Windows-1252 and for the allocator's rounding of small blocks.
constexpr std::size_t kHeapPerByte = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sizerion;
  const auto& elenco = core::ElencoFileCatalogo();
  fuzz::FuzzInput in(data, size);
  core::Catalogo catalogo;
  while (!in.Empty()) {
    const core::FileCatalogo& file = elenco[in.Byte() % elenco.size()];
    const std::string_view dati = in.Chunk();
    bool letto = true;
    {
      const fuzz::HeapPeak peak;
      try {
        (void)file.Carica(dati, file.Nome, catalogo);
      } catch (const core::ErroreFile& e) {
        fuzz::Require(e.File() == file.Nome, "the refusal of " + file.Nome + " names " + e.File());
        letto = false;
      }
      fuzz::RequireHeapWithin(peak, dati.size(), kHeapPerByte, file.Nome);
    }
    if (!letto) continue;
    // The same file again, with the warnings of `catalog check`: it loads the same, and each
    // warning names a catalogue file (the one read, or the catalogue whose records it cannot serve).
    // Their number follows the records already loaded, so their memory is not held to this chunk.
    core::AvvisiFile avvisi;
    (void)file.Carica(dati, file.Nome, catalogo, &avvisi);
    for (const auto& a : avvisi) {
      bool nomina = false;
      for (const auto& f : elenco) nomina = nomina || a.starts_with(f.Nome + ": ");
      fuzz::Require(nomina, "a warning names no catalogue file: " + a);
    }
  }
  return 0;
}
