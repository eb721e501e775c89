/*
 * Sizes one linear project of the ISO guide units, the compact guided cylinder or the NORV units
 * and renders the result as text. It works on a copy of the state. It adds the load's weight to
 * the force that the stored orientation names, resets a compact guided stroke that is not on the
 * page's list, runs the family's verification and joins the lines, each ending in '\n'.
 */
#include "core/linear/SizeGuideCGNORV.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/catalog/Catalogo.h"
#include "core/linear/PesoLineare.h"
#include "core/linear/RecordLineare.h"
#include "core/linear/VerificaCG.h"
#include "core/linear/VerificaGuidexISO.h"
#include "core/linear/VerificaNORV.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {

std::string EseguiSizeGuideCGNORV(const StatoApplicazione& stato, const Catalogo& catalogo) {
  const std::int32_t famiglia = stato.FamigliaLineare;
  // The guard makes the switch below exhaustive, so its default case can only be reached by
  // kFamigliaNORV.
  if (famiglia != kFamigliaISO6432 && famiglia != kFamigliaISO15552 && famiglia != kFamigliaCG &&
      famiglia != kFamigliaNORV) {
    throw std::invalid_argument("not a guide unit, compact guided cylinder or NORV project: family " +
                                std::to_string(famiglia));
  }
  // The weight shift and the stroke reset change this copy only, so the caller's state is the same
  // after the call.
  StatoApplicazione s = stato;
  // Project files hold the forces without the weight; the page adds it on the way to Next.
  const std::uint8_t orientamento =
      ConRecordLineare(s, famiglia, [](const auto& r) { return r.Orientamento; });
  s.ForzaPeso = ForzaPesoDaOrientamento(orientamento);
  (void)SpostaPeso(s, famiglia, s.ForzaPeso, true);

  std::vector<std::string> righe;
  switch (famiglia) {
    case kFamigliaISO6432:
      righe = VerificaISO6432(catalogo, s.DatiGuida6432);
      break;
    case kFamigliaISO15552:
      righe = VerificaISO15552(catalogo, s.DatiGuida15552);
      break;
    case kFamigliaCG: {
      TALCG& r = s.DatiCilindroCG;
      // A stroke that is not an item of kCorsePaginaCG becomes 0, as the page leaves it when no
      // stroke is picked.
      if (std::find(kCorsePaginaCG.begin(), kCorsePaginaCG.end(), r.Corsa) == kCorsePaginaCG.end())
        r.Corsa = 0;
      righe = VerificaCG(catalogo, r);
      break;
    }
    default:
      righe = VerificaNORV(catalogo, s.DatiUnitaNORV);
      break;
  }
  std::string out;
  // An empty result still prints one line, and s.Tr chooses its language.
  if (righe.empty()) righe.push_back(s.Tr("Nessun codice trovato", "Code not found"));
  for (const auto& riga : righe) out.append(riga).append("\n");
  return out;
}

}  // namespace sizerion::core
