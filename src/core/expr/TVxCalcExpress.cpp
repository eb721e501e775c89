#include "core/expr/TVxCalcExpress.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace sizerion::core {
namespace {

struct Funzione {
  std::string_view Nome;
  std::int32_t Kind;
};

constexpr Funzione kFunzioni[] = {
    {"cos", TVxCalcExpress::Cos},
    {"sin", TVxCalcExpress::Sin},
    {"tg", TVxCalcExpress::Tg},
    {"tan", TVxCalcExpress::Tg},
    {"ctg", TVxCalcExpress::Ctg},
    {"cotan", TVxCalcExpress::Ctg},
    {"abs", TVxCalcExpress::Abs},
    {"sgn", TVxCalcExpress::Sgn},
    {"sign", TVxCalcExpress::Sgn},
    {"sqrt", TVxCalcExpress::Sqrt},
    {"ln", TVxCalcExpress::Ln},
    {"exp", TVxCalcExpress::Exp},
    {"arcsin", TVxCalcExpress::Arcsin},
    {"arccos", TVxCalcExpress::Arccos},
    {"arctg", TVxCalcExpress::Arctg},
    {"arctan", TVxCalcExpress::Arctg},
    {"arcctg", TVxCalcExpress::Arcctg},
    {"arccotan", TVxCalcExpress::Arcctg},
    {"sh", TVxCalcExpress::Sh},
    {"sinh", TVxCalcExpress::Sh},
    {"ch", TVxCalcExpress::Ch},
    {"cosh", TVxCalcExpress::Ch},
    {"th", TVxCalcExpress::Th},
    {"tanh", TVxCalcExpress::Th},
    {"cth", TVxCalcExpress::Cth},
    {"coth", TVxCalcExpress::Cth},
    {"heaviside", TVxCalcExpress::Heaviside},
    {"h", TVxCalcExpress::Heaviside},
};

bool Cifra(char c) { return c >= '0' && c <= '9'; }
bool Lettera(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Minuscola(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool UgualiSenzaMaiuscole(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Minuscola(a[i]) != Minuscola(b[i])) return false;
  }
  return true;
}

// The value of a number's text ("-", digits, "." and digits, "e", sign and digits). A text beyond
// the range of extended precision is an infinity (which the evaluation refuses) when it is too
// large, and 0 when it is too small.
long double ValoreNumero(std::string_view testo) {
  long double v = 0;
  const auto [fine, ec] = std::from_chars(testo.data(), testo.data() + testo.size(), v);
  (void)fine;
  if (ec != std::errc::result_out_of_range) return v;
  const bool negativo = !testo.empty() && testo.front() == '-';
  // Decimal exponent of the first significant digit: digits before the point, less one, less the
  // leading zeros, plus the written exponent (saturated; its size alone decides).
  long long cifreIntere = 0, zeri = 0, esponente = 0;
  bool prima = true, significativa = false, inEsponente = false, esponenteNegativo = false;
  for (const char c : testo) {
    if (c == 'e' || c == 'E') {
      inEsponente = true;
    } else if (inEsponente) {
      if (c == '-') esponenteNegativo = true;
      if (Cifra(c) && esponente < 1000000) esponente = esponente * 10 + (c - '0');
    } else if (c == '.') {
      prima = false;
    } else if (Cifra(c)) {
      if (prima) ++cifreIntere;
      if (c != '0') significativa = true;
      if (!significativa) ++zeri;
    }
  }
  const long long ordine = cifreIntere - 1 - zeri + (esponenteNegativo ? -esponente : esponente);
  const long double grande = std::numeric_limits<long double>::infinity();
  if (ordine > 0) return negativo ? -grande : grande;
  return negativo ? -0.0L : 0.0L;
}

// Base to the exponent by squaring and multiplying, in extended precision; a negative exponent as
// the reciprocal of the positive one.
long double PotenzaIntera(long double base, long long esponente) {
  unsigned long long n = esponente < 0 ? static_cast<unsigned long long>(-esponente)
                                       : static_cast<unsigned long long>(esponente);
  long double risultato = 1, x = base;
  while (n != 0) {
    if ((n & 1U) != 0) risultato *= x;
    n >>= 1U;
    if (n != 0) x *= x;
  }
  return esponente < 0 ? 1 / risultato : risultato;
}

// "^": both operands first rounded to single precision, and so is the result.
long double Elevamento(long double sinistro, long double destro) {
  const float base = static_cast<float>(sinistro);
  const float esponente = static_cast<float>(destro);
  long double r = 0;
  if (esponente == 0) {
    r = 1;
  } else if (base == 0 && esponente > 0) {
    r = 0;
  } else if (std::trunc(esponente) == esponente &&
             std::fabs(static_cast<double>(esponente)) <= 2147483647.0) {
    r = PotenzaIntera(base, static_cast<long long>(esponente));
  } else {
    r = std::exp(static_cast<long double>(esponente) * std::log(static_cast<long double>(base)));
  }
  return static_cast<float>(r);
}

// The processor's sine and cosine take operands below 2^63 in size; beyond, the value is 0.
constexpr long double kLimiteTrig = 9223372036854775808.0L;

long double Funzione1(std::int32_t kind, long double x) {
  switch (kind) {
    case TVxCalcExpress::Cos:
      return std::fabs(x) >= kLimiteTrig && std::isfinite(x) ? 0 : std::cos(x);
    case TVxCalcExpress::Sin:
      return std::fabs(x) >= kLimiteTrig && std::isfinite(x) ? 0 : std::sin(x);
    case TVxCalcExpress::Tg:
      return std::tan(x);
    case TVxCalcExpress::Ctg:
      return 1 / std::tan(x);
    case TVxCalcExpress::Abs:
      return std::fabs(x);
    case TVxCalcExpress::Sgn:
      return x > 0 ? 1 : (x < 0 ? -1 : 0);
    case TVxCalcExpress::Sqrt:
      return std::sqrt(x);
    case TVxCalcExpress::Ln:
      return std::log(x);
    case TVxCalcExpress::Exp:
      return std::exp(x);
    case TVxCalcExpress::Arcsin:
      return std::asin(x);
    case TVxCalcExpress::Arccos:
      return std::acos(x);
    case TVxCalcExpress::Arctg:
      return std::atan(x);
    case TVxCalcExpress::Arcctg:
      return std::numbers::pi_v<long double> / 2 - std::atan(x);
    case TVxCalcExpress::Sh:
      return (std::exp(x) - std::exp(-x)) / 2;
    case TVxCalcExpress::Ch:
      return (std::exp(x) + std::exp(-x)) / 2;
    case TVxCalcExpress::Th:
      return (std::exp(x) - std::exp(-x)) / (std::exp(x) + std::exp(-x));
    case TVxCalcExpress::Cth:
      return (std::exp(x) + std::exp(-x)) / (std::exp(x) - std::exp(-x));
    case TVxCalcExpress::Heaviside:
      return x >= 0 ? 1 : 0;
    default:
      return std::numeric_limits<long double>::quiet_NaN();
  }
}

}  // namespace

TVxCalcExpress::TVxCalcExpress() { SetFormula("0"); }

void TVxCalcExpress::SetFormula(std::string_view testo) {
  nodi_.clear();
  radice_ = -1;
  errore_ = false;
  formula_.assign(testo);
  for (char& c : formula_) c = Minuscola(c);
  pos_ = 1;
  livello_ = 0;
  tokenPrec_ = Fine;
  token_ = Fine;
  posChiusaInPiu_ = 0;
  try {
    if (formula_.size() > kLunghezzaMassima) ErroreSintassi(kMsgFormula, kLunghezzaMassima + 1);
    Analizza();
  } catch (...) {
    errore_ = true;
    nodi_.clear();
    nodi_.shrink_to_fit();
    radice_ = -1;
    throw;
  }
}

void TVxCalcExpress::ErroreSintassi(std::string_view messaggio, std::size_t posizione) const {
  throw ErroreFormula(messaggio, posizione, ErroreFormula::Fase::Analisi);
}

void TVxCalcExpress::Analizza() {
  // A node per token at most: reserving for the whole text keeps the tree in one allocation.
  nodi_.reserve(formula_.size() + 1);
  Avanza();
  const std::int32_t radice = Espressione();
  if (livello_ < 0) ErroreSintassi(kMsgFormula, posChiusaInPiu_);
  if (livello_ != 0 || errore_) ErroreSintassi(kMsgFormula, formula_.size() + 1);
  radice_ = radice;
}

// ---------------------------------------------------------------------------------------------
// Lexer

void TVxCalcExpress::Avanza() {
  tokenPrec_ = token_;
  const std::size_t n = formula_.size();
  while (pos_ <= n && formula_[pos_ - 1] == ' ') ++pos_;
  inizioToken_ = pos_;
  testoToken_.clear();
  if (pos_ > n) {
    token_ = Fine;
    return;
  }
  const char c = formula_[pos_ - 1];
  switch (c) {
    case '(':
      token_ = Aperta;
      ++pos_;
      return;
    case ')':
      token_ = Chiusa;
      ++pos_;
      return;
    case '+':
      token_ = Piu;
      ++pos_;
      return;
    case '*':
      token_ = Per;
      ++pos_;
      return;
    case '/':
      token_ = Diviso;
      ++pos_;
      return;
    case '^':
      token_ = Potenza;
      ++pos_;
      return;
    case '-':
      // Before a digit, at the start or after "(", the sign belongs to the number.
      if (pos_ < n && Cifra(formula_[pos_]) && (tokenPrec_ == Fine || tokenPrec_ == Aperta)) {
        ++pos_;
        LeggiNumero(inizioToken_);
        return;
      }
      token_ = Meno;
      ++pos_;
      return;
    default:
      break;
  }
  if (Cifra(c)) {
    LeggiNumero(inizioToken_);
    return;
  }
  if (Lettera(c) || c == '_') {
    LeggiNome();
    return;
  }
  // Any other character is outside the language.
  ErroreSintassi(kMsgSintassi, pos_);
}

void TVxCalcExpress::LeggiNumero(std::size_t inizio) {
  const std::size_t n = formula_.size();
  const auto cifraA = [&](std::size_t p) { return p <= n && Cifra(formula_[p - 1]); };
  testoToken_.assign(formula_, inizio - 1, pos_ - inizio);  // "-" of a negative literal, if any
  while (cifraA(pos_)) testoToken_ += formula_[pos_++ - 1];
  if (pos_ <= n && (formula_[pos_ - 1] == '.' || formula_[pos_ - 1] == ',')) {
    if (soloIntero_) ErroreSintassi(kMsgInteroErrato, pos_);
    ++pos_;
    if (!cifraA(pos_)) ErroreSintassi(kMsgNumeroErrato, pos_);
    testoToken_ += '.';
    while (cifraA(pos_)) testoToken_ += formula_[pos_++ - 1];
  }
  if (pos_ <= n && formula_[pos_ - 1] == 'e') {
    testoToken_ += 'e';
    ++pos_;
    if (pos_ <= n && (formula_[pos_ - 1] == '+' || formula_[pos_ - 1] == '-'))
      testoToken_ += formula_[pos_++ - 1];
    if (!cifraA(pos_)) ErroreSintassi(kMsgNumeroErrato, pos_);
    while (cifraA(pos_)) testoToken_ += formula_[pos_++ - 1];
  }
  token_ = Numero;
}

void TVxCalcExpress::LeggiNome() {
  const std::size_t n = formula_.size();
  const std::size_t inizio = pos_;
  while (pos_ <= n && (Lettera(formula_[pos_ - 1]) || Cifra(formula_[pos_ - 1]) || formula_[pos_ - 1] == '_'))
    ++pos_;
  const std::string_view nome = std::string_view(formula_).substr(inizio - 1, pos_ - inizio);
  for (const Funzione& f : kFunzioni) {
    if (f.Nome == nome) {
      token_ = f.Kind;
      testoToken_.assign(nome);
      return;
    }
  }
  if (nome == "pi") {
    token_ = Numero;
    testoToken_ = std::string(nome);  // not assign(): GCC 12 sees a false overlap there
    return;
  }
  for (std::size_t i = 0; i < variabili_.size(); ++i) {
    if (UgualiSenzaMaiuscole(variabili_[i], nome)) {
      token_ = Variabile;
      testoToken_ = std::to_string(i);
      return;
    }
  }
  ErroreSintassi(kMsgVariabileIgnota, inizio);
}

// ---------------------------------------------------------------------------------------------
// Grammar. Only Primario recurses (through "(" and function calls), and Apri bounds that depth;
// operator chains are loops, so a long formula grows the tree, not the stack.

std::int32_t TVxCalcExpress::Nodo(std::int32_t kind, std::int32_t left, std::int32_t right,
                                  std::size_t posizione) {
  TExprNode nodo;
  nodo.Kind = kind;
  nodo.Left = left;
  nodo.Right = right;
  nodo.Posizione = posizione;
  nodi_.push_back(std::move(nodo));
  return static_cast<std::int32_t>(nodi_.size() - 1);
}

// The current number, "pi" or variable as a leaf.
std::int32_t TVxCalcExpress::Foglia() {
  TExprNode nodo;
  nodo.Kind = token_;
  nodo.Text = testoToken_;
  nodo.Posizione = inizioToken_;
  if (token_ == Numero) {
    nodo.Valore = testoToken_ == "pi" ? std::numbers::pi_v<long double> : ValoreNumero(testoToken_);
  } else {
    std::size_t indice = 0;
    (void)std::from_chars(testoToken_.data(), testoToken_.data() + testoToken_.size(), indice);
    nodo.Indice = indice;
  }
  nodi_.push_back(std::move(nodo));
  return static_cast<std::int32_t>(nodi_.size() - 1);
}

void TVxCalcExpress::Apri(std::size_t posizione) {
  ++livello_;
  if (livello_ > kProfonditaMassima) ErroreSintassi(kMsgFormula, posizione);
}

// term { ("+" | "-") term }, ending at the end of the text or at ")", which closes a level.
std::int32_t TVxCalcExpress::Espressione() {
  std::int32_t n = Termine();
  for (;;) {
    if (token_ == Piu || token_ == Meno) {
      const std::int32_t kind = token_;
      const std::size_t p = inizioToken_;
      Avanza();
      const std::int32_t destro = Termine();
      n = Nodo(kind, n, destro, p);
    } else if (token_ == Fine) {
      return n;
    } else if (token_ == Chiusa) {
      --livello_;
      // A ")" with nothing open ends the formula here, unbalanced.
      if (livello_ < 0) {
        if (posChiusaInPiu_ == 0) posChiusaInPiu_ = inizioToken_;
        return n;
      }
      Avanza();
      return n;
    } else {
      ErroreSintassi(kMsgSintassi, inizioToken_);
    }
  }
}

// [ "-" | "+" ] factor { ("*" | "/") factor }; the sign only at the start or after "(", and over the
// whole term.
std::int32_t TVxCalcExpress::Termine() {
  std::int32_t segno = Fine;
  std::size_t posSegno = 0;
  if (token_ == Piu || token_ == Meno) {
    if (tokenPrec_ != Fine && tokenPrec_ != Aperta) ErroreSintassi(kMsgSintassi, inizioToken_);
    segno = token_;
    posSegno = inizioToken_;
    Avanza();
  }
  std::int32_t n = Fattore();
  while (token_ == Per || token_ == Diviso) {
    const std::int32_t kind = token_;
    const std::size_t p = inizioToken_;
    Avanza();
    const std::int32_t destro = Fattore();
    n = Nodo(kind, n, destro, p);
  }
  if (segno == Meno) n = Nodo(Negazione, n, -1, posSegno);
  return n;
}

// primary { "^" exponent }
std::int32_t TVxCalcExpress::Fattore() {
  std::int32_t n = Primario();
  while (token_ == Potenza) {
    const std::size_t p = inizioToken_;
    Avanza();
    const std::int32_t e = Esponente();
    n = Nodo(Potenza, n, e, p);
  }
  return n;
}

// "(" expression ")" | function "(" expression ")" | number | pi | variable
std::int32_t TVxCalcExpress::Primario() {
  if (token_ == Aperta) {
    Apri(inizioToken_);
    Avanza();
    return Espressione();
  }
  if (token_ == Numero || token_ == Variabile) {
    const std::int32_t foglia = Foglia();
    Avanza();
    return foglia;
  }
  if (token_ >= Cos && token_ <= Heaviside) {
    const std::int32_t kind = token_;
    const std::size_t p = inizioToken_;
    std::string nome = testoToken_;
    Avanza();
    if (token_ != Aperta) ErroreSintassi(kMsgSintassi, inizioToken_);
    Apri(inizioToken_);
    Avanza();
    const std::int32_t argomento = Espressione();
    const std::int32_t n = Nodo(kind, argomento, -1, p);
    nodi_[static_cast<std::size_t>(n)].Text = std::move(nome);
    return n;
  }
  ErroreSintassi(kMsgSintassi, inizioToken_);
}

// number | pi | variable | "(" one of these ")"
std::int32_t TVxCalcExpress::Esponente() {
  if (token_ == Numero || token_ == Variabile) {
    const std::int32_t foglia = Foglia();
    Avanza();
    return foglia;
  }
  if (token_ != Aperta) ErroreSintassi(kMsgSintassi, inizioToken_);
  Avanza();
  if (token_ != Numero && token_ != Variabile) ErroreSintassi(kMsgSintassi, inizioToken_);
  const std::int32_t foglia = Foglia();
  Avanza();
  if (token_ != Chiusa) ErroreSintassi(kMsgSintassi, inizioToken_);
  Avanza();
  return foglia;
}

// ---------------------------------------------------------------------------------------------
// Evaluation: children come before their parents in the node list, so one pass in list order is a
// post-order walk without recursion. A step without a finite value is the floating-point error it
// would raise on a processor that traps them.

long double TVxCalcExpress::Calculate(std::span<const long double> valori) const {
  if (radice_ < 0) throw ErroreFormula(kMsgFormula, 1, ErroreFormula::Fase::Calcolo);
  std::vector<long double> v(nodi_.size());
  for (std::size_t i = 0; i < nodi_.size(); ++i) {
    const TExprNode& n = nodi_[i];
    const long double a = n.Left >= 0 ? v[static_cast<std::size_t>(n.Left)] : 0;
    const long double b = n.Right >= 0 ? v[static_cast<std::size_t>(n.Right)] : 0;
    long double r = 0;
    switch (n.Kind) {
      case Piu:
        r = a + b;
        break;
      case Meno:
        r = a - b;
        break;
      case Per:
        r = a * b;
        break;
      case Diviso:
        r = a / b;
        break;
      case Numero:
        r = n.Valore;
        break;
      case Variabile:
        if (n.Indice >= valori.size())
          throw ErroreFormula(kMsgFormula, n.Posizione, ErroreFormula::Fase::Calcolo);
        r = valori[n.Indice];
        break;
      case Negazione:
        r = -a;
        break;
      case Potenza:
        r = Elevamento(a, b);
        break;
      default:
        r = Funzione1(n.Kind, a);
        break;
    }
    if (!std::isfinite(r)) throw ErroreFormula(kMsgEspressione, n.Posizione, ErroreFormula::Fase::Calcolo);
    v[i] = r;
  }
  return v[static_cast<std::size_t>(radice_)];
}

}  // namespace sizerion::core
