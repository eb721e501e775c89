#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/report/DecisioneReport.h"

namespace sizerion::core {
namespace {

Controllo Confronto2(const char* nome, Confronto tipo, double valore, double limite, bool ok) {
  Controllo c;
  c.NomeIt = std::string(nome) + " (it)";
  c.NomeEn = nome;
  c.Tipo = tipo;
  c.Valore = valore;
  c.Limite = limite;
  c.Superato = ok;
  return c;
}

RigaSpiegata Riga(std::vector<Controllo> controlli) {
  RigaSpiegata r;
  r.Codice = "QX100";
  r.Indice = 3;
  r.Elemento = "QX100";
  r.Controlli.Controlli = std::move(controlli);
  return r;
}

// The block names the item with its utilisation, prints every check with value, comparison, limit
// and ratio, marks the binding one (the highest ratio of an admitted item, the first failure of a
// refused one), and ends with the fixed rules.
TEST(DecisioneReport, EveryCheckWithTheBindingOneMarkedThenTheFixedRules) {
  struct Caso {
    const char* cosa;
    std::vector<Controllo> controlli;
    std::vector<std::string> attese;
  };
  const std::vector<Caso> casi = {
      {"admitted: the highest ratio binds",
       {Confronto2("stroke", Confronto::MaggioreUguale, 6, 0, true),
        Confronto2("Fs / gripping force", Confronto::Minore, 73.575, 123.9, true)},
       {"What decided: QX100 \u2014 Utilisation 59.4 % (Fs / gripping force)",
        "   stroke: 6.0000 >= 0.0000  0.0 %  passed",
        "\u00bb Fs / gripping force: 73.5750 < 123.9000  59.4 %  passed (binding)", "rule one"}},
      {"refused: where it stopped binds, not the higher ratio after it",
       {Confronto2("thrust", Confronto::Minore, 100, 40, false),
        Confronto2("impact force", Confronto::Minore, 900, 300, false)},
       {"What decided: QX100 \u2014 Utilisation 300.0 % (impact force)",
        "\u00bb thrust: 100.0000 < 40.0000  250.0 %  failed (binding)",
        "   impact force: 900.0000 < 300.0000  300.0 %  failed", "rule one"}},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(RigheDecisione(Riga(c.controlli), {"rule one"}, true), c.attese) << c.cosa;
  }
  EXPECT_EQ(RigheDecisione(std::nullopt, {}, false),
            std::vector<std::string>{"Cosa ha deciso: nessun elemento scelto"});
}

// More lines than the box holds at the usual leading are set closer, never left out.
TEST(DecisioneReport, EveryLineOnThePageHoweverMany) {
  for (const std::size_t n : {std::size_t{3}, std::size_t{40}}) {
    PaginaReport p;
    AggiungiDecisione(p, {8, 692, 674, 134}, std::vector<std::string>(n, "x"));
    const ElementoReport* e = p.Trova("PRDecisione");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Righe.size(), n);
    EXPECT_EQ(e->Tipo, TipoElemento::Testo);
    if (n == 3) {
      EXPECT_FLOAT_EQ(e->Interlinea, 8.5f);
    } else {
      EXPECT_LE(e->Interlinea * 20, 134.0f);
    }
  }
}

}  // namespace
}  // namespace sizerion::core
