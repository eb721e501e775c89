#pragma once
// How far each main input of a route can go before one item stops being admitted, every other input
// as entered: the "Limits" panel beside the memo and `sizerion-cli limits`. Each figure is found on
// the item's own explanation (the trace its verification recorded, as `explain` gives it): the value
// is moved in steps of its field's decimals, bracketed, then bisected; no second model of the checks.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sizerion::core {

struct Catalogo;
struct StatoApplicazione;

// Which way the input makes the application harder: a heavier load, a shorter stroke time. A signed
// input (a force, an acceleration) grows harder away from zero on the side of its value.
enum class VersoLimite : std::uint8_t { Crescente, Decrescente, DalloZero };

// One main input of a route: as its field takes it (name, unit, decimals, range) and where the
// project holds it.
struct IngressoLimite {
  std::string NomeIt;
  std::string NomeEn;
  std::string Campo;  // the field's object name
  std::string Unita;
  int Decimali = 2;
  double Minimo = 0;  // the range the search stays in, ends included
  double Massimo = 0;
  VersoLimite Verso = VersoLimite::Crescente;
  std::function<double(const StatoApplicazione&)> Leggi;
  std::function<void(StatoApplicazione&, double)> Scrivi;
};

// An input without an upper bound (or a signed one) is searched up to this size at most: beyond it no
// figure of this program's catalogues means anything.
inline constexpr double kTettoRicercaLimite = 1e6;

// The main inputs of the project's route, in the order the panel lists them: gripper mass, the
// accelerations along X, Y, Z, the angular speed; linear mass, stroke time, each force the family's
// page shows; rotary inertia, stroke time, Fa, Fr, the overturning moment; shock absorber mass (or
// inertia), impact speed (angular for a rotary load), cycles per hour, thrust (or torque).
[[nodiscard]] std::vector<IngressoLimite> IngressiLimiteProgetto(const StatoApplicazione& stato);
// Each kind's inputs with a limit, as the kind table's IngressiLimite names them.
[[nodiscard]] std::vector<IngressoLimite> IngressiLimitePinza(const StatoApplicazione& stato);
[[nodiscard]] std::vector<IngressoLimite> IngressiLimiteLineare(const StatoApplicazione& stato);
[[nodiscard]] std::vector<IngressoLimite> IngressiLimiteRotante(const StatoApplicazione& stato);
[[nodiscard]] std::vector<IngressoLimite> IngressiLimiteDecel(const StatoApplicazione& stato);

enum class EsitoLimite : std::uint8_t {
  Trovato,        // Valore is the last value admitted; one step further is not
  NessunoEntro,   // admitted up to the end of the range searched
  NonMonotono,    // admission comes and goes along the input: no single figure says it
  NonAmmessoOra,  // the item is not admitted with the inputs as entered
};

struct LimiteIngresso {
  IngressoLimite Ingresso;
  double Ora = 0;  // the value as entered
  EsitoLimite Esito = EsitoLimite::NessunoEntro;
  double Valore = 0;              // Trovato: the limit, on the field's decimals
  double Passo = 0;               // one step of the field
  std::optional<double> Margine;  // Trovato: how far the limit lies from the value, in % of it
  bool VersoSu = true;            // the search went towards larger values
};

// The search on any admission along one input, from the value as entered (the step is one decimal of
// the field; the range the input's).
[[nodiscard]] LimiteIngresso CercaLimite(const std::function<bool(double)>& ammesso, const IngressoLimite& in,
                                         double ora);

// The limits of the item the text names, with the gripper's minimum stroke as `size --stroke`; nothing
// for a text that names no item of the project's route.
struct LimitiElemento {
  std::string Elemento;
  bool Ammesso = false;
  std::vector<LimiteIngresso> Limiti;
};
[[nodiscard]] std::optional<LimitiElemento> CalcolaLimiti(const StatoApplicazione& stato,
                                                          const Catalogo& catalogo, std::string_view codice,
                                                          float corsaPinza = 0);

// Whether the item is admitted with one input set to a value (the check the search makes at every
// point, and what the tests replay).
[[nodiscard]] bool AmmessoCon(const StatoApplicazione& stato, const Catalogo& catalogo,
                              std::string_view codice, const IngressoLimite& ingresso, double valore,
                              float corsaPinza = 0);

// The texts of a limit for the panel and the command line.
struct TestiLimite {
  std::string Nome;     // "mass (kg)"
  std::string Ora;      // the value as entered
  std::string Limite;   // "≤ 3.214", or what was found instead of a number
  std::string Margine;  // "+114.3 %", "—"
};
[[nodiscard]] TestiLimite TestiDi(const LimiteIngresso& l, bool inglese, char separatore = '.');

// `sizerion-cli limits FILE CODE [--stroke X] [--lang it|en] [--json]` on a project already read and
// checked: the lines "input\tnow\tlimit\tmargin" then one per input (TestiDi, '.' separator), or one
// JSON document {"item", "admitted", "limits": [{"input", "field", "unit", "decimals", "direction":
// "up" | "down", "value", "limit" (number or null), "margin" (number or null), "status": "found" |
// "none within range" | "not monotone" | "not admitted"}]}. Exit 1 naming a code that names no item.
struct EsitoLimiti {
  int CodiceUscita = 0;
  std::string Testo;
  std::string Errore;
};
[[nodiscard]] EsitoLimiti EseguiLimiti(const StatoApplicazione& stato, const Catalogo& catalogo,
                                       std::string_view codice, bool json, float corsaPinza = 0);

}  // namespace sizerion::core
