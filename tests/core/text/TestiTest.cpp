#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/catalog/JsonCampi.h"
#include "core/state/StatoApplicazione.h"
#include "core/text/FormatoNumeri.h"
#include "core/text/ListeTesti.h"
#include "core/text/Tr.h"
#include "core/text/Win1252.h"

namespace sizerion::core {
namespace {

TEST(Tr, PicksTheMemberOfTheLanguage) {
  EXPECT_EQ(Tr(false, "Massa", "Mass"), "Massa");
  EXPECT_EQ(Tr(true, "Massa", "Mass"), "Mass");
  // A pair with identical members reads the same in both languages.
  EXPECT_EQ(Tr(false, "&Help", "&Help"), Tr(true, "&Help", "&Help"));
}

TEST(ListeTesti, EnglishSwitchLeavesEntriesWithoutEnglishItalian) {
  auto l = ListeTesti::Italiano();
  EXPECT_EQ(l.NomiDispositivo[0], "Pinza");
  l.ApplicaInglese();
  EXPECT_EQ(l.NomiDispositivo[0], "Gripper");
  EXPECT_EQ(l.NomiDispositivo[4], "Catena cinematica");
  EXPECT_EQ(l.TipiSenzaStelo[0], "standard");
  EXPECT_EQ(l.TipiSenzaStelo[1], "with guide \"V\"");
  EXPECT_EQ(l.TipiSenzaStelo[3], "gemra");
  EXPECT_EQ(l.TipiAttLin[3], "Slide series T27");
  EXPECT_EQ(l.FileModelloAR[2], "Rotante KC");
  EXPECT_EQ(l.TipoCatena[0], "Catena");
  EXPECT_EQ(l.TipiPinza.size(), 3u);
  EXPECT_EQ(l.TipiAttLin.size(), 7u);
  EXPECT_EQ(l.TipiAttRot.size(), 4u);
  EXPECT_EQ(l.TipoDecel, std::vector<std::string>{"Shock absorber"});
}

TEST(StatoApplicazione, ImpostaModificatoCutsTheGridOfTheRouteOnlyOnAChange) {
  struct Caso {
    std::uint8_t tipo;
    GrigliaDaTagliare griglia;
  };
  for (const Caso c : {Caso{0, GrigliaDaTagliare::Pinze}, Caso{1, GrigliaDaTagliare::Nessuna},
                       Caso{2, GrigliaDaTagliare::Nessuna}, Caso{3, GrigliaDaTagliare::Decel}}) {
    StatoApplicazione s;
    s.TipoDispositivo = static_cast<TipoDispositivo>(c.tipo);
    EXPECT_EQ(s.ImpostaModificato(true), c.griglia) << int(c.tipo);
    EXPECT_TRUE(s.Modificato);
    // Setting the mark when it is already set leaves the grid alone.
    EXPECT_EQ(s.ImpostaModificato(true), GrigliaDaTagliare::Nessuna);
    // Clearing it (Save, Open) is a change too.
    EXPECT_EQ(s.ImpostaModificato(false), c.griglia);
    EXPECT_FALSE(s.Modificato);
  }
}

TEST(StatoApplicazione, StartsItalianUnnamedAndUnmodified) {
  StatoApplicazione s;
  EXPECT_FALSE(s.Inglese);
  EXPECT_FALSE(s.Modificato);
  EXPECT_TRUE(s.SenzaNome);
  EXPECT_EQ(s.Tr("Pinza", "Gripper"), "Pinza");
  s.ApplicaInglese();
  EXPECT_EQ(s.Tr("Pinza", "Gripper"), "Gripper");
  EXPECT_EQ(s.Liste.TipiPinza[2], "3 parallel jaws");
}

TEST(Win1252, RoundTripsEveryByte) {
  std::string tutti;
  for (int b = 0; b < 256; ++b) tutti += static_cast<char>(b);
  EXPECT_EQ(Utf8ToWin1252(Win1252ToUtf8(tutti)), tutti);
  EXPECT_EQ(Win1252ToUtf8("\x80"), "\xE2\x82\xAC");
  EXPECT_EQ(Utf8ToWin1252("\xE4\xB8\xAD"), "?") << "a character outside the code page";
}

TEST(FormatoFisso, TwoDecimalsWithTheGivenSeparator) {
  EXPECT_EQ(FormatoFisso(3.14159, 2), "3.14");
  EXPECT_EQ(FormatoFisso(3.14159, 2, ','), "3,14");
  EXPECT_EQ(FormatoFisso(-0.001, 2), "0.00");
  EXPECT_EQ(FormatoFisso(2.5, 0), "3");
  EXPECT_EQ(FormatoFisso(-12.345, 1), "-12.3");
}

// Ties go away from zero, decided on the exact value the double holds (expected texts checked with
// Python's Decimal on that exact value, ROUND_HALF_UP); glibc's printf would break every tie here
// towards the even digit.
TEST(FormatoFisso, TiesAwayFromZeroOnTheExactValue) {
  struct Caso {
    double valore;
    int decimali;
    const char* atteso;
    const char* perche;
  };
  const Caso casi[] = {
      {185.125, 2, "185.13", "an exact binary tie: up, not to the even 185.12"},
      {0.125, 2, "0.13", "a tie below one"},
      {-0.125, 2, "-0.13", "a negative tie goes away from zero too"},
      {2.5, 0, "3", "a tie with no decimals"},
      {-2.5, 0, "-3", "a negative tie with no decimals"},
      {1.0625, 3, "1.063", "a tie at the third decimal"},
      {2.675, 2, "2.67", "the double nearest 2.675 lies below the tie"},
      {static_cast<float>(2.675), 2, "2.67", "so does the float nearest 2.675"},
      {1.005, 2, "1.00", "1.00499999999999989... is below the tie"},
      {99.995, 2, "100.00", "99.99500000000000454... is above it and carries into a new digit"},
      {9.996, 2, "10.00", "a carry through every digit"},
      {4503599627370494.5, 0, "4503599627370495", "a tie at the last binary digit of a large value"},
      {5e-324, 2, "0.00", "the smallest double"},
      {-5e-324, 2, "0.00", "a negative value that rounds to zero has no sign"},
      {1e21, 2, "1000000000000000000000.00", "no exponent, no group separators"},
  };
  for (const Caso& c : casi) EXPECT_EQ(FormatoFisso(c.valore, c.decimali), c.atteso) << c.perche;
  EXPECT_EQ(FormatoFisso(185.125, 2, ','), "185,13");
  EXPECT_EQ(FormatoFissoLarghezza(0.125, 2, 6), "  0.13");
  // A field showing a tie reads back the value it shows.
  EXPECT_EQ(ArrotondaComeTesto(0.125, 2), 0.13);
}

TEST(ArrotondaComeTesto, TheValueAFieldShowsAndReadsBack) {
  EXPECT_EQ(ArrotondaComeTesto(117.71999847, 1), 117.7);
  EXPECT_EQ(ArrotondaComeTesto(12.10554, 1), 12.1);
  EXPECT_EQ(ArrotondaComeTesto(1.2345678, 3), 1.235);
  // A tiny negative rest reads back as zero, without a sign.
  const double zero = ArrotondaComeTesto(-1.5e-6, 1);
  EXPECT_EQ(zero, 0.0);
  EXPECT_FALSE(std::signbit(zero));
  EXPECT_TRUE(std::isnan(ArrotondaComeTesto(std::nan(""), 1)));
  EXPECT_EQ(ArrotondaComeTesto(-std::numeric_limits<double>::infinity(), 1),
            -std::numeric_limits<double>::infinity());
}

TEST(FormatoMinimo, TheFieldsDecimalsOrAsManyMoreAsTheStoredFloatNeeds) {
  struct Caso {
    float valore;
    int decimali;
    const char* atteso;
  };
  const Caso casi[] = {
      {0.0042f, 2, "0.0042"},  // an inertia set from a file is not shown as "0.00"
      {0.06f, 1, "0.06"},      // a time stored with two decimals in a one-decimal field
      {12.5f, 1, "12.5"},      // already exact with the field's decimals
      {3.0f, 2, "3.00"},       // never fewer than the field's decimals
      {-0.1f, 1, "-0.1"},      // the float nearest -0.1 reads back from "-0.1"
      {98.1f, 1, "98.1"},
      {1.0f / 3.0f, 2, "0.333333"},  // no short text gives it back: the 6-decimal rounding
      {1e-9f, 1, "0.000000"},
  };
  for (const Caso& c : casi) EXPECT_EQ(FormatoMinimo(c.valore, c.decimali), c.atteso) << c.valore;
  EXPECT_EQ(FormatoMinimo(0.0042f, 2, ','), "0,0042");
  EXPECT_EQ(FormatoMinimo(std::numeric_limits<float>::infinity(), 1), "INF");
}

TEST(FormatoFissoLarghezza, PadsOnTheLeftLikeAPrintfFieldWidth) {
  EXPECT_EQ(FormatoFissoLarghezza(3.14159, 2, 6), "  3.14");
  EXPECT_EQ(FormatoFissoLarghezza(-3.14159, 2, 6, ','), " -3,14");
  // A text as long as the width, or longer, stays whole.
  EXPECT_EQ(FormatoFissoLarghezza(123.456, 2, 6), "123.46");
  EXPECT_EQ(FormatoFissoLarghezza(12345.678, 2, 5), "12345.68");
  EXPECT_EQ(FormatoFissoLarghezza(0.5, 2, 0), "0.50");
}

TEST(JsonSingle, ShortestTextReadsBackToTheSameFloat) {
  for (const float f : {0.1f, 1.0f / 3.0f, 1e-30f, 3.4e38f, -0.0f, 40.0f, 123456.7f, -2.5f}) {
    const Json j = JsonSingle(f);
    const float back = SingleDaJson(Json::parse(j.dump()), "t");
    EXPECT_EQ(std::signbit(back), std::signbit(f));
    EXPECT_EQ(back, f) << j.dump();
  }
  EXPECT_EQ(JsonSingle(0.1f).dump(), "0.1");
  EXPECT_EQ(JsonSingle(40.0f).dump(), "40");
  // A dump spells a damaged file's NaN out; a source holding it is refused, not read back as NaN.
  EXPECT_EQ(JsonSingle(std::numeric_limits<float>::quiet_NaN()), "NaN");
  EXPECT_THROW((void)SingleDaJson(JsonSingle(std::numeric_limits<float>::quiet_NaN()), "t"), ErroreFile);
}

}  // namespace
}  // namespace sizerion::core
