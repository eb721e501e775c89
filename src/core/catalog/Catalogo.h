#pragma once
// The whole maker's catalogue, loaded once at start-up and then only read: passed by const
// reference to whatever sizes, lists or prints. Item indexes are stable for the run.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/Ammortizzo.h"
#include "core/gripper/DatiPinze.h"
#include "core/gripper/IndicePinze.h"

namespace sizerion::core {

struct Catalogo {
  TArrDatiPinze DatiPinze;
  IndicePinze IndiceCodiciPinze;  // rebuilt whenever DatiPinze is replaced (ImpostaDatiPinze)
  TArrDatiAmmortizzo DatiAmmortizzo;
  TArrDatiLunghAmmortizzo DatiLunghAmmortizzo;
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
