#include "core/linear/PaginaLineare.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/linear/RecordLineare.h"
#include "core/text/FormatoNumeri.h"
#include "core/text/Tr.h"

namespace sizerion::core {
namespace {

struct TitoloFamiglia {
  const char* italiano;
  const char* english;
};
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
  const double t = std::trunc(valore);
  if (!(t >= std::numeric_limits<std::int32_t>::min() && t <= std::numeric_limits<std::int32_t>::max()))
    return 0;
  return static_cast<std::int32_t>(t);
}

}  // namespace

std::string ImmagineFamigliaLineare(int famiglia, std::uint8_t variante) {
  switch (famiglia) {
    case 0:
    case 1:
      return "ISO.png";
    case 2:
      return "SS" + std::to_string(variante) + ".png";
    case 3:
      return "T27.png";
    case 4:
      return "T28.png";
    case 5:
      return "CG.png";
    case 6:
      return "NORV.png";
    default:
      return {};
  }
}

AspettoPaginaLineare AspettoPagina(int famiglia, bool inglese, std::uint8_t variante) {
  AspettoPaginaLineare a;
  if (famiglia < 0 || famiglia > 6) return a;
  a.Titolo = Tr(inglese, kTitoli[famiglia].italiano, kTitoli[famiglia].english);
  a.Immagine = ImmagineFamigliaLineare(famiglia, variante);
  a.ListaCorse = famiglia == 3 || famiglia == 5;
  if (famiglia == 3) a.VociCorsa = {"10", "25", "50"};
  if (famiglia == 5) a.VociCorsa = {"10", "20", "25", "30", "40", "50", "75", "100", "150", "175", "200"};
  a.Varianti = famiglia == 2;
  a.GLVisibili = famiglia != 3;
  switch (famiglia) {
    case 0:
    case 1:
      a.DidascaliaHv = "s (mm)";
      a.HrVisibile = true;
      a.DidascaliaHr = "t (mm)";
      break;
    case 2:
      a.DidascaliaHv = "hv (mm)";
      a.HrVisibile = true;
      a.DidascaliaHr = "hr (mm)";
      break;
    case 3:
      a.DidascaliaHv = "L (mm)";
      break;
    case 4:
      a.DidascaliaHv = "hv (mm)";
      a.HrVisibile = a.HaVisibile = true;
      a.DidascaliaHr = "hr (mm)";
      a.DidascaliaHa = "ha (mm)";
      break;
    case 5:
      a.DidascaliaHv = "Mr (Nm)";
      break;
    case 6:
      a.DidascaliaHv = "Lx (mm)";
      a.HrVisibile = a.HaVisibile = true;
      a.DidascaliaHr = "Ly (mm)";
      a.DidascaliaHa = "Lz (mm)";
      break;
  }
  if (famiglia == 6) {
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
  return didascalia + "\r" + Tr(inglese, "comprensiva del peso", "weight included");
}

std::int32_t CorsaDaPagina(int famiglia, const ValoriPaginaLineare& v) {
  if (famiglia != 3 && famiglia != 5) return ParteIntera(v.Corsa);
  if (!v.VoceCorsa) return 0;
  std::int32_t corsa = 0;
  const std::string& t = *v.VoceCorsa;
  const auto [fine, errore] = std::from_chars(t.data(), t.data() + t.size(), corsa);
  return errore == std::errc() && fine == t.data() + t.size() ? corsa : 0;
}

ValoriPaginaLineare ValoriComeNeiCampi(const ValoriPaginaLineare& v) {
  ValoriPaginaLineare c = v;
  c.Massa = ArrotondaComeTesto(v.Massa, kDecimaliMassa);
  c.Tempo = ArrotondaComeTesto(v.Tempo, kDecimaliTempo);
  c.Press = ArrotondaComeTesto(v.Press, kDecimaliPressione);
  c.hv = ArrotondaComeTesto(v.hv, kDecimaliQuote);
  c.Hr = ArrotondaComeTesto(v.Hr, kDecimaliQuote);
  c.ha = ArrotondaComeTesto(v.ha, kDecimaliQuote);
  c.F = ArrotondaComeTesto(v.F, kDecimaliForze);
  c.G = ArrotondaComeTesto(v.G, kDecimaliForze);
  c.L = ArrotondaComeTesto(v.L, kDecimaliForze);
  return c;
}

void CopiaPaginaInRecord(StatoApplicazione& stato, int famiglia, const ValoriPaginaLineare& v) {
  if (famiglia < 0 || famiglia > 6) return;
  const std::int32_t corsa = CorsaDaPagina(famiglia, v);
  const auto f = [](double x) { return static_cast<float>(x); };
  ConRecordLineare(stato, famiglia, [&](auto& r) {
    r.Corsa = corsa;
    r.Massa = f(v.Massa);
    r.Tempo = f(v.Tempo);
    r.Press = f(v.Press);
  });
  switch (famiglia) {
    case 0:
    case 1: {
      TDatiGuidaxISO& r = famiglia == 0 ? stato.DatiGuida6432 : stato.DatiGuida15552;
      r.QuotaS = f(v.hv);
      r.QuotaT = f(v.Hr);
      r.ForzaF = f(v.F);
      r.ForzaG = f(v.G);
      r.ForzaL = f(v.L);
      break;
    }
    case 2: {
      TDatiALSS& r = stato.DatiALSS;
      r.hv = f(v.hv);
      r.hr = f(v.Hr);
      r.ForzaF = f(v.F);
      r.ForzaG = f(v.G);
      r.ForzaL = f(v.L);
      break;
    }
    case 3:
      stato.DatiSlittaT27.QuotaL = f(v.hv);
      stato.DatiSlittaT27.ForzaF = f(v.F);
      break;
    case 4: {
      TALT28& r = stato.DatiSlittaT28;
      r.hv = f(v.hv);
      r.hr = f(v.Hr);
      r.ha = f(v.ha);
      r.ForzaF = f(v.F);
      r.ForzaG = f(v.G);
      r.ForzaL = f(v.L);
      break;
    }
    case 5: {
      TALCG& r = stato.DatiCilindroCG;
      r.Mr = f(v.hv);
      r.ForzaF = f(v.F);
      r.ForzaG = f(v.G);
      r.ForzaL = f(v.L);
      break;
    }
    case 6: {
      TALNORV& r = stato.DatiUnitaNORV;
      r.Lx = f(v.hv);
      r.Ly = f(v.Hr);
      r.Lz = f(v.ha);
      r.Fx = f(v.F);
      r.Fz = f(v.G);
      r.Fy = f(v.L);
      break;
    }
  }
}

ValoriPaginaLineare ValoriPaginaDaRecord(const StatoApplicazione& stato, int famiglia) {
  ValoriPaginaLineare v;
  if (famiglia < 0 || famiglia > 6) return v;
  ConRecordLineare(stato, famiglia, [&](const auto& r) {
    v.Massa = r.Massa;
    v.Corsa = r.Corsa;
    v.Tempo = r.Tempo;
    v.Press = r.Press;
  });
  // The stroke list selects the item that reads as the stored stroke; a stroke that is not an item
  // leaves it without a selection.
  v.VoceCorsa.reset();
  for (const std::string& voce : AspettoPagina(famiglia, false).VociCorsa)
    if (voce == std::to_string(static_cast<std::int32_t>(v.Corsa))) v.VoceCorsa = voce;
  v.hv = v.Hr = v.ha = v.F = v.G = v.L = 0;
  switch (famiglia) {
    case 0:
    case 1: {
      const TDatiGuidaxISO& r = famiglia == 0 ? stato.DatiGuida6432 : stato.DatiGuida15552;
      v.hv = r.QuotaS;
      v.Hr = r.QuotaT;
      v.F = r.ForzaF;
      v.G = r.ForzaG;
      v.L = r.ForzaL;
      break;
    }
    case 2: {
      const TDatiALSS& r = stato.DatiALSS;
      v.hv = r.hv;
      v.Hr = r.hr;
      v.F = r.ForzaF;
      v.G = r.ForzaG;
      v.L = r.ForzaL;
      break;
    }
    case 3:
      v.hv = stato.DatiSlittaT27.QuotaL;
      v.F = stato.DatiSlittaT27.ForzaF;
      break;
    case 4: {
      const TALT28& r = stato.DatiSlittaT28;
      v.hv = r.hv;
      v.Hr = r.hr;
      v.ha = r.ha;
      v.F = r.ForzaF;
      v.G = r.ForzaG;
      v.L = r.ForzaL;
      break;
    }
    case 5: {
      const TALCG& r = stato.DatiCilindroCG;
      v.hv = r.Mr;
      v.F = r.ForzaF;
      v.G = r.ForzaG;
      v.L = r.ForzaL;
      break;
    }
    case 6: {
      const TALNORV& r = stato.DatiUnitaNORV;
      v.hv = r.Lx;
      v.Hr = r.Ly;
      v.ha = r.Lz;
      v.F = r.Fx;
      v.G = r.Fz;
      v.L = r.Fy;
      break;
    }
  }
  return v;
}

double QuotaSDopoCorsa(double quotaS, double corsa) { return quotaS < corsa ? corsa : quotaS; }

EsitoQuotaS QuotaSAccettata(double quotaS, double corsa, bool inglese) {
  if (!(quotaS < corsa)) return {quotaS, std::nullopt};
  return {corsa, Tr(inglese, "La quota s deve essere maggiore o uguale alla corsa",
                    "The dimension s must be equal or greater than stroke")};
}

}  // namespace sizerion::core
