/*
 * Runs the linear route from the application page's Next to a chosen code, on plain state with no
 * widgets. VerificaFamigliaLineare sends each family to its own check, which returns grid lines
 * and optionally the catalogue index behind each line. From those indexes, RigheConCodice tells
 * code rows apart from message rows, and PrimoCodice writes the first code into the record. The
 * row choice and the selection page's Next then copy a code into CodiceSelezionato. The
 * command-line entry points first rebuild, on a copy, the state the application page leaves
 * (StatoLineareSullaPagina) and then follow the same path.
 */
#include "core/linear/SelezioneLineare.h"

#include "core/catalog/Catalogo.h"
#include "core/devices/FamigliaLineare.h"
#include "core/linear/PesoLineare.h"
#include "core/linear/RecordLineare.h"
#include "core/linear/VerificaALSS.h"
#include "core/linear/VerificaCG.h"
#include "core/linear/VerificaGuidexISO.h"
#include "core/linear/VerificaNORV.h"
#include "core/linear/VerificaT27.h"
#include "core/linear/VerificaT28.h"

namespace sizerion::core {
namespace {

// Returns a reference into the family's record, so assigning to it writes the record's Codice. It
// throws std::out_of_range for a family outside 0..6, so callers check the family first.
std::string& CodiceFamiglia(StatoApplicazione& stato, int famiglia) {
  return ConRecordLineare(stato, famiglia, [](auto& r) -> std::string& { return r.Codice; });
}

// A row counts as a code row only if it has a non-negative catalogue index. Rows beyond the end of
// recordRighe are taken as message rows, so the result always has one entry per grid row.
std::vector<bool> RigheConCodice(const std::vector<std::int32_t>& recordRighe, std::size_t righe) {
  std::vector<bool> codici(righe, false);
  for (std::size_t i = 0; i < righe && i < recordRighe.size(); ++i) codici[i] = recordRighe[i] >= 0;
  return codici;
}

// The code of the first row that carries one, as Next on the application page writes it (the whole
// row; the rodless entry takes the text before its first blank).
std::string PrimoCodice(const std::vector<std::string>& righe, const std::vector<bool>& codici) {
  // This relies on codici having at least as many entries as righe, which RigheConCodice
  // guarantees.
  for (std::size_t i = 0; i < righe.size(); ++i)
    if (codici[i]) return righe[i];
  return {};
}

}  // namespace

std::vector<std::string> VerificaFamigliaLineare(const Catalogo& catalogo, StatoApplicazione& stato,
                                                 int famiglia, char separatore,
                                                 const TracciaPerElemento& tracce,
                                                 std::vector<std::int32_t>* recordRighe) {
  // The int is cast to the enum without a check, so any value outside the seven families reaches
  // the default branch.
  switch (static_cast<FamigliaLin>(famiglia)) {
    case FamigliaLin::SenzaStelo:
      return VerificaALSS(catalogo, stato, false, separatore, tracce, recordRighe);
    case FamigliaLin::SlittaT27:
      return VerificaT27(catalogo, stato.DatiSlittaT27, separatore, tracce, recordRighe);
    case FamigliaLin::SlittaT28:
      return VerificaT28(catalogo, stato.DatiSlittaT28, tracce, recordRighe);
    case FamigliaLin::GuidaISO6432:
      return VerificaISO6432(catalogo, stato.DatiGuida6432, tracce, recordRighe, separatore);
    case FamigliaLin::GuidaISO15552:
      return VerificaISO15552(catalogo, stato.DatiGuida15552, tracce, recordRighe, separatore);
    case FamigliaLin::CilindroCG:
      return VerificaCG(catalogo, stato.DatiCilindroCG, tracce, separatore, recordRighe);
    case FamigliaLin::UnitaNORV:
      return VerificaNORV(catalogo, stato.DatiUnitaNORV, tracce, separatore, recordRighe);
    default:
      // The output vector is cleared so that a caller reusing it does not read stale indexes.
      if (recordRighe != nullptr) recordRighe->clear();
      return {};
  }
}

EsitoAvantiLineare AvantiApplicazioneLineare(const Catalogo& catalogo, StatoApplicazione& stato,
                                             const ValoriPaginaLineare& pagina, char separatore) {
  const int famiglia = stato.FamigliaLineare;
  EsitoAvantiLineare esito;
  if (!FamigliaLineareDi(famiglia)) {
    esito.Righe = {std::string()};
    esito.RigheCodice = {false};
    esito.Messaggio = stato.Tr("Nessun codice trovato", "Code not found");
    return esito;
  }
  // The record is written before the stroke check, so even a refused Next keeps the page's values.
  CopiaPaginaInRecord(stato, famiglia, pagina);
  (void)stato.ImpostaModificato(true);  // no grid of the linear route depends on the mark
  // A stroke list with nothing chosen is no stroke of 0 mm (whose speed of 0 the checks would then
  // report): the user is asked for one.
  if (AspettoPagina(famiglia, false).ListaCorse && CorsaDaPagina(famiglia, pagina) == 0) {
    CodiceFamiglia(stato, famiglia).clear();
    esito.Righe = {std::string()};
    esito.RigheCodice = {false};
    esito.Messaggio = stato.Tr("Scegliere una corsa dall'elenco", "Choose a stroke from the list");
    return esito;
  }
  std::vector<std::int32_t> recordRighe;
  esito.Righe = VerificaFamigliaLineare(catalogo, stato, famiglia, separatore, {}, &recordRighe);
  esito.RigheCodice = RigheConCodice(recordRighe, esito.Righe.size());
  std::string& codice = CodiceFamiglia(stato, famiglia);
  // The record's code is empty when every row is a message, and Avanti can still be true then,
  // because it depends only on the first row's text.
  codice = PrimoCodice(esito.Righe, esito.RigheCodice);
  // Message lines are shown on the selection page, which then refuses to go on without a code.
  esito.Avanti = !esito.Righe.empty() && !esito.Righe.front().empty();
  if (esito.Righe.empty()) {
    esito.Righe = {std::string()};
    esito.RigheCodice = {false};
  }
  if (!esito.Avanti) esito.Messaggio = stato.Tr("Nessun codice trovato", "Code not found");
  return esito;
}

// For example, "ABC (1.2; 3)" gives the code "ABC", and a row with no blank is returned whole.
std::string CodiceDaRiga(std::string_view riga) { return std::string(riga.substr(0, riga.find(' '))); }

// The start skips the blank and the character after it. For the same example, the blank is at 3,
// the ")" at 11, and the text from 5 is "1.2; 3".
std::string ValoriDaRiga(std::string_view riga) {
  const auto spazio = riga.find(' ');
  if (spazio == std::string_view::npos) return {};
  const auto chiusa = riga.find(')');
  const auto inizio = spazio + 2;
  if (chiusa == std::string_view::npos || chiusa <= inizio || inizio > riga.size()) return {};
  return std::string(riga.substr(inizio, chiusa - inizio));
}

void EntraSelezioneLineare(StatoApplicazione& stato, int famiglia, std::string_view riga) {
  if (!FamigliaLineareDi(famiglia)) return;
  // The rodless code stops at the first blank, so its figures text stays out of Codice.
  if (FamigliaLineareDi(famiglia) == FamigliaLin::SenzaStelo) {
    const auto spazio = riga.find(' ');
    stato.DatiALSS.Codice =
        spazio == std::string_view::npos ? std::string() : std::string(riga.substr(0, spazio));
  } else {
    CodiceFamiglia(stato, famiglia) = std::string(riga);
  }
}

void ScegliRigaLineare(StatoApplicazione& stato, int famiglia, std::string_view riga) {
  if (!FamigliaLineareDi(famiglia)) return;
  CodiceFamiglia(stato, famiglia) = CodiceDaRiga(riga);
  // For the rodless family only, ValoriDaRiga sets DatiALSS.Valori, which VerificaFamigliaLineare
  // clears.
  if (FamigliaLineareDi(famiglia) == FamigliaLin::SenzaStelo) stato.DatiALSS.Valori = ValoriDaRiga(riga);
}

bool AvantiSelezioneLineare(StatoApplicazione& stato, int famiglia, int indiceRiga, std::string_view riga) {
  if (!FamigliaLineareDi(famiglia)) return false;
  // Row 0 is chosen again because the page can show it as selected without a choice ever being
  // made for it.
  if (indiceRiga == 0) ScegliRigaLineare(stato, famiglia, riga);
  const std::string& codice = CodiceFamiglia(stato, famiglia);
  if (codice.empty()) return false;
  stato.CodiceSelezionato = codice;
  if (FamigliaLineareDi(famiglia) == FamigliaLin::SenzaStelo) {
    // A code shorter than four characters gives '\0', so CodiceABC becomes false.
    const char quarto = codice.size() >= 4 ? codice[3] : '\0';
    stato.DatiALSS.CodiceABC = quarto == 'A' || quarto == 'B' || quarto == 'C';
  }
  return true;
}

// The copy means the caller's state is never touched. The weight goes on first, so the record's
// chosen force carries it, just as it does after the page is entered.
StatoApplicazione StatoLineareSullaPagina(const StatoApplicazione& stato) {
  StatoApplicazione s = stato;
  const int famiglia = s.FamigliaLineare;
  if (!FamigliaLineareDi(famiglia)) return s;
  const std::uint8_t orientamento =
      ConRecordLineare(s, famiglia, [](const auto& r) { return r.Orientamento; });
  (void)IngressoConPeso(s, famiglia, orientamento);
  // The fields show every stored value as stored, so copying them back changes nothing but a T27 or
  // compact guided stroke that is not an item of the stroke list (the command line refuses such a
  // project first).
  CopiaPaginaInRecord(s, famiglia, ValoriPaginaDaRecord(s, famiglia));
  // The state returned is the copy. For a family outside 0..6 it is returned unchanged, with no
  // weight added.
  return s;
}

EsitoRigaLineare SelezionaRigaLineare(const StatoApplicazione& stato, const Catalogo& catalogo, int riga,
                                      char separatore) {
  // The grid and the codes are worked out on the copy inside the result, so the caller reads
  // everything from esito.Stato.
  EsitoRigaLineare esito{StatoLineareSullaPagina(stato), {}, {}, false};
  StatoApplicazione& s = esito.Stato;
  const int famiglia = s.FamigliaLineare;
  if (!FamigliaLineareDi(famiglia)) return esito;
  std::vector<std::int32_t> recordRighe;
  esito.Righe = VerificaFamigliaLineare(catalogo, s, famiglia, separatore, {}, &recordRighe);
  esito.RigheCodice = RigheConCodice(recordRighe, esito.Righe.size());
  CodiceFamiglia(s, famiglia) = PrimoCodice(esito.Righe, esito.RigheCodice);
  // The row number counts from 1. A row number of 0, a negative one, or one past the grid leaves
  // RigaScelta false.
  if (riga < 1 || static_cast<std::size_t>(riga) > esito.Righe.size()) return esito;
  if (!esito.RigheCodice[static_cast<std::size_t>(riga) - 1]) return esito;
  const std::string& testo = esito.Righe[static_cast<std::size_t>(riga) - 1];
  ScegliRigaLineare(s, famiglia, testo);
  // The index passed is 0-based. For row 1 this picks the same row again, which does no harm
  // because ScegliRigaLineare has just written that row's code.
  esito.RigaScelta = AvantiSelezioneLineare(s, famiglia, riga - 1, testo);
  return esito;
}

std::vector<std::string> CodiciSelezioneLineare(const StatoApplicazione& stato, const Catalogo& catalogo) {
  // The family is not checked here: VerificaFamigliaLineare returns an empty list for an unknown
  // family before any record is read.
  StatoApplicazione s = StatoLineareSullaPagina(stato);
  const int famiglia = s.FamigliaLineare;
  std::vector<std::int32_t> recordRighe;
  const std::vector<std::string> righe =
      VerificaFamigliaLineare(catalogo, s, famiglia, '.', {}, &recordRighe);
  const std::vector<bool> codici = RigheConCodice(recordRighe, righe.size());
  std::vector<std::string> esito;
  for (std::size_t i = 0; i < righe.size(); ++i)
    if (codici[i]) esito.push_back(CodiceDaRiga(righe[i]));
  return esito;
}

std::string EseguiSizeLineare(const StatoApplicazione& stato, const Catalogo& catalogo) {
  StatoApplicazione s = StatoLineareSullaPagina(stato);
  // No recordRighe is asked for, so code rows and message rows are printed alike.
  const std::vector<std::string> righe = VerificaFamigliaLineare(catalogo, s, s.FamigliaLineare, '.');
  if (righe.empty()) return s.Tr("Nessun codice trovato", "Code not found") + "\n";
  std::string out;
  for (const std::string& r : righe) out.append(r).append("\n");
  return out;
}

}  // namespace sizerion::core
