#include "core/linear/VerificaCG.h"

#include <cmath>

#include "core/catalog/Catalogo.h"
#include "core/catalog/CodiciOrdine.h"
#include "core/linear/CampiCodiceLineare.h"
#include "core/linear/GrandezzeLineari.h"
#include "core/linear/TestiControlliLineari.h"
#include "core/text/FormatoNumeri.h"

namespace sizerion::core {
namespace {

namespace co = CodiciOrdine;

// Whether a kind of code is made in the stroke, and the stroke-list string (1..15) that decided it;
// 0 when no string applies (kind D, or a bore the kind is not made in).
struct DisponibilitaCG {
  bool Disponibile = false;
  int Lista = 0;
};

DisponibilitaCG Disponibilita(const TListeCorseCG& liste, const TDatiALCG& r, std::int32_t corsa,
                              TipoCodiceCG tipo) {
  const std::string testo = std::to_string(corsa);
  // A stroke is in a list when its text occurs anywhere in the string ("5" is in "25"); the page
  // offers whole strokes only.
  const auto in = [&](int k) {
    return DisponibilitaCG{liste[static_cast<std::size_t>(k - 1)].find(testo) != std::string::npos, k};
  };
  const std::int32_t b = r.Taglia;
  switch (tipo) {
    case TipoCodiceCG::A:
      if (r.Variante == 1 && (b == 16 || b == 20 || b == 25)) {
        if (const auto d = in(7); d.Disponibile) return d;
      }
      if (b == 16) return in(4);
      if (b >= 20 && b <= 25) return in(5);
      if (b >= 32 && b <= 100) return in(6);
      return {};
    case TipoCodiceCG::B:
      if (b == 16) return in(12);
      if (b >= 20 && b <= 25) return in(13);
      if (b == 32) return in(14);
      if (b == 40) return in(15);
      return {};
    case TipoCodiceCG::C:
      if (b == 16) return in(1);
      if (b >= 20 && b <= 25) return in(2);
      if (b >= 32 && b <= 63) return in(3);
      return {};
    case TipoCodiceCG::D:
      return {b == 32 && testo == "25", 0};
    case TipoCodiceCG::E:
      if (b == 16) return in(8);
      if (b == 20) return in(9);
      if (b == 25) return in(10);
      if (b >= 32 && b <= 40) return in(11);
      return {};
  }
  return {};
}

// The code of a cylinder at stroke position j: the first or second variant digit, and for the
// codes with a fixing side the side character (the placeholder while open) and the end-stop letter.
std::string CodiceCG(const Catalogo& catalogo, const TDatiALCG& r, std::size_t j, bool secondaCifra,
                     char lato) {
  std::string codice(co::PrefissoCG);
  codice += AlesaggioStrCG(r.Taglia);
  codice += (secondaCifra ? co::SecondaCifraCG : co::PrimaCifraCG)[r.Variante];
  codice += Corsa3Str(catalogo.CorseCG[j]);
  if (lato != 0) {
    codice += lato;
    codice += co::LetteraBattuteCG;
  }
  return codice;
}

const char* const kNomiTipo[] = {"A", "B", "C", "D", "E"};

}  // namespace

int IndiceCorsaCG(const Catalogo& catalogo, std::int32_t corsa) {
  for (std::size_t j = 0; j < catalogo.CorseCG.size(); ++j) {
    if (catalogo.CorseCG[j] == corsa) return static_cast<int>(j);
  }
  return -1;
}

bool VerificaCarichiCG(const TALCG& a, const TDatiALCG& r, int j, Traccia* t) {
  const auto p = static_cast<std::size_t>(j);
  if (j < 0 || p >= r.CaricoMax.size() || p >= r.MrMax.size()) {
    (void)Regola(
        t, "dati catalogo", "catalogue data", false, [&] { return TestoIntero("", j + 1); },
        [&] { return TestoIntero("", static_cast<double>(std::min(r.CaricoMax.size(), r.MrMax.size()))); });
    return false;
  }
  const double carico =
      std::sqrt(static_cast<double>(a.ForzaG) * a.ForzaG + static_cast<double>(a.ForzaL) * a.ForzaL);
  if (!Confronta(t, "carico trasversale", "transverse load", carico, Confronto::MinoreUguale,
                 static_cast<double>(r.CaricoMax[p]))) {
    return false;
  }
  return Confronta(t, "Mr", "Mr", a.Mr, Confronto::Minore, r.MrMax[p]);
}

std::string AlesaggioStrCG(std::int32_t alesaggio) {
  if (alesaggio == 100) return std::string(co::Alesaggio100CG);
  return AlesaggioStr(alesaggio);
}

bool CorsaDisponibileCG(const TListeCorseCG& liste, const TDatiALCG& cilindro, std::int32_t corsa,
                        TipoCodiceCG tipo) {
  return Disponibilita(liste, cilindro, corsa, tipo).Disponibile;
}

bool CodiceSenzaLatoSopra(std::string_view codice) {
  if (codice.size() < 13 || codice[12] != co::LetteraBattuteCG) return false;
  const char cifra = codice[7];
  const std::string_view alesaggio = codice.substr(4, 3);
  const std::string_view corsa = codice.substr(8, 3);
  const auto una = [cifra](const std::array<char, 2>& cifre) {
    return cifra == cifre[0] || cifra == cifre[1];
  };
  if (una(co::SecondaCifraCG) && alesaggio == "040" && corsa == "025") return true;
  return una(co::PrimaCifraCG) && alesaggio == "016" && corsa == "030";
}

std::vector<std::string> VerificaCilindroCG(const Catalogo& catalogo, const TALCG& a, const TDatiALCG& r,
                                            Traccia* t, char separatore) {
  std::vector<std::string> codici;
  // The variant picks one of two code digits; any other value cannot be coded.
  if (!Regola(
          t, "dati catalogo", "catalogue data", r.Variante <= 1, [&] { return TestoIntero("", r.Variante); },
          [] { return std::string("0, 1"); })) {
    return codici;
  }
  // The mean speed is kept as a Single; the other figures stay in double.
  const auto v = static_cast<float>(VelocitaMediaLineare(a.Corsa, a.Tempo));
  if (!Confronta(t, "velocità media", "mean speed", v, Confronto::MinoreUguale, 0.5f)) return codici;
  const double energia = 0.5 * a.Massa * static_cast<double>(v) * v;
  const double freq = ForzaRichiestaLineare(a.Massa, a.Corsa, a.Tempo);
  const double fn = SpintaAlesaggio(r.Taglia, a.Press) - std::fabs(static_cast<double>(a.ForzaF));

  const int j = IndiceCorsaCG(catalogo, a.Corsa);
  if (!Regola(
          t, "corsa", "stroke", j >= 0, [&] { return TestoMm(a.Corsa); },
          [&] {
            std::string s;
            for (const auto c : catalogo.CorseCG) {
              if (!s.empty()) s += ',';
              s += FormatoFisso(c, 0);
            }
            return s;
          })) {
    return codici;
  }
  if (!Confronta(t, "spinta netta", "net thrust", fn, Confronto::MaggioreUguale, freq)) return codici;
  if (!VerificaCarichiCG(a, r, j, t)) return codici;

  // The kinds are checked each on its own; the trace keeps their detail only when none gives a code
  // (the reasons the cylinder is out), otherwise which kinds it is made in.
  Traccia parziale;
  Traccia* const tp = t != nullptr ? &parziale : nullptr;
  const auto pos = static_cast<std::size_t>(j);
  const double limite1 = r.EnergiaMax;
  const double limite2 = 2.0 * r.EnergiaMax;
  std::string tipi;
  const auto disponibile = [&](TipoCodiceCG tipo) {
    const DisponibilitaCG d = Disponibilita(catalogo.ListeCorseCG, r, a.Corsa, tipo);
    const std::string nome = kNomiTipo[static_cast<int>(tipo)];
    return Regola(
        tp, "corsa, versione " + nome, "stroke, version " + nome, d.Disponibile,
        [&] { return TestoMm(a.Corsa); },
        [&] {
          if (d.Lista > 0) return catalogo.ListeCorseCG[static_cast<std::size_t>(d.Lista - 1)];
          return tipo == TipoCodiceCG::D ? std::string("Ø 32, 25 mm") : std::string("-");
        });
  };
  const auto entro = [&](const std::string& nome, double limite) {
    return Confronta(tp, "energia, versione " + nome, "energy, version " + nome, energia,
                     Confronto::MinoreUguale, limite);
  };
  const auto aggiungi = [&](TipoCodiceCG tipo, bool seconda, char lato) {
    codici.push_back(CodiceCG(catalogo, r, pos, seconda, lato));
    if (!tipi.empty()) tipi += ", ";
    tipi += kNomiTipo[static_cast<int>(tipo)];
  };
  if (disponibile(TipoCodiceCG::A) && entro("A", limite1)) aggiungi(TipoCodiceCG::A, false, 0);
  if (disponibile(TipoCodiceCG::B) && entro("B", limite1)) aggiungi(TipoCodiceCG::B, false, co::Segnaposto);
  if (disponibile(TipoCodiceCG::C) && entro("C", limite2)) aggiungi(TipoCodiceCG::C, true, 0);
  // Where the side-fixed version D is made it replaces the open-side version E.
  if (entro("D/E", limite2)) {
    if (disponibile(TipoCodiceCG::D)) {
      aggiungi(TipoCodiceCG::D, true, co::LatoFissaggioCG[1]);
    } else if (disponibile(TipoCodiceCG::E)) {
      aggiungi(TipoCodiceCG::E, true, co::Segnaposto);
    }
  }
  if (t != nullptr) {
    if (codici.empty()) {
      for (auto& c : parziale.Controlli) t->Aggiungi(std::move(c));
    } else {
      (void)Regola(
          t, "versioni", "versions", true, [&] { return tipi; },
          [&] {
            return FormatoFisso(energia, 3, separatore) + " J / " + FormatoFisso(limite1, 3, separatore) +
                   " J";
          });
    }
  }
  return codici;
}

std::vector<std::string> VerificaCG(const Catalogo& catalogo, const TALCG& applicazione,
                                    const TracciaPerElemento& tracce, char separatore,
                                    std::vector<std::int32_t>* recordRighe) {
  const auto v = static_cast<float>(VelocitaMediaLineare(applicazione.Corsa, applicazione.Tempo));
  if (v > 0.5f) {
    // Above the limit the speed check of every cylinder fails: each trace records it.
    for (std::size_t k = 0; k < catalogo.DatiALCG.size(); ++k) {
      (void)Confronta(TracciaDi(tracce, k), "velocità media", "mean speed", v, Confronto::MinoreUguale, 0.5f);
    }
    if (recordRighe != nullptr) recordRighe->assign(2, -1);
    return {"Velocità " + FormatoFisso(v, 2, separatore) + "m/s non ammessa!",
            "la velocità deve essere inferiore a 0.5m/s"};
  }
  std::vector<std::string> righe;
  if (recordRighe != nullptr) recordRighe->clear();
  for (std::size_t k = 0; k < catalogo.DatiALCG.size(); ++k) {
    for (auto& codice :
         VerificaCilindroCG(catalogo, applicazione, catalogo.DatiALCG[k], TracciaDi(tracce, k), separatore)) {
      righe.push_back(std::move(codice));
      if (recordRighe != nullptr) recordRighe->push_back(static_cast<std::int32_t>(k));
    }
  }
  return righe;
}

}  // namespace sizerion::core
