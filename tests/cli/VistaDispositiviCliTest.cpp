// `sizerion-cli view` draws a project of every device kind, each with its own model.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "cli/EseguiCli.h"
#include "comune/CartellaTemporanea.h"
#include "comune/LeggiFile.h"
#include "core/project/Progetto.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion {
namespace {

namespace fs = std::filesystem;

// Reads four bytes from index i as an unsigned number, most significant byte first, which is how
// PNG stores the IHDR width and height; for example, the bytes 00 00 01 2C give 300.
std::uint32_t BigEndian(const std::string& b, std::size_t i) {
  std::uint32_t v = 0;
  // The cast to unsigned char keeps a byte of 0x80 or more from sign-extending and filling the
  // high bits.
  for (std::size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(b[i + k]);
  return v;
}

TEST(CliVista, DrawsAProjectOfEveryDeviceKind) {
  const test::CartellaTemporanea tmp("sizerion_vista_tipi");
  core::StatoApplicazione pinza;
  pinza.Pinza.Tipo = 2;
  pinza.Pinza.Orientamento = 4;
  pinza.Pinza.Segno = true;
  pinza.Pinza.ParL = 40;
  pinza.Pinza.ZG = -30;
  core::StatoApplicazione lineare;
  lineare.TipoDispositivo = core::TipoDispositivo::AttuatoreLineare;
  lineare.FamigliaLineare = 5;
  lineare.DatiCilindroCG.Tipo = 5;
  lineare.DatiCilindroCG.Orientamento = 1;
  lineare.DatiCilindroCG.Segno = 0;
  core::StatoApplicazione rotante;
  rotante.TipoDispositivo = core::TipoDispositivo::AttuatoreRotante;
  rotante.DatiAR.Serie = 2;
  rotante.DatiAR.Orientamento = 2;
  rotante.DatiAR.Segno = 1;
  core::StatoApplicazione deceleratore;
  deceleratore.TipoDispositivo = core::TipoDispositivo::Deceleratore;
  deceleratore.Decel.Orientamento = 0;
  deceleratore.Decel.Segno = 1;
  const std::pair<const char*, const core::StatoApplicazione*> progetti[] = {{"pinza.pnz", &pinza},
                                                                             {"lineare.aln", &lineare},
                                                                             {"rotante.art", &rotante},
                                                                             {"urto.dcl", &deceleratore}};

  std::set<std::string> immagini;
  // Each state is saved as a project file and then drawn with the view verb into its own PNG.
  for (const auto& [nome, stato] : progetti) {
    SCOPED_TRACE(nome);
    const fs::path progetto = tmp.Percorso() / nome;
    core::ScriviProgetto(progetto.string(), *stato);
    const fs::path png = tmp.Percorso() / (std::string(nome) + ".png");
    const test::EsitoCli e = test::EseguiCli({"view", progetto.string(), "-o", png.string()});
    ASSERT_EQ(e.codice, 0) << e.err;
    EXPECT_EQ(e.err, "");
    const std::string b = test::LeggiFile(png);
    // 24 bytes cover the 8-byte signature, the chunk length, the IHDR tag, the width and the
    // height, so the reads at 16 and 20 stay inside the string.
    ASSERT_GE(b.size(), 24u);
    EXPECT_EQ(b.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // Bytes 8 to 11 hold the chunk's length, so the tag of the first chunk starts at 12.
    EXPECT_EQ(b.substr(12, 4), "IHDR");
    EXPECT_EQ(BigEndian(b, 16), 300u);  // the side panel's view
    EXPECT_EQ(BigEndian(b, 20), 305u);
    // Whole files go into a set, so two identical pictures collapse into one entry.
    immagini.insert(b);
  }
  // Four entries show that no two device kinds gave the same bytes.
  EXPECT_EQ(immagini.size(), std::size(progetti)) << "each kind draws a picture of its own";
}

}  // namespace
}  // namespace sizerion
