#include <QDate>
#include <QLocale>
#include <QString>
#include <iostream>
#include <new>
#include <optional>

#include "cli/Comandi.h"
#include "cli/OpzioniComuni.h"
#include "cli/disegno/ApplicazioneSenzaSchermo.h"
#include "cli/disegno/IstantaneaProgetto.h"
#include "core/catalog/CartellaDati.h"
#include "core/catalog/Catalogo.h"
#include "core/devices/Dispositivi.h"
#include "core/linear/RipristinoScelta.h"
#include "core/project/Progetto.h"
#include "core/report/CorniceReport.h"
#include "core/report/PaginaReport.h"
#include "report/AzioniEsterne.h"
#include "report/RendererReport.h"

namespace sizerion::cli {
namespace {

using namespace sizerion::core;

// The frame data of a command-line report. The numbers use '.' like `size`; the date is the C
// locale's short date ("7 Mar 2024", English month names in either report language): the same
// wherever the command runs, and unlike a numeric short date it cannot be read day-for-month.
DatiCornice DatiCorniceCli(bool inglese, const std::string& nomeFileProgetto) {
  return DatiCornice{inglese, report::DataReport(inglese, QLocale::c()), nomeFileProgetto,
                     std::string(1, '.')};
}

}  // namespace

int ComandoReport(const Argomenti& args) {
  constexpr const char* kUsoReport = "report FILE -o OUT.pdf [--stroke X] [--row N] [--lang it|en]";
  std::string progetto, uscita;
  // Without --row: the row the project stores, as opening it in the program chooses; for a linear
  // or rotary project that saved its choice, that row with the saved options.
  OpzioniComuni opzioni;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o" && i + 1 < args.size()) {
      uscita = args[++i];
    } else if (const auto esito = LeggiOpzioneComune(args, i, kOpzioneCorsa | kOpzioneRiga | kOpzioneLingua,
                                                     kUsoReport, opzioni)) {
      if (*esito != 0) return *esito;
    } else if (progetto.empty() && !args[i].empty() && args[i][0] != '-') {
      progetto = args[i];
    } else {
      return ErroreUso(kUsoReport);
    }
  }
  if (progetto.empty() || uscita.empty()) return ErroreUso(kUsoReport);

  const auto app = ApplicazioneSenzaSchermo();

  StatoApplicazione stato;
  if (opzioni.Inglese) stato.ApplicaInglese();
  stato.CartellaDati = TrovaCartelleDati(".", CartellaEseguibile()).Risorse.string();
  try {
    return RiportaRifiuti([&] {
      Catalogo catalogo;
      bool sceltaSalvata = false;
      RichiestaProgetto richiesta{true,
                                  [](const Dispositivo& d) { return d.Report && d.SelezionePerReport; },
                                  " has no report here",
                                  {}};
      richiesta.DopoLettura = [&](const EsitoCoda& coda) {
        if (coda.Esito == EsitoCoda::Stato::Danneggiata) {
          std::cerr << "warning: " << progetto << ": " << MessaggioSceltaNonRipristinata(true, progetto)
                    << "\n"
                    << "detail: " << coda.Dettaglio << "\n";
        }
        sceltaSalvata = !opzioni.Riga && stato.Scelta && stato.Scelta->Riga > 0;
        if (sceltaSalvata) opzioni.Riga = stato.Scelta->Riga;
      };
      if (const auto uscitaApri = ApriProgetto(progetto, richiesta, stato, catalogo)) return *uscitaApri;
      const Dispositivo& dispositivo = DatiDispositivo(stato.TipoDispositivo);

      // The selection as opening the project runs it, then the row asked for. A saved row the list
      // no longer offers as a code is said, and the report is that of the project without it.
      const StatoApplicazione letto = stato;
      auto rifiuto = dispositivo.SelezionePerReport(stato, catalogo, opzioni.Corsa, opzioni.Riga);
      if (rifiuto && sceltaSalvata) {
        std::cerr << "warning: " << progetto << ": the saved choice was not restored: row " << *opzioni.Riga
                  << ": " << *rifiuto << "\n";
        stato = letto;
        stato.Scelta.reset();
        rifiuto = dispositivo.SelezionePerReport(stato, catalogo, opzioni.Corsa, std::nullopt);
      } else if (!rifiuto && sceltaSalvata) {
        const bool entra = stato.TipoDispositivo == TipoDispositivo::AttuatoreRotante;
        if (const auto avviso = RipristinaOpzioniSalvate(stato, catalogo, *stato.Scelta, entra, true))
          std::cerr << "warning: " << progetto << ": " << *avviso << "\n";
      }
      if (rifiuto) {
        std::cerr << "error: " << progetto << ": " << *rifiuto << "\n";
        return 1;
      }

      const QImage istantanea = IstantaneaProgetto(stato, stato.CartellaDati);
      const PaginaReport pagina = dispositivo.Report(
          stato, catalogo,
          DatiCorniceCli(stato.Inglese, NomeProgettoReport(stato.TipoDispositivo, progetto)));
      report::ScriviPdf(pagina, {QString::fromStdString(stato.CartellaDati), istantanea},
                        QString::fromStdString(uscita));
      return 0;
    });
  } catch (const std::bad_alloc&) {
    throw;  // main names every file of the command
  } catch (const std::exception& e) {
    std::cerr << "error: " << progetto << ": " << e.what() << "\n";
    return 1;
  }
}

}  // namespace sizerion::cli
