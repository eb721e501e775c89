/*
 * Builds the shared name lists in Italian, then overwrites in place the entries that have an
 * English text. ListePerLingua always starts from a fresh Italian set, so the result depends only
 * on the language asked for and not on the lists held before.
 */
#include "core/text/ListeTesti.h"

namespace sizerion::core {

ListeTesti ListeTesti::Italiano() {
  ListeTesti l;
  // The same four strings as TipiAttRot, but ApplicaInglese never translates them.
  l.FileModelloAR = {"Rotante KA", "Rotante KB", "Rotante KC", "Rotante HUTR"};
  l.NomiDispositivo = {"Pinza", "Attuatore lineare", "Attuatore rotante", "Deceleratore",
                       "Catena cinematica"};
  l.TipiPinza = {"parallele a due griffe", "fulcrate", "parallele a tre griffe"};
  l.TipiAttLin = {"Unità di guida per ISO 6432",
                  "Unità di guida per ISO 15552",
                  "Senza stelo",
                  "Slitta T27",
                  "Slitta T28",
                  "Cilindro compatto guidato",
                  "Unità lineare NORV"};
  l.TipiSenzaStelo = {
      "standard",          "con guida a \"V\"",          "a ricircolo di sfere",         "gemra",
      "standard serie LX", "con guida a \"V\" serie LX", "a ricircolo di sfere serie LX"};
  l.TipiAttRot = {"Rotante KA", "Rotante KB", "Rotante KC", "Rotante HUTR"};
  l.TipoDecel = {"deceleratore"};
  l.TipoCatena = {"Catena"};
  l.TitoloLatoFissaggio = {" Lato fissaggio "};
  l.EsecuzioneBattute = {"con battuta anteriore e posteriore e deceleratori"};
  return l;
}

// Overwrites by index, so it expects the sizes Italiano gives: NomiDispositivo of five entries,
// TipiSenzaStelo of seven. Calling it again on English lists assigns the same texts and changes
// nothing.
void ListeTesti::ApplicaInglese() {
  // Entries without an English text (FileModelloAR, "Catena cinematica", "standard", "gemra",
  // TipoCatena) keep their Italian one.
  NomiDispositivo[0] = "Gripper";
  NomiDispositivo[1] = "Linear actuator";
  NomiDispositivo[2] = "Rotary actuator";
  NomiDispositivo[3] = "Shock absorber";
  // Whole lists are replaced where every entry has an English text; where some keep their Italian
  // one, only the others are assigned by index.
  TipiPinza = {"2 parallel jaws", "2 hinged jaws", "3 parallel jaws"};
  TipiAttLin = {"Guide units for ISO 6432", "Guide units for ISO 15552", "Rodless",
                "Slide series T27",         "Slide series T28",          "Compact Guided Cylinder",
                "Linear units NORV"};
  TipiSenzaStelo[1] = "with guide \"V\"";
  TipiSenzaStelo[2] = "with ball recirculating guide";
  TipiSenzaStelo[4] = "standard series LX";
  TipiSenzaStelo[5] = "with guide \"V\" series LX";
  TipiSenzaStelo[6] = "with ball recirculating guide series LX";
  TipiAttRot = {"Rotary actuator series KA", "Rotary actuator series KB", "Rotary actuator series KC",
                "Rotary actuator series HUTR"};
  TipoDecel = {"Shock absorber"};
  TitoloLatoFissaggio = {" Fixing side "};
  EsecuzioneBattute = {"with front and rear stop and shock absorbers"};
}

// StatoApplicazione::ImpostaLingua takes its lists from here in either language.
ListeTesti ListePerLingua(bool inglese) {
  ListeTesti l = ListeTesti::Italiano();
  if (inglese) l.ApplicaInglese();
  return l;
}

}  // namespace sizerion::core
