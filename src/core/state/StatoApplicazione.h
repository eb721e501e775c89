#pragma once
// The state the routes share (device kind, language, modified mark, project name, chosen code)
// and the application records of every route. One instance lives in the main window; the CLI
// builds one per command. The records start zero, as at program start.

#include <cstdint>
#include <string>

#include "core/gripper/TPinza.h"
#include "core/linear/TALCG.h"
#include "core/linear/TALNORV.h"
#include "core/linear/TALT27.h"
#include "core/linear/TALT28.h"
#include "core/linear/TDatiALSS.h"
#include "core/linear/TDatiGuidaxISO.h"
#include "core/rotary/TDatiAR.h"
#include "core/shock/TDecel.h"
#include "core/text/ListeTesti.h"
#include "core/text/Tr.h"

namespace sizerion::core {

enum class TipoDispositivo : std::uint8_t { Pinza = 0, AttuatoreLineare = 1, AttuatoreRotante = 2, Deceleratore = 3 };

// Which result grid a change of the modified mark empties.
enum class GrigliaDaTagliare { Nessuna, Pinze, Decel };

struct StatoApplicazione {
  std::uint8_t TipoDispositivo = 0;
  bool Inglese = false;
  bool Modificato = false;
  bool SenzaNome = true;
  std::string NomeFileProgetto;
  std::string CartellaDati;
  std::string CodiceSelezionato;
  bool Caricamento = false;
  float Raggio = 0;
  ListeTesti Liste = ListeTesti::Italiano();

  TPinza Pinza;

  // Linear route. FamigliaLineare is the family being sized (0..6, the item index of the type list
  // while the device is a linear actuator); ForzaPeso tells which force field carries the load's
  // weight (0 L, 1 F, 2 G); CoeffFu and CoeffM are the rodless verification coefficients, which
  // start at their working values rather than zero. Each family keeps its own record.
  std::int32_t FamigliaLineare = 0;
  std::uint8_t ForzaPeso = 0;
  float CoeffFu = 1.5f;
  float CoeffM = 0.5f;
  TDatiGuidaxISO DatiGuida6432;
  TDatiGuidaxISO DatiGuida15552;
  TDatiALSS DatiALSS;
  TALT27 DatiSlittaT27;
  TALT28 DatiSlittaT28;
  TALCG DatiCilindroCG;
  TALNORV DatiUnitaNORV;

  TDatiAR DatiAR;
  TDecel Decel;

  [[nodiscard]] std::string Tr(std::string_view italiano, std::string_view english) const {
    return core::Tr(Inglese, italiano, english);
  }

  // The English switch of start-up: the language flag and the shared lists.
  void ApplicaInglese() {
    Inglese = true;
    Liste.ApplicaInglese();
  }

  // Sets the modified mark. On a change (either way) the result grid of the gripper (kind 0) or
  // shock absorber (kind 3) route is no longer current; the caller cuts the grid returned.
  [[nodiscard]] GrigliaDaTagliare ImpostaModificato(bool valore) {
    if (valore == Modificato) return GrigliaDaTagliare::Nessuna;
    Modificato = valore;
    if (TipoDispositivo == 0) return GrigliaDaTagliare::Pinze;
    if (TipoDispositivo == 3) return GrigliaDaTagliare::Decel;
    return GrigliaDaTagliare::Nessuna;
  }
};

}  // namespace sizerion::core
