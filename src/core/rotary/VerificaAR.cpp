#include "core/rotary/VerificaAR.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>

#include "core/catalog/Catalogo.h"
#include "core/catalog/CodiciOrdine.h"
#include "core/text/FormatoNumeri.h"

namespace sizerion::core {
namespace {

namespace co = CodiciOrdine;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Mask of the version "with flange and external shock absorber" in the low seven bits of a KC
// record's Varianti; bit 7 asks for the code's suffix.
constexpr std::int32_t kMascheraEsterno = 32;
constexpr std::int32_t kBitSuffissoKC = 128;

// Index in CodiciOrdine::VersioneKC of the version the listing writes for an external record.
constexpr std::size_t kVersioneEsterno = 4;

// 1-based position of the KC version character, 0-based index into the code.
constexpr std::size_t kIndiceVersioneKC = 7;

// A load ratio. A limit of 0 would give an infinity or NaN, and a negative moment over a zero limit
// an infinity that compares below 1 and would admit the record: the ratio is undefined instead.
double Rapporto(double carico, double limite) { return limite == 0 ? kNaN : carico / limite; }

// The three-character angle text of the series' rule, or nothing when the angle gives no code.
std::optional<std::string_view> AngoloCodice(std::uint8_t serie, std::int32_t varianti, float a) {
  switch (serie) {
    case kSerieKA:
      // The angle of this series comes from the list; anything beyond its last item (or an angle
      // that is not a number) has no code rather than a made-up one.
      if (a <= 90) return "090";
      if (a <= 180) return "180";
      if (a <= 270) return "270";
      if (a <= 360) return "360";
      return std::nullopt;
    case kSerieKB:
      if (a >= 65 && a <= 100) return "090";
      if (a >= 155 && a <= 190) return "180";
      return std::nullopt;
    case kSerieKC:
      if (varianti % 128 == kMascheraEsterno) {
        if (a >= 87 && a <= 93) return "090";
        if (a >= 177 && a <= 183) return "180";
        return std::nullopt;
      }
      if (a >= 0 && a <= 180) return "180";
      return std::nullopt;
    case kSerieHUTR:
      if (a >= 0 && a <= 180) return "";
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

const char* RegolaAngolo(std::uint8_t serie, std::int32_t varianti) {
  switch (serie) {
    case kSerieKA:
      return "<= 360";
    case kSerieKB:
      return "[65, 100] | [155, 190]";
    case kSerieKC:
      return varianti % 128 == kMascheraEsterno ? "[87, 93] | [177, 183]" : "[0, 180]";
    case kSerieHUTR:
      return "[0, 180]";
    default:
      return "-";
  }
}

// The load check of one record. Ratios of exactly 1 pass. The axial and radial forces count by
// their size; in the moment they keep their signs, so an axial force against the radial one's lever
// lowers it, and the sum is then judged by its size: an overturning moment turning the other way
// loads the bearing just as much. nonValutabile is set when a ratio is undefined.
bool Carichi(const TDatiAR& d, const TDatiAttRot& r, Traccia* t, bool& nonValutabile) {
  const double fa = d.Fa, fr = d.Fr, a = d.ParA, b = d.ParB, m = d.MApp;
  const double rAssiale = Rapporto(std::fabs(fa), r.FaMax);
  const double rRadiale = Rapporto(std::fabs(fr), r.FrMax);
  const double rMomento = Rapporto(std::fabs(fr * a / 1000 + fa * b / 1000 + m), r.MMax);
  bool ok = Confronta(t, "carico assiale", "axial load", rAssiale, Confronto::MinoreUguale, 1.0);
  ok = Confronta(t, "carico radiale", "radial load", rRadiale, Confronto::MinoreUguale, 1.0) && ok;
  ok = Confronta(t, "momento ribaltante", "overturning moment", rMomento, Confronto::MinoreUguale, 1.0) && ok;
  nonValutabile = nonValutabile || std::isnan(rAssiale) || std::isnan(rRadiale) || std::isnan(rMomento);
  return ok;
}

struct EsitoRecord {
  std::optional<std::string> Codice;
  bool NonValutabile = false;  // a figure of the checks is not a number
};

EsitoRecord ControllaRecord(const TDatiAR& d, const FabbisognoAR& f, const TDatiAttRot& r, Traccia* t,
                            char separatore) {
  EsitoRecord e;
  const float cUtile = CoppiaUtileAR(r, d);
  // Strictly more torque than required: a record that only just reaches it is not enough.
  bool ok = Confronta(t, "coppia", "torque", cUtile, Confronto::Maggiore, f.CReq);
  e.NonValutabile = std::isnan(cUtile) || std::isnan(f.CReq);

  ok = Carichi(d, r, t, e.NonValutabile) && ok;

  ok = Confronta(t, "energia cinetica", "kinetic energy", f.Ek, Confronto::MinoreUguale, r.EkMax) && ok;
  e.NonValutabile = e.NonValutabile || std::isnan(f.Ek) || std::isnan(r.EkMax);

  const auto angolo = AngoloCodice(d.Serie, r.Varianti, d.CorsaAng);
  ok = Regola(
           t, "angolo", "angle", angolo.has_value(), [&] { return FormatoFisso(d.CorsaAng, 2, separatore); },
           [&] { return std::string(RegolaAngolo(d.Serie, r.Varianti)); }) &&
       ok;
  e.NonValutabile = e.NonValutabile || std::isnan(d.CorsaAng);

  if (ok) e.Codice = CodiceAR(d.Serie, r, *angolo);
  return e;
}

}  // namespace

std::string CodiceAR(std::uint8_t serie, const TDatiAttRot& r, std::string_view a) {
  std::string c;
  switch (serie) {
    case kSerieKA:
      c.append(co::PrefissoKA).append(1, co::Segnaposto).append(TagliaStr(r.Taglia));
      c.append(1, co::Segnaposto).append(a);
      break;
    case kSerieKB:
      c.append(co::PrefissoKB).append(TagliaStr(r.Taglia)).append(1, co::SegnoFissoKB).append(a);
      break;
    case kSerieKC:
      c.append(co::PrefissoKC).append(TagliaStr(r.Taglia)).append(1, co::Segnaposto).append(a);
      if ((r.Varianti & kBitSuffissoKC) != 0) c.append(1, co::SuffissoKC);
      break;
    case kSerieHUTR:
      c.append(co::PrefissoHUTR);
      c.append(1, r.Taglia == 20 ? co::TagliaHUTR20 : co::TagliaHUTRAltre);
      c.append(3, co::Segnaposto);  // positions (5-6), air passage (7)
      c.append(1, r.Varianti == 2 ? co::VarianteHUTR2 : co::VarianteHUTRAltre);
      c.append(1, co::Segnaposto).append(co::CodaHUTR);  // version (9), tail
      break;
    default:
      break;
  }
  return c;
}

const TArrDatiARSerie* SerieAR(const Catalogo& catalogo, std::uint8_t serie) {
  switch (serie) {
    case kSerieKA:
      return &catalogo.DatiARS1;
    case kSerieKB:
      return &catalogo.DatiARS2;
    case kSerieKC:
      return &catalogo.DatiARS3;
    case kSerieHUTR:
      return &catalogo.DatiARHUTR;
    default:
      return nullptr;
  }
}

std::string TagliaStr(std::int32_t taglia) {
  std::string s = std::to_string(taglia);
  if (s.size() == 2) s.insert(0, 1, '0');
  return s;
}

FabbisognoAR CalcolaFabbisognoAR(const TDatiAR& dati) {
  FabbisognoAR f;
  const double j = dati.Inerzia, t = dati.Tempo;
  f.Teta = static_cast<float>(static_cast<double>(dati.CorsaAng) * std::numbers::pi / 180);
  const double teta = f.Teta;
  if (t == 0) {
    // The formulas divide by the time; an infinite or undefined requirement must not be compared.
    f.CReq = std::numeric_limits<float>::quiet_NaN();
    f.Ek = std::numeric_limits<float>::quiet_NaN();
    return f;
  }
  f.CReq = static_cast<float>(4.5 * j * teta / (t * t));
  const double w = teta / t;
  f.Ek = static_cast<float>(2 * j * (w * w));
  return f;
}

float CoppiaUtileAR(const TDatiAttRot& record, const TDatiAR& dati) {
  const double coppia6 = record.Coppia6, p = dati.Press, cr = dati.Cr;
  return static_cast<float>(0.5 * coppia6 * p / 6 - cr);
}

bool VerificaCarichiAR(const TDatiAR& dati, const TArrDatiARSerie& serie, std::size_t indice,
                       Traccia* traccia) {
  if (indice >= serie.size()) return false;
  bool nonValutabile = false;
  return Carichi(dati, serie[indice], traccia, nonValutabile);
}

std::optional<std::string> VerificaRecordAR(const TDatiAR& dati, const FabbisognoAR& fabbisogno,
                                            const TDatiAttRot& record, Traccia* traccia, char separatore) {
  return ControllaRecord(dati, fabbisogno, record, traccia, separatore).Codice;
}

EsitoVerificaAR VerificaAR(const Catalogo& catalogo, const TDatiAR& dati,
                           const TracciaPerElemento& perElemento, char separatore) {
  EsitoVerificaAR e;
  const TArrDatiARSerie* serie = SerieAR(catalogo, dati.Serie);
  if (serie == nullptr) {
    e.SerieSconosciuta = true;
    return e;
  }
  const FabbisognoAR f = CalcolaFabbisognoAR(dati);
  const bool kc = dati.Serie == kSerieKC;
  const bool registraCodici = kc || dati.Serie == kSerieHUTR;
  e.CodiciRecord.assign(serie->size(), std::string());

  for (std::size_t i = 0; i < serie->size(); ++i) {
    const TDatiAttRot& r = (*serie)[i];
    EsitoRecord er = ControllaRecord(dati, f, r, TracciaDi(perElemento, i), separatore);
    if (er.NonValutabile) e.NonValutabili.push_back(i);
    if (!er.Codice) continue;
    if (registraCodici) e.CodiciRecord[i] = *er.Codice;
    if (!kc) {
      e.Righe.push_back(std::move(*er.Codice));
      e.RecordRighe.push_back(i);
      continue;
    }
    // KC lists a code once. The entry of an external-shock-absorber record carries its version at
    // once; the record itself keeps the placeholder, so it counts for no listed entry below.
    bool presente = false;
    for (const auto& riga : e.Righe) presente = presente || riga == *er.Codice;
    if (presente) continue;
    std::string riga = *er.Codice;
    if (r.Varianti % 128 == kMascheraEsterno && riga.size() > kIndiceVersioneKC)
      riga[kIndiceVersioneKC] = co::VersioneKC[kVersioneEsterno];
    e.Righe.push_back(std::move(riga));
    e.RecordRighe.push_back(i);
  }

  if (kc) {
    // A code only one record is behind has its version decided here for sizes 22 and 40 (the last
    // two digits of the size); codes of two or more records keep the placeholder for the options
    // page.
    for (auto& riga : e.Righe) {
      std::size_t dietro = 0;
      for (const auto& c : e.CodiciRecord) dietro += c == riga ? 1 : 0;
      if (dietro != 1 || riga.size() <= kIndiceVersioneKC) continue;
      const std::string_view cifre = std::string_view(riga).substr(5, 2);
      if (cifre != "22" && cifre != "40") continue;
      // The version written is the one record's own: a fixed version per size would print, for a
      // catalogue whose single record there has another mask, a version nothing was admitted for.
      std::optional<std::size_t> versione;
      for (std::size_t i = 0; i < e.CodiciRecord.size(); ++i) {
        if (e.CodiciRecord[i] == riga) versione = VersioneDiMascheraKC((*serie)[i].Varianti % 128);
      }
      if (versione) riga[kIndiceVersioneKC] = co::VersioneKC[*versione];
    }
  }
  return e;
}

std::int32_t SommaVersioniKC(const TArrDatiARSerie& kc, const std::vector<std::string>& codiciRecord,
                             std::string_view codice) {
  std::int32_t somma = 0;
  if (codice.empty()) return somma;  // the records that got no code are not behind any code
  for (std::size_t i = 0; i < kc.size() && i < codiciRecord.size(); ++i) {
    if (codiciRecord[i] == codice) somma += kc[i].Varianti % 128;
  }
  return somma;
}

std::vector<std::int32_t> MaschereVersioniKC(const TArrDatiARSerie& kc,
                                             const std::vector<std::string>& codiciRecord,
                                             std::string_view codice) {
  std::vector<std::int32_t> maschere;
  if (codice.empty()) return maschere;
  for (std::size_t i = 0; i < kc.size() && i < codiciRecord.size(); ++i) {
    if (codiciRecord[i] == codice) maschere.push_back(kc[i].Varianti % 128);
  }
  return maschere;
}

std::optional<std::size_t> VersioneDiMascheraKC(std::int32_t maschera) {
  for (std::size_t v = 0; v < co::VersioneKC.size(); ++v) {
    if (maschera == (std::int32_t{2} << v)) return v;
  }
  return std::nullopt;
}

}  // namespace sizerion::core
