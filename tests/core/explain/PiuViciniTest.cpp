#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/explain/SpiegazioneProgetto.h"

namespace sizerion::core {
namespace {

std::string Nome(std::size_t i) {
  std::string n = std::to_string(i);
  n.insert(n.begin(), 'C');
  return n;
}

Spiegazione Rifiutato(std::size_t indice, double valore, double limite) {
  Spiegazione s;
  s.Codice = Nome(indice);
  s.Indice = indice;
  (void)Confronta(&s.Controlli, "carico", "load", valore, Confronto::MinoreUguale, limite);
  return s;
}

// Nothing admitted: the smallest highest ratios first, at most five; an item stopped where no
// positive finite ratio measures it (a rule, a negative figure) after the measured ones.
TEST(PiuVicini, SmallestHighestRatioFirstAtMostFive) {
  std::map<std::string, Spiegazione> spiegazioni;
  std::vector<CandidatoSpiegazione> candidati;
  const double valori[] = {300, -5, 120, 110, 200, 150, 500};
  for (std::size_t i = 0; i < std::size(valori); ++i) {
    spiegazioni[Nome(i)] = Rifiutato(i, valori[i] > 0 ? valori[i] : 100, valori[i] > 0 ? 100 : valori[i]);
    candidati.push_back({Nome(i), "", i});
  }
  const auto spiega = [&](const std::string& c) { return std::optional<Spiegazione>(spiegazioni.at(c)); };
  const auto vicini = PiuVicini(candidati, spiega);
  std::vector<std::string> ordine;
  for (const ElementoVicino& v : vicini) ordine.push_back(v.Elemento);
  EXPECT_EQ(ordine, (std::vector<std::string>{"C3", "C2", "C5", "C4", "C0"}));
  EXPECT_EQ(TestoPiuVicini(vicini, true).substr(0, 41), "Closest items:\n  C3  110.0 % (load), stop");

  // One admitted item: nothing to say.
  Spiegazione ammesso = Rifiutato(7, 50, 100);
  ammesso.Ammesso = true;
  spiegazioni["C7"] = ammesso;
  candidati.push_back({"C7", "", 7});
  EXPECT_TRUE(PiuVicini(candidati, spiega).empty());
  EXPECT_EQ(TestoPiuVicini({}, true), "");
}

}  // namespace
}  // namespace sizerion::core
