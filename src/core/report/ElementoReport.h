#pragma once
// One item of a report page as plain data: what the renderer draws and what the tests read. Boxes are
// in PDF points relative to the page's layout panel, as the report layouts give them.

#include <cstdint>
#include <string>
#include <vector>

namespace sizerion::core {

enum class TipoElemento : std::uint8_t {
  Etichetta,   // one line of text in the box
  Testo,       // several lines, `Interlinea` apart
  Rettangolo,  // frame, optionally filled
  Linea,       // a thin box drawn as a line along its long side
  Immagine,    // a picture file of the data folder, named by `Immagine`
  Istantanea,  // the snapshot of the 3D view, handed to the renderer
};

enum class FamigliaCarattere : std::uint8_t { Arial, Times };

enum class Allineamento : std::uint8_t { Sinistra, Centro, Destra };

struct Riquadro {
  float Sinistra = 0, Alto = 0, Larghezza = 0, Altezza = 0;
  friend bool operator==(const Riquadro&, const Riquadro&) = default;
};

struct Colore {
  std::uint8_t R = 0, G = 0, B = 0;
  friend bool operator==(const Colore&, const Colore&) = default;
};

struct ElementoReport {
  TipoElemento Tipo = TipoElemento::Etichetta;
  std::string Nome;
  Riquadro Box;
  // Text items
  FamigliaCarattere Carattere = FamigliaCarattere::Arial;
  float Dimensione = 12;
  bool Grassetto = false;
  bool Corsivo = false;
  Colore ColoreTesto;
  Allineamento Allinea = Allineamento::Sinistra;
  std::string Testo;               // Etichetta
  std::vector<std::string> Righe;  // Testo
  float Interlinea = 14;           // Testo
  // Rectangles and lines
  Colore ColoreLinea;
  float SpessoreLinea = 1;
  bool Riempito = false;
  Colore ColoreRiempimento{255, 255, 255};
  // Immagine
  std::string Immagine;

  bool Stampabile = true;
};

}  // namespace sizerion::core
