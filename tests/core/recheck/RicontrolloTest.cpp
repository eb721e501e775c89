// Saved projects checked against a changed copy of the sample catalogue: what each project chose and
// what its list admits, before and after; the order of the results whatever the threads; a refused
// file among the others; a stop asked for before the work.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "comune/CartellaTemporanea.h"
#include "comune/ProgettiAttuatoriCampione.h"
#include "comune/ProgettoDecelCampione.h"
#include "comune/ProgettoPinzaCampione.h"
#include "core/catalog/Catalogo.h"
#include "core/catalog/FormatoCatalogo.h"
#include "core/catalog/JsonCampi.h"
#include "core/explain/CatalogoCampione.h"
#include "core/explain/SpiegazioneProgetto.h"
#include "core/project/Progetto.h"
#include "core/project/SceltaSalvata.h"
#include "core/recheck/Ricontrollo.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {
namespace {

namespace fs = std::filesystem;

// The sample catalogue with its readable form edited first, file by file.
Catalogo CatalogoModificato(const std::function<void(const std::string& nome, Json& sorgente)>& modifica) {
  Catalogo c;
  for (const FileCatalogo& f : ElencoFileCatalogo()) {
    const fs::path sorgente = test::CartellaCatalogoCampione() / (f.Nome + ".json");
    std::ifstream in(sorgente, std::ios::binary);
    std::ostringstream testo;
    testo << in.rdbuf();
    Json j = JsonDaTesto(testo.str(), sorgente.string());
    modifica(f.Nome, j);
    const FormatoCatalogo* formato = FormatoPerFile(f.Nome);
    (void)f.Carica(formato->Build(j, f.Nome), f.Nome, c);
  }
  return c;
}

Json& Record(Json& sorgente, const char* campo, const char* valore) {
  for (Json& r : sorgente["records"])
    if (r[campo] == valore) return r;
  throw std::runtime_error(std::string("no record ") + valore);
}

// The changed copy: a limit lowered (the energy per cycle of the shock absorber the linear sample
// project stores as its choice), an item removed (the gripper the gripper sample chose) and an item
// added (a rotary actuator of series KC, size 80).
constexpr const char* kKC80 =
    R"({"Taglia": 80, "Varianti": 2, "FaMax": 2200, "FrMax": 3800, "MMax": 110, "Coppia6": 60, "EkMax": 8})";
const Catalogo& CatalogoCambiato() {
  static const Catalogo c = CatalogoModificato([](const std::string& nome, Json& j) {
    if (nome == "DatiDecelQD.dec") Record(j, "Codice", "QDDV1412")["EMaxCiclo"] = 0.5;
    if (nome == "DatiARS3QD.atr") j["records"].push_back(JsonDaTesto(kKC80, "KC 80"));
    if (nome == "DatiPinzeQD.erd") {
      Json& rec = j["records"];
      for (std::size_t i = 0; i < rec.size(); ++i) {
        if (rec[i]["Codice"] != "QGPA020N006") continue;
        rec.erase(i);
        break;
      }
    }
  });
  return c;
}

class RicontrolloTest : public ::testing::Test {
 protected:
  sizerion::test::CartellaTemporanea dir_{"sizerion_ricontrollo"};
  fs::path pinza_, decel_, rotativo_;
  void SetUp() override {
    pinza_ = dir_.Percorso() / "a" / "campione.pnz";
    fs::create_directories(pinza_.parent_path());
    ScriviProgetto(pinza_.string(), sizerion::test::ProgettoPinzaCampione(true));
    decel_ = dir_.Percorso() / "lineare.dcl";
    ScriviProgetto(decel_.string(), sizerion::test::ProgettoDecelLineare(true));
    rotativo_ = dir_.Percorso() / "rotativo.DCL";
    ScriviProgetto(rotativo_.string(), sizerion::test::ProgettoDecelRotativo(true));
    for (const sizerion::test::ProgettoCampione& p : sizerion::test::ProgettiAttuatoriCampione())
      ScriviProgetto((dir_.Percorso() / p.Nome).string(), p.Stato);
    // Not projects: a foreign file with a project's extension, and a file of another kind.
    std::ofstream(dir_.Percorso() / "rotto.pnz", std::ios::binary) << "not a project";
    std::ofstream(dir_.Percorso() / "note.txt") << "notes";
  }
  [[nodiscard]] std::vector<std::string> File() const {
    return RaccogliProgetti({dir_.Percorso().string()}).File;
  }
  [[nodiscard]] const EsitoRicontrollo& Di(const std::vector<EsitoRicontrollo>& esiti,
                                           const fs::path& p) const {
    for (const EsitoRicontrollo& e : esiti)
      if (e.File == p.string()) return e;
    throw std::runtime_error("no result for " + p.string());
  }
};

TEST_F(RicontrolloTest, TheFolderIsWalkedForProjectFilesByExtension) {
  const std::vector<std::string> file = File();
  // The samples of every linear family and rotary series, three of the other kinds and the foreign
  // file; sorted by path; the text file left out.
  EXPECT_EQ(file.size(), sizerion::test::ProgettiAttuatoriCampione().size() + 4);
  EXPECT_TRUE(std::is_sorted(file.begin(), file.end()));
  for (const std::string& f : file) EXPECT_EQ(f.find("note.txt"), std::string::npos);
  EXPECT_NE(std::find(file.begin(), file.end(), rotativo_.string()), file.end());
  const FileDaControllare manca = RaccogliProgetti({(dir_.Percorso() / "manca").string()});
  ASSERT_EQ(manca.Rifiutati.size(), 1u);
  EXPECT_EQ(manca.Rifiutati[0].Esito, EsitoRicontrollo::Stato::Rifiutato);
}

TEST_F(RicontrolloTest, TheSameCatalogueChangesNothing) {
  const Catalogo& c = test::CatalogoCampione();
  const std::vector<EsitoRicontrollo> esiti = RicontrollaTutti(File(), c, &c, 2);
  const SommaRicontrollo s = SommaDi(esiti);
  EXPECT_EQ(s.Controllati, File().size());
  EXPECT_EQ(s.Rifiutati, 1u);
  EXPECT_EQ(s.Invariati, s.Controllati - 1);
  EXPECT_EQ(CodiceUscitaRicontrollo(s), 1);
  const EsitoRicontrollo& p = Di(esiti, pinza_);
  EXPECT_EQ(p.Scelta, "QGPA020N006");
  EXPECT_TRUE(p.AmmessaOra);
  ASSERT_TRUE(p.UtilizzoPrima && p.UtilizzoOra);
  EXPECT_EQ(*p.UtilizzoPrima, *p.UtilizzoOra);
  EXPECT_EQ(Di(esiti, dir_.Percorso() / "rotto.pnz").Esito, EsitoRicontrollo::Stato::Rifiutato);
}

// With the catalogue it was saved against, each project touched by a change is flagged for exactly
// that change, and no other project is.
TEST_F(RicontrolloTest, TheChangedCopyFlagsExactlyTheProjectsItTouches) {
  const std::vector<EsitoRicontrollo> esiti =
      RicontrollaTutti(File(), CatalogoCambiato(), &test::CatalogoCampione(), 3);
  const EsitoRicontrollo& p = Di(esiti, pinza_);
  EXPECT_EQ(p.Esito, EsitoRicontrollo::Stato::SceltaNonAmmessa);
  EXPECT_EQ(p.Scelta, "QGPA020N006");
  EXPECT_EQ(p.AmmessaPrima, true);
  EXPECT_FALSE(p.AmmessaOra);
  EXPECT_FALSE(p.UtilizzoOra);  // no such item any more
  EXPECT_EQ(p.NonPiuAmmesse, std::vector<std::string>{"QGPA020N006"});
  EXPECT_TRUE(p.NuoveAmmesse.empty());

  const EsitoRicontrollo& d = Di(esiti, decel_);
  EXPECT_EQ(d.Esito, EsitoRicontrollo::Stato::SceltaNonAmmessa);
  EXPECT_EQ(d.Scelta, "QDDV1412");
  ASSERT_TRUE(d.UtilizzoPrima && d.UtilizzoOra);
  EXPECT_GT(*d.UtilizzoOra, 1.0);
  EXPECT_LT(*d.UtilizzoPrima, *d.UtilizzoOra);
  EXPECT_EQ(d.NonPiuAmmesse, std::vector<std::string>{"QDDV1412"});
  EXPECT_TRUE(d.NuoveAmmesse.empty());

  const EsitoRicontrollo& kc = Di(esiti, dir_.Percorso() / "kc.art");
  EXPECT_EQ(kc.Esito, EsitoRicontrollo::Stato::ListaCambiata);
  EXPECT_EQ(kc.NuoveAmmesse, std::vector<std::string>{"QRKC0801"});
  EXPECT_TRUE(kc.NonPiuAmmesse.empty());

  const SommaRicontrollo s = SommaDi(esiti);
  EXPECT_EQ(s.SceltaNonAmmessa, 2u) << TestoRicontrollo(esiti);
  EXPECT_EQ(s.ListaCambiata, 1u) << TestoRicontrollo(esiti);
  EXPECT_EQ(s.Rifiutati, 1u);
  EXPECT_EQ(s.Invariati, s.Controllati - 4);
}

// Without the catalogue it was saved against, a gripper's stored row is taken in the new list: the
// removed gripper cannot be told, the lowered limit of the shock absorber can only through its row.
TEST_F(RicontrolloTest, WithoutTheOldCatalogueTheStoredRowIsTakenInTheNewList) {
  const EsitoRicontrollo p = RicontrollaProgetto(pinza_.string(), CatalogoCambiato(), nullptr);
  EXPECT_EQ(p.Esito, EsitoRicontrollo::Stato::Invariato);
  EXPECT_FALSE(p.AmmessaPrima);
  EXPECT_TRUE(p.AmmessaOra);
  // A stored row beyond the list: no choice can be named, and none is said to be lost (the list may
  // have been as short when the project was saved).
  StatoApplicazione lontano = sizerion::test::ProgettoPinzaCampione(true);
  lontano.Pinza.RigaSel = 40;
  const fs::path f = dir_.Percorso() / "lontano.pnz";
  ScriviProgetto(f.string(), lontano);
  const EsitoRicontrollo e = RicontrollaProgetto(f.string(), CatalogoCambiato(), nullptr);
  EXPECT_EQ(e.Esito, EsitoRicontrollo::Stato::Invariato);
  EXPECT_EQ(e.Scelta, "");
  EXPECT_NE(e.NotaScelta.find("stored row 40"), std::string::npos) << e.NotaScelta;
}

// A linear or rotary project saved with its choice names the item of its saved row, the selection
// page's message lines counted as the page lists them; one saved without a choice names none.
TEST_F(RicontrolloTest, ALinearOrRotaryProjectNamesTheItemOfItsSavedRow) {
  for (const sizerion::test::ProgettoCampione& p : sizerion::test::ProgettiAttuatoriCampione()) {
    SCOPED_TRACE(p.Nome);
    StatoApplicazione s = p.Stato;
    s.ApplicaInglese();
    const std::vector<RigaSpiegata> righe = SelezioneSpiegataProgetto(s, test::CatalogoCampione());
    // The last row that lists an item: after any message line the list begins with.
    std::size_t k = righe.size();
    while (k > 0 && !righe[k - 1].Indice) --k;
    ASSERT_GT(k, 0u);
    SceltaSalvata scelta;
    scelta.Riga = static_cast<std::int32_t>(k);
    scelta.Codice = righe[k - 1].Codice;
    s.Scelta = scelta;
    const fs::path f = dir_.Percorso() / (std::string("scelta-") + p.Nome);
    ScriviProgetto(f.string(), s);
    const EsitoRicontrollo e =
        RicontrollaProgetto(f.string(), test::CatalogoCampione(), &test::CatalogoCampione());
    EXPECT_EQ(e.Scelta, righe[k - 1].Elemento);
    EXPECT_EQ(e.AmmessaPrima, true);
    EXPECT_TRUE(e.AmmessaOra);
    EXPECT_EQ(e.Esito, EsitoRicontrollo::Stato::Invariato);
    EXPECT_EQ(RicontrollaProgetto((dir_.Percorso() / p.Nome).string(), test::CatalogoCampione(), nullptr)
                  .NotaScelta,
              "the project stores no chosen item");
  }
}

TEST_F(RicontrolloTest, TheOrderOfTheResultsDoesNotDependOnTheThreads) {
  const std::vector<std::string> file = File();
  const std::string uno =
      JsonRicontrollo(RicontrollaTutti(file, CatalogoCambiato(), &test::CatalogoCampione(), 1), "new", "old");
  const std::string quattro =
      JsonRicontrollo(RicontrollaTutti(file, CatalogoCambiato(), &test::CatalogoCampione(), 4), "new", "old");
  EXPECT_EQ(uno, quattro);
}

TEST_F(RicontrolloTest, ProgressCountsEveryProjectAndAStopEndsTheWork) {
  const std::vector<std::string> file = File();
  std::size_t ultimo = 0;
  std::size_t chiamate = 0;
  (void)RicontrollaTutti(file, test::CatalogoCampione(), nullptr, 2,
                         [&](std::size_t fatti, std::size_t totale) {
                           ++chiamate;
                           EXPECT_EQ(totale, file.size());
                           EXPECT_EQ(fatti, ultimo + 1);
                           ultimo = fatti;
                         });
  EXPECT_EQ(chiamate, file.size());
  const std::atomic<bool> ferma{true};
  EXPECT_TRUE(RicontrollaTutti(file, test::CatalogoCampione(), nullptr, 2, {}, &ferma).empty());
}

TEST(TestiRicontrollo, CsvQuotesAndTheExitCode) {
  EsitoRicontrollo a;
  a.File = "x, \"y\".pnz";
  a.Esito = EsitoRicontrollo::Stato::Rifiutato;
  a.Messaggio = "bad";
  EXPECT_EQ(CsvRicontrollo({a}),
            "file,status,chosen,admitted before,admitted now,utilisation before,utilisation now,newly pass,"
            "no longer pass,message\n\"x, \"\"y\"\".pnz\",refused,,,,,,,,bad\n");
  SommaRicontrollo s;
  EXPECT_EQ(CodiceUscitaRicontrollo(s), 0);
  s.Controllati = 2;
  s.Invariati = 1;
  s.ListaCambiata = 1;
  EXPECT_EQ(CodiceUscitaRicontrollo(s), 3);
  s.Rifiutati = 1;
  EXPECT_EQ(CodiceUscitaRicontrollo(s), 1);
  EXPECT_EQ(TestoRapporto(0.7843, ','), "78,4 %");
  EXPECT_EQ(TestoRapporto(std::nullopt), "—");
}

}  // namespace
}  // namespace sizerion::core
