#include "core/view3d/ParametriVista.h"

#include <stdexcept>

#include "core/catalog/ErroreFile.h"
#include "core/devices/Dispositivi.h"
#include "core/view3d/NomiModelli.h"

namespace sizerion::core {

ParametriVista ParametriVistaDaStato(const StatoApplicazione& stato) {
  const Dispositivo& dispositivo = DatiDispositivo(stato.TipoDispositivo);  // refuses an unknown kind
  const TestaRecord testa = dispositivo.Testa(stato);  // refuses a linear family outside 0..6
  ParametriVista p;
  p.TipoDispositivo = stato.TipoDispositivo;
  p.Indice = testa.Indice;
  p.Orientamento = testa.Orientamento;
  p.Segno = testa.Segno;
  if (dispositivo.Carico) {
    const TPinza& r = stato.Pinza;
    p.ParL = r.ParL;
    p.XG = r.XG;
    p.YG = r.YG;
    p.ZG = r.ZG;
    p.AsseRot = r.AsseRot;
    p.RaggioX = r.RaggioX;
    p.RaggioY = r.RaggioY;
    p.RaggioZ = r.RaggioZ;
  }
  return p;
}

void PreparaScena(Scena3D& scena, const ParametriVista& p, const std::string& cartellaDati,
                  const ErroreModelloScena& erroreModello) {
  const bool tollerante = static_cast<bool>(erroreModello);
  const auto nome = NomeBaseModello(p.TipoDispositivo, p.Indice);
  if (!nome && !tollerante) {
    throw std::out_of_range("device kind " + std::to_string(ByteTipo(p.TipoDispositivo)) + " with type " +
                            std::to_string(p.Indice) + " has no 3D model");
  }
  const bool pinza = DatiDispositivo(p.TipoDispositivo).Carico;
  const bool orientamentoValido = p.Orientamento <= 5;
  const bool asseValido = p.AsseRot <= 2;
  if (!tollerante) {
    // Check every value before changing anything, so a refused project leaves the scene whole.
    (void)TernaPinza::DaOrientamento(p.Orientamento, p.Segno);
    if (pinza && !asseValido)
      throw std::out_of_range("rotation axis " + std::to_string(p.AsseRot) + " is not 0 to 2");
  }
  if (nome) {
    const std::string percorso = PercorsoModello(cartellaDati, *nome);
    if (tollerante) {
      try {
        scena.CaricaModello(percorso, percorso);
      } catch (const ErroreFile& e) {
        erroreModello(e);
      }
    } else {
      scena.CaricaModello(percorso, percorso);
    }
  }

  // An orientation code out of range keeps the scene's code; the sign is the record's all the same,
  // as the sign buttons show it.
  scena.ApplicaOrientamento(orientamentoValido ? p.Orientamento : scena.Orientamento(), p.Segno);
  scena.ModelloAllOrigine();
  scena.MostraMarcatore(pinza);
  if (pinza) {
    scena.AggiornaMarcatore(p.ParL, p.XG, p.YG, p.ZG);
    if (asseValido) scena.ImpostaAsseRotazione(p.AsseRot);
    scena.ImpostaVettoreRaggio(p.RaggioX, p.RaggioY, p.RaggioZ);
  }
}

}  // namespace sizerion::core
