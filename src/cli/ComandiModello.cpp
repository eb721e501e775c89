/*
 * Handles the "model" verb. ComandoModello strips the subcommand word and passes the rest to one
 * of two functions. Info loads one STL file and prints its triangle count and bounding box.
 * Generate makes a folder and writes each sample model into it as a binary STL. Both run their
 * work inside RiportaRifiuti, so a file that the readers or writers refuse becomes an error line
 * and exit code 1, not an escaping exception.
 */
#include <filesystem>
#include <iostream>

#include "cli/Comandi.h"
#include "cli/OpzioniComuni.h"
#include "core/catalog/ErroreFile.h"
#include "core/io/ScritturaSicura.h"
#include "core/text/FormatoNumeri.h"
#include "core/view3d/GeneratoreModelli.h"
#include "core/view3d/LettoreStl.h"
#include "core/view3d/ScrittoreStl.h"

namespace sizerion::cli {
namespace {

using namespace sizerion::core;

int Info(const Argomenti& args) {
  if (args.size() != 1) return ErroreUso("model info FILE.stl");
  return RiportaRifiuti([&] {
    const MeshStl mesh = CaricaStl(args[0], args[0]);
    const Vec3 a = mesh.Minimo(), b = mesh.Massimo();
    std::cout << "triangles: " << mesh.Triangoli() << "\n";
    std::cout << "bounds:";
    // The six numbers are the minimum x, y and z, then the maximum x, y and z, each printed with
    // three decimals.
    for (const double v : {a.x, a.y, a.z, b.x, b.y, b.z}) std::cout << " " << FormatoFisso(v, 3);
    std::cout << "\n";
    return 0;
  });
}

int Generate(const Argomenti& args) {
  if (args.size() != 1) return ErroreUso("model generate DIR");
  const std::filesystem::path cartella(args[0]);
  std::error_code ec;
  // A folder that already exists is not an error; ec is set only when the folder cannot be made.
  std::filesystem::create_directories(cartella, ec);
  // The reason the folder could not be made is the one the user needs, not the failure of the
  // first file in it that would follow.
  if (ec) {
    std::cerr << "error: " << args[0] << ": cannot create the folder: " << ec.message() << "\n";
    return 1;
  }
  return RiportaRifiuti([&] {
    for (const ModelloEsempio& m : GeneraModelliEsempio()) {
      // Each file takes the model's base name plus ".stl", so a base name "cubo" gives "cubo.stl".
      const std::string nome = m.NomeBase + ".stl";
      ScriviFileSicuro((cartella / nome).string(), StlBinario(m.Mesh, "Quandor sample model: " + m.NomeBase));
      std::cout << nome << ": " << m.Mesh.Triangoli() << " triangles\n";
    }
    return 0;
  });
}

}  // namespace

int ComandoModello(const Argomenti& args) {
  if (args.empty()) return ErroreUso("model needs a subcommand: info, generate");
  // resto drops the subcommand word, so each subcommand counts only its own arguments.
  const Argomenti resto(args.begin() + 1, args.end());
  if (args[0] == "info") return Info(resto);
  if (args[0] == "generate") return Generate(resto);
  return ErroreUso("unknown model subcommand '" + args[0] + "'");
}

}  // namespace sizerion::cli
