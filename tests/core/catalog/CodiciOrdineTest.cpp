// The order-code constants must satisfy the rules by which codes are read back by position (the
// options page, the 3D-model program's command line). Each test names the rule it pins.

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/CodiciOrdine.h"

namespace sizerion::core {
namespace {

namespace co = CodiciOrdine;

bool Cifra(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

template <class C>
bool TuttiDiversi(const C& valori) {
  const std::set<typename C::value_type> s(valori.begin(), valori.end());
  return s.size() == valori.size();
}

std::vector<std::string_view> SettePrefissiALSS() {
  std::vector<std::string_view> p(co::PrefissiALSSAmmortizzato.begin(), co::PrefissiALSSAmmortizzato.end());
  p.insert(p.end(), co::PrefissiALSSDecel.begin(), co::PrefissiALSSDecel.end());
  return p;
}

TEST(CodiciOrdine, RodlessPrefixesDifferInTheirThirdCharacter) {
  std::vector<char> terzi;
  for (const auto p : SettePrefissiALSS()) {
    EXPECT_EQ(p.size(), 3u) << p;
    EXPECT_TRUE(p.starts_with(co::F2)) << p << ": the 3D-model program splits rodless codes by F2";
    terzi.push_back(p[2]);
  }
  EXPECT_TRUE(TuttiDiversi(terzi));
  // The cushioning choice writes at 3: "Ammortizzato magnetico" is P0a's own character, and
  // "Trascinamento basculante" must not read as any prefix.
  EXPECT_EQ(co::AmmortizzatoMagneticoALSS, co::PrefissiALSSAmmortizzato[0][2]);
  for (const char c : terzi) EXPECT_NE(co::TrascinamentoBasculanteALSS, c);
}

TEST(CodiciOrdine, RodlessTailsSealsAndTypes) {
  for (const auto coda : {co::CodaALSS, co::CodaALSSLX}) {
    EXPECT_EQ(coda.size(), 2u);
    EXPECT_EQ(coda[1], co::Segnaposto) << "the tail's second character is the seal placeholder";
  }
  const std::vector<char> guarnizioni = {co::GuarnizioneNBR, co::GuarnizioneFKM, co::GuarnizionePoliuretano};
  EXPECT_TRUE(TuttiDiversi(guarnizioni));
  // Each type character belongs to one item only, so the item can be preset from the code; none is
  // the placeholder, which presets item 0 on its own.
  for (std::size_t i = 0; i < 3; ++i) {
    for (const auto* set : {&co::TipoALSSBase, &co::TipoALSSABC, &co::TipoALSSLX}) {
      const char c = (*set)[i];
      EXPECT_NE(c, co::Segnaposto);
      for (std::size_t j = 0; j < 3; ++j) {
        if (j == i) continue;
        EXPECT_NE(c, co::TipoALSSBase[j]);
        EXPECT_NE(c, co::TipoALSSABC[j]);
        EXPECT_NE(c, co::TipoALSSLX[j]);
      }
    }
  }
  // The second set serves the codes whose fourth character is A, B or C.
  EXPECT_EQ(std::string(co::TipoALSSABC.begin(), co::TipoALSSABC.end()), "ABC");
}

TEST(CodiciOrdine, IsoGuideUnits) {
  EXPECT_EQ(co::PrefissoGuidaISO.size(), 4u);
  EXPECT_EQ(co::PrefissoGuidaISO, co::F4) << "the 3D-model program splits guide unit codes by F4";
  // The options page looks for the end-stop letter anywhere in the code: never in the prefix, a
  // digit of bore or stroke, or the "?" of an unknown guide type.
  EXPECT_EQ(co::PrefissoGuidaISO.find(co::LetteraBattuteISO), std::string_view::npos);
  EXPECT_FALSE(Cifra(co::LetteraBattuteISO));
  EXPECT_NE(co::LetteraBattuteISO, '?');
  EXPECT_TRUE(Cifra(co::CifraEsecuzioneISO));
  EXPECT_EQ(co::CifraEsecuzione4ISO, '4');
}

TEST(CodiciOrdine, SlidesT27AndT28) {
  EXPECT_EQ(co::PrefissoT27.size(), 5u);
  EXPECT_EQ(co::PrefissoT28.size(), 5u);
  EXPECT_NE(co::VarianteFT28, co::VarianteDT28);
}

TEST(CodiciOrdine, CompactGuidedCylinder) {
  EXPECT_EQ(co::PrefissoCG.size(), 4u);
  // The open-side codes are told by their underscore.
  EXPECT_EQ(co::PrefissoCG.find(co::Segnaposto), std::string_view::npos);
  const std::vector<char> cifre = {co::PrimaCifraCG[0], co::PrimaCifraCG[1], co::SecondaCifraCG[0],
                                   co::SecondaCifraCG[1]};
  EXPECT_TRUE(TuttiDiversi(cifre)) << "the four variant digits differ";
  for (const char c : cifre) EXPECT_TRUE(Cifra(c));
  EXPECT_EQ(co::Alesaggio100CG.size(), 3u);
  EXPECT_NE(co::Alesaggio100CG, "100");
  EXPECT_TRUE(TuttiDiversi(co::LatoFissaggioCG));
  for (const char c : co::LatoFissaggioCG) EXPECT_NE(c, co::Segnaposto);
  EXPECT_NE(co::LetteraBattuteCG, co::Segnaposto);
}

TEST(CodiciOrdine, LinearUnitsNORV) {
  EXPECT_EQ(co::PrefissoNORV.size(), 3u);
  // The spring choice is shown while 6 is not the horizontal letter, so a vertical unit must stay
  // recognisable whichever spring is chosen.
  const std::vector<char> montaggi = {co::MontaggioOrizzontaleNORV, co::MontaggioVerticaleNORV,
                                      co::SenzaMollaNORV};
  EXPECT_TRUE(TuttiDiversi(montaggi));
  EXPECT_TRUE(Cifra(co::CifraFissaNORV));
  EXPECT_TRUE(TuttiDiversi(co::SensoreNORV));
  for (const char c : co::SensoreNORV) EXPECT_TRUE(Cifra(c));
  EXPECT_TRUE(TuttiDiversi(co::FissaggioNORV));
  EXPECT_EQ(co::CifreSenzaFissaggioNORV.size(), 5u);
  for (const char c : co::CifreSenzaFissaggioNORV) EXPECT_TRUE(Cifra(c));
}

TEST(CodiciOrdine, RotarySeries) {
  EXPECT_EQ(co::PrefissoKA.size(), 3u);
  EXPECT_EQ(co::PrefissoKB.size(), 4u);
  EXPECT_EQ(co::PrefissoKC.size(), 4u);
  // A code is taken for KA when its fourth character is not the last of the KB or KC prefix: the
  // KA pinion placeholder and characters must never be one of those.
  const char kb = co::PrefissoKB[3], kc = co::PrefissoKC[3];
  EXPECT_NE(kb, kc);
  for (const char c : {co::Segnaposto, co::PignoneKA[0], co::PignoneKA[1]}) {
    EXPECT_NE(c, kb);
    EXPECT_NE(c, kc);
  }
  EXPECT_NE(co::PignoneKA[0], co::PignoneKA[1]);
  EXPECT_NE(co::RotazioneKA[0], co::RotazioneKA[1]);
  EXPECT_TRUE(TuttiDiversi(co::VersioneKC));
  for (const char c : co::VersioneKC)
    EXPECT_NE(c, co::Segnaposto) << "a KC code with \"_\" at 8 is still open";
  EXPECT_EQ(co::PrefissoHUTR.size(), 3u);
  EXPECT_NE(co::TagliaHUTR20, co::TagliaHUTRAltre);
  EXPECT_NE(co::VarianteHUTR2, co::VarianteHUTRAltre);
  EXPECT_EQ(co::CodaHUTR.size(), 3u);
  EXPECT_TRUE(TuttiDiversi(co::PosizioniHUTR));
  for (const auto p : co::PosizioniHUTR) EXPECT_EQ(p.size(), 2u);
  EXPECT_TRUE(TuttiDiversi(co::PassaggioAriaHUTR));
  EXPECT_NE(co::VersioneHUTR[0], co::VersioneHUTR[1]);
}

TEST(CodiciOrdine, OnlyGuideUnitAndRodlessCodesBeginWithTheSplitPrefixes) {
  // Any other family beginning with F4 or F2 would be split into meaningless fields for the 3D-model
  // program.
  for (const auto p : {co::PrefissoT27, co::PrefissoT28, co::PrefissoCG, co::PrefissoNORV, co::PrefissoKA,
                       co::PrefissoKB, co::PrefissoKC, co::PrefissoHUTR}) {
    EXPECT_FALSE(p.starts_with(co::F4)) << p;
    EXPECT_FALSE(p.starts_with(co::F2)) << p;
    EXPECT_EQ(p.find(co::Segnaposto), std::string_view::npos) << p;
  }
  EXPECT_FALSE(co::F4.starts_with(co::F2));
}

}  // namespace
}  // namespace sizerion::core
