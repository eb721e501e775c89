/*
 * Reads and writes the compact guided cylinder catalogue: a header with the stroke list, the
 * reserved array and fifteen strings, followed by the records. Reading and writing both go through
 * CampiTestaCatalogo and CampiRecordCatalogo, so both directions follow one field order.
 * MotivoNonValutabile checks one record against the header's stroke list.
 */
#include "core/linear/CatalogoCG.h"

#include "core/catalog/CampiBinari.h"

namespace sizerion::core {

TCatalogoALCG LeggiDatiALCG(LettoreBinario& r) {
  TCatalogoALCG c;
  // The header's arrays are read into values of their own: they are not kept with the records.
  LetturaCampi testa(r, LetturaCampi::Memoria::Propria);
  CampiTestaCatalogo(testa, c);
  // The records are read from wherever the header left the reader.
  c.DatiALCG = LeggiElenco<TDatiALCG>(r);
  return c;
}

TCatalogoALCG LeggiDatiALCG(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  return LeggiDatiALCG(r);
}

std::string ScriviDatiALCG(const TCatalogoALCG& catalogo) {
  ScrittoreBinario w;
  ScritturaCampi s(w);
  CampiTestaCatalogo(s, catalogo);
  // The record count goes between the header and the records.
  w.ScriviConteggio(catalogo.DatiALCG.size());
  for (const auto& d : catalogo.DatiALCG) CampiRecordCatalogo(s, d);
  return w.Prendi();
}

std::optional<std::string> MotivoNonValutabile(const TDatiALCG& d, const TDataIdx& corseCG) {
  // Variante is unsigned, so this test catches every value except 0 and 1.
  if (d.Variante > 1) return "variant " + std::to_string(d.Variante) + " is neither 0 nor 1";
  // Only shorter arrays are refused. For example, five strokes with four loads gives "4 loads and
  // 5 torques for the 5 strokes". Longer arrays pass.
  if (d.CaricoMax.size() < corseCG.size() || d.MrMax.size() < corseCG.size()) {
    return std::to_string(d.CaricoMax.size()) + " loads and " + std::to_string(d.MrMax.size()) +
           " torques for the " + std::to_string(corseCG.size()) + " strokes of the stroke list";
  }
  return std::nullopt;
}

}  // namespace sizerion::core
