/*
 * Moves values between the rotary record TDatiAR and the page's fields, and runs the page's Next.
 * PaginaDaDatiAR and CopiaPaginaInDatiAR are the two directions of that copy. AvantiPaginaAR
 * chains the copy, the modified mark and VerificaAR, then stores the first listed code.
 * PaginaDaProgettoAR, DatiARSullaPagina and EseguiSizeRotante replay the same path from a fresh
 * page or on a copy of the state, so the command line sizes a project as the page would.
 */
#include "core/rotary/PaginaAttRot.h"

#include "core/catalog/Catalogo.h"
#include "core/state/StatoApplicazione.h"
#include "core/text/ListeTesti.h"
#include "core/text/Tr.h"

namespace sizerion::core {
// Starts from the table's pressure entry (index 3) and replaces only its bounds; a series at or
// past kNumeroSerieAR keeps the table's bounds. For example, series 1 gets 1.5..7 bar.
Ingresso IngressoPressioneAR(std::uint8_t serie) {
  Ingresso i = CampiAttRot[3].In;
  if (serie < kNumeroSerieAR) {
    i.Minimo = PressioniSerieAR[serie].Minimo;
    i.Massimo = PressioniSerieAR[serie].Massimo;
  }
  return i;
}

// Order of the list: inertia, the angle (skipped for KA), time, pressure, then the six signed
// fields. A KA record therefore yields 9 entries and any other series 10.
std::vector<ValoreIngresso> IngressiAR(const TDatiAR& d) {
  std::vector<ValoreIngresso> v = {{CampiAttRot[0].In, d.Inerzia}};
  if (d.Serie != kSerieKA) v.push_back({CampiAttRot[1].In, d.CorsaAng});
  v.push_back({CampiAttRot[2].In, d.Tempo});
  v.push_back({IngressoPressioneAR(d.Serie), d.Press});
  const float altri[] = {d.ParA, d.ParB, d.Fa, d.Fr, d.MApp, d.Cr};
  // altri must keep the order of CampiAttRot entries 4..9 (ParA, ParB, Fa, Fr, MApp, Cr), since
  // each value is paired with its field only by offset.
  for (std::size_t i = 0; i < std::size(altri); ++i) v.push_back({CampiAttRot[4 + i].In, altri[i]});
  return v;
}

// The series number indexes the language's list directly; any number past the list's end gives an
// empty text instead of reading outside it.
std::string FamigliaAR(std::uint8_t serie, bool inglese) {
  const auto tipi = ListePerLingua(inglese).TipiAttRot;
  return serie < tipi.size() ? tipi[serie] : std::string();
}

AspettoPaginaAttRot AspettoPaginaAR(std::uint8_t serie, bool inglese) {
  AspettoPaginaAttRot a;
  a.Etichetta = Tr(inglese, "Serie: ", "Series: ") + FamigliaAR(serie, inglese);
  a.ListaAngoliKA = serie == kSerieKA;
  if (serie < kNumeroSerieAR) a.Pressione = PressioniSerieAR[serie];
  return a;
}

// Exact float equality is enough here because the list angles are small integers that floats hold
// exactly. For example, 270 finds item 2, while 270.5 finds nothing.
std::optional<int> IndiceAngoloKA(float corsaAng) {
  for (std::size_t i = 0; i < AngoliKA.size(); ++i) {
    if (corsaAng == static_cast<float>(AngoliKA[i])) return static_cast<int>(i);
  }
  return std::nullopt;
}

PaginaAttRot PaginaDaDatiAR(const TDatiAR& dati, const PaginaAttRot& precedente) {
  PaginaAttRot p = precedente;
  p.Inerzia = dati.Inerzia;
  p.Tempo = dati.Tempo;
  if (dati.Serie == kSerieKA) {
    // For example, an angle of 180 selects item 1; an angle of 80 keeps whichever item precedente
    // had.
    if (const auto i = IndiceAngoloKA(dati.CorsaAng)) p.IndiceAngoloKA = *i;
  }
  p.CorsaAng = dati.CorsaAng;
  p.Press = dati.Press;
  p.ParA = dati.ParA;
  p.ParB = dati.ParB;
  p.Fa = dati.Fa;
  p.Fr = dati.Fr;
  p.MApp = dati.MApp;
  p.Cr = dati.Cr;
  return p;
}

void CopiaPaginaInDatiAR(const PaginaAttRot& pagina, TDatiAR& dati) {
  dati.Inerzia = static_cast<float>(pagina.Inerzia);
  // The record's Serie decides the KA branch, not anything on the page; each double narrows to
  // float on the way in.
  if (dati.Serie == kSerieKA) {
    // The list's item index is the widget's; one outside the list falls back to its first item.
    const std::size_t i =
        pagina.IndiceAngoloKA >= 0 && static_cast<std::size_t>(pagina.IndiceAngoloKA) < AngoliKA.size()
            ? static_cast<std::size_t>(pagina.IndiceAngoloKA)
            : 0;
    dati.CorsaAng = static_cast<float>(AngoliKA[i]);
  } else {
    dati.CorsaAng = static_cast<float>(pagina.CorsaAng);
  }
  dati.Tempo = static_cast<float>(pagina.Tempo);
  dati.Press = static_cast<float>(pagina.Press);
  dati.ParA = static_cast<float>(pagina.ParA);
  dati.ParB = static_cast<float>(pagina.ParB);
  dati.Fa = static_cast<float>(pagina.Fa);
  dati.Fr = static_cast<float>(pagina.Fr);
  dati.MApp = static_cast<float>(pagina.MApp);
  dati.Cr = static_cast<float>(pagina.Cr);
}

EsitoVerificaAR AvantiPaginaAR(StatoApplicazione& stato, const Catalogo& catalogo,
                               const PaginaAttRot& pagina) {
  // The copy must come first, because VerificaAR reads stato.DatiAR, not the page.
  CopiaPaginaInDatiAR(pagina, stato.DatiAR);
  (void)stato.ImpostaModificato(true);  // the rotary route has no grid that the mark empties
  EsitoVerificaAR e = VerificaAR(catalogo, stato.DatiAR);
  // When nothing is listed, Codice is cleared, so a code from an earlier Next cannot survive into
  // the options page.
  stato.DatiAR.Codice = e.Righe.empty() ? std::string() : e.Righe.front();
  return e;
}

PaginaAttRot PaginaDaProgettoAR(const TDatiAR& dati) { return PaginaDaDatiAR(dati, PaginaAttRot{}); }

TDatiAR DatiARSullaPagina(const TDatiAR& dati) {
  TDatiAR d = dati;
  CopiaPaginaInDatiAR(PaginaDaProgettoAR(dati), d);
  return d;
}

std::string EseguiSizeRotante(const StatoApplicazione& stato, const Catalogo& catalogo,
                              std::vector<std::string>* avvisi) {
  // Next runs on a copy, so the caller's state keeps its modified mark and its Codice.
  StatoApplicazione copia = stato;
  const EsitoVerificaAR e = AvantiPaginaAR(copia, catalogo, PaginaDaProgettoAR(stato.DatiAR));

  const bool en = stato.Inglese;
  if (avvisi != nullptr) {
    if (e.SerieSconosciuta) {
      avvisi->push_back(Tr(en, "Serie ", "Series ") + std::to_string(stato.DatiAR.Serie) +
                        Tr(en, " sconosciuta: nessun attuatore verificato", " unknown: no actuator checked"));
    }
    // The catalogue lookup can be null for an unknown series; then each size prints as "?".
    const TArrDatiARSerie* serie = SerieAR(catalogo, stato.DatiAR.Serie);
    for (const std::size_t i : e.NonValutabili) {
      // A record index at or past the series' size also prints "?" rather than indexing the
      // series.
      const std::string taglia = serie != nullptr && i < serie->size() ? TagliaStr((*serie)[i].Taglia) : "?";
      avvisi->push_back(Tr(en, "Record ", "Record ") + std::to_string(i) + Tr(en, " (taglia ", " (size ") +
                        taglia +
                        Tr(en, "): un valore della verifica non è definito, non ammesso",
                           "): a figure of its checks is undefined, not admitted"));
    }
  }

  std::string out;
  // No rows means only the message line is returned; out stays unused.
  if (e.Righe.empty()) return Tr(en, "Nessun codice trovato", "Code not found") + "\n";
  for (const auto& riga : e.Righe) out.append(riga).append("\n");
  return out;
}

}  // namespace sizerion::core
