// The start-up loaders of the catalogue files (ElencoFileCatalogo), run one after another on one
// catalogue as the program runs them, so that the checks across files (the T27 and T28 curves
// against their catalogues) meet catalogues of any content. The input is a series of chunks, each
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
    const fuzz::HeapPeak peak;
    try {
      (void)file.Carica(dati, file.Nome, catalogo);
    } catch (const core::ErroreFile& e) {
      fuzz::Require(e.File() == file.Nome, "the refusal of " + file.Nome + " names " + e.File());
    }
    fuzz::RequireHeapWithin(peak, dati.size(), kHeapPerByte, file.Nome);
  }
  return 0;
}
