#pragma once
// The whole maker's catalogue, loaded once at start-up and then only read: passed by const
// reference to whatever sizes, lists or prints. Item indexes are stable for the run.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/Ammortizzo.h"
#include "core/catalog/ErroreFile.h"
#include "core/gripper/DatiPinze.h"
#include "core/gripper/IndicePinze.h"
#include "core/linear/CatalogoCG.h"
#include "core/linear/CatalogoGuidexISO.h"
#include "core/linear/CatalogoNORV.h"
#include "core/linear/CatalogoSenzaStelo.h"
#include "core/linear/CatalogoT27.h"
#include "core/linear/CatalogoT28.h"
#include "core/rotary/TDatiAttRot.h"
#include "core/shock/IndiceDecel.h"
#include "core/shock/TDatiDecel.h"

namespace sizerion::core {

class LettoreBinario;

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

// What `sizerion-cli catalog check` warns about once a file is loaded, one line per finding: bytes
// after the last record, values no catalogue can hold, and records that a check cannot evaluate and
// so leaves out. A line reads "FILE: record N: ..." with records counted from 0 as in the errors,
// or "FILE: ..." when no record is concerned.
using AvvisiFile = std::vector<std::string>;

// The warning about n > 0 bytes after the last record, without the file's name: `catalog check` and
// `catalog dump` say it alike.
[[nodiscard]] std::string AvvisoByteOltre(std::size_t n);

// One catalogue file of the start-up list: the unit that owns it, its fixed name, and how its bytes
// go into the catalogue.
struct FileCatalogo {
  std::string Unita;
  std::string Nome;
  // Reads the file from r (standing at its first byte) into the catalogue and returns its record
  // count; when avvisi is given, also adds what a check of the file warns about. Throws ErroreFile.
  std::function<std::size_t(LettoreBinario& r, Catalogo& catalogo, AvvisiFile* avvisi)> Leggi;

  // The same from the file's bytes in memory.
  std::size_t Carica(std::string_view dati, const std::string& nomeFile, Catalogo& catalogo,
                     AvvisiFile* avvisi = nullptr) const;
};

// The catalogue files in start-up order.
[[nodiscard]] const std::vector<FileCatalogo>& ElencoFileCatalogo();

// Loads every file of the start-up list from the folder (each by its bare name inside it), in
// order, reading each straight from the file. Stops at the first missing, corrupt or oversized file
// (more than kMassimoFileCatalogo bytes) with ErroreFile naming it. perFile, when given, is told each
// file and its record count; avviso, when given, each warning of that file right after.
void CaricaCatalogo(const std::string& cartella, Catalogo& catalogo,
                    const std::function<void(const std::string& nome, std::size_t record)>& perFile = {},
                    const std::function<void(const std::string& avviso)>& avviso = {});

}  // namespace sizerion::core
