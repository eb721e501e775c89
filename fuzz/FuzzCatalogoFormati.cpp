// Every binary catalogue layout of ElencoFormatiCatalogo through its reader (the one start-up uses,
// behind `catalog dump`), then its readable form back to bytes as `catalog build` does: whatever
// the reader accepts must come back unchanged from dump, build and dump again, unless it holds a
// value that is not a finite number, which build refuses. The first byte chooses the layout, the
// rest is the file.

#include <cstddef>
#include <cstdint>

#include "Finding.h"
#include "FuzzInput.h"
#include "HeapPeak.h"
#include "core/catalog/FormatoCatalogo.h"

namespace {

// The reader and the JSON form it fills: each four-byte field becomes a keyed JSON value.
constexpr std::size_t kHeapPerByte = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sizerion;
  const auto& formati = core::ElencoFormatiCatalogo();
  fuzz::FuzzInput in(data, size);
  const core::FormatoCatalogo& formato = formati[in.Byte() % formati.size()];
  const std::string_view dati = in.Rest();
  const std::string& nome = formato.FileFissi.front();

  core::Json letto;
  bool rifiutato = false;
  {
    const fuzz::HeapPeak peak;
    try {
      letto = formato.Dump(dati, nome);
    } catch (const core::ErroreFile& e) {
      fuzz::Require(e.File() == nome, "the refusal of " + nome + " names " + e.File());
      rifiutato = true;
    }
    fuzz::RequireHeapWithin(peak, dati.size(), kHeapPerByte, formato.Nome);
  }
  if (rifiutato) return 0;

  // The text is the program's own: `catalog build` refuses it only for a value that is not a
  // finite number, which the reader takes (the format allows any) but no source may hold.
  const std::string origine = nome + ".json";
  std::string byte;
  try {
    byte = core::CostruisciCatalogo(formato, core::JsonDaTesto(letto.dump(2), origine), origine);
  } catch (const core::ErroreFile& e) {
    fuzz::Require(e.File().starts_with(origine), "the refusal of a source names " + e.File());
    fuzz::Require(e.Motivo().starts_with("not a finite number: "),
                  formato.Nome + ": a dump was refused by build: " + e.File() + ": " + e.Motivo());
    return 0;
  }
  fuzz::Require(formato.Dump(byte, nome) == letto,
                formato.Nome + ": dump, build and dump again changed the records");
  return 0;
}
