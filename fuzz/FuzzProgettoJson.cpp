// The readable project form that `project build` reads (ByteDaJsonProgetto): any text. What
// builds must open again, save for a shock absorber source without its last field, which builds
// the file of an earlier version, and hold only finite numbers; and once opened, dump and build
// must reach a fixed point.

#include <cstddef>
#include <cstdint>

#include "Finding.h"
#include "FinitoProgetto.h"
#include "HeapPeak.h"
#include "core/project/Progetto.h"
#include "core/project/ProgettoJson.h"

namespace {

// The state's records and the bytes written; the parser's own tree is not counted.
constexpr std::size_t kHeapPerByte = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sizerion;
  const std::string_view testo(reinterpret_cast<const char*>(data), size);
  const std::string origine = "Progetto.json";
  const std::string nome = "Progetto.pnz";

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
      byte = core::ByteDaJsonProgetto(sorgente, origine);
    } catch (const core::ErroreFile& e) {
      // The message names the source, and the field when one is concerned.
      fuzz::Require(e.File().starts_with(origine), "the refusal of a source names " + e.File());
      rifiutato = true;
    }
    fuzz::RequireHeapWithin(peak, testo.size(), kHeapPerByte, "project source");
  }
  if (rifiutato) return 0;

  core::Json letto;
  core::StatoApplicazione aperto;
  try {
    (void)core::LeggiByteProgetto(byte, nome, aperto);
    letto = core::JsonDaByteProgetto(byte, nome, true);
  } catch (const core::ErroreProgetto& e) {
    fuzz::Require(e.Causa() == core::ErroreProgetto::CausaRifiuto::VersioneNonCompatibile && !byte.empty() &&
                      byte[0] == 3 && !sorgente.contains("RigaSel"),
                  "a built project does not open again: " + e.Dettaglio());
    return 0;
  }
  // What was built holds only finite numbers.
  const std::string nonFinito = fuzz::NonFinitoNelBlocco(aperto);
  fuzz::Require(nonFinito.empty(), "a built project holds " + nonFinito + ", not a finite number");
  const std::string ricostruito = core::ByteDaJsonProgetto(letto, origine);
  fuzz::Require(core::JsonDaByteProgetto(ricostruito, nome, true) == letto,
                "build, dump, build and dump again changed the project");
  return 0;
}
