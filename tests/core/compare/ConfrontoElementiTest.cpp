// The comparison table made of explanations: the reference first, checks aligned by name and
// comparison in the verification's order, a cell marked where it lies more than 10 % from the
// reference's, "Only differences" keeping the code row and the rows that differ.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/compare/ConfrontoElementi.h"

namespace sizerion::core {
namespace {

Spiegazione Elemento(const std::string& codice, double carico, double limiteCarico, double coppia,
                     bool conRegola) {
  Spiegazione s;
  s.Codice = codice;
  (void)Confronta(&s.Controlli, "corsa", "stroke", 10.0, Confronto::MaggioreUguale, 5.0);
  (void)Confronta(&s.Controlli, "carico", "load", carico, Confronto::MinoreUguale, limiteCarico);
  if (conRegola)
    (void)Regola(
        &s.Controlli, "montaggio", "mounting", true, [] { return "A"; }, [] { return "A"; });
  (void)Confronta(&s.Controlli, "coppia", "torque", coppia, Confronto::Minore, 10.0);
  s.Ammesso = s.Controlli.Superata();
  return s;
}

const RigaConfronto* Riga(const TabellaConfronto& t, const std::string& nome) {
  for (const RigaConfronto& r : t.Righe)
    if (r.Nome == nome) return &r;
  return nullptr;
}

TEST(ConfrontoElementi, ReferenceAlignmentDifferences) {
  // B: load ratio 0.54 against A's 0.50 (within 10 %: equal); C: 0.8 (differs) and fails its
  // torque; only C has the mounting rule, placed after the load as its verification made it.
  const std::vector<Spiegazione> s = {Elemento("A", 50, 100, 2, false), Elemento("B", 54, 100, 2, false),
                                      Elemento("C", 80, 100, 12, true)};
  const TabellaConfronto t = ConfrontaSpiegazioni(s, {"A-1", "B-1", "C-1"}, true);
  ASSERT_EQ(t.Elementi, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(t.Righe[0].Tipo, TipoRigaConfronto::Codice);
  EXPECT_EQ(t.Righe[0].Celle[2].Testo, "C-1");

  std::vector<std::string> controlli;
  for (const RigaConfronto& r : t.Righe)
    if (r.Tipo == TipoRigaConfronto::Controllo) controlli.push_back(r.Nome);
  EXPECT_EQ(controlli, (std::vector<std::string>{"stroke", "load", "mounting", "torque"}));

  const RigaConfronto* carico = Riga(t, "load");
  ASSERT_NE(carico, nullptr);
  EXPECT_FALSE(carico->Celle[0].Diversa);
  EXPECT_FALSE(carico->Celle[1].Diversa);
  EXPECT_TRUE(carico->Celle[2].Diversa);
  const RigaConfronto* montaggio = Riga(t, "mounting");
  ASSERT_NE(montaggio, nullptr);
  EXPECT_FALSE(montaggio->Celle[0].Presente);
  EXPECT_TRUE(montaggio->Celle[2].Diversa);
  const RigaConfronto* coppia = Riga(t, "torque");
  ASSERT_NE(coppia, nullptr);
  EXPECT_TRUE(coppia->Celle[2].Vincolante);
  EXPECT_FALSE(coppia->Celle[2].Superato);
  const RigaConfronto* vincolante = Riga(t, "Binding check");
  ASSERT_NE(vincolante, nullptr);
  EXPECT_EQ(vincolante->Celle[0].Testo, "load");
  EXPECT_EQ(vincolante->Celle[2].Testo, "torque");

  // Equal strokes are hidden by "Only differences"; the code row stays.
  const auto mostrate = RigheMostrate(t, true);
  ASSERT_FALSE(mostrate.empty());
  EXPECT_EQ(mostrate.front()->Tipo, TipoRigaConfronto::Codice);
  for (const RigaConfronto* r : mostrate) EXPECT_NE(r->Nome, "stroke");
  EXPECT_EQ(RigheMostrate(t, false).size(), t.Righe.size());

  const std::string testo = TestoConfronto(t);
  EXPECT_EQ(testo.substr(0, testo.find('\n')), "Order code\tA-1\tB-1\tC-1");
  EXPECT_NE(testo.find("load\t50.0000 <= 100.0000 \u00b7 50.0 %\t54.0000 <= 100.0000 \u00b7 54.0 %\t"
                       "80.0000 <= 100.0000 \u00b7 80.0 % *\n"),
            std::string::npos);
}

}  // namespace
}  // namespace sizerion::core
