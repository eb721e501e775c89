/*
 * Maps the linear application page to and from the family records in StatoApplicazione.
 * AspettoPagina gives, for a family index, the title, image and stroke list, and which arm fields
 * show under which captions. CopiaPaginaInRecord and ValoriPaginaDaRecord move values in the two
 * directions through one field table, PerCampoFamiglia, so both pair the same page field with the
 * same record field. IngressoLineareRifiutato checks a stored record's inputs before the page is
 * entered. Families are passed as ints, and the page functions return a default when
 * FamigliaLineareDi rejects the number.
 */
#include "core/linear/PaginaLineare.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/devices/FamigliaLineare.h"
#include "core/linear/RecordLineare.h"
#include "core/text/Tr.h"

namespace sizerion::core {
namespace {

struct TitoloFamiglia {
  const char* italiano;
  const char* english;
};
// AspettoPagina indexes this table directly by the family number, so its seven rows must follow
// FamigliaLin order, from the ISO 6432 guide units to NORV.
constexpr TitoloFamiglia kTitoli[7] = {
    {" Unità di guida per ISO 6432", " Guide units for ISO 6432"},
    {" Unità di guida per ISO 15552", " Guide units for ISO 15552"},
    {" Attuatore lineare senza stelo", " Rodless cylinder"},
    {" Slitte serie T27", " Slide series T27"},
    {" Slitte serie T28", " Slide series T28"},
    {" Cilindro compatto guidato", " Compact guided cylinder"},
    {" Attuatore lineare NORV", " Linear units NORV"},
};

// The integer part of a field value; a value no stroke can have (undefined, beyond the integers of
// the record) gives 0 rather than an undefined conversion.
std::int32_t ParteIntera(double valore) {
  // trunc drops the fraction toward zero, so 25.9 gives 25 and -3.7 gives -3. NaN fails both
  // comparisons and gives 0, as does any value beyond the int32 range.
  const double t = std::trunc(valore);
  if (!(t >= std::numeric_limits<std::int32_t>::min() && t <= std::numeric_limits<std::int32_t>::max()))
    return 0;
  return static_cast<std::int32_t>(t);
}

}  // namespace

std::string ImmagineFamigliaLineare(int famiglia, std::uint8_t variante) {
  switch (static_cast<FamigliaLin>(famiglia)) {
    case FamigliaLin::GuidaISO6432:
    case FamigliaLin::GuidaISO15552:
      return "ISO.png";
    case FamigliaLin::SenzaStelo:
      // The rodless image depends on the variant, so variant 2 gives "SS2.png".
      return "SS" + std::to_string(variante) + ".png";
    case FamigliaLin::SlittaT27:
      return "T27.png";
    case FamigliaLin::SlittaT28:
      return "T28.png";
    case FamigliaLin::CilindroCG:
      return "CG.png";
    case FamigliaLin::UnitaNORV:
      return "NORV.png";
    default:
      return {};
  }
}

AspettoPaginaLineare AspettoPagina(int famiglia, bool inglese, std::uint8_t variante) {
  AspettoPaginaLineare a;
  if (!FamigliaLineareDi(famiglia)) return a;
  // The titles keep the leading blank they are written with.
  a.Titolo = Tr(inglese, kTitoli[famiglia].italiano, kTitoli[famiglia].english);
  a.Immagine = ImmagineFamigliaLineare(famiglia, variante);
  // Only T27 and CG get item lists below, and an empty VociCorsa is what IngressoLineareRifiutato
  // takes as a freely typed stroke.
  a.ListaCorse = CorsaDaLista(famiglia);
  if (FamigliaLineareDi(famiglia) == FamigliaLin::SlittaT27) a.VociCorsa = {"10", "25", "50"};
  if (FamigliaLineareDi(famiglia) == FamigliaLin::CilindroCG)
    a.VociCorsa = {"10", "20", "25", "30", "40", "50", "75", "100", "150", "175", "200"};
  a.Varianti = FamigliaLineareDi(famiglia) == FamigliaLin::SenzaStelo;
  // T27 shows neither G nor L, matching PerCampoFamiglia, which keeps only hv and F for it.
  a.GLVisibili = FamigliaLineareDi(famiglia) != FamigliaLin::SlittaT27;
  // Hr and Ha stay hidden unless a case sets them, so T27 and CG show the hv field alone under
  // their own caption.
  switch (static_cast<FamigliaLin>(famiglia)) {
    case FamigliaLin::GuidaISO6432:
    case FamigliaLin::GuidaISO15552:
      a.DidascaliaHv = "s (mm)";
      a.HrVisibile = true;
      a.DidascaliaHr = "t (mm)";
      break;
    case FamigliaLin::SenzaStelo:
      a.DidascaliaHv = "hv (mm)";
      a.HrVisibile = true;
      a.DidascaliaHr = "hr (mm)";
      break;
    case FamigliaLin::SlittaT27:
      a.DidascaliaHv = "L (mm)";
      break;
    case FamigliaLin::SlittaT28:
      a.DidascaliaHv = "hv (mm)";
      a.HrVisibile = a.HaVisibile = true;
      a.DidascaliaHr = "hr (mm)";
      a.DidascaliaHa = "ha (mm)";
      break;
    case FamigliaLin::CilindroCG:
      a.DidascaliaHv = "Mr (Nm)";
      break;
    case FamigliaLin::UnitaNORV:
      a.DidascaliaHv = "Lx (mm)";
      a.HrVisibile = a.HaVisibile = true;
      a.DidascaliaHr = "Ly (mm)";
      a.DidascaliaHa = "Lz (mm)";
      break;
  }
  // NORV's captions tie F, L and G to Fx, Fy and Fz, which matches PerCampoFamiglia storing the
  // page's L in Fy and G in Fz.
  if (FamigliaLineareDi(famiglia) == FamigliaLin::UnitaNORV) {
    a.DidascaliaF = Tr(inglese, "Forza Fx (N)", "Force Fx (N)");
    a.DidascaliaL = Tr(inglese, "Forza Fy (N)", "Force Fy (N)");
    a.DidascaliaG = Tr(inglese, "Forza Fz (N)", "Force Fz (N)");
  } else {
    a.DidascaliaF = Tr(inglese, "Forza F (N)", "Force F (N)");
    a.DidascaliaG = Tr(inglese, "Forza G (N)", "Force G (N)");
    a.DidascaliaL = Tr(inglese, "Forza L (N)", "Force L (N)");
  }
  return a;
}

std::string DidascaliaConPeso(const std::string& didascalia, bool inglese) {
  // The carriage return puts the weight note on a second line of the caption.
  return didascalia + "\r" + Tr(inglese, "comprensiva del peso", "weight included");
}

std::int32_t CorsaDaPagina(int famiglia, const ValoriPaginaLineare& v) {
  // A typed stroke is truncated by ParteIntera. A list stroke must parse in full: "25" gives 25,
  // while "25mm", an empty text or no selection gives 0.
  if (!CorsaDaLista(famiglia)) return ParteIntera(v.Corsa);
  if (!v.VoceCorsa) return 0;
  std::int32_t corsa = 0;
  const std::string& t = *v.VoceCorsa;
  const auto [fine, errore] = std::from_chars(t.data(), t.data() + t.size(), corsa);
  return errore == std::errc() && fine == t.data() + t.size() ? corsa : 0;
}

namespace {

// Calls f(page value, record field) for every arm and force field the family keeps: edthv, edtHr,
// edtha and the force fields F, G, L, each paired with the record field it goes into.
template <class S, class V, class F>
void PerCampoFamiglia(S& stato, int famiglia, V& v, F&& f) {
  // An unknown family matches no case and f is never called.
  switch (static_cast<FamigliaLin>(famiglia)) {
    case FamigliaLin::GuidaISO6432:
    case FamigliaLin::GuidaISO15552: {
      // The two ISO families have the same field names and differ only in which record is bound.
      auto& r = FamigliaLineareDi(famiglia) == FamigliaLin::GuidaISO6432 ? stato.DatiGuida6432
                                                                         : stato.DatiGuida15552;
      f(v.hv, r.QuotaS);
      f(v.Hr, r.QuotaT);
      f(v.F, r.ForzaF);
      f(v.G, r.ForzaG);
      f(v.L, r.ForzaL);
      break;
    }
    case FamigliaLin::SenzaStelo:
      f(v.hv, stato.DatiALSS.hv);
      f(v.Hr, stato.DatiALSS.hr);
      f(v.F, stato.DatiALSS.ForzaF);
      f(v.G, stato.DatiALSS.ForzaG);
      f(v.L, stato.DatiALSS.ForzaL);
      break;
    case FamigliaLin::SlittaT27:
      f(v.hv, stato.DatiSlittaT27.QuotaL);
      f(v.F, stato.DatiSlittaT27.ForzaF);
      break;
    case FamigliaLin::SlittaT28:
      f(v.hv, stato.DatiSlittaT28.hv);
      f(v.Hr, stato.DatiSlittaT28.hr);
      f(v.ha, stato.DatiSlittaT28.ha);
      f(v.F, stato.DatiSlittaT28.ForzaF);
      f(v.G, stato.DatiSlittaT28.ForzaG);
      f(v.L, stato.DatiSlittaT28.ForzaL);
      break;
    case FamigliaLin::CilindroCG:
      f(v.hv, stato.DatiCilindroCG.Mr);
      f(v.F, stato.DatiCilindroCG.ForzaF);
      f(v.G, stato.DatiCilindroCG.ForzaG);
      f(v.L, stato.DatiCilindroCG.ForzaL);
      break;
    case FamigliaLin::UnitaNORV:
      // The linear units take the page's F, G, L as Fx, Fz, Fy.
      f(v.hv, stato.DatiUnitaNORV.Lx);
      f(v.Hr, stato.DatiUnitaNORV.Ly);
      f(v.ha, stato.DatiUnitaNORV.Lz);
      f(v.F, stato.DatiUnitaNORV.Fx);
      f(v.G, stato.DatiUnitaNORV.Fz);
      f(v.L, stato.DatiUnitaNORV.Fy);
      break;
  }
}

}  // namespace

void CopiaPaginaInRecord(StatoApplicazione& stato, int famiglia, const ValoriPaginaLineare& v) {
  if (!FamigliaLineareDi(famiglia)) return;
  // The stroke is resolved before the record is touched, from the typed field or the list item
  // depending on the family.
  const std::int32_t corsa = CorsaDaPagina(famiglia, v);
  ConRecordLineare(stato, famiglia, [&](auto& r) {
    r.Corsa = corsa;
    r.Massa = static_cast<float>(v.Massa);
    r.Tempo = static_cast<float>(v.Tempo);
    r.Press = static_cast<float>(v.Press);
  });
  PerCampoFamiglia(stato, famiglia, v,
                   [](double pagina, float& record) { record = static_cast<float>(pagina); });
}

ValoriPaginaLineare ValoriPaginaDaRecord(const StatoApplicazione& stato, int famiglia) {
  ValoriPaginaLineare v;
  if (!FamigliaLineareDi(famiglia)) return v;
  ConRecordLineare(stato, famiglia, [&](const auto& r) {
    v.Massa = r.Massa;
    v.Corsa = r.Corsa;
    v.Tempo = r.Tempo;
    v.Press = r.Press;
  });
  // The stroke list selects the item that reads as the stored stroke; a stroke that is not an item
  // leaves it without a selection.
  v.VoceCorsa.reset();
  // The Italian list is used, and its items are plain numbers, so they read alike in both
  // languages. The stroke is cast back to int32 so that 25.0 reads as "25".
  for (const std::string& voce : AspettoPagina(famiglia, false).VociCorsa)
    if (voce == std::to_string(static_cast<std::int32_t>(v.Corsa))) v.VoceCorsa = voce;
  // Fields the family does not keep stay 0, and the table then overwrites the ones it pairs.
  v.hv = v.Hr = v.ha = v.F = v.G = v.L = 0;
  PerCampoFamiglia(stato, famiglia, v, [](double& pagina, float record) { pagina = record; });
  return v;
}

// Checks the mass first, then the stroke only when it is typed freely, then the time and the
// pressure, and the first rejection PrimoFuoriIntervallo gives ends the check. A list stroke is
// checked only after those pass, for being one of the items. For example, a stored 35 on a T27
// page is refused with "one of 10, 25, 50".
std::optional<IngressoRifiutato> IngressoLineareRifiutato(const StatoApplicazione& stato, int famiglia) {
  if (!FamigliaLineareDi(famiglia)) return std::nullopt;
  std::optional<IngressoRifiutato> rifiuto;
  ConRecordLineare(stato, famiglia, [&](const auto& r) {
    const std::vector<std::string> voci = AspettoPagina(famiglia, false).VociCorsa;
    std::vector<ValoreIngresso> valori = {{kIngressoMassaLineare, r.Massa}};
    if (voci.empty()) valori.push_back({kIngressoCorsaLineare, static_cast<double>(r.Corsa)});
    valori.push_back({kIngressoTempoLineare, r.Tempo});
    valori.push_back({kIngressoPressLineare, r.Press});
    rifiuto = PrimoFuoriIntervallo(valori);
    if (rifiuto || voci.empty()) return;
    const std::string corsa = std::to_string(r.Corsa);
    for (const std::string& voce : voci)
      if (voce == corsa) return;
    std::string elenco;
    for (const std::string& voce : voci) elenco += (elenco.empty() ? "" : ", ") + voce;
    rifiuto = IngressoRifiutato{"cmbSSCorsa (mm)", corsa, "one of " + elenco};
  });
  return rifiuto;
}

// The dimension is raised to the stroke when it is below it: s 40 with a stroke of 50 gives 50,
// while s 60 stays 60.
double QuotaSDopoCorsa(double quotaS, double corsa) { return quotaS < corsa ? corsa : quotaS; }

EsitoQuotaS QuotaSAccettata(double quotaS, double corsa, bool inglese) {
  // The negated comparison lets a NaN dimension, or one equal to the stroke, pass unchanged with
  // no message.
  if (!(quotaS < corsa)) return {quotaS, std::nullopt};
  // A refused dimension is replaced by the stroke, and the message travels with it.
  return {corsa, Tr(inglese, "La quota s deve essere maggiore o uguale alla corsa",
                    "The dimension s must be equal or greater than stroke")};
}

}  // namespace sizerion::core
