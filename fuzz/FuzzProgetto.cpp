// The project file reader (LeggiByteProgetto, behind Open and `project dump`): any bytes as a
// project file. A refused file must leave the application state exactly as it was; an accepted
// one must hold only finite numbers and come back unchanged from dump, build and dump again
// (`project dump` / `project build`). A saved choice after a linear or rotary block is either
// refused (the block still loads, without it) or holds values in range and a code of printable
// characters, and writing it again gives the very bytes read.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Finding.h"
#include "FinitoProgetto.h"
#include "HeapPeak.h"
#include "core/project/Progetto.h"
#include "core/project/ProgettoJson.h"

namespace {

using namespace sizerion;

// A project is a few hundred bytes of fixed fields and four strings; the copy of the state that a
// refusal throws away is within the fixed allowance.
constexpr std::size_t kHeapPerByte = 16;

// Everything a project can change: the kind, the family and every block.
std::string Blocchi(const core::StatoApplicazione& stato) {
  std::string tutto =
      std::to_string(core::ByteTipo(stato.TipoDispositivo)) + "/" + std::to_string(stato.FamigliaLineare);
  for (std::uint8_t tipo = 0; tipo <= 3; ++tipo) {
    for (std::int32_t famiglia = 0; famiglia <= (tipo == 1 ? 6 : 0); ++famiglia) {
      core::StatoApplicazione s = stato;
      s.TipoDispositivo = static_cast<core::TipoDispositivo>(tipo);
      s.FamigliaLineare = famiglia;
      tutto += core::ByteProgetto(s);
    }
  }
  return tutto;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view dati(reinterpret_cast<const char*>(data), size);
  const std::string nome = "Progetto.dcl";
  core::StatoApplicazione stato;
  const std::string prima = Blocchi(stato);
  bool rifiutato = false;
  core::EsitoCoda coda;
  {
    const fuzz::HeapPeak peak;
    try {
      (void)core::LeggiByteProgetto(dati, nome, stato, &coda);
    } catch (const core::ErroreFile& e) {
      fuzz::Require(e.File() == nome, "the refusal of a project names " + e.File());
      rifiutato = true;
    }
    fuzz::RequireHeapWithin(peak, dati.size(), kHeapPerByte, "project reader");
  }
  if (rifiutato) {
    fuzz::Require(Blocchi(stato) == prima, "a refused project changed the application state");
    return 0;
  }
  // An accepted project holds only finite numbers: NaN compares false and passes every check.
  const std::string nonFinito = fuzz::NonFinitoNelBlocco(stato);
  fuzz::Require(nonFinito.empty(), "an accepted project holds " + nonFinito + ", not a finite number");

  fuzz::Require(
      coda.Scelta.has_value() == (coda.Esito == core::EsitoCoda::Stato::Letta) && stato.Scelta == coda.Scelta,
      "the state's saved choice is not the one the reader accepted");
  if (coda.Scelta) {
    const core::SceltaSalvata& scelta = *coda.Scelta;
    fuzz::Require(scelta.Riga >= 0 && scelta.Riga <= core::kMassimaRigaScelta, "a saved row out of range");
    for (const std::int32_t voce : scelta.Voci)
      fuzz::Require(voce >= -1 && voce <= core::kMassimaVoceScelta, "a saved item out of range");
    for (const char c : scelta.Codice)
      fuzz::Require(c >= 0x20 && c <= 0x7E, "a saved code with a byte no code can hold");
    const std::string coda2 = core::ByteCodaScelta(scelta);
    fuzz::Require(dati.find(coda2) != std::string_view::npos,
                  "the saved choice written again is not the bytes read");
  }

  const core::Json letto = core::JsonDaByteProgetto(dati, nome, true);
  const std::string byte =
      core::ByteDaJsonProgetto(core::JsonDaTesto(letto.dump(2), "Progetto.json"), "Progetto.json");
  fuzz::Require(core::JsonDaByteProgetto(byte, nome, true) == letto,
                "dump, build and dump again changed the project");
  return 0;
}
