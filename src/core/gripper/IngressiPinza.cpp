/*
 * Pairs each ranged input of the gripper route with the current value of the record field it
 * fills.
 */
#include "core/gripper/IngressiPinza.h"

namespace sizerion::core {

std::vector<ValoreIngresso> IngressiPinza(const TPinza& p) {
  return {
      {kIngressoMassaPinza, p.Massa}, {kIngressoParL, p.ParL}, {kIngressoParS, p.ParS},
      {kIngressoParT, p.ParT},        {kIngressoParD, p.ParD}, {kIngressoCoeffAttr, p.ParAttr},
  };
}

}  // namespace sizerion::core
