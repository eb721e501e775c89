/*
 * Carries the rotary code through the selection page: a grid row becomes stato.DatiAR.Codice, Next
 * copies it to CodiceSelezionato, and EntraOpzioni then completes it. SelezionaRigaRotante chains
 * the application page's Next with these steps, working on a copy of the state.
 */
#include "core/rotary/SelezioneRotante.h"

#include "core/catalog/Catalogo.h"
#include "core/linear/PaginaOpzioni.h"
#include "core/rotary/PaginaAttRot.h"
#include "core/rotary/VerificaAR.h"

namespace sizerion::core {

void EntraSelezioneRotante(StatoApplicazione& stato, std::string_view riga) {
  stato.DatiAR.Codice = std::string(riga);
}

void ScegliRigaRotante(StatoApplicazione& stato, std::string_view riga) {
  // For example, a row "QRKB032 x" gives "QRKB032". With no blank, find returns npos and substr
  // keeps the whole row.
  stato.DatiAR.Codice = std::string(riga.substr(0, riga.find(' ')));
}

bool AvantiSelezioneRotante(StatoApplicazione& stato, int indiceRiga, std::string_view riga) {
  if (indiceRiga == 0) ScegliRigaRotante(stato, riga);
  if (stato.DatiAR.Codice.empty()) return false;
  stato.CodiceSelezionato = stato.DatiAR.Codice;
  return true;
}

EsitoRigaRotante SelezionaRigaRotante(const StatoApplicazione& stato, const Catalogo& catalogo,
                                      long long riga) {
  EsitoRigaRotante esito{stato, {}, false};
  StatoApplicazione& s = esito.Stato;
  PaginaAttRot pagina = PaginaDaDatiAR(s.DatiAR, PaginaAttRot{});
  const EsitoVerificaAR verifica = AvantiPaginaAR(s, catalogo, pagina);
  esito.Righe = verifica.Righe;
  // The row number is 1-based, so 0, negatives and any number past the list are refused. With 3
  // rows, riga 4 returns the filled Righe and RigaScelta false. The unsigned cast happens only
  // after riga is known to be at least 1.
  if (riga < 1 || static_cast<unsigned long long>(riga) > esito.Righe.size()) return esito;
  const std::string& testo = esito.Righe[static_cast<std::size_t>(riga - 1)];
  ScegliRigaRotante(s, testo);
  esito.RigaScelta = AvantiSelezioneRotante(s, static_cast<int>(riga - 1), testo);
  // The options page receives the verification's per-record codes along with the state.
  if (esito.RigaScelta) EntraOpzioni(s.Opzioni, s, catalogo, verifica.CodiciRecord);
  return esito;
}

}  // namespace sizerion::core
