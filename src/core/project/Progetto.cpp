#include "core/project/Progetto.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/catalog/LettoreBinario.h"
#include "core/catalog/ScrittoreBinario.h"
#include "core/devices/Dispositivi.h"
#include "core/devices/FamigliaLineare.h"
#include "core/project/VisitaBlocco.h"
#include "core/text/Win1252.h"

namespace sizerion::core {
namespace {

// Bounds-checked reads of a project block. Anything the file cannot hold (a cut field, a negative
// length, a length beyond the rest of the file) refuses the whole file.
class LettoreProgetto {
 public:
  LettoreProgetto(std::string_view dati, const std::string& nomeFile, bool inglese)
      : dati_(dati), nomeFile_(nomeFile), inglese_(inglese) {}

  [[nodiscard]] std::size_t Rimanenti() const { return dati_.size() - pos_; }
  [[nodiscard]] std::string_view Resto() const { return dati_.substr(pos_); }

  [[nodiscard]] std::uint8_t Byte(const char* campo) {
    Richiedi(1, campo);
    return static_cast<std::uint8_t>(dati_[pos_++]);
  }

  [[nodiscard]] std::int32_t Integer(const char* campo) {
    Richiedi(4, campo);
    std::int32_t v;
    std::memcpy(&v, dati_.data() + pos_, 4);
    pos_ += 4;
    return v;
  }

  [[nodiscard]] float Single(const char* campo) {
    Richiedi(4, campo);
    float v;
    std::memcpy(&v, dati_.data() + pos_, 4);
    pos_ += 4;
    return v;
  }

  [[nodiscard]] std::string Stringa(const char* campo) {
    const std::size_t inizio = pos_;
    const std::int32_t n = Integer(campo);
    if (n < 0) {
      Rifiuta("the length of " + std::string(campo) + " at byte " + std::to_string(inizio) +
              " is negative (" + std::to_string(n) + ")");
    }
    if (static_cast<std::size_t>(n) > Rimanenti()) {
      Rifiuta("the length of " + std::string(campo) + " at byte " + std::to_string(inizio) + " announces " +
              std::to_string(n) + " bytes, but only " + std::to_string(Rimanenti()) +
              " are left in the file");
    }
    std::string s = Win1252ToUtf8(dati_.substr(pos_, static_cast<std::size_t>(n)));
    pos_ += static_cast<std::size_t>(n);
    return s;
  }

  [[noreturn]] void Rifiuta(const std::string& dettaglio) const {
    throw ErroreProgetto(nomeFile_, ErroreProgetto::CausaRifiuto::FileNonValido,
                         ErroreProgetto::MessaggioNonValido(inglese_, nomeFile_), dettaglio);
  }

 private:
  void Richiedi(std::size_t n, const char* campo) const {
    if (n > Rimanenti()) {
      Rifiuta("the file ends inside " + std::string(campo) + " at byte " + std::to_string(pos_) + " (" +
              std::to_string(Rimanenti()) + " of " + std::to_string(n) + " bytes)");
    }
  }

  std::string_view dati_;
  const std::string& nomeFile_;
  bool inglese_;
  std::size_t pos_ = 0;
};

class VisitaLettura : public VisitaBlocco {
 public:
  explicit VisitaLettura(LettoreProgetto& r) : r(r) {}

  LettoreProgetto& r;
  bool ultimoPresente = true;

  void Byte(const char* campo, std::uint8_t& x) override { x = r.Byte(campo); }
  // A Boolean is 0 or 1; any other byte is not something a version of the program wrote.
  void Flag(const char* campo, bool& x) override {
    const std::uint8_t b = r.Byte(campo);
    if (b > 1) r.Rifiuta(std::string(campo) + " is " + std::to_string(b) + ", neither 0 nor 1");
    x = b != 0;
  }
  void Integer(const char* campo, std::int32_t& x) override { x = r.Integer(campo); }
  void Riservato(const char* campo, std::int32_t& x) override { x = r.Integer(campo); }
  void Single(const char* campo, float& x) override { x = r.Single(campo); }
  void Stringa(const char* campo, std::string& x) override { x = r.Stringa(campo); }
  // Files of earlier versions end before the last field, which then keeps its value. A file that
  // ends inside it was written by no version: it is refused like any other cut field.
  void UltimoInteger(const char* campo, std::int32_t& x) override {
    if (r.Rimanenti() == 0) {
      ultimoPresente = false;
      return;
    }
    x = r.Integer(campo);
  }
  void UltimoSingle(const char* campo, float& x) override {
    if (r.Rimanenti() == 0) {
      ultimoPresente = false;
      return;
    }
    x = r.Single(campo);
  }
};

class VisitaScrittura : public VisitaBloccoConst {
 public:
  VisitaScrittura(ScrittoreBinario& w, bool conUltimo) : w(w), conUltimo(conUltimo) {}

  ScrittoreBinario& w;
  bool conUltimo;

  void Byte(const char*, std::uint8_t x) override { w.ScriviByte(x); }
  void Flag(const char*, bool x) override { w.ScriviFlag(x); }
  void Integer(const char*, std::int32_t x) override { w.ScriviInteger(x); }
  void Riservato(const char*, std::int32_t x) override { w.ScriviInteger(x); }
  void Single(const char*, float x) override { w.ScriviSingle(x); }
  void Stringa(const char*, const std::string& x) override { w.ScriviStringa(x); }
  void UltimoInteger(const char*, std::int32_t x) override {
    if (conUltimo) w.ScriviInteger(x);
  }
  void UltimoSingle(const char*, float x) override {
    if (conUltimo) w.ScriviSingle(x);
  }
};

// Looks at every Single of a block and keeps the first that is not a finite number.
class VisitaNonFinito : public VisitaBloccoConst {
 public:
  std::optional<std::string> trovato;

  void Byte(const char*, std::uint8_t) override {}
  void Flag(const char*, bool) override {}
  void Integer(const char*, std::int32_t) override {}
  void Riservato(const char*, std::int32_t) override {}
  void Single(const char* campo, float x) override { Controlla(campo, x); }
  void Stringa(const char*, const std::string&) override {}
  void UltimoInteger(const char*, std::int32_t) override {}
  void UltimoSingle(const char* campo, float x) override { Controlla(campo, x); }

 private:
  void Controlla(const char* campo, float x) {
    if (trovato || std::isfinite(x)) return;
    const char* come = std::isnan(x) ? "NaN" : (x > 0 ? "Infinity" : "-Infinity");
    trovato = std::string(campo) + " is " + come + ", not a finite number";
  }
};

// The impact speeds are not stored; they follow from the stored inputs as on the data pages.
// Intermediates in double, stored as Single.
void RicalcolaVelocitaImpatto(TDecel& d) {
  d.VImp = static_cast<float>(static_cast<double>(d.Corsa) / 1000.0 / d.Tempo * d.KCoeff);
  d.VAngImp =
      static_cast<float>(static_cast<double>(d.CorsaAng) * std::numbers::pi / 180.0 / d.Tempo * d.KCoeff);
}

// Only the routes with an options page keep a chosen code after their block.
bool ConScelta(TipoDispositivo tipo) {
  return tipo == TipoDispositivo::AttuatoreLineare || tipo == TipoDispositivo::AttuatoreRotante;
}

}  // namespace

std::optional<std::string> CampoFuoriIntervallo(const StatoApplicazione& s, TipoDispositivo tipo,
                                                std::int32_t famiglia) {
  if (static_cast<std::size_t>(tipo) >= kNumeroTipiDispositivo) return std::nullopt;
  const Dispositivo& dispositivo = DatiDispositivo(tipo);
  if (!dispositivo.CampiTesta) return std::nullopt;
  for (const CampoTesta& c : dispositivo.CampiTesta(s, famiglia)) {
    if (c.Valore >= c.Quanti) {
      return std::string(c.Nome) + " is " + std::to_string(c.Valore) + ", beyond its " +
             std::to_string(c.Quanti) + " values";
    }
  }
  return std::nullopt;
}

std::optional<std::string> CampoNonFinito(const StatoApplicazione& stato) {
  VisitaNonFinito v;
  DatiDispositivo(stato.TipoDispositivo).BloccoConst(v, stato);
  return v.trovato;
}

std::string ByteProgetto(const StatoApplicazione& stato, bool conUltimoCampo) {
  const Dispositivo& dispositivo = DatiDispositivo(stato.TipoDispositivo);
  ScrittoreBinario w;
  VisitaScrittura v{w, conUltimoCampo};
  w.ScriviByte(ByteTipo(stato.TipoDispositivo));
  if (stato.TipoDispositivo == TipoDispositivo::AttuatoreLineare) w.ScriviInteger(stato.FamigliaLineare);
  dispositivo.BloccoConst(v, stato);
  // A shock absorber project short enough to pass for an earlier version's (small filter lists)
  // would be refused when opened again; zero bytes after the last field, which every reader leaves
  // alone, keep it openable.
  if (stato.TipoDispositivo == TipoDispositivo::Deceleratore && conUltimoCampo &&
      w.Dati().size() <= kDimensioneMassimaDecelVecchio) {
    w.ScriviZeri(kDimensioneMassimaDecelVecchio + 1 - w.Dati().size());
  }
  std::string dati = w.Prendi();
  if (conUltimoCampo && stato.Scelta && ConScelta(stato.TipoDispositivo))
    dati += ByteCodaScelta(*stato.Scelta);
  return dati;
}

bool LeggiByteProgetto(std::string_view dati, const std::string& nomeFile, StatoApplicazione& stato,
                       EsitoCoda* coda) {
  LettoreProgetto r(dati, nomeFile, stato.Inglese);
  if (dati.empty()) r.Rifiuta("the file is empty");
  const std::uint8_t byteTipo = r.Byte("TipoDispositivo");
  const std::optional<TipoDispositivo> letto = TipoDaByte(byteTipo);
  if (!letto) r.Rifiuta("unknown device kind " + std::to_string(byteTipo) + " in the first byte");
  const TipoDispositivo tipo = *letto;
  if (tipo == TipoDispositivo::Deceleratore && dati.size() <= kDimensioneMassimaDecelVecchio) {
    throw ErroreProgetto(nomeFile, ErroreProgetto::CausaRifiuto::VersioneNonCompatibile,
                         ErroreProgetto::MessaggioVersione(stato.Inglese),
                         "a shock absorber project of " + std::to_string(dati.size()) + " bytes (at least " +
                             std::to_string(kDimensioneMassimaDecelVecchio + 1) + " expected)");
  }
  std::int32_t famiglia = stato.FamigliaLineare;
  if (tipo == TipoDispositivo::AttuatoreLineare) {
    famiglia = r.Integer("the linear family index");
    // Family 7 is what earlier versions wrote for the T28 slides.
    constexpr std::int32_t kSlittaT28Vecchia = 7;
    if (famiglia == kSlittaT28Vecchia) famiglia = NumeroFamiglia(FamigliaLin::SlittaT28);
    if (!FamigliaLineareDi(famiglia)) r.Rifiuta("unknown linear actuator family " + std::to_string(famiglia));
  }

  // Everything is read into a copy and committed in one move, so a refusal anywhere in the block
  // leaves every record as it was.
  StatoApplicazione nuovo = stato;
  nuovo.FamigliaLineare = famiglia;
  VisitaLettura v{r};
  DatiDispositivo(tipo).Blocco(v, nuovo);
  if (tipo == TipoDispositivo::AttuatoreLineare && FamigliaLineareDi(famiglia) == FamigliaLin::SlittaT28 &&
      nuovo.DatiSlittaT28.Tipo == 7) {
    nuovo.DatiSlittaT28.Tipo = 4;
  }
  if (const auto fuori = CampoFuoriIntervallo(nuovo, tipo, famiglia)) r.Rifiuta(*fuori);
  nuovo.TipoDispositivo = tipo;
  if (const auto nonFinito = CampoNonFinito(nuovo)) r.Rifiuta(*nonFinito);
  if (tipo == TipoDispositivo::Deceleratore) RicalcolaVelocitaImpatto(nuovo.Decel);
  // A file of an earlier version that ends before the last field has nothing after it.
  EsitoCoda esitoCoda;
  if (ConScelta(tipo) && v.ultimoPresente) esitoCoda = LeggiCodaScelta(r.Resto());
  nuovo.Scelta = esitoCoda.Scelta;
  stato = std::move(nuovo);
  if (coda) *coda = std::move(esitoCoda);
  return v.ultimoPresente;
}

void ScriviProgetto(const std::string& percorso, const StatoApplicazione& stato) {
  std::string dati;
  try {
    dati = ByteProgetto(stato);
  } catch (const std::logic_error& e) {
    throw ErroreFile(percorso, std::string("cannot be written: ") + e.what());
  }
  // A file that Open would refuse is not written.
  if (const auto nonFinito = CampoNonFinito(stato))
    throw ErroreFile(percorso, "cannot be written: " + *nonFinito);
  RifiutaOltreLimite(percorso, dati.size(), kMassimoFileProgetto, "project");
  ScriviFileAtomico(percorso, dati);
}

std::string LeggiFileProgetto(const std::string& percorso) {
  return LeggiFileIntero(percorso, percorso, kMassimoFileProgetto, "project");
}

EsitoCoda LeggiProgetto(const std::string& percorso, StatoApplicazione& stato) {
  EsitoCoda coda;
  (void)LeggiByteProgetto(LeggiFileProgetto(percorso), percorso, stato, &coda);
  return coda;
}

}  // namespace sizerion::core
