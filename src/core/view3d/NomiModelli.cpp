#include "core/view3d/NomiModelli.h"

#include <array>
#include <filesystem>

#include "core/text/ListeTesti.h"
#include "core/text/Tr.h"

namespace sizerion::core {

namespace {

constexpr std::array<const char*, 3> kPinze = {"Parallele a due griffe", "Fulcrate",
                                               "Parallele a tre griffe"};
constexpr std::array<const char*, 7> kLineari = {"ISO 6432",   "ISO 15552", "Senza stelo", "Slitta T27",
                                                 "Slitta T28", "CmpGuid",   "NORV"};
constexpr const char* kDeceleratore = "deceleratore";

const std::vector<std::string>& Rotanti() {
  // The rotary list has no English entries: either language gives the same names.
  static const std::vector<std::string> nomi = ListeTesti::Italiano().FileModelloAR;
  return nomi;
}

}  // namespace

std::optional<std::string> NomeBaseModello(std::uint8_t tipoDispositivo, std::uint8_t indice) {
  switch (tipoDispositivo) {
    case 0:
      if (indice < kPinze.size()) return kPinze[indice];
      break;
    case 1:
      if (indice < kLineari.size()) return kLineari[indice];
      break;
    case 2:
      if (indice < Rotanti().size()) return Rotanti()[indice];
      break;
    case 3:
      return kDeceleratore;
    default:
      break;
  }
  return std::nullopt;
}

std::optional<std::string> NomeBaseModelloScelta(std::uint8_t tipoDispositivo) {
  switch (tipoDispositivo) {
    case 0:
    case 1:
      return NomeBaseModello(tipoDispositivo, 2);
    case 2:
    case 3:
      return NomeBaseModello(tipoDispositivo, 0);
    default:
      return std::nullopt;
  }
}

std::vector<std::string> TuttiNomiBaseModelli() {
  std::vector<std::string> nomi(kPinze.begin(), kPinze.end());
  nomi.insert(nomi.end(), kLineari.begin(), kLineari.end());
  nomi.insert(nomi.end(), Rotanti().begin(), Rotanti().end());
  nomi.emplace_back(kDeceleratore);
  return nomi;
}

std::string PercorsoModello(const std::string& cartellaDati, const std::string& nomeBase) {
  return (std::filesystem::path(cartellaDati) / (nomeBase + ".stl")).string();
}

std::string TestoErroreModello(bool inglese, const std::string& file, const std::string& motivo) {
  return Tr(inglese, "Impossibile caricare il modello 3D ", "Cannot load the 3D model ") + file + ": " +
         motivo;
}

}  // namespace sizerion::core
