#include "core/shock/VerificaDecel.h"

#include <string>

#include "core/catalog/Catalogo.h"
#include "core/shock/IndiceDecel.h"
#include "core/text/FormatoNumeri.h"

namespace sizerion::core {
namespace {

constexpr double kGravita = 9.81;  // m/s²

// Et = fprop·s/1000 + ek, worked in double and rounded to float once: the figure the band check,
// the chart's working point and the memo all use, so the three always agree.
float EnergiaTotale(float fprop, float ek, float corsa) {
  return static_cast<float>(static_cast<double>(fprop) * corsa / 1000.0 + ek);
}

// Every check is evaluated, also after one has failed, so a trace lists all of them; the result is
// the same as stopping at the first failure.
class Esito {
 public:
  void Tieni(bool superato) { ok_ = ok_ && superato; }
  [[nodiscard]] bool Ok() const { return ok_; }

 private:
  bool ok_ = true;
};

}  // namespace

void AggiornaEnergieDecel(TDecel& decel) {
  if (decel.Lineare) {
    const double v = decel.VImp;
    decel.Ek = static_cast<float>(0.5 * decel.Massa * v * v);
    double fprop = decel.Spinta;
    // Vertical mountings: the weight pushes the load into the shock absorber ("+") or holds it back.
    if (decel.Orientamento == 4 || decel.Orientamento == 5) {
      const double peso = kGravita * decel.Massa;
      fprop = decel.Segno != 0 ? fprop + peso : fprop - peso;
    }
    decel.FProp = static_cast<float>(fprop);
  } else {
    const double w = decel.VAngImp;
    decel.Ek = static_cast<float>(0.5 * decel.Inerzia * w * w);
    decel.Spinta = static_cast<float>(static_cast<double>(decel.Coppia) / decel.Distanza);
    decel.FProp = decel.Spinta;
    decel.VImp = static_cast<float>(w * decel.Distanza);
  }
}

float EnergiaTotaleDecel(const TDecel& decel, float corsa) {
  return EnergiaTotale(decel.FProp, decel.Ek, corsa);
}

bool VerificaRecordDecel(const TDatiDecel& record, bool completa, bool soloEnergia, float v, float n,
                         float fprop, float f, float ek, Traccia* t, char separatore) {
  const float s = record.Corsa;
  Esito esito;
  // Without a stroke the shock absorber takes no work and its impact force is undefined; a model
  // without a positive stroke is never admitted, in any mode.
  esito.Tieni(Confronta(t, "corsa del deceleratore", "shock absorber stroke", s, Confronto::Maggiore, 0.0f));
  const float et = EnergiaTotale(fprop, ek, s);
  esito.Tieni(Confronta(t, "Et/ciclo", "Et/cycle", et, Confronto::Minore, record.EMaxCiclo));
  if (soloEnergia) return esito.Ok();

  // The energy per hour and the impact force are not stored: they are compared in double.
  const double eh = static_cast<double>(et) * n;
  const double fu = static_cast<double>(et) * 2000.0 / s;
  esito.Tieni(Confronta(t, "Et/ora", "Et/hour", eh, Confronto::Minore, static_cast<double>(record.EMaxOra)));
  if (completa) {
    esito.Tieni(Confronta(t, "spinta", "thrust", f, Confronto::Minore, record.SpintaMax));
  }
  esito.Tieni(Confronta(t, "forza d'urto", "impact force", fu, Confronto::Minore,
                        static_cast<double>(record.FUrtoMax)));
  if (completa) {
    const auto banda = LimitiCurvaDecel(record, et);
    esito.Tieni(Regola(
        t, "banda di velocità a Et/ciclo", "speed band at Et/cycle", banda.has_value(),
        [&] { return FormatoFisso(et, 4, separatore) + " J"; },
        [&] {
          const auto& e = record.EtCurva;
          if (e.empty()) return std::string("-");
          return FormatoFisso(e.front(), 4, separatore) + " .. " + FormatoFisso(e.back(), 4, separatore) +
                 " J";
        }));
    if (banda) {
      esito.Tieni(
          Confronta(t, "velocità d'impatto", "impact speed", v, Confronto::MaggioreUguale, banda->Min));
      esito.Tieni(Confronta(t, "velocità d'impatto", "impact speed", v, Confronto::MinoreUguale, banda->Max));
    }
  }
  return esito.Ok();
}

bool VerificaTuttiDecel(const TArrDatiDecel& catalogo, TAmmessiDecel& ammessi, bool completa, float v,
                        float n, float fprop, float f, float ek, const TracciaPerElemento& tracce,
                        char separatore) {
  ammessi.resize(catalogo.size(), false);
  bool qualcuno = false;
  for (std::size_t i = 0; i < catalogo.size(); ++i) {
    if (!ammessi[i]) continue;
    ammessi[i] = VerificaRecordDecel(catalogo[i], completa, false, v, n, fprop, f, ek, TracciaDi(tracce, i),
                                     separatore);
    qualcuno = qualcuno || ammessi[i];
  }
  return qualcuno;
}

bool VerificaCodiceDecel(const Catalogo& catalogo, TDecel& decel, std::string_view codice, bool completa,
                         bool soloEnergia, Traccia* t, char separatore) {
  AggiornaEnergieDecel(decel);
  const std::int32_t i = CercaDecel(catalogo, codice);
  if (!Regola(t, "codice a catalogo", "code in catalogue", i >= 0, [&] { return std::string(codice); }, {})) {
    return false;
  }
  const TDatiDecel& record = catalogo.DatiDecel[static_cast<std::size_t>(i)];
  Esito esito;
  // EMaxCiclo > Ek, written as Ek < EMaxCiclo so the trace reads "required against admissible".
  esito.Tieni(
      Confronta(t, "energia cinetica", "kinetic energy", decel.Ek, Confronto::Minore, record.EMaxCiclo));
  esito.Tieni(VerificaRecordDecel(record, completa, soloEnergia, decel.VImp, decel.Frequenza, decel.FProp,
                                  decel.Spinta, decel.Ek, t, separatore));
  return esito.Ok();
}

}  // namespace sizerion::core
