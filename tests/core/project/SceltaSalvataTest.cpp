/*
 * Tests the trailer that stores a linear or rotary project's saved choice after the project block:
 * writing it, reading it back, ignoring bytes that start no trailer, and refusing a damaged one
 * while still loading the block. Carico lays out a payload and Coda wraps it in magic, version,
 * length and checksum by hand, so ByteProgetto and LeggiByteProgetto are checked against bytes
 * they did not make. EsitoCoda tells whether a trailer was absent, read or damaged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/project/Progetto.h"
#include "core/project/ProgettoTestSupporto.h"
#include "core/project/SceltaSalvata.h"

namespace sizerion::core {
namespace {

using test::Byte;

// Row, code and some group items are all set, so a round trip that loses any field fails the
// comparison.
SceltaSalvata SceltaDiProva() {
  SceltaSalvata s;
  s.Riga = 3;
  s.Codice = "QCT2A032A0100-NS-V";
  s.Voci[0] = 1;
  s.Voci[4] = 2;
  s.Voci[13] = 0;
  return s;
}

StatoApplicazione StatoDi(TipoDispositivo tipo) {
  StatoApplicazione s;
  s.TipoDispositivo = tipo;
  s.DatiAR.Inerzia = 0.5f;
  s.DatiGuida6432.Massa = 2.5f;
  return s;
}

// FNV-1a over the bytes: each byte is taken unsigned so bytes above 0x7F don't sign-extend, and
// the unsigned multiply wraps modulo 2^32.
std::uint32_t Fnv1a(const std::string& byte) {
  std::uint32_t h = 2166136261u;
  for (const char c : byte) {
    h ^= static_cast<std::uint8_t>(c);
    h *= 16777619u;
  }
  return h;
}

// A trailer around any payload, with the header and checksum made right for it unless told.
std::string Coda(const std::string& carico, unsigned versione = 1) {
  Byte coperto;
  // The checksum covers version, length and payload but not the "SzCh" magic; a 76-byte payload
  // gives 4 + 1 + 4 + 76 + 4 = 89 bytes in all.
  coperto.U8(versione).I32(static_cast<std::int32_t>(carico.size()));
  std::string c = coperto.s() + carico;
  Byte somma;
  somma.I32(static_cast<std::int32_t>(Fnv1a(c)));
  return std::string("SzCh") + c + somma.s();
}

// Row, code length and code bytes, a group-count byte, then one int per group: voce in the third
// group and -1 in the rest. Code "QRK_032R180" with 14 groups makes 4 + 4 + 11 + 1 + 56 = 76
// bytes.
std::string Carico(std::int32_t riga, const std::string& codice, std::int32_t voce = 0,
                   unsigned gruppi = 14) {
  Byte b;
  b.I32(riga).I32(static_cast<std::int32_t>(codice.size()));
  std::string s = b.s() + codice;
  Byte g;
  g.U8(gruppi);
  for (unsigned i = 0; i < gruppi; ++i) g.I32(i == 2 ? voce : -1);
  return s + g.s();
}

TEST(SceltaSalvata, RoundTripKeepsTheBlockByteForByte) {
  for (const TipoDispositivo tipo : {TipoDispositivo::AttuatoreLineare, TipoDispositivo::AttuatoreRotante}) {
    SCOPED_TRACE(static_cast<int>(tipo));
    StatoApplicazione s = StatoDi(tipo);
    const std::string blocco = ByteProgetto(s);

    // Without a choice the file is the block alone and reads back without one.
    StatoApplicazione senza = StatoDi(TipoDispositivo::Pinza);
    // The target holds a choice beforehand, so the read must clear it.
    senza.Scelta = SceltaDiProva();
    EsitoCoda esito;
    EXPECT_TRUE(LeggiByteProgetto(blocco, "a", senza, &esito));
    EXPECT_EQ(esito.Esito, EsitoCoda::Stato::Assente);
    EXPECT_FALSE(senza.Scelta);
    EXPECT_EQ(ByteProgetto(senza), blocco);

    s.Scelta = SceltaDiProva();
    const std::string file = ByteProgetto(s);
    ASSERT_GT(file.size(), blocco.size());
    EXPECT_EQ(file.substr(0, blocco.size()), blocco) << "the block is the same with a trailer after it";
    EXPECT_TRUE(file.substr(blocco.size()).starts_with("SzCh"));

    StatoApplicazione letto;
    EXPECT_TRUE(LeggiByteProgetto(file, "a", letto, &esito));
    EXPECT_EQ(esito.Esito, EsitoCoda::Stato::Letta);
    ASSERT_TRUE(letto.Scelta);
    EXPECT_EQ(*letto.Scelta, SceltaDiProva());
    EXPECT_EQ(ByteProgetto(letto), file);
    // The earlier version's bytes (no last field) never carry a trailer.
    EXPECT_EQ(ByteProgetto(s, false), ByteProgetto(StatoDi(tipo), false));
  }
}

TEST(SceltaSalvata, OnlyLinearAndRotaryProjectsWriteOne) {
  for (const TipoDispositivo tipo : {TipoDispositivo::Pinza, TipoDispositivo::Deceleratore}) {
    StatoApplicazione s = StatoDi(tipo);
    const std::string blocco = ByteProgetto(s);
    s.Scelta = SceltaDiProva();
    EXPECT_EQ(ByteProgetto(s), blocco);
  }
}

TEST(SceltaSalvata, BytesThatAreNoTrailerAreIgnored) {
  const std::string blocco = ByteProgetto(StatoDi(TipoDispositivo::AttuatoreRotante));
  // None of these starts a trailer. The cut magic, the magic with a zero byte in it, and the valid
  // trailer behind lowercase "szch" show that the magic must match exactly and sit right after the
  // block.
  const std::vector<std::string> resti = {std::string(16, '\0'), "xyz", "SzC", std::string("Sz\0h", 4),
                                          "szch" + Coda(Carico(1, "A"))};
  for (const std::string& resto : resti) {
    SCOPED_TRACE(resto);
    StatoApplicazione s;
    EsitoCoda esito;
    EXPECT_TRUE(LeggiByteProgetto(blocco + resto, "a", s, &esito));
    EXPECT_EQ(esito.Esito, EsitoCoda::Stato::Assente);
    EXPECT_FALSE(s.Scelta);
    EXPECT_FLOAT_EQ(s.DatiAR.Inerzia, 0.5f);
  }
}

TEST(SceltaSalvata, DamagedTrailerLoadsTheBlockWithoutTheChoice) {
  const std::string buona = Coda(Carico(2, "QRK_032R180", 1));
  std::string sommaErrata = buona;
  // Byte 12 is the last byte of the row (the payload starts at 9, after magic, version and
  // length), so the layout stays valid and only the checksum disagrees.
  sommaErrata[12] = static_cast<char>(sommaErrata[12] ^ 0x01);
  std::string lunghezzaOltre = buona;
  lunghezzaOltre[5] = static_cast<char>(0xFF);  // announces more than follows
  struct Caso {
    const char* nome;
    std::string coda;
    const char* dettaglio;
  };
  // Each Dettaglio must contain the given word. The 2000-byte payload is consistent with its
  // length and checksum yet over the maximum; the nine-byte one keeps the row and a code length of
  // 3 but only one code byte.
  const std::vector<Caso> casi = {
      {"cut in the header", buona.substr(0, 7), "header"},
      {"cut in the payload", buona.substr(0, 20), "only"},
      {"cut before the checksum", buona.substr(0, buona.size() - 1), "only"},
      {"length beyond what follows", lunghezzaOltre, "announces"},
      {"length beyond the maximum", Coda(std::string(2000, 'x')), "more than"},
      {"bad checksum", sommaErrata, "checksum"},
      {"unknown version", Coda(Carico(2, "QRK"), 2), "version 2"},
      {"negative row", Coda(Carico(-1, "QRK")), "row"},
      {"row beyond any list", Coda(Carico(70000, "QRK")), "row"},
      {"item beyond any group", Coda(Carico(1, "QRK", 300)), "item"},
      {"item below none", Coda(Carico(1, "QRK", -2)), "item"},
      {"code with a control byte", Coda(Carico(1, std::string("Q\0K", 3))), "printable"},
      {"another number of groups", Coda(Carico(1, "QRK", 0, 13)), "groups"},
      {"code longer than the payload", Coda(Carico(1, "QRK").substr(0, 9)), "length"},
  };
  const std::string blocco = ByteProgetto(StatoDi(TipoDispositivo::AttuatoreRotante));
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    StatoApplicazione s;
    // With a choice already set, each case shows that a damaged trailer clears it while the block
    // still loads and the call still returns true.
    s.Scelta = SceltaDiProva();
    EsitoCoda esito;
    EXPECT_TRUE(LeggiByteProgetto(blocco + c.coda, "a", s, &esito));
    EXPECT_EQ(esito.Esito, EsitoCoda::Stato::Danneggiata);
    EXPECT_NE(esito.Dettaglio.find(c.dettaglio), std::string::npos) << esito.Dettaglio;
    EXPECT_FALSE(s.Scelta);
    EXPECT_EQ(s.TipoDispositivo, TipoDispositivo::AttuatoreRotante);
    EXPECT_FLOAT_EQ(s.DatiAR.Inerzia, 0.5f);
  }
  // The well-formed one of the same bytes is read.
  EsitoCoda esito;
  StatoApplicazione s;
  (void)LeggiByteProgetto(blocco + buona, "a", s, &esito);
  EXPECT_EQ(esito.Esito, EsitoCoda::Stato::Letta);
}

TEST(SceltaSalvata, TheMessageSaysTheChoiceWasNotRestored) {
  // The first argument picks the language: true gives the English text, false the Italian.
  EXPECT_NE(MessaggioSceltaNonRipristinata(true, "a.art").find("the saved choice was not restored"),
            std::string::npos);
  EXPECT_NE(MessaggioSceltaNonRipristinata(false, "a.art").find("non è stata ripristinata"),
            std::string::npos);
}

}  // namespace
}  // namespace sizerion::core
