/*
 * Handles "recheck". It loads the catalogue to check against, taken from --catalog or from the
 * data folder found from the working folder and the executable, and an older one when --was is
 * given. It collects the project files under the given paths and rechecks them all with
 * RicontrollaTutti. The results, together with the paths that could not be walked, are sorted by
 * file name and printed as text, JSON or CSV. Each refused entry is also named on stderr, and the
 * exit code comes from the totals.
 */
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <iostream>
#include <optional>

#include "cli/Comandi.h"
#include "core/catalog/CartellaDati.h"
#include "core/catalog/Catalogo.h"
#include "core/catalog/ErroreFile.h"
#include "core/recheck/Ricontrollo.h"

namespace sizerion::cli {

using namespace sizerion::core;

namespace {

constexpr const char* kUsoRecheck = "recheck [--catalog DIR] [--was DIR] [--jobs N] [--json|--csv] PATH...";

// Accepts only text that is wholly a number from 1 to 1024. "0", "8x", an empty string and a value
// that overflows unsigned all return false.
bool LeggiLavori(const std::string& testo, unsigned& n) {
  const char* fine = testo.data() + testo.size();
  const auto [p, ec] = std::from_chars(testo.data(), fine, n);
  return ec == std::errc() && p == fine && n >= 1 && n <= 1024;
}

// A catalogue folder loaded as start-up loads it; the error names the file it refused.
bool Carica(const std::string& cartella, Catalogo& catalogo) {
  try {
    CaricaCatalogo(cartella, catalogo);
  } catch (const ErroreFile& e) {
    std::cerr << "error: " << e.File() << ": " << e.Motivo() << "\n";
    return false;
  }
  return true;
}

}  // namespace

int ComandoRecheck(const Argomenti& args) {
  std::optional<std::string> cartella;
  std::optional<std::string> prima;
  // When --jobs is absent the value stays 0 and is passed to RicontrollaTutti unchanged.
  unsigned lavori = 0;
  bool json = false;
  bool csv = false;
  std::vector<std::string> percorsi;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--catalog" || args[i] == "--was") {
      if (i + 1 >= args.size()) return ErroreUso(kUsoRecheck);
      (args[i] == "--catalog" ? cartella : prima) = args[i + 1];
      ++i;
    } else if (args[i] == "--jobs") {
      if (i + 1 >= args.size()) return ErroreUso(kUsoRecheck);
      if (!LeggiLavori(args[++i], lavori)) return ErroreUso("--jobs: a whole number from 1 to 1024");
    } else if (args[i] == "--json") {
      json = true;
    } else if (args[i] == "--csv") {
      csv = true;
    } else if (args[i].starts_with("--")) {
      return ErroreUso(kUsoRecheck);
    } else {
      percorsi.push_back(args[i]);
    }
  }
  // At least one path is needed, and --json together with --csv is refused.
  if (percorsi.empty() || (json && csv)) return ErroreUso(kUsoRecheck);

  const std::string nuova =
      cartella ? *cartella : TrovaCartelleDati(".", CartellaEseguibile()).Catalogo.string();
  Catalogo nuovo;
  // A catalogue that fails to load ends the verb with 1 before any project is read.
  if (!Carica(nuova, nuovo)) return 1;
  std::optional<Catalogo> vecchio;
  if (prima) {
    // Without --was, vecchio stays empty and a null pointer is passed below.
    vecchio.emplace();
    if (!Carica(*prima, *vecchio)) return 1;
  }

  FileDaControllare daControllare = RaccogliProgetti(percorsi);
  // Progress only for a person watching: a terminal. At most a few lines a second.
  const bool terminale = isatty(STDERR_FILENO) == 1;
  auto ultimo = std::chrono::steady_clock::now();
  // A count is printed only when at least 100 ms have passed since the last printed one, or when
  // it is the final count, which also ends the line. "\r" makes each count overwrite the same
  // line. For example, a call 40 ms after start is skipped, and one at 120 ms prints and resets
  // the clock.
  const auto avanzamento = [&](std::size_t fatti, std::size_t totale) {
    const auto adesso = std::chrono::steady_clock::now();
    if (fatti != totale && adesso - ultimo < std::chrono::milliseconds(100)) return;
    ultimo = adesso;
    std::cerr << "\rchecked " << fatti << " of " << totale << (fatti == totale ? "\n" : "") << std::flush;
  };
  std::vector<EsitoRicontrollo> esiti =
      RicontrollaTutti(daControllare.File, nuovo, vecchio ? &*vecchio : nullptr, lavori,
                       terminale ? std::function<void(std::size_t, std::size_t)>(avanzamento) : nullptr);
  // The paths that could not be walked sort in with the projects.
  for (EsitoRicontrollo& e : daControllare.Rifiutati) esiti.push_back(std::move(e));
  // stable_sort keeps the existing relative order of entries that share a file name.
  std::stable_sort(esiti.begin(), esiti.end(),
                   [](const EsitoRicontrollo& a, const EsitoRicontrollo& b) { return a.File < b.File; });

  if (json)
    std::cout << JsonRicontrollo(esiti, nuova, prima);
  else if (csv)
    std::cout << CsvRicontrollo(esiti);
  else
    std::cout << TestoRicontrollo(esiti);
  std::cout << std::flush;
  // Refused entries are named on stderr only after the report has been flushed to stdout.
  for (const EsitoRicontrollo& e : esiti)
    if (e.Esito == EsitoRicontrollo::Stato::Rifiutato)
      std::cerr << "error: " << e.File << ": " << e.Messaggio << "\n";
  return CodiceUscitaRicontrollo(SommaDi(esiti));
}

}  // namespace sizerion::cli
