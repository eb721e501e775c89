#pragma once
// The property both project targets check on a project they see accepted: it holds only finite
// numbers. NaN compares false and infinity lies beyond any limit, so such a value passes every
// check it meets. Written here apart from the reader's own check, so that a reader that misses one
// is caught.

#include <cmath>
#include <cstdint>
#include <string>

#include "core/devices/Dispositivi.h"
#include "core/project/VisitaBlocco.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::fuzz {

// The name of the first Single of the block of the state's kind that is not a finite number;
// empty when all are.
inline std::string NonFinitoNelBlocco(const core::StatoApplicazione& stato) {
  class Cerca : public core::VisitaBloccoConst {
   public:
    std::string campo;
    void Byte(const char*, std::uint8_t) override {}
    void Flag(const char*, bool) override {}
    void Integer(const char*, std::int32_t) override {}
    void Riservato(const char*, std::int32_t) override {}
    void Single(const char* c, float x) override { Guarda(c, x); }
    void Stringa(const char*, const std::string&) override {}
    void UltimoInteger(const char*, std::int32_t) override {}
    void UltimoSingle(const char* c, float x) override { Guarda(c, x); }

   private:
    void Guarda(const char* c, float x) {
      if (campo.empty() && !std::isfinite(x)) campo = c;
    }
  };
  Cerca v;
  core::DatiDispositivo(stato.TipoDispositivo).BloccoConst(v, stato);
  return v.campo;
}

}  // namespace sizerion::fuzz
