#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/project/Progetto.h"
#include "core/project/ProgettoJson.h"
#include "core/project/ProgettoTestSupporto.h"

namespace sizerion::core {
namespace {

using test::AspettaStatiUguali;
using test::Byte;

// ---------------------------------------------------------------------------------------------
// Hand-made fixtures, field by field in the file order of each block. Every number is distinct, so
// two fields read in each other's place show up.

Byte TestaPinza() {
  Byte b;
  b.U8(0)          // kind: gripper
      .U8(2)       // Tipo
      .U8(5)       // Orientamento
      .U8(1)       // Segno (before AsseRot)
      .U8(2)       // AsseRot
      .F32(1.25f)  // Massa
      .F32(-3.5f)  // XG
      .F32(4.5f)   // YG
      .F32(5.5f)   // ZG
      .F32(6.5f)   // ParL
      .F32(7.5f)   // ParS
      .F32(8.5f)   // ParT
      .F32(9.5f)   // ParD
      .F32(0.3f)   // ParAttr
      .U8(0)       // Statico
      .F32(10.5f)  // Fx
      .F32(11.5f)  // Fy
      .F32(12.5f)  // Fz
      .F32(13.5f)  // Ax
      .F32(14.5f)  // Ay
      .F32(15.5f)  // Az
      .F32(16.5f)  // VAng
      .F32(17.5f)  // RaggioX
      .F32(18.5f)  // RaggioY
      .F32(19.5f)  // RaggioZ
      .F32(6.0f);  // Pressione
  return b;
}

std::string FixturePinza(bool conRigaSel = true) {
  Byte b = TestaPinza();
  b.Str("Parallele,Angolari \xe8")  // Windows-1252 "è"
      .Str("10")
      .Str("QGPA016,QGPA020")
      .Str("011");
  if (conRigaSel) b.I32(2);
  return b.s();
}

// 90°, 0.25 kg·m², 0.5 s, 6 bar, a 10, b 100, Fa -1, Fr 2, M 1, Cr 3; Riservato 0x01020304.
const std::string kRotanteEsadecimale(
    "\x02"
    "\x01\x04\x01"
    "\x04\x03\x02\x01"
    "\x00\x00\xb4\x42"
    "\x00\x00\x80\x3e"
    "\x00\x00\x00\x3f"
    "\x00\x00\xc0\x40"
    "\x00\x00\x20\x41"
    "\x00\x00\xc8\x42"
    "\x00\x00\x80\xbf"
    "\x00\x00\x00\x40"
    "\x00\x00\x80\x3f"
    "\x00\x00\x40\x40",
    48);

std::string TestoLungo(std::size_t n) {
  std::string s;
  for (int k = 0; s.size() < n; ++k) s += "LUX-" + std::to_string(k) + ",";
  s.resize(n);
  return s;
}

// The shock absorber block with a model list of lunghezzaCodici characters: 79 + lunghezzaCodici
// bytes, plus 4 with RigaSel.
std::string FixtureDecel(std::size_t lunghezzaCodici, bool conRigaSel = true) {
  Byte b;
  b.U8(3)           // kind: shock absorber
      .U8(0)        // Tipo: the type list of the shock absorbers holds one item
      .U8(4)        // Orientamento
      .U8(1)        // Segno
      .F32(3.0f)    // Massa (before Lineare)
      .U8(1)        // Lineare
      .F32(600.0f)  // Frequenza
      .F32(100.0f)  // Corsa
      .F32(90.0f)   // CorsaAng
      .F32(0.5f)    // Tempo
      .F32(1.5f)    // KCoeff
      .F32(250.0f)  // Spinta
      .F32(1.25f)   // Inerzia
      .F32(5.0f)    // Coppia
      .F32(0.75f);  // Distanza
  EXPECT_EQ(b.size(), 45u) << "the first string starts at offset 45";
  b.Str("DV,LUX,PNA,FB").Str("1101").Str(TestoLungo(lunghezzaCodici)).Str("1");
  if (conRigaSel) b.I32(3);
  return b.s();
}

// A state whose every record differs from zero, so that any change by a refused file shows.
StatoApplicazione StatoPieno() {
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::AttuatoreRotante;
  s.FamigliaLineare = 5;
  s.ForzaPeso = 1;
  s.Pinza.Massa = 99.0f;
  s.Pinza.FamiglieTesto.assign(1, 'X');  // assign(): GCC 12 warns falsely on = "X" here
  s.Pinza.RigaSel = 7;
  s.DatiGuida6432.Massa = 1.0f;
  s.DatiGuida15552.Massa = 2.0f;
  s.DatiALSS.Massa = 3.0f;
  s.DatiALSS.Codice = "QHA_250100S_";
  s.DatiSlittaT27.Massa = 4.0f;
  s.DatiSlittaT28.Massa = 5.0f;
  s.DatiCilindroCG.Massa = 6.0f;
  s.DatiUnitaNORV.Massa = 7.0f;
  s.DatiAR.Cr = 8.0f;
  s.Decel.VImp = 9.0f;
  s.Decel.RigaSel = 10;
  s.Decel.CodiciTesto = "DV-8";
  return s;
}

// ---------------------------------------------------------------------------------------------
// Gripper block

TEST(ProgettoPinza, HandMadeBlockFillsEveryField) {
  const std::string f = FixturePinza();
  ASSERT_EQ(TestaPinza().size(), 86u) << "the first string starts at offset 86";
  StatoApplicazione s;
  s.Pinza.CorsaRichiesta = 42.0f;  // not stored: must survive the reading
  s.Pinza.FtEq = 7.0f;
  s.Pinza.IndiceSel = 3;
  EXPECT_TRUE(LeggiByteProgetto(f, "a.pnz", s));
  const TPinza& p = s.Pinza;
  EXPECT_EQ(s.TipoDispositivo, TipoDispositivo::Pinza);
  EXPECT_EQ(p.Tipo, 2);
  EXPECT_EQ(p.Orientamento, 5);
  EXPECT_TRUE(p.Segno);
  EXPECT_EQ(p.AsseRot, 2);
  EXPECT_EQ(p.Massa, 1.25f);
  EXPECT_EQ(p.XG, -3.5f);
  EXPECT_EQ(p.YG, 4.5f);
  EXPECT_EQ(p.ZG, 5.5f);
  EXPECT_EQ(p.ParL, 6.5f);
  EXPECT_EQ(p.ParS, 7.5f);
  EXPECT_EQ(p.ParT, 8.5f);
  EXPECT_EQ(p.ParD, 9.5f);
  EXPECT_EQ(p.ParAttr, 0.3f);
  EXPECT_FALSE(p.Statico);
  EXPECT_EQ(p.Fx, 10.5f);
  EXPECT_EQ(p.Fy, 11.5f);
  EXPECT_EQ(p.Fz, 12.5f);
  EXPECT_EQ(p.Ax, 13.5f);
  EXPECT_EQ(p.Ay, 14.5f);
  EXPECT_EQ(p.Az, 15.5f);
  EXPECT_EQ(p.VAng, 16.5f);
  EXPECT_EQ(p.RaggioX, 17.5f);
  EXPECT_EQ(p.RaggioY, 18.5f);
  EXPECT_EQ(p.RaggioZ, 19.5f);
  EXPECT_EQ(p.Pressione, 6.0f);
  EXPECT_EQ(p.FamiglieTesto, "Parallele,Angolari \xc3\xa8") << "Windows-1252 in the file, UTF-8 in memory";
  EXPECT_EQ(p.FamiglieSpunte, "10");
  EXPECT_EQ(p.CodiciTesto, "QGPA016,QGPA020");
  EXPECT_EQ(p.CodiciSpunte, "011");
  EXPECT_EQ(p.RigaSel, 2);
  EXPECT_EQ(p.CorsaRichiesta, 42.0f);
  EXPECT_EQ(p.FtEq, 7.0f);
  EXPECT_EQ(p.IndiceSel, 3);
  EXPECT_EQ(ByteProgetto(s), f) << "the writer is the exact inverse of the reader";
}

// ---------------------------------------------------------------------------------------------
// Linear blocks: one hand-made fixture per layout, with the size of the whole file as the table of
// the format gives it.

struct CasoLineare {
  const char* nome;
  std::int32_t famigliaNelFile;
  std::int32_t famiglia;  // the family the file is read as
  std::string byte;
  std::size_t dimensione;
  std::function<void(const StatoApplicazione&)> verifica;
};

Byte TestaLineare(std::int32_t famiglia, unsigned tipo) {
  Byte b;
  b.U8(1).I32(famiglia).U8(tipo).U8(3).U8(1);  // kind, family, Tipo, Orientamento, Segno
  return b;
}

std::string FixtureISO(std::int32_t famiglia) {
  return TestaLineare(famiglia, static_cast<unsigned>(famiglia))
      .I32(250)         // Corsa
      .F32(1.5f)        // Massa
      .F32(2.5f)        // Tempo
      .F32(3.5f)        // Press
      .F32(4.5f)        // ForzaL
      .F32(5.5f)        // ForzaG
      .F32(6.5f)        // ForzaF
      .F32(7.5f)        // QuotaS
      .F32(8.5f)        // QuotaT
      .I32(0x0A0B0C0D)  // Riservato
      .s();
}

void VerificaISO(const TDatiGuidaxISO& d, std::uint8_t tipo) {
  EXPECT_EQ(d.Tipo, tipo);
  EXPECT_EQ(d.Orientamento, 3);
  EXPECT_EQ(d.Segno, 1);
  EXPECT_EQ(d.Corsa, 250);
  EXPECT_EQ(d.Massa, 1.5f);
  EXPECT_EQ(d.Tempo, 2.5f);
  EXPECT_EQ(d.Press, 3.5f);
  EXPECT_EQ(d.ForzaL, 4.5f);
  EXPECT_EQ(d.ForzaG, 5.5f);
  EXPECT_EQ(d.ForzaF, 6.5f);
  EXPECT_EQ(d.QuotaS, 7.5f);
  EXPECT_EQ(d.QuotaT, 8.5f);
  EXPECT_EQ(d.Riservato, 0x0A0B0C0D);
}

std::string FixtureT28(std::int32_t famiglia, unsigned tipo) {
  return TestaLineare(famiglia, tipo)
      .I32(80)    // Corsa
      .F32(1.5f)  // Massa
      .F32(2.5f)  // Tempo
      .F32(3.5f)  // Press
      .F32(4.5f)  // ForzaL
      .F32(5.5f)  // ForzaG
      .F32(6.5f)  // ForzaF
      .F32(7.5f)  // hr
      .F32(8.5f)  // hv
      .F32(9.5f)  // ha
      .I32(-2)    // Riservato
      .s();
}

void VerificaT28(const TALT28& d, std::uint8_t tipo) {
  EXPECT_EQ(d.Tipo, tipo);
  EXPECT_EQ(d.Orientamento, 3);
  EXPECT_EQ(d.Segno, 1);
  EXPECT_EQ(d.Corsa, 80);
  EXPECT_EQ(d.Massa, 1.5f);
  EXPECT_EQ(d.Tempo, 2.5f);
  EXPECT_EQ(d.Press, 3.5f);
  EXPECT_EQ(d.ForzaL, 4.5f);
  EXPECT_EQ(d.ForzaG, 5.5f);
  EXPECT_EQ(d.ForzaF, 6.5f);
  EXPECT_EQ(d.hr, 7.5f);
  EXPECT_EQ(d.hv, 8.5f);
  EXPECT_EQ(d.ha, 9.5f);
  EXPECT_EQ(d.Riservato, -2);
}

std::vector<CasoLineare> CasiLineari() {
  std::vector<CasoLineare> c;
  // ISO 6432 and ISO 15552 share a layout but not a record.
  c.push_back({"ISO 6432", 0, 0, FixtureISO(0), 48,
               [](const StatoApplicazione& s) { VerificaISO(s.DatiGuida6432, 0); }});
  c.push_back({"ISO 15552", 1, 1, FixtureISO(1), 48,
               [](const StatoApplicazione& s) { VerificaISO(s.DatiGuida15552, 1); }});
  // Rodless: Segno, Variante and CodiceABC are three bytes; arms after the forces.
  c.push_back({"rodless", 2, 2,
               TestaLineare(2, 2)
                   .U8(6)      // Variante
                   .U8(1)      // CodiceABC
                   .I32(400)   // Corsa
                   .F32(1.5f)  // Massa
                   .F32(2.5f)  // Tempo
                   .F32(3.5f)  // Press
                   .F32(4.5f)  // ForzaL
                   .F32(5.5f)  // ForzaG
                   .F32(6.5f)  // ForzaF
                   .F32(7.5f)  // hr
                   .F32(8.5f)  // hv
                   .s(),
               46, [](const StatoApplicazione& s) {
                 const auto& d = s.DatiALSS;
                 EXPECT_EQ(d.Tipo, 2);
                 EXPECT_EQ(d.Orientamento, 3);
                 EXPECT_TRUE(d.Segno);
                 EXPECT_EQ(d.Variante, 6);
                 EXPECT_TRUE(d.CodiceABC);
                 EXPECT_EQ(d.Corsa, 400);
                 EXPECT_EQ(d.Massa, 1.5f);
                 EXPECT_EQ(d.Tempo, 2.5f);
                 EXPECT_EQ(d.Press, 3.5f);
                 EXPECT_EQ(d.ForzaL, 4.5f);
                 EXPECT_EQ(d.ForzaG, 5.5f);
                 EXPECT_EQ(d.ForzaF, 6.5f);
                 EXPECT_EQ(d.hr, 7.5f);
                 EXPECT_EQ(d.hv, 8.5f);
               }});
  // T27: F comes before L in the file.
  c.push_back({"T27", 3, 3,
               TestaLineare(3, 3)
                   .I32(25)    // Corsa
                   .F32(1.5f)  // Massa
                   .F32(2.5f)  // Tempo
                   .F32(3.5f)  // Press
                   .F32(4.5f)  // ForzaF
                   .F32(5.5f)  // QuotaL
                   .I32(77)    // Riservato
                   .s(),
               36, [](const StatoApplicazione& s) {
                 const auto& d = s.DatiSlittaT27;
                 EXPECT_EQ(d.Tipo, 3);
                 EXPECT_EQ(d.Corsa, 25);
                 EXPECT_EQ(d.Massa, 1.5f);
                 EXPECT_EQ(d.Tempo, 2.5f);
                 EXPECT_EQ(d.Press, 3.5f);
                 EXPECT_EQ(d.ForzaF, 4.5f);
                 EXPECT_EQ(d.QuotaL, 5.5f);
                 EXPECT_EQ(d.Riservato, 77);
               }});
  c.push_back({"T28", 4, 4, FixtureT28(4, 4), 52,
               [](const StatoApplicazione& s) { VerificaT28(s.DatiSlittaT28, 4); }});
  // A stored family 7 is read as the T28 slides.
  c.push_back({"family 7 read as T28", 7, 4, FixtureT28(7, 4), 52,
               [](const StatoApplicazione& s) { VerificaT28(s.DatiSlittaT28, 4); }});
  // A T28 record whose Tipo is 7 is read with Tipo 4.
  c.push_back({"T28 Tipo 7 read as 4", 4, 4, FixtureT28(4, 7), 52,
               [](const StatoApplicazione& s) { VerificaT28(s.DatiSlittaT28, 4); }});
  // Compact guided: forces L, G, F before the torque.
  c.push_back({"compact guided", 5, 5,
               TestaLineare(5, 5)
                   .I32(75)    // Corsa
                   .F32(1.5f)  // Massa
                   .F32(2.5f)  // Tempo
                   .F32(3.5f)  // Press
                   .F32(4.5f)  // ForzaL
                   .F32(5.5f)  // ForzaG
                   .F32(6.5f)  // ForzaF
                   .F32(7.5f)  // Mr
                   .I32(0)     // Riservato
                   .s(),
               44, [](const StatoApplicazione& s) {
                 const auto& d = s.DatiCilindroCG;
                 EXPECT_EQ(d.Tipo, 5);
                 EXPECT_EQ(d.Corsa, 75);
                 EXPECT_EQ(d.Massa, 1.5f);
                 EXPECT_EQ(d.Tempo, 2.5f);
                 EXPECT_EQ(d.Press, 3.5f);
                 EXPECT_EQ(d.ForzaL, 4.5f);
                 EXPECT_EQ(d.ForzaG, 5.5f);
                 EXPECT_EQ(d.ForzaF, 6.5f);
                 EXPECT_EQ(d.Mr, 7.5f);
               }});
  c.push_back({"NORV", 6, 6,
               TestaLineare(6, 6)
                   .I32(500)   // Corsa
                   .F32(1.5f)  // Massa
                   .F32(2.5f)  // Tempo
                   .F32(3.5f)  // Press
                   .F32(4.5f)  // Fx
                   .F32(5.5f)  // Fy
                   .F32(6.5f)  // Fz
                   .F32(7.5f)  // Lx
                   .F32(8.5f)  // Ly
                   .F32(9.5f)  // Lz
                   .I32(1)     // Riservato
                   .s(),
               52, [](const StatoApplicazione& s) {
                 const auto& d = s.DatiUnitaNORV;
                 EXPECT_EQ(d.Tipo, 6);
                 EXPECT_EQ(d.Corsa, 500);
                 EXPECT_EQ(d.Massa, 1.5f);
                 EXPECT_EQ(d.Tempo, 2.5f);
                 EXPECT_EQ(d.Press, 3.5f);
                 EXPECT_EQ(d.Fx, 4.5f);
                 EXPECT_EQ(d.Fy, 5.5f);
                 EXPECT_EQ(d.Fz, 6.5f);
                 EXPECT_EQ(d.Lx, 7.5f);
                 EXPECT_EQ(d.Ly, 8.5f);
                 EXPECT_EQ(d.Lz, 9.5f);
                 EXPECT_EQ(d.Riservato, 1);
               }});
  return c;
}

TEST(ProgettoLineare, EachLayoutFillsOnlyItsFamilysRecord) {
  for (const auto& c : CasiLineari()) {
    SCOPED_TRACE(c.nome);
    ASSERT_EQ(c.byte.size(), c.dimensione) << "file size of the layout";
    StatoApplicazione s = StatoPieno();
    s.DatiALSS.Codice = "kept";  // order codes are not stored
    const StatoApplicazione prima = s;
    EXPECT_TRUE(LeggiByteProgetto(c.byte, "a.aln", s));
    EXPECT_EQ(s.TipoDispositivo, TipoDispositivo::AttuatoreLineare);
    EXPECT_EQ(s.FamigliaLineare, c.famiglia);
    c.verifica(s);
    EXPECT_EQ(s.DatiALSS.Codice, "kept");
    // Every other family's record is untouched.
    EXPECT_TRUE(c.famiglia == 0 || s.DatiGuida6432 == prima.DatiGuida6432);
    EXPECT_TRUE(c.famiglia == 1 || s.DatiGuida15552 == prima.DatiGuida15552);
    EXPECT_TRUE(c.famiglia == 2 || s.DatiALSS == prima.DatiALSS);
    EXPECT_TRUE(c.famiglia == 3 || s.DatiSlittaT27 == prima.DatiSlittaT27);
    EXPECT_TRUE(c.famiglia == 4 || s.DatiSlittaT28 == prima.DatiSlittaT28);
    EXPECT_TRUE(c.famiglia == 5 || s.DatiCilindroCG == prima.DatiCilindroCG);
    EXPECT_TRUE(c.famiglia == 6 || s.DatiUnitaNORV == prima.DatiUnitaNORV);
    EXPECT_TRUE(s.Pinza == prima.Pinza);
    // Written back: identical, except that the two rules of reading show (family 7 and Tipo 7 become 4).
    std::string atteso = c.byte;
    atteso[1] = static_cast<char>(c.famiglia);
    if (c.famiglia == 4) atteso[5] = 4;
    EXPECT_EQ(ByteProgetto(s), atteso);
  }
}

TEST(ProgettoLineare, TipoSevenIsMappedOnlyForTheT28Slides) {
  // A T27 record with Tipo 7 is not read as 4: the rule belongs to family 4 alone, so its Tipo
  // stays beyond the seven families and the file is refused.
  Byte b = TestaLineare(3, 7);
  b.I32(25).F32(1).F32(1).F32(6).F32(0).F32(0).I32(0);
  StatoApplicazione s = StatoPieno();
  const StatoApplicazione prima = s;
  try {
    (void)LeggiByteProgetto(b.s(), "a.aln", s);
    ADD_FAILURE() << "a T27 record with Tipo 7 was read";
  } catch (const ErroreProgetto& e) {
    EXPECT_EQ(e.Causa(), ErroreProgetto::CausaRifiuto::FileNonValido);
    EXPECT_NE(e.Dettaglio().find("Tipo is 7"), std::string::npos) << e.Dettaglio();
  }
  AspettaStatiUguali(s, prima);
  // The same bytes with Tipo 3 are a T27 project.
  Byte t = TestaLineare(3, 3);
  t.I32(25).F32(1).F32(1).F32(6).F32(0).F32(0).I32(0);
  EXPECT_TRUE(LeggiByteProgetto(t.s(), "a.aln", s));
  EXPECT_EQ(s.DatiSlittaT27.Tipo, 3);
}

// ---------------------------------------------------------------------------------------------
// Rotary block

TEST(ProgettoRotante, HandMadeBytesFillEveryField) {
  StatoApplicazione s;
  s.DatiAR.Codice = "QRK_032R180";  // not stored: kept
  EXPECT_TRUE(LeggiByteProgetto(kRotanteEsadecimale, "a.art", s));
  const TDatiAR& d = s.DatiAR;
  EXPECT_EQ(s.TipoDispositivo, TipoDispositivo::AttuatoreRotante);
  EXPECT_EQ(d.Serie, 1);
  EXPECT_EQ(d.Orientamento, 4);
  EXPECT_EQ(d.Segno, 1);
  EXPECT_EQ(d.Riservato, 0x01020304);
  EXPECT_EQ(d.CorsaAng, 90.0f);
  EXPECT_EQ(d.Inerzia, 0.25f);
  EXPECT_EQ(d.Tempo, 0.5f);
  EXPECT_EQ(d.Press, 6.0f);
  EXPECT_EQ(d.ParA, 10.0f);
  EXPECT_EQ(d.ParB, 100.0f);
  EXPECT_EQ(d.Fa, -1.0f);
  EXPECT_EQ(d.Fr, 2.0f);
  EXPECT_EQ(d.MApp, 1.0f);
  EXPECT_EQ(d.Cr, 3.0f);
  EXPECT_EQ(d.Codice, "QRK_032R180");
  EXPECT_EQ(ByteProgetto(s), kRotanteEsadecimale);
}

// ---------------------------------------------------------------------------------------------
// Shock absorber block

TEST(ProgettoDecel, HandMadeBlockFillsEveryFieldAndRecomputesTheImpactSpeeds) {
  const std::string f = FixtureDecel(160);
  StatoApplicazione s;
  s.Decel.VImp = 123.0f;  // recomputed on reading
  s.Decel.VAngImp = 456.0f;
  s.Decel.FProp = 7.0f;  // not stored: kept
  s.Decel.Ek = 8.0f;
  s.Decel.IndiceSel = 2;
  EXPECT_TRUE(LeggiByteProgetto(f, "a.dcl", s));
  const TDecel& d = s.Decel;
  EXPECT_EQ(s.TipoDispositivo, TipoDispositivo::Deceleratore);
  EXPECT_EQ(d.Tipo, 0);
  EXPECT_EQ(d.Orientamento, 4);
  EXPECT_EQ(d.Segno, 1);
  EXPECT_EQ(d.Massa, 3.0f);
  EXPECT_TRUE(d.Lineare);
  EXPECT_EQ(d.Frequenza, 600.0f);
  EXPECT_EQ(d.Corsa, 100.0f);
  EXPECT_EQ(d.CorsaAng, 90.0f);
  EXPECT_EQ(d.Tempo, 0.5f);
  EXPECT_EQ(d.KCoeff, 1.5f);
  EXPECT_EQ(d.Spinta, 250.0f);
  EXPECT_EQ(d.Inerzia, 1.25f);
  EXPECT_EQ(d.Coppia, 5.0f);
  EXPECT_EQ(d.Distanza, 0.75f);
  EXPECT_EQ(d.FamiglieTesto, "DV,LUX,PNA,FB");
  EXPECT_EQ(d.FamiglieSpunte, "1101");
  EXPECT_EQ(d.CodiciTesto, TestoLungo(160));
  EXPECT_EQ(d.CodiciSpunte, "1");
  EXPECT_EQ(d.RigaSel, 3);
  // VImp = 100 mm / 1000 / 0.5 s · 1.5 = 0.3 m/s; VAngImp = 90° in rad / 0.5 s · 1.5 = 1.5 π rad/s.
  EXPECT_FLOAT_EQ(d.VImp, 0.3f);
  EXPECT_FLOAT_EQ(d.VAngImp, 4.712389f);
  EXPECT_EQ(d.FProp, 7.0f);
  EXPECT_EQ(d.Ek, 8.0f);
  EXPECT_EQ(d.IndiceSel, 2);
  EXPECT_EQ(ByteProgetto(s), f);
}

TEST(ProgettoDecel, VersionRuleRefusesFilesOf211BytesOrLess) {
  // 212 bytes is the smallest file read; 211 is refused with the version message, in either language.
  const std::string f212 = FixtureDecel(129);
  const std::string f211 = FixtureDecel(128);
  ASSERT_EQ(f212.size(), 212u);
  ASSERT_EQ(f211.size(), 211u);
  StatoApplicazione s;
  EXPECT_TRUE(LeggiByteProgetto(f212, "a.dcl", s));
  EXPECT_EQ(s.Decel.RigaSel, 3);

  struct Caso {
    bool inglese;
    const char* messaggio;
  };
  for (const Caso c : {Caso{false, "File non compatibile con la versione corrente."},
                       Caso{true, "File is not compatible with the current version."}}) {
    StatoApplicazione t = StatoPieno();
    t.Inglese = c.inglese;
    const StatoApplicazione prima = t;
    try {
      LeggiByteProgetto(f211, "old.dcl", t);
      FAIL() << "a 211-byte shock absorber file was read";
    } catch (const ErroreProgetto& e) {
      EXPECT_EQ(e.Causa(), ErroreProgetto::CausaRifiuto::VersioneNonCompatibile);
      EXPECT_EQ(e.Motivo(), c.messaggio);
      EXPECT_EQ(e.File(), "old.dcl");
    }
    // Not even the device kind changes (the kind byte of the refused file is 3, the state's 2).
    AspettaStatiUguali(t, prima);
  }
}

TEST(ProgettoDecel, ShortProjectsArePaddedSoThatTheyOpenAgain) {
  // Small filter lists would make a file the version rule refuses; the writer pads it with zero
  // bytes after the last field.
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::Deceleratore;
  s.Decel.FamiglieTesto = "FB";
  s.Decel.FamiglieSpunte = "1";
  s.Decel.CodiciTesto = "FB-12";
  s.Decel.CodiciSpunte = "1";
  s.Decel.Massa = 2.0f;
  s.Decel.Tempo = 1.0f;
  s.Decel.RigaSel = 1;
  const std::string b = ByteProgetto(s);
  ASSERT_EQ(b.size(), kDimensioneMassimaDecelVecchio + 1);
  const std::size_t fineBlocco = 45 + 4 + 2 + 4 + 1 + 4 + 5 + 4 + 1 + 4;
  EXPECT_EQ(b.substr(fineBlocco), std::string(b.size() - fineBlocco, '\0'));
  StatoApplicazione letto;
  EXPECT_TRUE(LeggiByteProgetto(b, "a.dcl", letto));
  EXPECT_EQ(letto.Decel.CodiciTesto, "FB-12");
  EXPECT_EQ(letto.Decel.Massa, 2.0f);
  EXPECT_EQ(letto.Decel.RigaSel, 1);
}

// ---------------------------------------------------------------------------------------------
// The optional last field (gripper RigaSel, rotary Cr, shock absorber RigaSel)

TEST(ProgettoUltimoCampo, MissingKeepsTheFieldPresentOnlyPartlyRefuses) {
  struct Caso {
    const char* nome;
    std::string completo;
    std::function<void(StatoApplicazione&, bool imposta)>
        imposta;  // sets the field, or checks it kept its value
  };
  const std::vector<Caso> casi = {
      {"gripper RigaSel", FixturePinza(),
       [](StatoApplicazione& s, bool imposta) {
         if (imposta)
           s.Pinza.RigaSel = 41;
         else
           EXPECT_EQ(s.Pinza.RigaSel, 41);
       }},
      {"rotary Cr", kRotanteEsadecimale,
       [](StatoApplicazione& s, bool imposta) {
         if (imposta)
           s.DatiAR.Cr = 41.0f;
         else
           EXPECT_EQ(s.DatiAR.Cr, 41.0f);
       }},
      {"shock absorber RigaSel", FixtureDecel(160),
       [](StatoApplicazione& s, bool imposta) {
         if (imposta)
           s.Decel.RigaSel = 41;
         else
           EXPECT_EQ(s.Decel.RigaSel, 41);
       }},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    // An earlier version's file ends right before the field: the field keeps its value.
    StatoApplicazione s;
    c.imposta(s, true);
    EXPECT_FALSE(LeggiByteProgetto(c.completo.substr(0, c.completo.size() - 4), "old", s));
    c.imposta(s, false);
    // Written without the field, the bytes are those of the earlier version again.
    EXPECT_EQ(ByteProgetto(s, false), c.completo.substr(0, c.completo.size() - 4));
    // One to three bytes of it were written by no version: refused, nothing changes.
    for (std::size_t tagliati = 1; tagliati <= 3; ++tagliati) {
      StatoApplicazione t = StatoPieno();
      const StatoApplicazione prima = t;
      EXPECT_THROW(LeggiByteProgetto(c.completo.substr(0, c.completo.size() - tagliati), "cut", t),
                   ErroreProgetto);
      AspettaStatiUguali(t, prima);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Refused files

std::string ConConteggio(std::string f, std::size_t offset, std::int32_t n) {
  Byte b;
  b.I32(n);
  f.replace(offset, 4, b.s());
  return f;
}

// The file with one byte replaced.
std::string ConByte(std::string f, std::size_t offset, unsigned valore) {
  f.at(offset) = static_cast<char>(valore);
  return f;
}

std::string FixtureRodless() {
  for (const auto& c : CasiLineari()) {
    if (c.famiglia == 2) return c.byte;
  }
  return {};
}

TEST(ProgettoRifiutato, BadFilesChangeNothing) {
  struct Caso {
    const char* nome;
    std::string byte;
    const char* dettaglio = nullptr;  // expected in the English detail, when given
  };
  const std::string gripper = FixturePinza();
  const std::string decel = FixtureDecel(160);
  const std::string rodless = FixtureRodless();
  const std::vector<Caso> casi = {
      // No kind byte at all.
      {"empty file", ""},
      // The kinds are 0 to 3; 4 ("kinematic chain") and beyond have no block.
      {"kind 4", "\x04" + gripper.substr(1)},
      {"kind 255", "\xff" + gripper.substr(1)},
      // The kind byte alone: a cut block.
      {"kind byte only", std::string(1, '\0')},
      {"cut inside Massa", gripper.substr(0, 7)},
      // A string count larger than the rest of the file.
      {"string count beyond the file", ConConteggio(gripper, 86, 1000)},
      {"string count of INT32_MAX", ConConteggio(gripper, 86, std::numeric_limits<std::int32_t>::max())},
      {"negative string count", ConConteggio(gripper, 86, -1)},
      // The last string's count (before "011" and RigaSel) asks for one byte more than is left.
      {"last string one byte short", ConConteggio(gripper, gripper.size() - 11, 8)},
      {"shock absorber string count beyond the file", ConConteggio(FixtureDecel(160), 45, 5000)},
      // Family indexes other than 0 to 6 (and 7, read as 4) have no record.
      {"linear family 8", FixtureT28(8, 4)},
      {"linear family -1", FixtureT28(-1, 4)},
      {"linear family index cut", std::string("\x01\x02\x00", 3)},
      // Enumerated fields beyond their range: a restore would press a button or select an item
      // that does not exist. The fixtures hold the largest values that are read.
      {"gripper type 3 of three", ConByte(gripper, 1, 3), "Tipo is 3"},
      {"gripper orientation 6", ConByte(gripper, 2, 6), "Orientamento is 6"},
      {"gripper sign 2", ConByte(gripper, 3, 2), "Segno is 2"},
      {"gripper rotation axis 3", ConByte(gripper, 4, 3), "AsseRot is 3"},
      {"gripper static flag 2", ConByte(gripper, 41, 2), "Statico is 2"},
      {"rotary series 4 of four", ConByte(kRotanteEsadecimale, 1, 4), "Serie is 4"},
      {"rotary orientation 201", ConByte(kRotanteEsadecimale, 2, 201), "Orientamento is 201"},
      {"rotary sign 255", ConByte(kRotanteEsadecimale, 3, 255), "Segno is 255"},
      {"shock absorber type 1 of one", ConByte(decel, 1, 1), "Tipo is 1"},
      {"shock absorber orientation 6", ConByte(decel, 2, 6), "Orientamento is 6"},
      {"shock absorber linear flag 2", ConByte(decel, 8, 2), "Lineare is 2"},
      {"T28 type 8", FixtureT28(4, 8), "Tipo is 8"},
      {"ISO guide unit orientation 6", ConByte(FixtureISO(0), 6, 6), "Orientamento is 6"},
      {"ISO guide unit sign 2", ConByte(FixtureISO(1), 7, 2), "Segno is 2"},
      {"rodless sign 2", ConByte(rodless, 7, 2), "Segno is 2"},
      {"rodless variant 7 of seven", ConByte(rodless, 8, 7), "Variante is 7"},
      {"rodless ABC flag 2", ConByte(rodless, 9, 2), "CodiceABC is 2"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    for (const bool inglese : {false, true}) {
      StatoApplicazione s = StatoPieno();
      s.Inglese = inglese;
      const StatoApplicazione prima = s;
      try {
        LeggiByteProgetto(c.byte, "dir/bad.pnz", s);
        ADD_FAILURE() << "accepted";
      } catch (const ErroreProgetto& e) {
        EXPECT_EQ(e.Causa(), ErroreProgetto::CausaRifiuto::FileNonValido);
        EXPECT_EQ(e.File(), "dir/bad.pnz");
        EXPECT_NE(e.Motivo().find("\"dir/bad.pnz\""), std::string::npos) << "the message names the file";
        EXPECT_EQ(e.Motivo(), inglese ? "The file \"dir/bad.pnz\" is not a valid project file or is damaged: "
                                        "it was not opened."
                                      : "Il file \"dir/bad.pnz\" non è un file di progetto valido o è "
                                        "danneggiato: non è stato aperto.");
        EXPECT_FALSE(e.Dettaglio().empty());
        if (c.dettaglio) {
          EXPECT_NE(e.Dettaglio().find(c.dettaglio), std::string::npos) << e.Dettaglio();
        }
      }
      AspettaStatiUguali(s, prima);
    }
  }
}

// The file with the four bytes at offset replaced by the float of those bits.
std::string ConBitFloat(std::string f, std::size_t offset, std::uint32_t bit) {
  Byte b;
  b.I32(static_cast<std::int32_t>(bit));
  f.replace(offset, 4, b.s());
  return f;
}

// A value that is not a finite number passes every check it meets, since NaN compares false and
// infinity lies beyond any limit on the "right" side: a gripper holding -Infinity as its load arm
// once listed grippers too weak for it. A damaged file (a bit flip in an exponent is enough) is
// refused like any other, naming the field.
TEST(ProgettoRifiutato, ValuesThatAreNotFiniteAreRefusedNamingTheField) {
  constexpr std::uint32_t kPiuInfinito = 0x7f800000, kMenoInfinito = 0xff800000, kNaN = 0x7fc00000;
  struct Caso {
    const char* nome;
    std::string byte;
    const char* dettaglio;
  };
  const std::string rodless = FixtureRodless();
  const Caso casi[] = {
      {"gripper load arm -Infinity", ConBitFloat(FixturePinza(), 21, kMenoInfinito), "ParL is -Infinity"},
      {"gripper mass NaN", ConBitFloat(FixturePinza(), 5, kNaN), "Massa is NaN"},
      // Exponent all ones, one mantissa bit: a signalling NaN, what one flipped bit can make.
      {"gripper pressure signalling NaN", ConBitFloat(FixturePinza(), 82, 0x7f800001), "Pressione is NaN"},
      {"ISO pressure Infinity", ConBitFloat(FixtureISO(1), 20, kPiuInfinito), "Press is Infinity"},
      {"rodless load force -Infinity", ConBitFloat(rodless, 26, kMenoInfinito), "ForzaL is -Infinity"},
      {"T28 arm NaN", ConBitFloat(FixtureT28(4, 4), 44, 0xffc00000), "ha is NaN"},
      {"rotary time Infinity", ConBitFloat(kRotanteEsadecimale, 16, kPiuInfinito), "Tempo is Infinity"},
      {"rotary pressure Infinity", ConBitFloat(kRotanteEsadecimale, 20, kPiuInfinito), "Press is Infinity"},
      {"rotary optional last field NaN", ConBitFloat(kRotanteEsadecimale, 44, kNaN), "Cr is NaN"},
      {"shock absorber frequency -Infinity", ConBitFloat(FixtureDecel(160), 9, kMenoInfinito),
       "Frequenza is -Infinity"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    StatoApplicazione s = StatoPieno();
    const StatoApplicazione prima = s;
    try {
      (void)LeggiByteProgetto(c.byte, "dir/bad.pnz", s);
      ADD_FAILURE() << "accepted";
    } catch (const ErroreProgetto& e) {
      EXPECT_EQ(e.Causa(), ErroreProgetto::CausaRifiuto::FileNonValido);
      EXPECT_EQ(e.File(), "dir/bad.pnz");
      EXPECT_EQ(e.Dettaglio(), std::string(c.dettaglio) + ", not a finite number");
    }
    AspettaStatiUguali(s, prima);
  }
  // The same values a bit short of infinity are numbers like any other.
  StatoApplicazione s;
  EXPECT_TRUE(LeggiByteProgetto(ConBitFloat(FixturePinza(), 21, 0xff7fffff), "a.pnz", s));
  EXPECT_EQ(s.Pinza.ParL, std::numeric_limits<float>::lowest());
}

TEST(ProgettoRifiutato, RandomBytesAfterTheRotaryKindAreNotARotaryProject) {
  // A thousand bytes of noise behind the rotary kind byte used to open with a series and an
  // orientation that do not exist. Several draws, so that no lucky first bytes decide.
  std::mt19937 generatore(12);
  std::uniform_int_distribution<int> byte(0, 255);
  int letti = 0;
  for (int prova = 0; prova < 50; ++prova) {
    std::string f(1000, '\0');
    f[0] = 2;
    for (std::size_t i = 1; i < f.size(); ++i) f[i] = static_cast<char>(byte(generatore));
    StatoApplicazione s = StatoPieno();
    const StatoApplicazione prima = s;
    try {
      (void)LeggiByteProgetto(f, "noise.art", s);
      ++letti;
      // Only series, orientation and sign in range can open: the rest of the block is numbers.
      EXPECT_LT(s.DatiAR.Serie, 4);
      EXPECT_LT(s.DatiAR.Orientamento, 6);
      EXPECT_LT(s.DatiAR.Segno, 2);
    } catch (const ErroreProgetto& e) {
      EXPECT_EQ(e.Causa(), ErroreProgetto::CausaRifiuto::FileNonValido);
      AspettaStatiUguali(s, prima);
    }
  }
  // 4/256 · 6/256 · 2/256 of the draws could pass; none of these does.
  EXPECT_EQ(letti, 0);
}

TEST(ProgettoRifiutato, SourcesWithFieldsOutOfRangeAreNotBuilt) {
  // What the reader refuses, `project build` does not write.
  Json j = JsonDaByteProgetto(kRotanteEsadecimale, "a.art", true);
  EXPECT_NO_THROW((void)ByteDaJsonProgetto(j, "src.json"));
  j["Orientamento"] = 6;
  try {
    (void)ByteDaJsonProgetto(j, "src.json");
    ADD_FAILURE() << "orientation 6 was built";
  } catch (const ErroreFile& e) {
    EXPECT_EQ(e.File(), "src.json");
    EXPECT_NE(e.Motivo().find("Orientamento is 6"), std::string::npos) << e.Motivo();
  }
  // An earlier version's T28 type 7 is still built, and read as 4.
  Json t28 = JsonDaByteProgetto(FixtureT28(4, 7), "a.aln", true);
  StatoApplicazione s;
  EXPECT_TRUE(LeggiByteProgetto(ByteDaJsonProgetto(t28, "src.json"), "b.aln", s));
  EXPECT_EQ(s.DatiSlittaT28.Tipo, 4);
}

TEST(ProgettoRifiutato, EveryCutOfEveryBlockIsRefusedUnlessOnlyTheLastFieldIsMissing) {
  struct Caso {
    const char* nome;
    std::string byte;
    bool ultimoOpzionale;
  };
  std::vector<Caso> casi = {{"gripper", FixturePinza(), true},
                            {"rotary", kRotanteEsadecimale, true},
                            {"shock absorber", FixtureDecel(160), true}};
  for (const auto& l : CasiLineari()) casi.push_back({l.nome, l.byte, false});
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    for (std::size_t n = 0; n < c.byte.size(); ++n) {
      if (c.ultimoOpzionale && n == c.byte.size() - 4) continue;
      StatoApplicazione s = StatoPieno();
      const StatoApplicazione prima = s;
      try {
        LeggiByteProgetto(c.byte.substr(0, n), "cut", s);
        ADD_FAILURE() << "a file cut to " << n << " bytes was accepted";
      } catch (const ErroreProgetto& e) {
        const bool versione = c.byte[0] == 3 && n >= 1 && n <= kDimensioneMassimaDecelVecchio;
        EXPECT_EQ(e.Causa(), versione ? ErroreProgetto::CausaRifiuto::VersioneNonCompatibile
                                      : ErroreProgetto::CausaRifiuto::FileNonValido)
            << n;
      }
      AspettaStatiUguali(s, prima);
    }
  }
}

TEST(ProgettoRifiutato, TrailingBytesAfterTheBlockAreIgnored) {
  // The block runs to the end of the file; what lies beyond its last field is not read.
  StatoApplicazione s;
  EXPECT_TRUE(LeggiByteProgetto(kRotanteEsadecimale + "xyz", "a.art", s));
  EXPECT_EQ(s.DatiAR.Cr, 3.0f);
}

// ---------------------------------------------------------------------------------------------
// Writing a state that has no block

TEST(ProgettoScrittura, UnknownKindOrFamilyHasNoBytes) {
  StatoApplicazione s;
  s.TipoDispositivo = static_cast<TipoDispositivo>(4);
  EXPECT_THROW((void)ByteProgetto(s), std::invalid_argument);
  s.TipoDispositivo = TipoDispositivo::AttuatoreLineare;
  s.FamigliaLineare = 7;
  EXPECT_THROW((void)ByteProgetto(s), std::invalid_argument);
}

}  // namespace
}  // namespace sizerion::core
