#include "core/project/Progetto.h"

#include "core/catalog/ErroreFile.h"

namespace sizerion::core {

void ScriviProgetto(const std::string& percorso, const StatoApplicazione&) {
  throw ErroreFile(percorso, "project files cannot be written yet");
}

void LeggiProgetto(const std::string& percorso, StatoApplicazione&) {
  throw ErroreFile(percorso, "project files cannot be read yet");
}

}  // namespace sizerion::core
