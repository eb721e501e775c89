/*
 * Lists the page's input values for the record's mode, each paired with its input identifier: six
 * linear figures straight from the record, or seven rotary ones.
 */
#include "core/shock/IngressiDecel.h"

#include "core/shock/PagineDatiDecel.h"

namespace sizerion::core {

std::vector<ValoreIngresso> IngressiDecel(const TDecel& d) {
  if (d.Lineare) {
    return {{kIngressoMassaDecel, d.Massa},       {kIngressoCorsaDecel, d.Corsa},
            {kIngressoFreqLinDecel, d.Frequenza}, {kIngressoSpintaDecel, d.Spinta},
            {kIngressoTempoLinDecel, d.Tempo},    {kIngressoKLinDecel, d.KCoeff}};
  }
  // The rotary figures come from CampiRotativiDaDecel rather than from the record's fields; the
  // distance is its DistanzaMm.
  const CampiRotativiDecel c = CampiRotativiDaDecel(d);
  return {{kIngressoInerziaDecel, c.Inerzia},    {kIngressoCoppiaDecel, c.Coppia},
          {kIngressoFreqRotDecel, c.Frequenza},  {kIngressoCorsaAngDecel, c.CorsaAng},
          {kIngressoTempoRotDecel, c.Tempo},     {kIngressoKRotDecel, c.KCoeff},
          {kIngressoDistanzaDecel, c.DistanzaMm}};
}

}  // namespace sizerion::core
