#include <filesystem>
#include <fstream>
#include <iostream>

#include "cli/Comandi.h"
#include "cli/OpzioniComuni.h"
#include "core/catalog/CartellaDati.h"
#include "core/catalog/Catalogo.h"
#include "core/catalog/CostantiCodici.h"
#include "core/catalog/FormatoCatalogo.h"
#include "core/catalog/LettoreBinario.h"
#include "core/catalog/ScrittoreBinario.h"
#include "core/catalogdiff/DiffCatalogo.h"

namespace sizerion::cli {
namespace {

using namespace sizerion::core;

// Splits "--format NAME" off the positional arguments.
bool SeparaFormato(const Argomenti& args, Argomenti& posizionali, std::string& formato) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--format") {
      if (i + 1 >= args.size()) return false;
      formato = args[++i];
    } else {
      posizionali.push_back(args[i]);
    }
  }
  return true;
}

const FormatoCatalogo* ScegliFormato(const std::string& formato, const std::string& file) {
  if (!formato.empty()) return FormatoPerNome(formato);
  return FormatoPerFile(file);
}

// The usage error when no layout was found: a --format name that none has, or a file whose name
// says nothing.
int FormatoIgnoto(const std::string& formato, const std::string& file) {
  if (!formato.empty()) return ErroreUso("--format: unknown format '" + formato + "'");
  return ErroreUso("cannot tell the format of '" + file + "': give --format NAME");
}

// Loads the catalogue as start-up does. What loads but looks damaged (bytes after the last record,
// values no catalogue can hold, records that the checks leave out) is a warning on stderr, right
// after the line of its file; the exit code stays 0.
int Check() {
  Catalogo catalogo;
  return RiportaRifiuti([&] {
    CaricaCatalogo(
        TrovaCartelleDati(".", CartellaEseguibile()).Catalogo.string(), catalogo,
        [](const std::string& nome, std::size_t n) {
          std::cout << nome << ": " << n << " records\n" << std::flush;
        },
        [](const std::string& avviso) { std::cerr << "warning: " << avviso << "\n"
                                                  << std::flush; });
    return 0;
  });
}

int Dump(const Argomenti& args) {
  Argomenti pos;
  std::string formato;
  if (!SeparaFormato(args, pos, formato) || pos.size() != 1)
    return ErroreUso("catalog dump FILE [--format NAME]");
  const FormatoCatalogo* f = ScegliFormato(formato, pos[0]);
  if (!f) return FormatoIgnoto(formato, pos[0]);
  const std::string nome = std::filesystem::path(pos[0]).filename().string();
  return RiportaRifiuti([&] {
    const std::string dati = LeggiFileIntero(pos[0], pos[0], kMassimoFileCatalogo, "catalogue");
    Json out = Json::object();
    out["format"] = f->Nome;
    std::size_t oltre = 0;
    const Json corpo = f->Dump(dati, pos[0], &oltre);
    for (const auto& [k, v] : corpo.items()) out[k] = v;
    std::cout << out.dump(2) << "\n" << std::flush;
    // What the dump cannot show, said as `catalog check` says it.
    if (oltre != 0) std::cerr << "warning: " << pos[0] << ": " << AvvisoByteOltre(oltre) << "\n";
    return 0;
  });
}

int Build(const Argomenti& args) {
  Argomenti pos;
  std::string formato;
  if (!SeparaFormato(args, pos, formato) || pos.size() != 2) {
    return ErroreUso("catalog build SRC.json OUT [--format NAME]");
  }
  const std::string& src = pos[0];
  const std::string& out = pos[1];
  return RiportaRifiuti([&] {
    const std::string testo = LeggiFileIntero(src, src);
    const Json sorgente = JsonDaTesto(testo, src);
    const FormatoCatalogo* f = nullptr;
    if (formato.empty() && sorgente.is_object() && sorgente.contains("format") &&
        sorgente["format"].is_string() && !FormatoPerFile(out)) {
      // The source chose it: an unknown name is the source's fault, not the output's.
      const std::string nome = sorgente["format"].get<std::string>();
      f = FormatoPerNome(nome);
      if (!f) throw ErroreFile(src, "unknown \"format\" \"" + nome + "\"");
    } else {
      f = ScegliFormato(formato, out);
    }
    if (!f) return FormatoIgnoto(formato, out);
    ScriviFileAtomico(out, CostruisciCatalogo(*f, sorgente, src));
    return 0;
  });
}

// Exit 0 when the two folders hold the same catalogue, 3 when they differ, 1 when a file is refused.
int Diff(const Argomenti& args) {
  Argomenti pos;
  bool json = false;
  for (const std::string& a : args) {
    if (a == "--json")
      json = true;
    else if (a.starts_with("--"))
      return ErroreUso("catalog diff OLD_DIR NEW_DIR [--json]");
    else
      pos.push_back(a);
  }
  if (pos.size() != 2) return ErroreUso("catalog diff OLD_DIR NEW_DIR [--json]");
  for (const std::string& cartella : pos) {
    std::error_code ec;
    if (!std::filesystem::is_directory(cartella, ec)) {
      std::cerr << "error: " << cartella << ": not a folder\n";
      return 1;
    }
  }
  try {
    const DiffCatalogo d = ConfrontaCataloghi(pos[0], pos[1]);
    std::cout << (json ? JsonDiffCatalogo(d) : TestoDiffCatalogo(d)) << std::flush;
    return d.Uguali() ? 0 : 3;
  } catch (const ErroreFile& e) {
    std::cerr << "error: " << e.File() << ": " << e.Motivo() << "\n";
    return 1;
  }
}

}  // namespace

int ComandoCatalogo(const Argomenti& args) {
  if (args.empty()) return ErroreUso("catalog needs check, constants, dump, build or diff");
  const Argomenti resto(args.begin() + 1, args.end());
  if (args[0] == "check" && resto.empty()) return Check();
  // The order-code constants are the program's own: no catalogue file is read.
  if (args[0] == "constants" && resto.empty()) {
    std::cout << TestoCostantiCodici() << std::flush;
    return 0;
  }
  if (args[0] == "dump") return Dump(resto);
  if (args[0] == "build") return Build(resto);
  if (args[0] == "diff") return Diff(resto);
  return ErroreUso("unknown catalog command '" + args[0] + "'");
}

}  // namespace sizerion::cli
