/*
 * Runs the `view` verb. It parses its arguments, creates the offscreen application, reads the
 * project into an English state that points at the resources folder, and renders the 3D view at
 * the asked size. The picture is encoded as PNG in memory and handed to the safe writer. Usage
 * errors return 2, std::bad_alloc goes on to main, and any other exception prints "error: PROJECT:
 * ..." and returns 1.
 */
#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <charconv>
#include <iostream>
#include <new>
#include <string_view>

#include "cli/Comandi.h"
#include "cli/OpzioniComuni.h"
#include "cli/disegno/ApplicazioneSenzaSchermo.h"
#include "core/catalog/CartellaDati.h"
#include "core/catalog/ErroreFile.h"
#include "core/io/ScritturaSicura.h"
#include "core/project/Progetto.h"
#include "view3d/RenderVista.h"

namespace sizerion::cli {
namespace {

constexpr int kLatoMassimo = 4096;

// "WxH" with both sides 1 to kLatoMassimo pixels.
bool LeggiDimensione(const std::string& testo, QSize& dimensione) {
  const auto x = testo.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  const char* inizio = testo.data();
  const char* fine = testo.data() + testo.size();
  const auto r1 = std::from_chars(inizio, inizio + x, w);
  const auto r2 = std::from_chars(inizio + x + 1, fine, h);
  // Each side must be parsed whole: "800x600" gives 800 and 600, while "800x" fails the second
  // parse and "800x600px" leaves r2.ptr short of the end.
  if (r1.ec != std::errc() || r1.ptr != inizio + x || r2.ec != std::errc() || r2.ptr != fine) return false;
  if (w < 1 || h < 1 || w > kLatoMassimo || h > kLatoMassimo) return false;
  dimensione = QSize(w, h);
  return true;
}

}  // namespace

int ComandoVista(const Argomenti& args) {
  const std::string uso = "view FILE.pnz -o OUT.png [--size WxH]";
  std::string progetto, uscita;
  QSize dimensione = view3d::kDimensioneVista;
  // "-o" and "--size" each take the next argument. The first argument not starting with '-' is the
  // project, and anything else, a second project or an option at the end with no value, is a usage
  // error.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o" && i + 1 < args.size()) {
      uscita = args[++i];
    } else if (args[i] == "--size" && i + 1 < args.size()) {
      if (!LeggiDimensione(args[++i], dimensione)) {
        return ErroreUso("--size needs WxH, each 1 to " + std::to_string(kLatoMassimo) + " pixels");
      }
    } else if (progetto.empty() && !args[i].empty() && args[i][0] != '-') {
      progetto = args[i];
    } else {
      return ErroreUso(uso);
    }
  }
  if (progetto.empty() || uscita.empty()) return ErroreUso(uso);

  // The application is created only after the arguments are accepted, and it is kept alive until
  // the function returns, because the rendering below needs it.
  const auto app = ApplicazioneSenzaSchermo();

  core::StatoApplicazione stato;
  // `view` has no --lang option: the state is always English.
  stato.ApplicaInglese();
  stato.CartellaDati = core::TrovaCartelleDati(".", core::CartellaEseguibile()).Risorse.string();
  try {
    return RiportaRifiuti([&] {
      core::LeggiProgetto(progetto, stato);
      const QImage immagine = view3d::RenderVista(stato, stato.CartellaDati, dimensione);
      // Encoded in memory first: the file is written only by the safe writer, which checks every
      // step and leaves an old picture whole when the disk is full.
      QByteArray png;
      QBuffer buffer(&png);
      if (!buffer.open(QIODevice::WriteOnly) || !immagine.save(&buffer, "PNG")) {
        throw core::ErroreFile(uscita, "cannot be written: the picture could not be encoded as PNG");
      }
      core::ScriviFileSicuro(uscita, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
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
