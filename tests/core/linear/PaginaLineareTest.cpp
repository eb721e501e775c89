/*
 * Checks how the linear actuator page is laid out for each family, numbered 0 to 6, and how its
 * values move between the page and the application state. AspettoPagina gives the visible fields,
 * captions, image and title. CorsaDaPagina picks the stroke either from the numeric field or from
 * the stroke list. CopiaPaginaInRecord writes the page into the record its family keeps, and
 * ValoriPaginaDaRecord reads that record back. The last test covers the rule that dimension s is
 * never shorter than the stroke.
 */
#include <gtest/gtest.h>

#include "core/linear/PaginaLineare.h"
#include "core/linear/RecordLineare.h"

namespace sizerion::core {
namespace {

TEST(PaginaLineare, LayoutOfEachFamily) {
  // Expected layout for one family, given in English; the two booleans after the family number are
  // passed to AspettoPagina.
  struct Caso {
    int famiglia;
    bool lista, varianti, hr, ha, gl;
    const char *hv, *didHr, *didHa, *immagine, *titolo;
  };
  const Caso casi[] = {
      {0, false, false, true, false, true, "s (mm)", "t (mm)", "", "ISO.png", " Guide units for ISO 6432"},
      {1, false, false, true, false, true, "s (mm)", "t (mm)", "", "ISO.png", " Guide units for ISO 15552"},
      {2, false, true, true, false, true, "hv (mm)", "hr (mm)", "", "SS3.png", " Rodless cylinder"},
      {3, true, false, false, false, false, "L (mm)", "", "", "T27.png", " Slide series T27"},
      {4, false, false, true, true, true, "hv (mm)", "hr (mm)", "ha (mm)", "T28.png", " Slide series T28"},
      {5, true, false, false, false, true, "Mr (Nm)", "", "", "CG.png", " Compact guided cylinder"},
      {6, false, false, true, true, true, "Lx (mm)", "Ly (mm)", "Lz (mm)", "NORV.png", " Linear units NORV"},
  };
  for (const Caso& c : casi) {
    // Only families 3 and 5 show a stroke list, and only family 2 shows variants. Families 4 and 6
    // are the only ones showing all three dimension fields.
    const AspettoPaginaLineare a = AspettoPagina(c.famiglia, true, 3);
    EXPECT_EQ(a.ListaCorse, c.lista) << c.famiglia;
    EXPECT_EQ(a.Varianti, c.varianti) << c.famiglia;
    EXPECT_EQ(a.HrVisibile, c.hr) << c.famiglia;
    EXPECT_EQ(a.HaVisibile, c.ha) << c.famiglia;
    EXPECT_EQ(a.GLVisibili, c.gl) << c.famiglia;
    EXPECT_EQ(a.DidascaliaHv, c.hv) << c.famiglia;
    EXPECT_EQ(a.DidascaliaHr, c.didHr) << c.famiglia;
    EXPECT_EQ(a.DidascaliaHa, c.didHa) << c.famiglia;
    EXPECT_EQ(a.Immagine, c.immagine) << c.famiglia;
    EXPECT_EQ(a.Titolo, c.titolo) << c.famiglia;
  }
  // With false the stroke items are the same; only captions and titles change language, as the
  // Italian title of family 2 shows.
  EXPECT_EQ(AspettoPagina(3, false).VociCorsa, (std::vector<std::string>{"10", "25", "50"}));
  EXPECT_EQ(AspettoPagina(5, false).VociCorsa.size(), 11u);
  // The compact guided list has 11 items, the last being "200".
  EXPECT_EQ(AspettoPagina(5, false).VociCorsa.back(), "200");
  EXPECT_EQ(AspettoPagina(2, false).Titolo, " Attuatore lineare senza stelo");
  // The linear units name their forces by axis; the field L holds Fy and the field G holds Fz.
  const AspettoPaginaLineare norv = AspettoPagina(6, false);
  EXPECT_EQ(norv.DidascaliaF, "Forza Fx (N)");
  EXPECT_EQ(norv.DidascaliaL, "Forza Fy (N)");
  EXPECT_EQ(norv.DidascaliaG, "Forza Fz (N)");
  EXPECT_EQ(AspettoPagina(4, true).DidascaliaG, "Force G (N)");
  // The caption gains a second line, after a carriage return, saying the weight is included, in
  // the language chosen by the flag.
  EXPECT_EQ(DidascaliaConPeso("Force L (N)", true), "Force L (N)\rweight included");
  EXPECT_EQ(DidascaliaConPeso("Forza L (N)", false), "Forza L (N)\rcomprensiva del peso");
  // Family 7 is outside 0 to 6 and gets an empty title.
  EXPECT_TRUE(AspettoPagina(7, true).Titolo.empty());
}

TEST(PaginaLineare, StrokeFromTheFieldOrTheList) {
  struct Caso {
    int famiglia;
    double campo;
    std::optional<std::string> voce;
    std::int32_t corsa;
  };
  // Families 3 and 5 take the selected list item and ignore the field. The others take the integer
  // part of the field and ignore the list.
  const Caso casi[] = {
      {2, 123.9, "50", 123},  // the integer part; the list is not used
      {4, 0.5, std::nullopt, 0},
      {3, 123.9, "25", 25},         // the list's selected item
      {5, 123.9, std::nullopt, 0},  // nothing selected: 0
      {5, 10, "175", 175},
      {0, 1e12, std::nullopt, 0},  // no stroke that large: 0 rather than an undefined conversion
  };
  for (const Caso& c : casi) {
    // Only Corsa and VoceCorsa are set; the other page values stay at their defaults.
    ValoriPaginaLineare v;
    v.Corsa = c.campo;
    v.VoceCorsa = c.voce;
    EXPECT_EQ(CorsaDaPagina(c.famiglia, v), c.corsa) << c.famiglia << " " << c.campo;
  }
}

TEST(PaginaLineare, FieldsGoIntoTheRecordTheFamilyKeeps) {
  ValoriPaginaLineare v;
  v.Massa = 1.5;
  v.Corsa = 200.7;
  v.VoceCorsa = "25";
  v.Tempo = 0.8;
  v.Press = 5.5;
  v.hv = 11;
  v.Hr = 22;
  v.ha = 33;
  v.F = 44;
  v.G = 55;
  v.L = 66;
  StatoApplicazione s;
  // Each family's record keeps only the fields it uses from the shared values. So 11 becomes
  // QuotaS, hv, Mr or Lx depending on the family, and 66 becomes ForzaL or Fy.
  for (int f = 0; f <= 6; ++f) CopiaPaginaInRecord(s, f, v);

  EXPECT_EQ(s.DatiGuida6432.QuotaS, 11.0f);
  EXPECT_EQ(s.DatiGuida6432.QuotaT, 22.0f);
  EXPECT_EQ(s.DatiGuida15552.ForzaL, 66.0f);
  // 200.7 is stored as 200: the stroke field is cut to its integer part, as CorsaDaPagina does.
  EXPECT_EQ(s.DatiALSS.Corsa, 200);
  EXPECT_EQ(s.DatiALSS.hv, 11.0f);
  EXPECT_EQ(s.DatiALSS.hr, 22.0f);
  EXPECT_EQ(s.DatiALSS.ForzaG, 55.0f);
  EXPECT_EQ(s.DatiALSS.Tempo, 0.8f);
  EXPECT_EQ(s.DatiALSS.Press, 5.5f);
  // The list families take the selected item, "25", not the field.
  EXPECT_EQ(s.DatiSlittaT27.Corsa, 25);
  EXPECT_EQ(s.DatiSlittaT27.QuotaL, 11.0f);
  EXPECT_EQ(s.DatiSlittaT27.ForzaF, 44.0f);
  EXPECT_EQ(s.DatiSlittaT28.ha, 33.0f);
  EXPECT_EQ(s.DatiSlittaT28.Corsa, 200);
  EXPECT_EQ(s.DatiCilindroCG.Mr, 11.0f);
  EXPECT_EQ(s.DatiCilindroCG.Corsa, 25);
  EXPECT_EQ(s.DatiCilindroCG.ForzaL, 66.0f);
  EXPECT_EQ(s.DatiUnitaNORV.Lx, 11.0f);
  EXPECT_EQ(s.DatiUnitaNORV.Ly, 22.0f);
  EXPECT_EQ(s.DatiUnitaNORV.Lz, 33.0f);
  EXPECT_EQ(s.DatiUnitaNORV.Fx, 44.0f);
  EXPECT_EQ(s.DatiUnitaNORV.Fz, 55.0f);
  EXPECT_EQ(s.DatiUnitaNORV.Fy, 66.0f);
  EXPECT_EQ(s.DatiUnitaNORV.Massa, 1.5f);

  // Back onto the page after opening a project: what each family keeps, 0 in the rest.
  for (int f = 0; f <= 6; ++f) {
    // A family with a stroke list gets its stroke back as both the number 25 and the selected item
    // "25". The other families get 200 and no item.
    const ValoriPaginaLineare r = ValoriPaginaDaRecord(s, f);
    const AspettoPaginaLineare a = AspettoPagina(f, false);
    EXPECT_EQ(r.Massa, 1.5) << f;
    EXPECT_EQ(r.Corsa, (f == 3 || f == 5) ? 25 : 200) << f;
    EXPECT_EQ(r.VoceCorsa.value_or("none"), (f == 3 || f == 5) ? "25" : "none") << f;
    // Tempo is kept as a float, so the value read back equals 0.8f, not the double 0.8.
    EXPECT_EQ(r.Tempo, 0.8f) << f;
    EXPECT_EQ(r.hv, 11) << f;
    // Fields the family's page hides come back as 0, even though the same values were copied into
    // every record.
    EXPECT_EQ(r.Hr, a.HrVisibile ? 22 : 0) << f;
    EXPECT_EQ(r.ha, a.HaVisibile ? 33 : 0) << f;
    EXPECT_EQ(r.F, 44) << f;
    EXPECT_EQ(r.G, a.GLVisibili ? 55 : 0) << f;
    EXPECT_EQ(r.L, a.GLVisibili ? 66 : 0) << f;
  }
}

TEST(PaginaLineare, StrokeListWithoutTheStoredStroke) {
  // A stored stroke that is not an item of the list leaves it without a selection: Next passes 0.
  for (const int famiglia : {3, 5}) {
    for (const std::int32_t corsa : {0, 30, 60}) {
      StatoApplicazione s;
      // Sets only the stroke of the record that this family keeps.
      ConRecordLineare(s, famiglia, [corsa](auto& r) { r.Corsa = corsa; });
      const ValoriPaginaLineare v = ValoriPaginaDaRecord(s, famiglia);
      // "30" is in the compact guided list only; the T27 list holds 10, 25 and 50.
      const bool voce = famiglia == 5 && corsa == 30;  // "30" is an item of the compact guided list only
      EXPECT_EQ(v.VoceCorsa.has_value(), voce) << famiglia << " " << corsa;
      EXPECT_EQ(CorsaDaPagina(famiglia, v), voce ? 30 : 0) << famiglia << " " << corsa;
    }
  }
}

TEST(PaginaLineare, DimensionSNotShorterThanTheStroke) {
  // The returned s is the larger of s and the stroke.
  EXPECT_EQ(QuotaSDopoCorsa(50, 100), 100);
  EXPECT_EQ(QuotaSDopoCorsa(150, 100), 150);
  // A short s is raised to the stroke, and a message is returned in the language chosen by the
  // third argument: false gives Italian, true English.
  const EsitoQuotaS corta = QuotaSAccettata(50, 100, false);
  EXPECT_EQ(corta.QuotaS, 100);
  EXPECT_EQ(corta.Messaggio.value_or(""), "La quota s deve essere maggiore o uguale alla corsa");
  EXPECT_EQ(QuotaSAccettata(50, 100, true).Messaggio.value_or(""),
            "The dimension s must be equal or greater than stroke");
  // Equal is enough.
  const EsitoQuotaS uguale = QuotaSAccettata(100, 100, true);
  EXPECT_EQ(uguale.QuotaS, 100);
  EXPECT_FALSE(uguale.Messaggio.has_value());
}

}  // namespace
}  // namespace sizerion::core
