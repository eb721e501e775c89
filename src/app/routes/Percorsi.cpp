#include "app/routes/Percorsi.h"

#include "app/routes/gripper/PercorsoPinza.h"
#include "app/routes/linear/PercorsoLineare.h"
#include "app/routes/rotary/PercorsoRotante.h"
#include "app/routes/shock/PercorsoDeceleratore.h"
#include "app/shared/PaginaOpzioni.h"
#include "app/shared/PaginaSelezione.h"

namespace sizerion::ui {

std::vector<std::unique_ptr<Percorso>> CreaPercorsi(ContestoPagine& contesto) {
  // The selection and options pages of the linear and rotary routes; the wizard takes them as its
  // children with the other pages.
  auto* opzioni = new PaginaOpzioni(contesto);
  auto* selezione = new PaginaSelezione(contesto, *opzioni);

  std::vector<std::unique_ptr<Percorso>> percorsi;
  percorsi.push_back(std::make_unique<PercorsoPinza>(contesto));
  percorsi.push_back(std::make_unique<PercorsoLineare>(contesto, *selezione, *opzioni));
  percorsi.push_back(std::make_unique<PercorsoRotante>(contesto, *selezione, *opzioni));
  percorsi.push_back(std::make_unique<PercorsoDeceleratore>(contesto));
  return percorsi;
}

}  // namespace sizerion::ui
