// The device kind table: what each kind's entry says and that every entry is read where the kind
// matters (file types, record head, language, modified mark).

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/catalog/Catalogo.h"
#include "core/devices/Dispositivi.h"
#include "core/report/CorniceReport.h"
#include "core/report/PaginaReport.h"
#include "core/verify/Spiegazione.h"

namespace sizerion::core {
namespace {

TEST(Dispositivi, OneEntryPerKindInTheOrderOfTheirValues) {
  ASSERT_EQ(Dispositivi().size(), kNumeroTipiDispositivo);
  for (std::size_t i = 0; i < kNumeroTipiDispositivo; ++i) {
    EXPECT_EQ(ByteTipo(Dispositivi()[i].Tipo), i);
    EXPECT_EQ(&DatiDispositivo(static_cast<TipoDispositivo>(i)), &Dispositivi()[i]);
  }
  EXPECT_THROW((void)DatiDispositivo(static_cast<TipoDispositivo>(4)), std::invalid_argument);
  EXPECT_EQ(TipoDaByte(3), TipoDispositivo::Deceleratore);
  EXPECT_FALSE(TipoDaByte(4));
  EXPECT_FALSE(TipoDaByte(-1));
}

TEST(Dispositivi, FileTypesOfSaveAsAndOpen) {
  struct Caso {
    TipoDispositivo tipo;
    const char* italiano;  // Save As, Italian
    const char* english;
  };
  // The rotary type reads "rotativo" in Save As and "rotante" in Open.
  const Caso casi[] = {
      {TipoDispositivo::Pinza, "File pinza (*.pnz)", "Gripper file (*.pnz)"},
      {TipoDispositivo::AttuatoreLineare, "File attuatore lineare (*.aln)", "Linear actuator file (*.aln)"},
      {TipoDispositivo::AttuatoreRotante, "File attuatore rotativo (*.art)", "Rotary actuator file (*.art)"},
      {TipoDispositivo::Deceleratore, "File deceleratore (*.dcl)", "Shock absorber file (*.dcl)"},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(TipoFileSalva(c.tipo, false).Descrizione, c.italiano);
    EXPECT_EQ(TipoFileSalva(c.tipo, true).Descrizione, c.english);
    EXPECT_EQ(TipoFileSalva(c.tipo, true).Modello, "*." + std::string(DatiDispositivo(c.tipo).Estensione));
  }
  // Open: all projects first, shown first, then the four kinds.
  const auto apri = TipiFileApri(false);
  ASSERT_EQ(apri.size(), 5u);
  EXPECT_EQ(apri[0].Descrizione, "Progetti Sizerion (*.pnz *.aln *.art *.dcl)");
  EXPECT_EQ(apri[0].Modello, "*.pnz *.aln *.art *.dcl");
  EXPECT_EQ(apri[1].Descrizione, "File pinza (*.pnz)");
  EXPECT_EQ(apri[2].Descrizione, "File deceleratore (*.dcl)");
  EXPECT_EQ(apri[3].Descrizione, "File attuatore lineare (*.aln)");
  EXPECT_EQ(apri[4].Descrizione, "File attuatore rotante (*.art)");
  EXPECT_EQ(TipiFileApri(true)[kTipoFileApriScelto].Descrizione,
            "Sizerion projects (*.pnz *.aln *.art *.dcl)");
}

// A report names the project only by a file of its own kind: a rotary report printed from "norv.aln"
// would name a linear project.
TEST(Dispositivi, ReportNamesOnlyAFileOfItsOwnKind) {
  struct Caso {
    TipoDispositivo tipo;
    const char* file;
    const char* stampato;
  };
  const Caso casi[] = {
      {TipoDispositivo::AttuatoreRotante, "/p/ka.art", "/p/ka.art"},
      {TipoDispositivo::AttuatoreRotante, "/p/KA.ART", "/p/KA.ART"},
      {TipoDispositivo::AttuatoreRotante, "/p/norv.aln", ""},
      {TipoDispositivo::Pinza, "/p/g1.pnz", "/p/g1.pnz"},
      {TipoDispositivo::Deceleratore, "/p/g1.pnz", ""},
      {TipoDispositivo::Deceleratore, "/p.dcl/senza", ""},
      {TipoDispositivo::Deceleratore, "C:\\p.dcl\\senza", ""},
      {TipoDispositivo::Deceleratore, "d.dcl", "d.dcl"},
      {TipoDispositivo::AttuatoreLineare, "x.alnn", ""},
      {TipoDispositivo::AttuatoreLineare, "", ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(NomeProgettoReport(c.tipo, c.file), c.stampato);
  }
}

// The component page's Next writes the head of the kind's record; reading it back gives the same.
TEST(Dispositivi, RecordHeadRoundTripsThroughTheKindsRecord) {
  for (const Dispositivo& d : Dispositivi()) {
    SCOPED_TRACE(int(ByteTipo(d.Tipo)));
    StatoApplicazione s;
    const TestaRecord testa{d.Tipo == TipoDispositivo::Deceleratore ? 0 : 3, 5, true};
    d.ImpostaTesta(s, testa);
    const TestaRecord letta = d.Testa(s);
    EXPECT_EQ(letta.Indice, testa.Indice);
    EXPECT_EQ(letta.Orientamento, 5);
    EXPECT_TRUE(letta.Segno);
    d.ImpostaTesta(s, {0, 1, false});
    EXPECT_FALSE(d.Testa(s).Segno);
  }
  // The linear kind writes the record of the family it names and makes it the family being sized.
  StatoApplicazione s;
  DatiDispositivo(TipoDispositivo::AttuatoreLineare).ImpostaTesta(s, {4, 3, true});
  EXPECT_EQ(s.FamigliaLineare, 4);
  EXPECT_EQ(s.DatiSlittaT28.Tipo, 4);
  EXPECT_EQ(s.DatiSlittaT28.Orientamento, 3);
  EXPECT_EQ(s.DatiSlittaT28.Segno, 1);
  EXPECT_EQ(s.DatiALSS.Orientamento, 0) << "another family's record is left alone";
  s.FamigliaLineare = 7;
  EXPECT_THROW((void)DatiDispositivo(TipoDispositivo::AttuatoreLineare).Testa(s), std::out_of_range);
}

TEST(Dispositivi, EveryKindHasAReportAndCommandLineSizing) {
  for (const Dispositivo& d : Dispositivi()) {
    const bool pinza = d.Tipo == TipoDispositivo::Pinza;
    EXPECT_NE(d.Report, nullptr);
    EXPECT_NE(d.Size, nullptr);
    EXPECT_NE(d.SelezionePerReport, nullptr);
    // Only the rotary sizing tells of records it could not check.
    EXPECT_EQ(d.AvvisiSize != nullptr, d.Tipo == TipoDispositivo::AttuatoreRotante);
    EXPECT_EQ(d.Carico, pinza) << "the load marker belongs to the gripper";
    EXPECT_NE(d.Blocco, nullptr);
    EXPECT_NE(d.BloccoConst, nullptr);
  }
}

// The explanation, "Why not?", the closest items and the report's "What decided" read the kind's
// entry: an entry without them would explain nothing of its kind, silently.
TEST(Dispositivi, EveryKindIsExplainedThroughItsEntry) {
  for (const Dispositivo& d : Dispositivi()) {
    SCOPED_TRACE(std::string(d.Nome));
    EXPECT_FALSE(d.Nome.empty());
    EXPECT_NE(d.Candidati, nullptr);
    EXPECT_NE(d.Spiega, nullptr);
    EXPECT_NE(d.SelezioneSpiegata, nullptr);
    EXPECT_NE(d.CampiTesta, nullptr);
    // The report finds the chosen row either by the catalogue index the record keeps or among the
    // rows of the state, never both.
    EXPECT_NE(d.IndiceScelto == nullptr, d.RigheStato == nullptr);
    // Only the rotary sizing has no fixed rule to print.
    EXPECT_EQ(d.RegoleFisse == nullptr, d.Tipo == TipoDispositivo::AttuatoreRotante);
  }
}

// One rodless cylinder of bore 25 (standard carriage) with ample limits: a 1 kg load over 100 mm in 1 s
// passes with both codes.
Catalogo CatalogoSenzaStelo() {
  Catalogo c;
  TDatiALSSStandard r;
  r.Ammortizzatore = "SA1";
  r.Taglia = 25;
  r.CorsaMax = 1000;
  r.LMax = r.MaMax = r.MrMax = r.MvMax = 1000;
  r.VelAmmessa1 = 1;
  r.Massa1 = 10;
  r.VelAmmessa2 = 0.5f;
  r.Massa2 = 20;
  c.DatiALSSStd = {r};
  c.DatiLunghAmmortizzo = {{2, 25, 15, 20}};
  return c;
}

StatoApplicazione ProgettoSenzaStelo() {
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::AttuatoreLineare;
  s.FamigliaLineare = 2;
  TDatiALSS& r = s.DatiALSS;
  r.Tipo = 2;
  r.Orientamento = 4;
  r.Corsa = 100;
  r.Massa = 1;
  r.Tempo = 1;
  r.Press = 6;
  return s;
}

// The report of a linear project goes through its options page: the code printed is completed with
// the page's preset choices and the rodless block prints the items chosen there; a row the list does
// not have is refused by number.
TEST(Dispositivi, LinearReportPrintsTheOptionsPagesChoices) {
  const Dispositivo& d = DatiDispositivo(TipoDispositivo::AttuatoreLineare);
  const Catalogo c = CatalogoSenzaStelo();
  StatoApplicazione s = ProgettoSenzaStelo();
  EXPECT_EQ(d.Size(s, c, 0, std::nullopt).substr(0, 13), "QHA_250100S_ ");
  ASSERT_FALSE(d.SelezionePerReport(s, c, 0, 1).has_value());
  // Cushioned code of the standard carriage: "Ammortizzato magnetico" writes the prefix's own
  // character, the type "Magnetico" M at 4, the seal NBR N at 12.
  EXPECT_EQ(s.DatiALSS.Codice, "QHAM250100SN");
  EXPECT_EQ(s.CodiceSelezionato, "QHAM250100SN");
  const PaginaReport p = d.Report(s, c, DatiCornice{true, "1 Jan 2026", "", "."});
  EXPECT_EQ(p.Trova("PRLCodice")->Testo, "QHAM250100SN");
  EXPECT_EQ(p.Trova("PRLAmmort")->Testo, "Magnetic cushioned");
  EXPECT_EQ(p.Trova("PRLTipo")->Testo, "Magnetic");
  EXPECT_EQ(p.Trova("PRLGuarn")->Testo, "NBR");

  StatoApplicazione fuori = ProgettoSenzaStelo();
  EXPECT_EQ(d.SelezionePerReport(fuori, c, 0, 3), "row 3 is not in the list of 2 rows");
  EXPECT_EQ(d.SelezionePerReport(fuori, c, 0, 1LL << 40), "row 1099511627776 is not in the list of 2 rows");
  fuori.DatiALSS.Corsa = 2000;  // longer than the cylinder is made
  EXPECT_EQ(d.SelezionePerReport(fuori, c, 0, 1), "no code is admissible, so there is no row to report");
}

TEST(StatoApplicazione, LanguageCanBeSetEitherWayAtAnyTime) {
  StatoApplicazione s;
  s.ImpostaLingua(true);
  EXPECT_TRUE(s.Inglese);
  EXPECT_EQ(s.Liste.NomiDispositivo[3], "Shock absorber");
  s.ImpostaLingua(false);
  EXPECT_FALSE(s.Inglese);
  EXPECT_EQ(s.Liste, ListeTesti::Italiano());
  s.ImpostaLingua(true);
  EXPECT_EQ(s.Liste, ListePerLingua(true));
}

TEST(StatoApplicazione, EqualityTakesEveryMember) {
  const StatoApplicazione a;
  StatoApplicazione b;
  EXPECT_TRUE(a == b);
  b.Decel.RigaSel = 2;  // deep inside a record
  EXPECT_FALSE(a == b);
  b = a;
  b.Liste.TipoCatena[0] = "x";
  EXPECT_FALSE(a == b);
}

}  // namespace
}  // namespace sizerion::core
