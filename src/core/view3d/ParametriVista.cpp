#include "core/view3d/ParametriVista.h"

#include <stdexcept>

#include "core/view3d/NomiModelli.h"

namespace sizerion::core {
namespace {

struct OrientamentoRecord {
  std::uint8_t Orientamento;
  bool Segno;
};

// The orientation of the family record being sized; every linear record carries it in the same
// two fields after its family byte.
OrientamentoRecord OrientamentoLineare(const StatoApplicazione& stato) {
  const auto testa = [](const auto& r) { return OrientamentoRecord{r.Orientamento, r.Segno != 0}; };
  switch (stato.FamigliaLineare) {
    case 0:
      return testa(stato.DatiGuida6432);
    case 1:
      return testa(stato.DatiGuida15552);
    case 2:
      return testa(stato.DatiALSS);
    case 3:
      return testa(stato.DatiSlittaT27);
    case 4:
      return testa(stato.DatiSlittaT28);
    case 5:
      return testa(stato.DatiCilindroCG);
    case 6:
      return testa(stato.DatiUnitaNORV);
    default:
      throw std::out_of_range("linear actuator family " + std::to_string(stato.FamigliaLineare) +
                              " is not 0 to 6");
  }
}

}  // namespace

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
    case 1: {
      // The model follows the family whose record the project holds (and the sizing uses), not the
      // record's own family byte, which only a damaged file could set otherwise.
      const auto [orientamento, segno] = OrientamentoLineare(stato);  // refuses a family outside 0..6
      p.Indice = static_cast<std::uint8_t>(stato.FamigliaLineare);
      p.Orientamento = orientamento;
      p.Segno = segno;
      return p;
    }
    case 2:
      p.Indice = stato.DatiAR.Serie;
      p.Orientamento = stato.DatiAR.Orientamento;
      p.Segno = stato.DatiAR.Segno != 0;
      return p;
    case 3:
      p.Indice = stato.Decel.Tipo;
      p.Orientamento = stato.Decel.Orientamento;
      p.Segno = stato.Decel.Segno != 0;
      return p;
    default:
      throw std::invalid_argument("device kind " + std::to_string(stato.TipoDispositivo) +
                                  " is not 0 to 3 and has no 3D view");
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
