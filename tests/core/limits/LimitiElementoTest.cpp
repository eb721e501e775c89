// The limits of an item on the sample catalogue, one sample project per route (and each linear
// family, each rotary series): at every limit found the item is admitted, one step of the field
// beyond it is not, both read from the item's explanation as `explain` gives it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "comune/ProgettiAttuatoriCampione.h"
#include "comune/ProgettoDecelCampione.h"
#include "comune/ProgettoPinzaCampione.h"
#include "core/explain/CatalogoCampione.h"
#include "core/explain/SpiegazioneProgetto.h"
#include "core/limits/LimitiElemento.h"
#include "core/linear/PaginaLineare.h"
#include "core/linear/SelezioneLineare.h"
#include "core/text/FormatoNumeri.h"

namespace sizerion::core {
namespace {

bool Ammesso(const StatoApplicazione& stato, const std::string& codice, const IngressoLimite& in, double v) {
  StatoApplicazione s = stato;
  in.Scrivi(s, v);
  // Admitted as the list admits: a rodless size listed with a shock absorber has its failed
  // cushioning check on record and is admitted all the same.
  const auto sp = SpiegaProgetto(s, test::CatalogoCampione(), codice);
  return sp && sp->Ammesso;
}

struct Caso {
  const char* Nome;
  StatoApplicazione Stato;
};

std::vector<Caso> Casi() {
  std::vector<Caso> c = {{"gripper", sizerion::test::ProgettoPinzaCampione()},
                         {"shock linear", sizerion::test::ProgettoDecelLineare()},
                         {"shock rotary", sizerion::test::ProgettoDecelRotativo()}};
  for (int f = 0; f <= 6; ++f) c.push_back({"linear", sizerion::test::ProgettoLineareCampione(f)});
  for (std::uint8_t serie = 0; serie < 4; ++serie)
    c.push_back({"rotary", sizerion::test::ProgettoRotanteCampione(serie)});
  return c;
}

TEST(LimitiElemento, EachLimitPassesAndOneStepBeyondFails) {
  int trovati = 0;
  for (const Caso& caso : Casi()) {
    SCOPED_TRACE(caso.Nome);
    const auto righe = SelezioneSpiegataProgetto(caso.Stato, test::CatalogoCampione());
    std::string codice;
    for (const RigaSpiegata& r : righe)
      if (r.Indice) {
        codice = r.Elemento;
        break;
      }
    ASSERT_FALSE(codice.empty()) << "the sample project lists no item";
    const auto limiti = CalcolaLimiti(caso.Stato, test::CatalogoCampione(), codice);
    ASSERT_TRUE(limiti);
    EXPECT_TRUE(limiti->Ammesso);
    ASSERT_FALSE(limiti->Limiti.empty());
    for (const LimiteIngresso& l : limiti->Limiti) {
      SCOPED_TRACE(l.Ingresso.NomeEn);
      EXPECT_NE(l.Esito, EsitoLimite::NonAmmessoOra);
      if (l.Esito != EsitoLimite::Trovato) continue;
      ++trovati;
      const double oltre = l.Valore + (l.VersoSu ? l.Passo : -l.Passo);
      EXPECT_TRUE(Ammesso(caso.Stato, codice, l.Ingresso, l.Valore)) << l.Valore;
      EXPECT_FALSE(Ammesso(caso.Stato, codice, l.Ingresso, oltre)) << oltre;
      // The limit lies on the field's decimals, on the harder side of the value entered.
      EXPECT_DOUBLE_EQ(l.Valore, ArrotondaComeTesto(l.Valore, l.Ingresso.Decimali));
      EXPECT_TRUE(l.VersoSu ? l.Valore >= l.Ora - l.Passo : l.Valore <= l.Ora + l.Passo);
    }
  }
  EXPECT_GT(trovati, 20);
}

// Admission that comes back beyond a refusal is said, not bisected into one figure; an input no check
// reads has no limit within its range; an item refused as entered has none.
TEST(LimitiElemento, NotMonotoneNoneWithinRangeNotAdmitted) {
  const StatoApplicazione stato = sizerion::test::ProgettoPinzaCampione();
  const auto righe = SelezioneSpiegataProgetto(stato, test::CatalogoCampione());
  std::string codice;
  for (const RigaSpiegata& r : righe)
    if (r.Indice) codice = r.Elemento;
  ASSERT_FALSE(codice.empty());
  const auto limiti = CalcolaLimiti(stato, test::CatalogoCampione(), codice);
  ASSERT_TRUE(limiti);
  bool nessuno = false;
  for (const LimiteIngresso& l : limiti->Limiti) nessuno = nessuno || l.Esito == EsitoLimite::NessunoEntro;
  // The static sample sizes without accelerations: they reach no limit.
  EXPECT_TRUE(nessuno || !stato.Pinza.Statico);

  // The item asked with a stroke it does not have: refused as entered, every input says so.
  const auto rifiutato = CalcolaLimiti(stato, test::CatalogoCampione(), codice, 1e6f);
  ASSERT_TRUE(rifiutato);
  EXPECT_FALSE(rifiutato->Ammesso);
  for (const LimiteIngresso& l : rifiutato->Limiti) EXPECT_EQ(l.Esito, EsitoLimite::NonAmmessoOra);
  EXPECT_FALSE(CalcolaLimiti(stato, test::CatalogoCampione(), "NO SUCH CODE"));
}

// The search itself on made-up admissions, a field of one decimal from 0 to 100.
TEST(LimitiElemento, SearchOnMadeUpAdmissions) {
  IngressoLimite in;
  in.Decimali = 1;
  in.Minimo = 0;
  in.Massimo = 100;
  struct Atteso {
    const char* Cosa;
    std::function<bool(double)> Ammesso;
    double Ora;
    VersoLimite Verso;
    EsitoLimite Esito;
    double Valore;
  };
  const Atteso casi[] = {
      // A single change: the last value admitted, one decimal.
      {"up to 42.3", [](double v) { return v <= 42.3 + 1e-9; }, 10, VersoLimite::Crescente,
       EsitoLimite::Trovato, 42.3},
      // Downwards (a stroke time): the smallest value admitted.
      {"down to 0.7", [](double v) { return v >= 0.7 - 1e-9; }, 2, VersoLimite::Decrescente,
       EsitoLimite::Trovato, 0.7},
      // A signed input below zero grows harder downwards.
      {"signed", [](double v) { return v >= -5.5 - 1e-9; }, -1, VersoLimite::DalloZero, EsitoLimite::Trovato,
       -5.5},
      // Admitted again past a refusal: no single figure.
      {"window", [](double v) { return v <= 20 || (v >= 60 && v <= 70); }, 10, VersoLimite::Crescente,
       EsitoLimite::NonMonotono, 0},
      // Admitted to the end of the range.
      {"none", [](double) { return true; }, 10, VersoLimite::Crescente, EsitoLimite::NessunoEntro, 0},
      {"refused now", [](double v) { return v > 50; }, 10, VersoLimite::Crescente, EsitoLimite::NonAmmessoOra,
       0},
  };
  for (const Atteso& c : casi) {
    SCOPED_TRACE(c.Cosa);
    in.Minimo = c.Verso == VersoLimite::DalloZero ? -100 : 0;
    in.Verso = c.Verso;
    const LimiteIngresso l = CercaLimite(c.Ammesso, in, c.Ora);
    EXPECT_EQ(l.Esito, c.Esito);
    if (c.Esito == EsitoLimite::Trovato) {
      EXPECT_NEAR(l.Valore, c.Valore, 1e-9);
    }
  }
}

}  // namespace
}  // namespace sizerion::core

namespace sizerion::core {
namespace {

// The force that carries the load's weight is said as its field shows it, weight included: the
// project holds it without the weight and the sizing adds it again.
TEST(LimitiElemento, LinearForceWithTheWeightReadsAsItsField) {
  int conPeso = 0;
  for (int famiglia = 0; famiglia <= 6; ++famiglia) {
    SCOPED_TRACE(famiglia);
    const StatoApplicazione stato = sizerion::test::ProgettoLineareCampione(famiglia);
    const ValoriPaginaLineare pagina = ValoriPaginaDaRecord(StatoLineareSullaPagina(stato), famiglia);
    const ValoriPaginaLineare salvati = ValoriPaginaDaRecord(stato, famiglia);
    std::string codice;
    for (const RigaSpiegata& r : SelezioneSpiegataProgetto(stato, test::CatalogoCampione()))
      if (r.Indice) {
        codice = r.Elemento;
        break;
      }
    ASSERT_FALSE(codice.empty());
    const auto limiti = CalcolaLimiti(stato, test::CatalogoCampione(), codice);
    ASSERT_TRUE(limiti);
    for (const LimiteIngresso& l : limiti->Limiti) {
      const double ValoriPaginaLineare::*membro = l.Ingresso.Campo == "edtSSF"   ? &ValoriPaginaLineare::F
                                                  : l.Ingresso.Campo == "edtSSG" ? &ValoriPaginaLineare::G
                                                  : l.Ingresso.Campo == "edtSSL" ? &ValoriPaginaLineare::L
                                                                                 : nullptr;
      if (membro == nullptr) continue;
      SCOPED_TRACE(l.Ingresso.Campo);
      EXPECT_DOUBLE_EQ(l.Ora, pagina.*membro);
      if (pagina.*membro != salvati.*membro) ++conPeso;
    }
  }
  EXPECT_GT(conPeso, 0) << "no sample force carries the weight";
}

// The limits are named by the code asked for, not by the record behind it: the T28 F and D codes
// share one record.
TEST(LimitiElemento, NamedByTheListedCode) {
  const StatoApplicazione stato = sizerion::test::ProgettoLineareCampione(4);
  int nominati = 0;
  for (const RigaSpiegata& r : SelezioneSpiegataProgetto(stato, test::CatalogoCampione())) {
    if (!r.Indice || r.Codice.empty()) continue;
    SCOPED_TRACE(r.Codice);
    const auto limiti = CalcolaLimiti(stato, test::CatalogoCampione(), r.Codice);
    ASSERT_TRUE(limiti);
    EXPECT_EQ(limiti->Elemento, r.Codice);
    ++nominati;
  }
  EXPECT_GE(nominati, 2);
}

}  // namespace
}  // namespace sizerion::core
