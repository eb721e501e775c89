#include "core/limits/LimitiElemento.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/catalog/JsonCampi.h"
#include "core/devices/Dispositivi.h"
#include "core/explain/SpiegazioneProgetto.h"
#include "core/gripper/IngressiPinza.h"
#include "core/linear/PaginaLineare.h"
#include "core/linear/SelezioneLineare.h"
#include "core/rotary/PaginaAttRot.h"
#include "core/shock/IngressiDecel.h"
#include "core/state/StatoApplicazione.h"
#include "core/text/FormatoNumeri.h"
#include "core/text/Tr.h"

namespace sizerion::core {
namespace {

using Lettore = std::function<double(const StatoApplicazione&)>;
using Scrittore = std::function<void(StatoApplicazione&, double)>;

IngressoLimite Da(const Ingresso& in, std::string it, std::string en, VersoLimite verso, Lettore leggi,
                  Scrittore scrivi) {
  IngressoLimite l;
  l.NomeIt = std::move(it);
  l.NomeEn = std::move(en);
  l.Campo = std::string(in.Nome);
  l.Unita = std::string(in.Unita);
  l.Decimali = in.Decimali;
  l.Minimo = std::max(MinimoIngresso(in, in.Decimali), -kTettoRicercaLimite);
  l.Massimo = std::min(in.Massimo, kTettoRicercaLimite);
  l.Verso = verso;
  l.Leggi = std::move(leggi);
  l.Scrivi = std::move(scrivi);
  return l;
}

// A record's float field as an input.
template <class Campo>
std::pair<Lettore, Scrittore> CampoFloat(Campo campo) {
  return {[campo](const StatoApplicazione& s) {
            return static_cast<double>(campo(const_cast<StatoApplicazione&>(s)));
          },
          [campo](StatoApplicazione& s, double v) { campo(s) = static_cast<float>(v); }};
}

#define SIZERION_CAMPO(espr) CampoFloat([](StatoApplicazione& s) -> float& { return espr; })

IngressoLimite Voce(const Ingresso& in, std::string it, std::string en, VersoLimite verso,
                    std::pair<Lettore, Scrittore> campo) {
  return Da(in, std::move(it), std::move(en), verso, std::move(campo.first), std::move(campo.second));
}

std::vector<IngressoLimite> IngressiPinzaLimite() {
  // The accelerations and the angular speed have fields of two decimals that take any number.
  const auto segno = [](std::string_view nome, std::string_view unita) {
    return IngressoConSegno(nome, unita, 2);
  };
  return {
      Voce(kIngressoMassaPinza, "Massa (kg)", "Mass (kg)", VersoLimite::Crescente,
           SIZERION_CAMPO(s.Pinza.Massa)),
      Voce(segno("edtAx", "m/s\u00b2"), "Accelerazione X (m/s\u00b2)", "Acceleration X (m/s\u00b2)",
           VersoLimite::DalloZero, SIZERION_CAMPO(s.Pinza.Ax)),
      Voce(segno("edtAy", "m/s\u00b2"), "Accelerazione Y (m/s\u00b2)", "Acceleration Y (m/s\u00b2)",
           VersoLimite::DalloZero, SIZERION_CAMPO(s.Pinza.Ay)),
      Voce(segno("edtAz", "m/s\u00b2"), "Accelerazione Z (m/s\u00b2)", "Acceleration Z (m/s\u00b2)",
           VersoLimite::DalloZero, SIZERION_CAMPO(s.Pinza.Az)),
      Voce(segno("edtW", "rad/s"), "Velocit\u00e0 angolare (rad/s)", "Angular speed (rad/s)",
           VersoLimite::DalloZero, SIZERION_CAMPO(s.Pinza.VAng)),
  };
}

// The linear page's values go through the page's own copy to and from the family's record, so each
// family's forces land where its page puts them.
std::pair<Lettore, Scrittore> CampoPaginaLineare(double ValoriPaginaLineare::*membro) {
  return {[membro](const StatoApplicazione& s) { return ValoriPaginaDaRecord(s, s.FamigliaLineare).*membro; },
          [membro](StatoApplicazione& s, double v) {
            ValoriPaginaLineare p = ValoriPaginaDaRecord(s, s.FamigliaLineare);
            p.*membro = v;
            CopiaPaginaInRecord(s, s.FamigliaLineare, p);
          }};
}

// A force as its field shows it: the force that carries the load's weight reads with the weight on
// the page (as the user entered it there), while the project holds it without, and the sizing adds
// it again. A limit of that force is therefore searched, and said, in the field's own figures.
std::pair<Lettore, Scrittore> ForzaPaginaLineare(double ValoriPaginaLineare::*membro) {
  const auto campo = CampoPaginaLineare(membro);
  const Lettore leggi = campo.first;
  const Scrittore scrivi = campo.second;
  const auto sullaPagina = [membro](const StatoApplicazione& s) {
    return ValoriPaginaDaRecord(StatoLineareSullaPagina(s), s.FamigliaLineare).*membro;
  };
  return {sullaPagina, [sullaPagina, leggi, scrivi](StatoApplicazione& s, double valore) {
            const double peso = sullaPagina(s) - leggi(s);
            scrivi(s, valore - peso);
          }};
}

std::vector<IngressoLimite> IngressiLineariLimite(const StatoApplicazione& stato) {
  std::vector<IngressoLimite> v = {
      Voce(kIngressoMassaLineare, "Massa (kg)", "Mass (kg)", VersoLimite::Crescente,
           CampoPaginaLineare(&ValoriPaginaLineare::Massa)),
      Voce(kIngressoTempoLineare, "Tempo di corsa (s)", "Stroke time (s)", VersoLimite::Decrescente,
           CampoPaginaLineare(&ValoriPaginaLineare::Tempo)),
  };
  const AspettoPaginaLineare ait = AspettoPagina(stato.FamigliaLineare, false);
  const AspettoPaginaLineare aen = AspettoPagina(stato.FamigliaLineare, true);
  const auto forza = [&](const char* campo, double ValoriPaginaLineare::*membro, const std::string& it,
                         const std::string& en) {
    v.push_back(Voce(IngressoConSegno(campo, "N", kDecimaliForze), it, en, VersoLimite::DalloZero,
                     ForzaPaginaLineare(membro)));
  };
  forza("edtSSF", &ValoriPaginaLineare::F, ait.DidascaliaF, aen.DidascaliaF);
  if (ait.GLVisibili) {
    forza("edtSSG", &ValoriPaginaLineare::G, ait.DidascaliaG, aen.DidascaliaG);
    forza("edtSSL", &ValoriPaginaLineare::L, ait.DidascaliaL, aen.DidascaliaL);
  }
  return v;
}

std::vector<IngressoLimite> IngressiRotantiLimite() {
  std::vector<IngressoLimite> v;
  // The page's own descriptions: inertia, time, Fa, Fr, M.
  for (const CampoAttRot& c : CampiAttRot) {
    const std::string_view nome = c.In.Nome;
    VersoLimite verso = VersoLimite::DalloZero;
    std::pair<Lettore, Scrittore> campo;
    if (nome == "edtARInerzia") {
      verso = VersoLimite::Crescente;
      campo = SIZERION_CAMPO(s.DatiAR.Inerzia);
    } else if (nome == "edtARTempo") {
      verso = VersoLimite::Decrescente;
      campo = SIZERION_CAMPO(s.DatiAR.Tempo);
    } else if (nome == "edtARFa") {
      campo = SIZERION_CAMPO(s.DatiAR.Fa);
    } else if (nome == "edtARFr") {
      campo = SIZERION_CAMPO(s.DatiAR.Fr);
    } else if (nome == "edtARMApp") {
      campo = SIZERION_CAMPO(s.DatiAR.MApp);
    } else {
      continue;
    }
    v.push_back(
        Voce(c.In, std::string(c.DidascaliaIt), std::string(c.DidascaliaEn), verso, std::move(campo)));
  }
  return v;
}

std::vector<IngressoLimite> IngressiDecelLimite(const StatoApplicazione& stato) {
  // The impact speed has no field of its own: it follows from stroke, time and coefficient. It is
  // searched as the engine takes it, in steps of 1 mm/s (0.001 rad/s for a rotary load).
  const Ingresso velocita = IngressoNonNegativo("VImp", "m/s", 3);
  const Ingresso velocitaAng = IngressoNonNegativo("VAngImp", "rad/s", 3);
  if (stato.Decel.Lineare) {
    return {
        Voce(kIngressoMassaDecel, "Massa (kg)", "Mass (kg)", VersoLimite::Crescente,
             SIZERION_CAMPO(s.Decel.Massa)),
        Voce(velocita, "Velocit\u00e0 d'impatto (m/s)", "Impact speed (m/s)", VersoLimite::Crescente,
             SIZERION_CAMPO(s.Decel.VImp)),
        Voce(kIngressoFreqLinDecel, "Cicli/ora", "Cycles per hour", VersoLimite::Crescente,
             SIZERION_CAMPO(s.Decel.Frequenza)),
        Voce(kIngressoSpintaDecel, "Forza propulsiva (N)", "Propelling force (N)", VersoLimite::DalloZero,
             SIZERION_CAMPO(s.Decel.Spinta)),
    };
  }
  return {
      Voce(kIngressoInerziaDecel, "Momento d'inerzia (kg m\u00b2)", "Moment of inertia (kg m\u00b2)",
           VersoLimite::Crescente, SIZERION_CAMPO(s.Decel.Inerzia)),
      Voce(velocitaAng, "Velocit\u00e0 angolare d'impatto (rad/s)", "Angular impact speed (rad/s)",
           VersoLimite::Crescente, SIZERION_CAMPO(s.Decel.VAngImp)),
      Voce(kIngressoFreqRotDecel, "Cicli/ora", "Cycles per hour", VersoLimite::Crescente,
           SIZERION_CAMPO(s.Decel.Frequenza)),
      Voce(kIngressoCoppiaDecel, "Coppia propulsiva (Nm)", "Propelling torque (Nm)", VersoLimite::DalloZero,
           SIZERION_CAMPO(s.Decel.Coppia)),
  };
}

#undef SIZERION_CAMPO

}  // namespace

std::vector<IngressoLimite> IngressiLimitePinza(const StatoApplicazione&) { return IngressiPinzaLimite(); }
std::vector<IngressoLimite> IngressiLimiteLineare(const StatoApplicazione& stato) {
  return IngressiLineariLimite(stato);
}
std::vector<IngressoLimite> IngressiLimiteRotante(const StatoApplicazione&) {
  return IngressiRotantiLimite();
}
std::vector<IngressoLimite> IngressiLimiteDecel(const StatoApplicazione& stato) {
  return IngressiDecelLimite(stato);
}

std::vector<IngressoLimite> IngressiLimiteProgetto(const StatoApplicazione& stato) {
  const Dispositivo& d = DatiDispositivo(stato.TipoDispositivo);
  return d.IngressiLimite ? d.IngressiLimite(stato) : std::vector<IngressoLimite>{};
}

bool AmmessoCon(const StatoApplicazione& stato, const Catalogo& catalogo, std::string_view codice,
                const IngressoLimite& ingresso, double valore, float corsaPinza) {
  StatoApplicazione s = stato;
  ingresso.Scrivi(s, valore);
  const auto spiegazione = SpiegaProgetto(s, catalogo, codice, corsaPinza);
  return spiegazione && spiegazione->Ammesso;
}

namespace {

// The points a search visits are whole steps of the field: n · 10^-decimals, so that each limit is a
// value the field shows as it is.
class Griglia {
 public:
  explicit Griglia(int decimali) : scala_(std::pow(10.0, decimali)) {}
  [[nodiscard]] double Valore(std::int64_t n) const { return static_cast<double>(n) / scala_; }
  [[nodiscard]] std::int64_t Sotto(double v) const {
    return static_cast<std::int64_t>(std::floor(v * scala_ + 1e-9));
  }
  [[nodiscard]] std::int64_t Sopra(double v) const {
    return static_cast<std::int64_t>(std::ceil(v * scala_ - 1e-9));
  }

 private:
  double scala_;
};

// Points sampled on each side of a limit to tell a single change of admission from one that comes
// and goes.
constexpr int kCampioni = 12;

}  // namespace

LimiteIngresso CercaLimite(const std::function<bool(double)>& ammesso, const IngressoLimite& in, double ora) {
  LimiteIngresso l;
  l.Ingresso = in;
  l.Ora = ora;
  const Griglia g(in.Decimali);
  l.Passo = g.Valore(1);
  const bool su = in.Verso == VersoLimite::Crescente || (in.Verso == VersoLimite::DalloZero && !(ora < 0));
  l.VersoSu = su;
  const std::int64_t d = su ? 1 : -1;
  // The end of the range in the direction searched, as a whole step inside the range.
  const std::int64_t fine = su ? g.Sotto(in.Massimo) : g.Sopra(in.Minimo);
  const std::int64_t inizio = su ? g.Sotto(ora) : g.Sopra(ora);
  if (!ammesso(ora)) {
    l.Esito = EsitoLimite::NonAmmessoOra;
    return l;
  }
  // Bracket: steps doubling from the value as entered until a point is refused or the range ends.
  std::int64_t ok = inizio;  // the value as entered stands for its own step
  std::optional<std::int64_t> ko;
  for (std::int64_t passo = 1;; passo *= 2) {
    std::int64_t n = inizio + d * passo;
    if ((n - fine) * d >= 0) n = fine;
    if ((n - ok) * d <= 0) break;
    if (!ammesso(g.Valore(n))) {
      ko = n;
      break;
    }
    ok = n;
    if (n == fine) break;
  }
  if (!ko) {
    l.Esito = EsitoLimite::NessunoEntro;
    return l;
  }
  // Bisection between the last point admitted and the first refused.
  while ((*ko - ok) * d > 1) {
    const std::int64_t m = ok + (*ko - ok) / 2;
    if (ammesso(g.Valore(m)))
      ok = m;
    else
      ko = m;
  }
  // Admission has to hold from the value entered up to the limit and fail from one step beyond it to
  // the end of the range; a sampled point that says otherwise means no single figure is the limit.
  const auto campiona = [&](std::int64_t da, std::int64_t a, bool atteso) {
    const std::int64_t tratto = a - da;
    for (int k = 1; k < kCampioni; ++k) {
      const std::int64_t n = da + tratto * k / kCampioni;
      if (n == da || n == a) continue;
      if (ammesso(g.Valore(n)) != atteso) return false;
    }
    return true;
  };
  if (!campiona(inizio, ok, true) || !campiona(*ko, fine, false) ||
      (fine != *ko && ammesso(g.Valore(fine)))) {
    l.Esito = EsitoLimite::NonMonotono;
    return l;
  }
  l.Esito = EsitoLimite::Trovato;
  l.Valore = g.Valore(ok);
  if (ora != 0) l.Margine = (l.Valore - ora) / std::fabs(ora) * 100.0 * static_cast<double>(d);
  return l;
}

std::optional<LimitiElemento> CalcolaLimiti(const StatoApplicazione& stato, const Catalogo& catalogo,
                                            std::string_view codice, float corsaPinza) {
  const auto s = SpiegaProgetto(stato, catalogo, codice, corsaPinza);
  if (!s) return std::nullopt;
  LimitiElemento e;
  // Named as asked (a listed line starts with its code): one record can give several codes, and the
  // explanation names the record (T28 F and D share one).
  const std::string_view chiesto = codice.substr(0, codice.find(' '));
  e.Elemento = chiesto.empty() ? s->Codice : std::string(chiesto);
  e.Ammesso = s->Ammesso;
  for (const IngressoLimite& in : IngressiLimiteProgetto(stato)) {
    StatoApplicazione copia = stato;
    const double ora = in.Leggi(stato);
    const auto ammesso = [&](double v) {
      in.Scrivi(copia, v);
      const auto sp = SpiegaProgetto(copia, catalogo, s->Codice, corsaPinza);
      return sp && sp->Ammesso;
    };
    if (e.Ammesso) {
      e.Limiti.push_back(CercaLimite(ammesso, in, ora));
    } else {
      LimiteIngresso l;
      l.Ingresso = in;
      l.Ora = ora;
      l.Esito = EsitoLimite::NonAmmessoOra;
      e.Limiti.push_back(std::move(l));
    }
  }
  return e;
}

TestiLimite TestiDi(const LimiteIngresso& l, bool en, char separatore) {
  TestiLimite t;
  t.Nome = en ? l.Ingresso.NomeEn : l.Ingresso.NomeIt;
  t.Ora = FormatoMinimo(static_cast<float>(l.Ora), l.Ingresso.Decimali, separatore);
  t.Margine = "\u2014";
  switch (l.Esito) {
    case EsitoLimite::Trovato:
      t.Limite =
          (l.VersoSu ? "\u2264 " : "\u2265 ") + FormatoFisso(l.Valore, l.Ingresso.Decimali, separatore);
      if (l.Margine)
        t.Margine = (*l.Margine >= 0 ? "+" : "") + FormatoFisso(*l.Margine, 1, separatore) + " %";
      break;
    case EsitoLimite::NessunoEntro:
      t.Limite = Tr(en, "nessuno nell'intervallo", "none within range");
      break;
    case EsitoLimite::NonMonotono:
      t.Limite = Tr(en, "non monotono: nessun valore unico", "not monotone: no single value");
      break;
    case EsitoLimite::NonAmmessoOra:
      t.Limite = Tr(en, "non ammesso con i dati inseriti", "not admitted as entered");
      break;
  }
  return t;
}

namespace {

std::string_view NomeEsito(EsitoLimite e) {
  switch (e) {
    case EsitoLimite::Trovato:
      return "found";
    case EsitoLimite::NessunoEntro:
      return "none within range";
    case EsitoLimite::NonMonotono:
      return "not monotone";
    case EsitoLimite::NonAmmessoOra:
      return "not admitted";
  }
  return "";
}

}  // namespace

EsitoLimiti EseguiLimiti(const StatoApplicazione& stato, const Catalogo& catalogo, std::string_view codice,
                         bool json, float corsaPinza) {
  EsitoLimiti e;
  const bool en = stato.Inglese;
  const auto limiti = CalcolaLimiti(stato, catalogo, codice, corsaPinza);
  if (!limiti) {
    e.CodiceUscita = 1;
    e.Errore =
        Tr(en, "nessun elemento di questo progetto ha il codice '", "no item of this project has the code '");
    e.Errore += codice;
    e.Errore += '\'';
    return e;
  }
  if (json) {
    Json doc = Json::object();
    doc["item"] = limiti->Elemento;
    doc["admitted"] = limiti->Ammesso;
    Json a = Json::array();
    for (const LimiteIngresso& l : limiti->Limiti) {
      Json o = Json::object();
      o["input"] = en ? l.Ingresso.NomeEn : l.Ingresso.NomeIt;
      o["field"] = l.Ingresso.Campo;
      o["unit"] = l.Ingresso.Unita;
      o["decimals"] = l.Ingresso.Decimali;
      o["direction"] = l.VersoSu ? "up" : "down";
      o["value"] = JsonNumero(l.Ora);
      o["limit"] = l.Esito == EsitoLimite::Trovato ? JsonNumero(l.Valore) : Json(nullptr);
      o["margin"] = l.Margine ? JsonNumero(*l.Margine) : Json(nullptr);
      o["status"] = std::string(NomeEsito(l.Esito));
      a.push_back(std::move(o));
    }
    doc["limits"] = std::move(a);
    e.Testo = doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    return e;
  }
  e.Testo = Tr(en, "ingresso\tora\tlimite\tmargine\n", "input\tnow\tlimit\tmargin\n");
  for (const LimiteIngresso& l : limiti->Limiti) {
    const TestiLimite t = TestiDi(l, en);
    e.Testo += t.Nome + '\t' + t.Ora + '\t' + t.Limite + '\t' + t.Margine + '\n';
  }
  return e;
}

}  // namespace sizerion::core
