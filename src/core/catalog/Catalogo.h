#pragma once
// The whole maker's catalogue, loaded once at start-up and then only read: passed by const
// reference to whatever sizes, lists or prints. Item indexes are stable for the run.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/Ammortizzo.h"
#include "core/rotary/TDatiAttRot.h"
#include "core/shock/IndiceDecel.h"
#include "core/shock/TDatiDecel.h"
#include "core/linear/CatalogoCG.h"
#include "core/linear/CatalogoGuidexISO.h"
#include "core/linear/CatalogoNORV.h"
#include "core/linear/CatalogoSenzaStelo.h"
#include "core/linear/CatalogoT27.h"
#include "core/linear/CatalogoT28.h"
#include "core/gripper/DatiPinze.h"
#include "core/gripper/IndicePinze.h"

namespace sizerion::core {

struct Catalogo {
  TArrDatiDecel DatiDecel;
  TArrDatiARSerie DatiARS1;    // series KA
  TArrDatiARSerie DatiARS2;    // series KB
  TArrDatiARSerie DatiARS3;    // series KC
  TArrDatiARSerie DatiARHUTR;  // series HUTR
  TArrDatiPinze DatiPinze;
  IndicePinze IndiceCodiciPinze;  // rebuilt whenever DatiPinze is replaced (ImpostaDatiPinze)
  IndiceDecel IndiceCodiciDecel;  // rebuilt whenever DatiDecel is replaced (ImpostaDatiDecel)
  TArrDatiAmmortizzo DatiAmmortizzo;
  TArrDatiLunghAmmortizzo DatiLunghAmmortizzo;

  // Linear actuators.
  TArrDatiALSSStandard DatiALSSStd;
  TArrDatiALSSGuidaV DatiALSSGdV;
  TArrDatiALSSRicircolo DatiALSSRic;
  TArrDatiALSSGemra DatiALSSGmr;
  TArrDatiALSSLX DatiALSSLXStd;
  TArrDatiALSSLX DatiALSSLXGdV;
  TArrDatiALSSRicircolo DatiALSSLXRcS;
  TDataIdx CorseCG;
  TListeCorseCG ListeCorseCG;
  TArrDatiALCG DatiALCG;
  TArrDatiGuidexISO DatiISO6432;
  TArrDatiGuidexISO DatiISO15552;
  TArrDatiALT28 DatiALT28;
  TArrDatiALT28Curve CurveHFT28;
  TArrDatiALT28Curve CurveHDT28;
  TArrDatiALT28Curve CurveVFT28;
  TArrDatiALT28Curve CurveVDT28;
  TArrDatiALT27 DatiALT27;
  TArrDatiALT27CurveH CurveVMT27;
  TArrDatiALNORV DatiALNORV;
};

// One catalogue file of the start-up list: the unit that owns it, its fixed name, and how its bytes
// go into the catalogue (returns the number of records read; throws ErroreFile).
struct FileCatalogo {
  std::string Unita;
  std::string Nome;
  std::function<std::size_t(std::string_view dati, const std::string& nomeFile, Catalogo& catalogo)> Carica;
};

// The catalogue files in start-up order.
[[nodiscard]] const std::vector<FileCatalogo>& ElencoFileCatalogo();

// Loads every file of the start-up list from the folder (each by its bare name inside it), in
// order. Stops at the first missing or corrupt file with ErroreFile naming it; perFile, when given,
// is told each file and its record count.
void CaricaCatalogo(const std::string& cartella, Catalogo& catalogo,
                    const std::function<void(const std::string& nome, std::size_t record)>& perFile = {});

}  // namespace sizerion::core
