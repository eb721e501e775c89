#include "core/export/ListaCsv.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/devices/Dispositivi.h"
#include "core/explain/SpiegazioneProgetto.h"
#include "core/state/StatoApplicazione.h"
#include "core/text/FormatoNumeri.h"
#include "core/text/TestoVirgole.h"
#include "core/text/Tr.h"

namespace sizerion::core {
namespace {

// Value and limit with the four decimals `explain` prints: the file carries every figure the checks
// compared, not the grid's rounding of them.
constexpr int kDecimaliFigure = 4;

std::vector<std::string> DividiTab(const std::string& testo) {
  std::vector<std::string> celle;
  std::size_t inizio = 0;
  for (;;) {
    const std::size_t fine = testo.find('\t', inizio);
    celle.push_back(testo.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio));
    if (fine == std::string::npos) return celle;
    inizio = fine + 1;
  }
}

// A check's column: its name and which of the item's checks of that name it is (a trace may make
// the same comparison twice, once per end of the stroke for instance).
using ChiaveControllo = std::pair<std::string, int>;

std::vector<ChiaveControllo> ChiaviTraccia(const Traccia& t, bool inglese) {
  std::vector<ChiaveControllo> chiavi;
  for (const Controllo& c : t.Controlli) {
    const std::string& nome = NomeControllo(c, inglese);
    const auto volte =
        std::count_if(chiavi.begin(), chiavi.end(), [&](const auto& k) { return k.first == nome; });
    chiavi.emplace_back(nome, static_cast<int>(volte));
  }
  return chiavi;
}

std::string Figura(const Controllo& c, bool valore) {
  if (c.Tipo == Confronto::Regola) return valore ? c.TestoValore : c.TestoRegola;
  return FormatoFisso(valore ? c.Valore : c.Limite, kDecimaliFigure);
}

void AggiungiRiga(std::string& out, const std::vector<std::string>& campi) {
  for (std::size_t i = 0; i < campi.size(); ++i) {
    if (i > 0) out += ',';
    out += CampoCsv(campi[i]);
  }
  out += '\n';
}

}  // namespace

std::string CampoCsv(std::string_view testo) {
  if (testo.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(testo);
  std::string out = "\"";
  for (const char ch : testo) {
    if (ch == '"') out += '"';
    out += ch;
  }
  out += '"';
  return out;
}

std::string CsvLista(const std::vector<std::string>& colonne, bool righeACelle,
                     const std::vector<RigaSpiegata>& righe, bool inglese) {
  // The check columns: every check of every listed item, in the order of the first item that made it.
  std::vector<ChiaveControllo> controlli;
  for (const RigaSpiegata& r : righe) {
    for (ChiaveControllo& k : ChiaviTraccia(r.Controlli, inglese))
      if (std::find(controlli.begin(), controlli.end(), k) == controlli.end())
        controlli.push_back(std::move(k));
  }

  std::vector<std::string> intestazione = colonne;
  intestazione.push_back(Tr(inglese, "Utilizzo (%)", "Utilisation (%)"));
  intestazione.push_back(Tr(inglese, "Controllo dell'utilizzo", "Utilisation check"));
  for (const auto& [nome, volta] : controlli) {
    const std::string n = volta == 0 ? nome : nome + " (" + std::to_string(volta + 1) + ")";
    intestazione.push_back(n + Tr(inglese, ": valore", ": value"));
    intestazione.push_back(n + Tr(inglese, ": limite", ": limit"));
  }
  std::string out;
  AggiungiRiga(out, intestazione);

  for (const RigaSpiegata& r : righe) {
    std::vector<std::string> campi;
    if (righeACelle) {
      campi = DividiTab(r.Testo);
      campi.resize(colonne.size());
    } else {
      campi = {r.Codice, r.Testo};
    }
    // A message line of the list has no item and so no utilisation or check.
    const std::optional<UtilizzoMassimo> u = r.Indice ? UtilizzoDi(r.Controlli) : std::nullopt;
    campi.push_back(u ? FormatoFisso(u->Rapporto * 100.0, 1) : std::string());
    campi.push_back(u ? NomeControllo(r.Controlli.Controlli[u->Indice], inglese) : std::string());
    const std::vector<ChiaveControllo> chiavi = ChiaviTraccia(r.Controlli, inglese);
    for (const ChiaveControllo& k : controlli) {
      const auto it = std::find(chiavi.begin(), chiavi.end(), k);
      if (it == chiavi.end()) {
        campi.insert(campi.end(), 2, std::string());
        continue;
      }
      const Controllo& c = r.Controlli.Controlli[static_cast<std::size_t>(it - chiavi.begin())];
      campi.push_back(Figura(c, true));
      campi.push_back(Figura(c, false));
    }
    AggiungiRiga(out, campi);
  }
  return out;
}

std::string CsvListaDispositivo(const Dispositivo& dispositivo, const std::vector<RigaSpiegata>& righe,
                                bool inglese) {
  return CsvLista(LeggiTestoVirgole(dispositivo.ColonneLista.In(inglese)), dispositivo.RigheACelle, righe,
                  inglese);
}

std::string CsvProgetto(const StatoApplicazione& stato, const Catalogo& catalogo, float corsaPinza) {
  return CsvListaDispositivo(DatiDispositivo(stato.TipoDispositivo),
                             SelezioneSpiegataProgetto(stato, catalogo, corsaPinza), stato.Inglese);
}

}  // namespace sizerion::core
