#include "core/rotary/PaginaAttRot.h"

#include "core/catalog/Catalogo.h"
#include "core/state/StatoApplicazione.h"
#include "core/text/ListeTesti.h"
#include "core/text/Tr.h"

namespace sizerion::core {
namespace {

double Campo(std::size_t i, double valore) {
  return EntroLimiti(valore, CampiAttRot[i].Minimo, CampiAttRot[i].Massimo);
}

}  // namespace

double EntroLimiti(double valore, double minimo, double massimo) {
  if (minimo == 0 && massimo == 0) return valore;
  if (valore < minimo) return minimo;
  if (valore > massimo) return massimo;
  return valore;
}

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

void EntraPaginaAR(PaginaAttRot& pagina, std::uint8_t serie) {
  if (serie >= kNumeroSerieAR) return;
  const LimitiPressioneAR l = PressioniSerieAR[serie];
  pagina.Press = EntroLimiti(pagina.Press, l.Minimo, l.Massimo);
}

std::optional<int> IndiceAngoloKA(float corsaAng) {
  for (std::size_t i = 0; i < AngoliKA.size(); ++i) {
    if (corsaAng == static_cast<float>(AngoliKA[i])) return static_cast<int>(i);
  }
  return std::nullopt;
}

PaginaAttRot PaginaDaDatiAR(const TDatiAR& dati, const PaginaAttRot& precedente) {
  PaginaAttRot p = precedente;
  p.Inerzia = Campo(0, dati.Inerzia);
  p.Tempo = Campo(2, dati.Tempo);
  if (dati.Serie == kSerieKA) {
    if (const auto i = IndiceAngoloKA(dati.CorsaAng)) p.IndiceAngoloKA = *i;
  } else {
    p.CorsaAng = Campo(1, dati.CorsaAng);
  }
  p.Press = Campo(3, dati.Press);
  p.ParA = Campo(4, dati.ParA);
  p.ParB = Campo(5, dati.ParB);
  p.Fa = Campo(6, dati.Fa);
  p.Fr = Campo(7, dati.Fr);
  p.MApp = Campo(8, dati.MApp);
  p.Cr = Campo(9, dati.Cr);
  return p;
}

void CopiaPaginaInDatiAR(const PaginaAttRot& pagina, TDatiAR& dati) {
  dati.Inerzia = static_cast<float>(pagina.Inerzia);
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
  CopiaPaginaInDatiAR(pagina, stato.DatiAR);
  (void)stato.ImpostaModificato(true);  // the rotary route has no grid that the mark empties
  EsitoVerificaAR e = VerificaAR(catalogo, stato.DatiAR);
  stato.DatiAR.Codice = e.Righe.empty() ? std::string() : e.Righe.front();
  return e;
}

PaginaAttRot PaginaDaProgettoAR(const TDatiAR& dati) {
  PaginaAttRot pagina = PaginaDaDatiAR(dati, PaginaAttRot{});
  EntraPaginaAR(pagina, dati.Serie);
  return pagina;
}

TDatiAR DatiARSullaPagina(const TDatiAR& dati) {
  TDatiAR d = dati;
  CopiaPaginaInDatiAR(PaginaDaProgettoAR(dati), d);
  return d;
}

std::string EseguiSizeRotante(const StatoApplicazione& stato, const Catalogo& catalogo,
                              std::vector<std::string>* avvisi) {
  StatoApplicazione copia = stato;
  const EsitoVerificaAR e = AvantiPaginaAR(copia, catalogo, PaginaDaProgettoAR(stato.DatiAR));

  const bool en = stato.Inglese;
  if (avvisi != nullptr) {
    if (e.SerieSconosciuta) {
      avvisi->push_back(Tr(en, "Serie ", "Series ") + std::to_string(stato.DatiAR.Serie) +
                        Tr(en, " sconosciuta: nessun attuatore verificato", " unknown: no actuator checked"));
    }
    const TArrDatiARSerie* serie = SerieAR(catalogo, stato.DatiAR.Serie);
    for (const std::size_t i : e.NonValutabili) {
      const std::string taglia = serie != nullptr && i < serie->size() ? TagliaStr((*serie)[i].Taglia) : "?";
      avvisi->push_back(Tr(en, "Record ", "Record ") + std::to_string(i) + Tr(en, " (taglia ", " (size ") +
                        taglia +
                        Tr(en, "): un valore della verifica non è definito, non ammesso",
                           "): a figure of its checks is undefined, not admitted"));
    }
  }

  std::string out;
  if (e.Righe.empty()) return Tr(en, "Nessun codice trovato", "Code not found") + "\n";
  for (const auto& riga : e.Righe) out.append(riga).append("\n");
  return out;
}

}  // namespace sizerion::core
