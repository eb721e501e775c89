// The arrays of the catalogue records: a record read from a file shares one block per file, yet
// every copy stands on its own and no change ever writes through into the shared block.

#include <gtest/gtest.h>

#include <span>
#include <utility>
#include <vector>

#include "core/catalog/ColonnaNumeri.h"
#include "core/catalog/ElencoColonne.h"
#include "core/gripper/DatiPinze.h"
#include "core/linear/ByteFixture.h"

namespace sizerion::core {
namespace {

using test::ByteFixture;

// Two grippers with distances, pressures and two curves each, read as start-up reads them.
TArrDatiPinze DuePinze() {
  TDatiPinza a;
  a.Codice = "A";
  a.DistanzeL = {10, 20, 30};
  a.Pressioni = {4, 6};
  a.CurveForza = {{100, 90, 80}, {150, 140}};
  TDatiPinza b = a;
  b.Codice = "B";
  b.DistanzeL = {5};
  b.CurveForza = {{1}, {}};
  return LeggiDatiPinze(ScriviDatiPinze({a, b}), "f");
}

TEST(ColonnaNumeri, ArraysReadFromAFileAreViewsOfOneSharedBlock) {
  const TArrDatiPinze p = DuePinze();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_TRUE(p[0].DistanzeL.Vista());
  EXPECT_TRUE(p[0].CurveForza.Vista());
  EXPECT_NE(p.Arena(), nullptr);
  EXPECT_EQ(p[0].DistanzeL, (TDataCol{10, 20, 30}));
  EXPECT_EQ(p[1].DistanzeL, (std::vector<float>{5}));
  EXPECT_EQ(p[0].CurveForza.size(), 2u);
  EXPECT_EQ(p[0].CurveForza[1].size(), 2u);
  EXPECT_EQ(p[0].CurveForza[1][1], 140.0f);
  EXPECT_TRUE(p[1].CurveForza[1].empty());
  EXPECT_EQ(p[1].CurveForza, (std::vector<TDataCol>{{1}, {}}));
  // The arrays read as the spans the checks take.
  const std::span<const float> d = p[0].DistanzeL;
  EXPECT_EQ(d.size(), 3u);
  EXPECT_EQ(d.data(), p[0].DistanzeL.data());
}

TEST(ColonnaNumeri, CopiesOwnTheirValuesAndOutliveTheFile) {
  TDatiPinza copia;
  {
    const TArrDatiPinze p = DuePinze();
    copia = p[0];
    EXPECT_FALSE(copia.DistanzeL.Vista());
    EXPECT_FALSE(copia.CurveForza.Vista());
    EXPECT_NE(copia.DistanzeL.data(), p[0].DistanzeL.data());
  }
  // The list and its block are gone; the copy is whole.
  EXPECT_EQ(copia.DistanzeL, (TDataCol{10, 20, 30}));
  EXPECT_EQ(copia.CurveForza, (std::vector<TDataCol>{{100, 90, 80}, {150, 140}}));
}

TEST(ColonnaNumeri, AMoveOutOfAListCopiesTheViewsAndAListMoveKeepsThem) {
  // Read through const references: a non-const access would give the array a copy of its own.
  TArrDatiPinze p = DuePinze();
  const float* prima = std::as_const(p)[0].DistanzeL.data();
  // Moving the list moves its block along: the views stay where they are.
  TArrDatiPinze spostata = std::move(p);
  EXPECT_EQ(std::as_const(spostata)[0].DistanzeL.data(), prima);
  EXPECT_TRUE(spostata[0].DistanzeL.Vista());
  // A record moved out of the list takes values of its own, so it does not need the list.
  TDatiPinza preso = std::move(spostata[1]);
  spostata = TArrDatiPinze();
  EXPECT_FALSE(preso.DistanzeL.Vista());
  EXPECT_EQ(preso.DistanzeL, (TDataCol{5}));
  EXPECT_EQ(preso.CurveForza, (std::vector<TDataCol>{{1}, {}}));
}

TEST(ColonnaNumeri, ChangesNeverWriteIntoTheSharedBlock) {
  TArrDatiPinze p = DuePinze();
  const TArrDatiPinze& letta = p;
  const float* blocco = letta[0].DistanzeL.data();
  // Each kind of change gives the array values of its own first; the block keeps its values, as a
  // second reading of the same bytes shows.
  p[0].DistanzeL[1] = 99;
  EXPECT_FALSE(p[0].DistanzeL.Vista());
  EXPECT_EQ(p[0].DistanzeL, (TDataCol{10, 99, 30}));
  EXPECT_EQ(blocco[1], 20.0f);
  p[0].Pressioni.push_back(8);
  EXPECT_EQ(p[0].Pressioni, (TDataCol{4, 6, 8}));
  p[1].DistanzeL.resize(3, 7);
  EXPECT_EQ(p[1].DistanzeL, (TDataCol{5, 7, 7}));
  p[0].CurveForza[0][2] = 1;
  p[0].CurveForza[1].clear();
  p[0].CurveForza.pop_back();
  EXPECT_EQ(p[0].CurveForza, (std::vector<TDataCol>{{100, 90, 1}}));
  EXPECT_TRUE(letta[1].CurveForza.Vista()) << "a change of one record leaves the others alone";
  EXPECT_EQ(DuePinze()[0].CurveForza, (std::vector<TDataCol>{{100, 90, 80}, {150, 140}}));
}

TEST(ColonnaNumeri, BehavesLikeAVectorWhenBuiltByCode) {
  TDataCol c;
  EXPECT_TRUE(c.empty());
  for (int i = 0; i < 100; ++i) c.push_back(static_cast<float>(i));
  EXPECT_EQ(c.size(), 100u);
  EXPECT_EQ(c.front(), 0.0f);
  EXPECT_EQ(c.back(), 99.0f);
  c.push_back(c[0]);  // a value of the array itself, while the array grows
  EXPECT_EQ(c.back(), 0.0f);
  c.resize(3);
  EXPECT_EQ(c, (std::vector<float>{0, 1, 2}));
  c.pop_back();
  EXPECT_EQ(c, (TDataCol{0, 1}));
  TDataCol d(4, 2.5f);
  EXPECT_EQ(d, (TDataCol{2.5f, 2.5f, 2.5f, 2.5f}));
  const std::vector<float> v = {1, 2};
  d = v;
  EXPECT_EQ(d, v);
  std::swap(c, d);
  EXPECT_EQ(c, (TDataCol{1, 2}));
  EXPECT_NE(c, d);
  TDataIdx idx = {3, -4};
  EXPECT_EQ(idx.at(1), -4);
  EXPECT_THROW((void)idx.at(2), std::out_of_range);
  float somma = 0;
  for (const float x : std::as_const(c)) somma += x;
  EXPECT_EQ(somma, 3.0f);
}

TEST(ElencoColonne, ShortAndLongListsOfCurvesReadBackWhole) {
  // A few curves are reached by stepping over those before; a long list carries their offsets.
  for (const std::size_t k : {std::size_t{1}, std::size_t{4}, ElencoColonne::kMassimoSenzaIndice,
                              ElencoColonne::kMassimoSenzaIndice + 1, std::size_t{300}}) {
    SCOPED_TRACE(k);
    TDatiPinza d;
    std::vector<TDataCol> attese;
    for (std::size_t j = 0; j < k; ++j) {
      TDataCol c;
      for (std::size_t i = 0; i < j % 7; ++i) c.push_back(static_cast<float>(100 * j + i));
      attese.push_back(c);
    }
    d.CurveForza = attese;
    const std::string byte = ScriviDatiPinze({d, d});
    const TArrDatiPinze p = LeggiDatiPinze(byte, "f");
    ASSERT_EQ(p.size(), 2u);
    for (const auto& r : p) {
      EXPECT_TRUE(r.CurveForza.Vista());
      EXPECT_EQ(r.CurveForza, attese);
      std::size_t j = 0;
      for (const std::span<const float> c : r.CurveForza) {
        ASSERT_EQ(c.size(), attese[j].size()) << j;
        for (std::size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i], attese[j][i]);
        ++j;
      }
      EXPECT_EQ(j, k);
    }
    EXPECT_EQ(ScriviDatiPinze(p), byte);
  }
}

TEST(ColonnaNumeri, AnEmptyArrayReadFromAFileHasNoBlock) {
  ByteFixture b;
  b.I32(1).Str("F").U8(0).Str("C").Str("").Col({}).Col({}).I32(0);
  for (int i = 0; i < 13; ++i) b.I32(0);
  const TArrDatiPinze p = LeggiDatiPinze(b.Bytes(), "f");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_TRUE(p[0].DistanzeL.empty());
  EXPECT_FALSE(p[0].DistanzeL.Vista());
  EXPECT_TRUE(p[0].CurveForza.empty());
  EXPECT_EQ(ScriviDatiPinze(p), b.Bytes());
}

}  // namespace
}  // namespace sizerion::core
