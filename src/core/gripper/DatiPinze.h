#pragma once
// The maker's gripper catalogue "DatiPinzeQD.erd": one record per gripper with its force curves.
// Loaded once at start-up into Catalogo::DatiPinze; a record's index is the gripper's catalogue index
// stored by the result grid and the project file.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/catalog/CampiCatalogo.h"
#include "core/catalog/ColonnaNumeri.h"
#include "core/catalog/ElencoColonne.h"
#include "core/catalog/ElencoRecord.h"

namespace sizerion::core {

// The fields are those of the file (CampiRecordCatalogo gives their order there); Tipo stands last,
// where it costs no padding: a large catalogue holds a hundred thousand of these.
struct TDatiPinza {
  std::string Famiglia;
  std::string Codice;
  std::string Descrizione;
  TDataCol DistanzeL;        // mm, where the curves are tabulated
  TDataCol Pressioni;        // bar, one per curve
  ElencoColonne CurveForza;  // N; element i of curve j at Pressioni[j], DistanzeL[i]; 0 = no value
  float MassaPinza = 0;      // kg
  float PressMin = 0;        // bar
  float PressMax = 0;        // bar
  std::array<std::int32_t, 5> Riservato1{};  // unused by the program, kept bit for bit
  float Corsa = 0;                           // mm (degrees for type 1)
  std::array<std::int32_t, 4> Riservato2{};
  std::uint8_t Tipo =
      0;  // 0 parallel two jaws, 1 angular two jaws (stroke in degrees), 2 parallel three jaws
};
using TArrDatiPinze = ElencoRecord<TDatiPinza>;

// The fields in file order. The count of CurveForza stands before the curves; it is read as it
// stands, also when it differs from the number of pressures.
template <class V, class R>
requires RecordDi<R, TDatiPinza>
void CampiRecordCatalogo(V& v, R& d) {
  v.Stringa("Famiglia", d.Famiglia);
  v.Byte("Tipo", d.Tipo);
  v.Stringa("Codice", d.Codice);
  v.Stringa("Descrizione", d.Descrizione);
  v.DataCol("DistanzeL", d.DistanzeL);
  v.DataCol("Pressioni", d.Pressioni);
  v.Colonne("CurveForza", d.CurveForza, Grandezza::Forza);
  v.Single("MassaPinza", d.MassaPinza, Grandezza::Massa);
  v.Single("PressMin", d.PressMin);
  v.Single("PressMax", d.PressMax);
  v.BloccoRiservato("Riservato1", d.Riservato1);
  v.Single("Corsa", d.Corsa, Grandezza::Corsa);
  v.BloccoRiservato("Riservato2", d.Riservato2);
}

inline constexpr const char* kFileDatiPinze = "DatiPinzeQD.erd";

// Throws ErroreFile naming the file and the record on a short file, a negative count or a count
// whose data cannot be in the file.
[[nodiscard]] TArrDatiPinze LeggiDatiPinze(std::string_view dati, const std::string& nomeFile);
[[nodiscard]] std::string ScriviDatiPinze(const TArrDatiPinze& pinze);

// Reads the gripper file at that path; errors name the file by its bare name.
[[nodiscard]] TArrDatiPinze CaricaDatiPinze(const std::string& percorso);

}  // namespace sizerion::core
