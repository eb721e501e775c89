// Every code the options page completes, for every listed code of the sample projects and their
// variations and every combination of items the page offers: the final code is either complete (no
// placeholder) or carries the open-positions note, and a KC version is one an admitted record behind
// the listed code has. The engine only, on the sample catalogue of the build folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "cli/CatalogoCostruito.h"
#include "comune/ProgettiAttuatoriCampione.h"
#include "core/catalog/Catalogo.h"
#include "core/catalog/CodiceAperto.h"
#include "core/catalog/CodiciOrdine.h"
#include "core/linear/PaginaOpzioni.h"
#include "core/linear/SelezioneLineare.h"
#include "core/rotary/SelezioneRotante.h"
#include "core/rotary/VerificaAR.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {
namespace {

const Catalogo& CatalogoCampione() { return test::CatalogoCostruito(); }

// The sample projects, and variations that reach the codes they do not: every rodless variant,
// every mounting of the NORV unit, KC near 90 degrees and with the load that admits only the
// shock-absorber record of size 32, KA at each angle of its list.
std::vector<StatoApplicazione> Progetti() {
  std::vector<StatoApplicazione> v;
  for (const auto& p : test::ProgettiAttuatoriCampione()) v.push_back(p.Stato);
  for (std::uint8_t variante = 1; variante <= 6; ++variante) {
    StatoApplicazione s = test::ProgettoLineareCampione(2);
    s.DatiALSS.Variante = variante;
    v.push_back(s);
  }
  for (std::uint8_t orientamento = 1; orientamento <= 5; ++orientamento) {
    StatoApplicazione s = test::ProgettoLineareCampione(6);
    s.DatiUnitaNORV.Orientamento = orientamento;
    v.push_back(s);
  }
  for (const float angolo : {90.0f, 120.0f, 178.0f}) {
    StatoApplicazione s = test::ProgettoRotanteCampione(kSerieKC);
    s.DatiAR.CorsaAng = angolo;
    v.push_back(s);
  }
  {
    StatoApplicazione s = test::ProgettoRotanteCampione(kSerieKC);
    s.DatiAR.Tempo = 0.3f;
    s.DatiAR.Inerzia = 0.0042f;
    v.push_back(s);
  }
  for (const float angolo : {180.0f, 270.0f, 360.0f}) {
    StatoApplicazione s = test::ProgettoRotanteCampione(kSerieKA);
    s.DatiAR.CorsaAng = angolo;
    v.push_back(s);
  }
  return v;
}

// The state with the options page entered for row `riga` (from 1), or false past the list.
bool SullaPagina(const StatoApplicazione& progetto, long long riga, StatoApplicazione& s) {
  const Catalogo& catalogo = CatalogoCampione();
  if (progetto.TipoDispositivo == TipoDispositivo::AttuatoreRotante) {
    EsitoRigaRotante e = SelezionaRigaRotante(progetto, catalogo, riga);
    if (!e.RigaScelta) return false;
    s = std::move(e.Stato);
    return true;
  }
  EsitoRigaLineare e = SelezionaRigaLineare(progetto, catalogo, static_cast<int>(riga));
  if (!e.RigaScelta) return false;
  s = std::move(e.Stato);
  EntraOpzioni(s.Opzioni, s, catalogo);
  return true;
}

// The KC version at position 8 of a completed code, checked against the records the verification
// admitted behind the listed code (the completed code with the placeholder back at 8).
void ControllaVersioneKC(const StatoApplicazione& s, const std::string& codice, const std::string& traccia) {
  if (!codice.starts_with(CodiciOrdine::PrefissoKC) || codice.size() < 8) return;
  const auto& versioni = CodiciOrdine::VersioneKC;
  const auto v = std::find(versioni.begin(), versioni.end(), codice[7]);
  if (v == versioni.end()) return;  // open: the note says so
  std::string base = codice;
  base[7] = CodiciOrdine::Segnaposto;
  const EsitoVerificaAR e = VerificaAR(CatalogoCampione(), s.DatiAR);
  bool ammessa = false;
  for (std::size_t i = 0; i < e.CodiciRecord.size(); ++i) {
    ammessa = ammessa || (e.CodiciRecord[i] == base &&
                          VersioneDiMascheraKC(CatalogoCampione().DatiARS3[i].Varianti % 128) ==
                              static_cast<std::size_t>(v - versioni.begin()));
  }
  EXPECT_TRUE(ammessa) << traccia << ": no admitted record of this version behind " << base;
}

TEST(CodiciOrdinabili, EveryCombinationOfEveryListedCodeIsCompleteOrSaysWhatIsOpen) {
  const std::string notaZGrip = "positions 13\u201317 open: Z-Grip fixing, to be agreed with the maker";
  std::size_t codici = 0, combinazioni = 0, aperti = 0;
  for (const StatoApplicazione& progetto : Progetti()) {
    StatoApplicazione entrato;
    for (long long riga = 1; SullaPagina(progetto, riga, entrato); ++riga) {
      ++codici;
      const PaginaOpzioni& pagina = entrato.Opzioni;
      std::vector<GruppoOpzioni> gruppi;
      std::vector<std::size_t> voci;
      for (const GruppoOpzioni g : TuttiGruppiOpzioni()) {
        if (pagina[g].Visibile && !pagina[g].Voci.empty()) {
          gruppi.push_back(g);
          voci.push_back(pagina[g].Voci.size());
        }
      }
      // Every combination, as a mixed-radix counter over the shown groups' items.
      std::vector<std::size_t> scelta(gruppi.size(), 0);
      for (bool altra = true; altra; ++combinazioni) {
        StatoApplicazione s = entrato;
        PaginaOpzioni p = pagina;
        std::string traccia = entrato.CodiceSelezionato;
        for (std::size_t k = 0; k < gruppi.size(); ++k) {
          ScegliOpzioneStato(p, s, gruppi[k], static_cast<int>(scelta[k]));
          traccia.append(" ")
              .append(NomeGruppoOpzioni(gruppi[k]))
              .append("=")
              .append(std::to_string(scelta[k]));
        }
        const std::string& codice = s.CodiceSelezionato;
        EXPECT_EQ(codice, p.Codice) << traccia;
        if (CodiceAperto(codice)) {
          ++aperti;
          // The only positions the catalogue leaves open are the NORV Z-Grip fixing digits.
          EXPECT_TRUE(codice.starts_with(CodiciOrdine::PrefissoNORV)) << traccia << " -> " << codice;
          EXPECT_EQ(NotaCodiceAperto(codice, true), notaZGrip) << traccia << " -> " << codice;
        }
        ControllaVersioneKC(s, codice, traccia);

        altra = false;
        for (std::size_t k = 0; k < scelta.size() && !altra; ++k) {
          if (++scelta[k] < voci[k]) {
            altra = true;
          } else {
            scelta[k] = 0;
          }
        }
      }
    }
  }
  // The walk reached codes of every kind it is meant to, open ones among them.
  EXPECT_GT(codici, 200u);
  EXPECT_GT(combinazioni, codici);
  EXPECT_GT(aperti, 0u);
}

// The load of kc.art that admits only the size-32 record with the shaft and shock absorber: the
// listed code offers that version alone and the page presets it.
TEST(CodiciOrdinabili, KcOffersOnlyTheVersionOfTheAdmittedRecord) {
  StatoApplicazione progetto = test::ProgettoRotanteCampione(kSerieKC);
  progetto.DatiAR.Tempo = 0.3f;
  progetto.DatiAR.Inerzia = 0.0042f;
  StatoApplicazione s;
  bool trovato = false;
  for (long long riga = 1; !trovato && SullaPagina(progetto, riga, s); ++riga)
    trovato = s.DatiAR.Codice.starts_with("QRKC032");
  ASSERT_TRUE(trovato);
  const GruppoRadio& versione = s.Opzioni[GruppoOpzioni::ARVersione];
  ASSERT_EQ(versione.Voci.size(), 1u);
  EXPECT_EQ(versione.Voci[0].En, "with shaft and shock absorber");
  EXPECT_EQ(versione.Selezione, 0);
  EXPECT_EQ(s.DatiAR.Codice, "QRKC0324180");
  EXPECT_EQ(OpzioniReportRotante(s.Opzioni, true).Versione, "with shaft and shock absorber");
}

// Near 90 degrees the external shock absorber's record of size 50 gives its own code with "090"; the
// code "180" of the other record does not offer that version with an angle part it does not have.
TEST(CodiciOrdinabili, KcExternalVersionKeepsItsRecordsAnglePart) {
  StatoApplicazione progetto = test::ProgettoRotanteCampione(kSerieKC);
  progetto.DatiAR.CorsaAng = 90;
  std::vector<std::string> righe;
  StatoApplicazione s;
  for (long long riga = 1; SullaPagina(progetto, riga, s); ++riga) {
    righe.push_back(s.DatiAR.Codice);
    if (!s.DatiAR.Codice.starts_with("QRKC050")) continue;
    for (const auto& v : s.Opzioni[GruppoOpzioni::ARVersione].Voci)
      EXPECT_NE(v.En, "with flange and external shock absorber") << s.DatiAR.Codice;
  }
  EXPECT_NE(std::find(righe.begin(), righe.end(), "QRKC0505090"), righe.end());
}

}  // namespace
}  // namespace sizerion::core
