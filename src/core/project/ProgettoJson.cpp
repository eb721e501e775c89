/*
 * Converts between a project file's bytes and its JSON form by filling or reading a
 * StatoApplicazione and letting the device kind's block walk it with one of two visitors. For a
 * dump, LeggiByteProgetto reads the bytes, then VisitaJsonUscita copies each field into an object
 * under its record name. For a build, the kind and family are checked first, VisitaJsonEntrata
 * fills the record from the object, the range and finiteness checks run, and ByteProgetto writes
 * the bytes. Those bytes are then read back with LeggiByteProgetto, so a file the program would
 * refuse is refused here too.
 */
#include "core/project/ProgettoJson.h"

#include "core/catalog/LettoreBinario.h"
#include "core/devices/Dispositivi.h"
#include "core/devices/FamigliaLineare.h"
#include "core/project/Progetto.h"
#include "core/project/VisitaBlocco.h"

namespace sizerion::core {
namespace {

class VisitaJsonUscita : public VisitaBloccoConst {
 public:
  VisitaJsonUscita(Json& out, bool conUltimo) : out(out), conUltimo(conUltimo) {}

  Json& out;
  bool conUltimo;

  // Each visit sets one key of out, so the keys follow the order in which the block walks its
  // fields.
  void Byte(const char* campo, std::uint8_t x) override { out[campo] = x; }
  void Flag(const char* campo, bool x) override { out[campo] = x; }
  void Integer(const char* campo, std::int32_t x) override { out[campo] = x; }
  void Riservato(const char* campo, std::int32_t x) override { out[campo] = x; }
  void Single(const char* campo, float x) override { out[campo] = JsonSingle(x); }
  void Stringa(const char* campo, const std::string& x) override { out[campo] = x; }
  // A last field the file lacked stays out of the JSON, so building from this object gives the
  // earlier-version bytes again.
  void UltimoInteger(const char* campo, std::int32_t x) override {
    if (conUltimo) out[campo] = x;
  }
  void UltimoSingle(const char* campo, float x) override {
    if (conUltimo) out[campo] = JsonSingle(x);
  }
};

class VisitaJsonEntrata : public VisitaBlocco {
 public:
  VisitaJsonEntrata(const Json& j, const LettoreJson& l) : j(j), l(l) {}

  const Json& j;
  const LettoreJson& l;
  // Cleared by either Ultimo visit when its key is absent, then passed to ByteProgetto as its
  // last-field flag.
  bool ultimoPresente = true;

  void Byte(const char* campo, std::uint8_t& x) override { x = l.Byte(campo); }
  void Flag(const char* campo, bool& x) override { x = l.Flag(campo); }
  void Integer(const char* campo, std::int32_t& x) override { x = l.Integer(campo); }
  // The second argument lets this field be absent from the JSON.
  void Riservato(const char* campo, std::int32_t& x) override { x = l.Integer(campo, true); }
  void Single(const char* campo, float& x) override { x = l.Single(campo); }
  void Stringa(const char* campo, std::string& x) override { x = l.Stringa(campo); }
  void UltimoInteger(const char* campo, std::int32_t& x) override {
    // An absent key leaves x as it was instead of making the reader fail, unlike every other
    // field.
    if (!j.contains(campo)) {
      ultimoPresente = false;
      return;
    }
    x = l.Integer(campo);
  }
  void UltimoSingle(const char* campo, float& x) override {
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
  // The result says whether the optional last field was in the bytes; a refused file throws
  // ErroreProgetto here, before any JSON is built.
  const bool conUltimo = LeggiByteProgetto(dati, nomeFile, stato);
  Json out = Json::object();
  out["TipoDispositivo"] = ByteTipo(stato.TipoDispositivo);
  if (stato.TipoDispositivo == TipoDispositivo::AttuatoreLineare) out["Famiglia"] = stato.FamigliaLineare;
  VisitaJsonUscita v{out, conUltimo};
  DatiDispositivo(stato.TipoDispositivo).BloccoConst(v, stato);
  return out;
}

std::string ByteDaJsonProgetto(const Json& sorgente, const std::string& origine) {
  const LettoreJson l(sorgente, origine);
  StatoApplicazione stato;
  const std::uint8_t byteTipo = l.Byte("TipoDispositivo");
  const std::optional<TipoDispositivo> tipo = TipoDaByte(byteTipo);
  // Errore throws ErroreFile naming origine, so the dereference below is reached only for a known
  // kind.
  if (!tipo) l.Errore("unknown device kind " + std::to_string(byteTipo) + " (0 to 3)");
  stato.TipoDispositivo = *tipo;
  if (stato.TipoDispositivo == TipoDispositivo::AttuatoreLineare) {
    stato.FamigliaLineare = l.Integer("Famiglia");
    if (!FamigliaLineareDi(stato.FamigliaLineare)) {
      l.Errore("unknown linear actuator family " + std::to_string(stato.FamigliaLineare) + " (0 to 6)");
    }
  }
  VisitaJsonEntrata v{sorgente, l};
  DatiDispositivo(stato.TipoDispositivo).Blocco(v, stato);
  // What the reader would refuse is not built.
  if (const auto fuori = CampoFuoriIntervallo(stato, stato.TipoDispositivo, stato.FamigliaLineare))
    l.Errore(*fuori);
  if (const auto nonFinito = CampoNonFinito(stato)) l.Errore(*nonFinito);
  std::string byte = ByteProgetto(stato, v.ultimoPresente);
  RifiutaOltreLimite(origine, byte.size(), kMassimoFileProgetto, "project");
  // The bytes as Open reads them, so that no check of the reader is missed here. A shock absorber
  // source without its last field builds the file of an earlier version on purpose.
  StatoApplicazione riletto;
  // English, so that e.Dettaglio in the message below is always in English.
  riletto.Inglese = true;
  try {
    (void)LeggiByteProgetto(byte, origine, riletto);
  } catch (const ErroreProgetto& e) {
    // Only a version refusal is let through, and only when the source left the last field out; any
    // other refusal, or this one with the field present, stops the build.
    if (e.Causa() != ErroreProgetto::CausaRifiuto::VersioneNonCompatibile || v.ultimoPresente)
      l.Errore("the program would not open the project built from it: " + e.Dettaglio());
  }
  return byte;
}

}  // namespace sizerion::core
