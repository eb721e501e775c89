#include "core/project/ProgettoJson.h"

#include "core/project/CampiProgetto.h"
#include "core/project/Progetto.h"

namespace sizerion::core {
namespace {

struct VisitaJsonUscita {
  Json& out;
  bool conUltimo;

  void Byte(const char* campo, std::uint8_t x) { out[campo] = x; }
  void Flag(const char* campo, bool x) { out[campo] = x; }
  void Integer(const char* campo, std::int32_t x) { out[campo] = x; }
  void Riservato(const char* campo, std::int32_t x) { out[campo] = x; }
  void Single(const char* campo, float x) { out[campo] = JsonSingle(x); }
  void Stringa(const char* campo, const std::string& x) { out[campo] = x; }
  void UltimoInteger(const char* campo, std::int32_t x) {
    if (conUltimo) out[campo] = x;
  }
  void UltimoSingle(const char* campo, float x) {
    if (conUltimo) out[campo] = JsonSingle(x);
  }
};

struct VisitaJsonEntrata {
  const Json& j;
  const LettoreJson& l;
  bool ultimoPresente = true;

  void Byte(const char* campo, std::uint8_t& x) { x = l.Byte(campo); }
  void Flag(const char* campo, bool& x) { x = l.Flag(campo); }
  void Integer(const char* campo, std::int32_t& x) { x = l.Integer(campo); }
  void Riservato(const char* campo, std::int32_t& x) { x = l.Integer(campo, true); }
  void Single(const char* campo, float& x) { x = l.Single(campo); }
  void Stringa(const char* campo, std::string& x) { x = l.Stringa(campo); }
  void UltimoInteger(const char* campo, std::int32_t& x) {
    if (!j.contains(campo)) {
      ultimoPresente = false;
      return;
    }
    x = l.Integer(campo);
  }
  void UltimoSingle(const char* campo, float& x) {
    if (!j.contains(campo)) {
      ultimoPresente = false;
      return;
    }
    x = l.Single(campo);
  }
};

}  // namespace

Json JsonDaByteProgetto(std::string_view dati, const std::string& nomeFile, bool inglese) {
  StatoApplicazione stato;
  stato.Inglese = inglese;
  const bool conUltimo = LeggiByteProgetto(dati, nomeFile, stato);
  Json out = Json::object();
  out["TipoDispositivo"] = stato.TipoDispositivo;
  if (stato.TipoDispositivo == 1) out["Famiglia"] = stato.FamigliaLineare;
  VisitaJsonUscita v{out, conUltimo};
  CampiBlocco(v, stato, stato.TipoDispositivo, stato.FamigliaLineare);
  return out;
}

std::string ByteDaJsonProgetto(const Json& sorgente, const std::string& origine) {
  const LettoreJson l(sorgente, origine);
  StatoApplicazione stato;
  stato.TipoDispositivo = l.Byte("TipoDispositivo");
  if (stato.TipoDispositivo > 3) {
    l.Errore("unknown device kind " + std::to_string(stato.TipoDispositivo) + " (0 to 3)");
  }
  if (stato.TipoDispositivo == 1) {
    stato.FamigliaLineare = l.Integer("Famiglia");
    if (stato.FamigliaLineare < 0 || stato.FamigliaLineare > 6) {
      l.Errore("unknown linear actuator family " + std::to_string(stato.FamigliaLineare) + " (0 to 6)");
    }
  }
  VisitaJsonEntrata v{sorgente, l};
  CampiBlocco(v, stato, stato.TipoDispositivo, stato.FamigliaLineare);
  // What the reader would refuse is not built.
  if (const auto fuori = CampoFuoriIntervallo(stato, stato.TipoDispositivo, stato.FamigliaLineare))
    l.Errore(*fuori);
  return ByteProgetto(stato, v.ultimoPresente);
}

}  // namespace sizerion::core
