#include "core/view3d/ParametriVista.h"

#include <stdexcept>

#include "core/view3d/NomiModelli.h"

namespace sizerion::core {

ParametriVista ParametriVistaDaStato(const StatoApplicazione& stato) {
  ParametriVista p;
  p.TipoDispositivo = stato.TipoDispositivo;
  switch (stato.TipoDispositivo) {
    case 0: {
      const TPinza& r = stato.Pinza;
      p.Indice = r.Tipo;
      p.Orientamento = r.Orientamento;
      p.Segno = r.Segno;
      p.ParL = r.ParL;
      p.XG = r.XG;
      p.YG = r.YG;
      p.ZG = r.ZG;
      p.AsseRot = r.AsseRot;
      p.RaggioX = r.RaggioX;
      p.RaggioY = r.RaggioY;
      p.RaggioZ = r.RaggioZ;
      return p;
    }
    default:
      throw std::invalid_argument("the 3D view of device kind " + std::to_string(stato.TipoDispositivo) +
                                  " needs its application record, which the state does not hold");
  }
}

void PreparaScena(Scena3D& scena, const ParametriVista& p, const std::string& cartellaDati) {
  const auto nome = NomeBaseModello(p.TipoDispositivo, p.Indice);
  if (!nome) {
    throw std::out_of_range("device kind " + std::to_string(p.TipoDispositivo) + " with type " +
                            std::to_string(p.Indice) + " has no 3D model");
  }
  const bool pinza = p.TipoDispositivo == 0;
  // Check every value before changing anything, so a refused project leaves the scene whole.
  (void)TernaPinza::DaOrientamento(p.Orientamento, p.Segno);
  if (pinza && p.AsseRot > 2)
    throw std::out_of_range("rotation axis " + std::to_string(p.AsseRot) + " is not 0 to 2");
  const std::string percorso = PercorsoModello(cartellaDati, *nome);
  scena.CaricaModello(percorso, percorso);

  scena.ApplicaOrientamento(p.Orientamento, p.Segno);
  scena.ModelloAllOrigine();
  scena.MostraMarcatore(pinza);
  if (pinza) {
    scena.AggiornaMarcatore(p.ParL, p.XG, p.YG, p.ZG);
    scena.ImpostaAsseRotazione(p.AsseRot);
    scena.ImpostaVettoreRaggio(p.RaggioX, p.RaggioY, p.RaggioZ);
  }
}

}  // namespace sizerion::core
