#pragma once
// The maker's gripper catalogue "DatiPinzeQD.erd": one record per gripper with its force curves.
// Loaded once at start-up into Catalogo::DatiPinze; a record's index is the gripper's catalogue index
// stored by the result grid and the project file.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/FormatoCatalogo.h"
#include "core/catalog/JsonCampi.h"
#include "core/catalog/LettoreBinario.h"

namespace sizerion::core {

struct TDatiPinza {
  std::string Famiglia;
  std::uint8_t Tipo =
      0;  // 0 parallel two jaws, 1 angular two jaws (stroke in degrees), 2 parallel three jaws
  std::string Codice;
  std::string Descrizione;
  TDataCol DistanzeL;                // mm, where the curves are tabulated
  TDataCol Pressioni;                // bar, one per curve
  std::vector<TDataCol> CurveForza;  // N; element i of curve j at Pressioni[j], DistanzeL[i]; 0 = no value
  float MassaPinza = 0;              // kg
  float PressMin = 0;                // bar
  float PressMax = 0;                // bar
  std::array<std::int32_t, 5> Riservato1{};  // unused by the program, kept bit for bit
  float Corsa = 0;                           // mm (degrees for type 1)
  std::array<std::int32_t, 4> Riservato2{};
};
using TArrDatiPinze = std::vector<TDatiPinza>;

inline constexpr const char* kFileDatiPinze = "DatiPinzeQD.erd";

// Throws ErroreFile naming the file and the record on a short file, a negative count or a count
// whose data cannot be in the file.
[[nodiscard]] TArrDatiPinze LeggiDatiPinze(std::string_view dati, const std::string& nomeFile);
[[nodiscard]] std::string ScriviDatiPinze(const TArrDatiPinze& pinze);

// Reads the gripper file at that path; errors name the file by its bare name.
[[nodiscard]] TArrDatiPinze CaricaDatiPinze(const std::string& percorso);

// The readable form used by the catalogue sources; reserved fields appear only when not zero.
[[nodiscard]] Json DatiPinzaAJson(const TDatiPinza& d);
[[nodiscard]] TDatiPinza DatiPinzaDaJson(const Json& record, const std::string& origine);

// The "pinze" layout for `catalog dump/build`.
[[nodiscard]] FormatoCatalogo FormatoDatiPinze();

}  // namespace sizerion::core
