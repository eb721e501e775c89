#pragma once
// The constant name lists shared by the routes (device kinds, gripper types, linear families,
// rodless variants, rotary series, ...). They start Italian; ApplicaInglese switches the entries
// that have an English text and leaves the others as they are.

#include <string>
#include <vector>

namespace sizerion::core {

struct ListeTesti {
  std::vector<std::string> FileModelloAR;
  std::vector<std::string> NomiDispositivo;
  std::vector<std::string> TipiPinza;
  std::vector<std::string> TipiAttLin;
  std::vector<std::string> TipiSenzaStelo;
  std::vector<std::string> TipiAttRot;
  std::vector<std::string> TipoDecel;
  std::vector<std::string> TipoCatena;
  std::vector<std::string> TitoloLatoFissaggio;
  std::vector<std::string> EsecuzioneBattute;

  [[nodiscard]] static ListeTesti Italiano();
  void ApplicaInglese();

  bool operator==(const ListeTesti&) const = default;
};

// The lists in the language asked for, built afresh (for code that holds only a language flag).
[[nodiscard]] ListeTesti ListePerLingua(bool inglese);

}  // namespace sizerion::core
