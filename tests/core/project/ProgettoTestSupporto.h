#pragma once
// Shared by the project file tests: a byte builder that spells out little-endian values by hand
// (independent of the program's own writer), and a whole-state comparison.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/state/StatoApplicazione.h"

namespace sizerion::core::test {

class Byte {
 public:
  Byte& U8(unsigned v) {
    s_ += static_cast<char>(v & 0xFF);
    return *this;
  }
  Byte& I32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int k = 0; k < 4; ++k) s_ += static_cast<char>((u >> (8 * k)) & 0xFF);
    return *this;
  }
  Byte& F32(float f) { return I32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(f))); }
  // A String: count, then the Windows-1252 bytes as given.
  Byte& Str(std::string_view win1252) {
    I32(static_cast<std::int32_t>(win1252.size()));
    s_ += win1252;
    return *this;
  }
  [[nodiscard]] const std::string& s() const { return s_; }
  [[nodiscard]] std::size_t size() const { return s_.size(); }

 private:
  std::string s_;
};

// Every member of the state, so a refused file can be shown to have changed nothing at all.
inline void AspettaStatiUguali(const StatoApplicazione& a, const StatoApplicazione& b) {
  EXPECT_EQ(a.TipoDispositivo, b.TipoDispositivo);
  EXPECT_EQ(a.Inglese, b.Inglese);
  EXPECT_EQ(a.Modificato, b.Modificato);
  EXPECT_EQ(a.SenzaNome, b.SenzaNome);
  EXPECT_EQ(a.NomeFileProgetto, b.NomeFileProgetto);
  EXPECT_EQ(a.CartellaDati, b.CartellaDati);
  EXPECT_EQ(a.CodiceSelezionato, b.CodiceSelezionato);
  EXPECT_EQ(a.Caricamento, b.Caricamento);
  EXPECT_EQ(a.Raggio, b.Raggio);
  EXPECT_EQ(a.Liste.FileModelloAR, b.Liste.FileModelloAR);
  EXPECT_EQ(a.Liste.NomiDispositivo, b.Liste.NomiDispositivo);
  EXPECT_EQ(a.Liste.TipiPinza, b.Liste.TipiPinza);
  EXPECT_EQ(a.Liste.TipiAttLin, b.Liste.TipiAttLin);
  EXPECT_EQ(a.Liste.TipiSenzaStelo, b.Liste.TipiSenzaStelo);
  EXPECT_EQ(a.Liste.TipiAttRot, b.Liste.TipiAttRot);
  EXPECT_EQ(a.Liste.TipoDecel, b.Liste.TipoDecel);
  EXPECT_EQ(a.Liste.TipoCatena, b.Liste.TipoCatena);
  EXPECT_EQ(a.Liste.TitoloLatoFissaggio, b.Liste.TitoloLatoFissaggio);
  EXPECT_EQ(a.Liste.EsecuzioneBattute, b.Liste.EsecuzioneBattute);
  EXPECT_TRUE(a.Pinza == b.Pinza);
  EXPECT_EQ(a.FamigliaLineare, b.FamigliaLineare);
  EXPECT_EQ(a.ForzaPeso, b.ForzaPeso);
  EXPECT_EQ(a.CoeffFu, b.CoeffFu);
  EXPECT_EQ(a.CoeffM, b.CoeffM);
  EXPECT_TRUE(a.DatiGuida6432 == b.DatiGuida6432);
  EXPECT_TRUE(a.DatiGuida15552 == b.DatiGuida15552);
  EXPECT_TRUE(a.DatiALSS == b.DatiALSS);
  EXPECT_TRUE(a.DatiSlittaT27 == b.DatiSlittaT27);
  EXPECT_TRUE(a.DatiSlittaT28 == b.DatiSlittaT28);
  EXPECT_TRUE(a.DatiCilindroCG == b.DatiCilindroCG);
  EXPECT_TRUE(a.DatiUnitaNORV == b.DatiUnitaNORV);
  EXPECT_TRUE(a.DatiAR == b.DatiAR);
  EXPECT_TRUE(a.Decel == b.Decel);
}

}  // namespace sizerion::core::test
