#include "core/gripper/ForzePinza.h"

#include <cmath>

#include "core/gripper/RaggioRotazione.h"
#include "core/text/FormatoNumeri.h"
#include "core/text/Tr.h"

namespace sizerion::core {
namespace {

// Each component of a vector in the catalogue frame is stored as a float before the equivalent
// forces are formed from it.
Vettore3 ArrotondaAFloat(const Vettore3& v) {
  return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
}

}  // namespace

RisultatoForze CalcolaForze(const IngressiForze& in) {
  RisultatoForze r;
  auto num = [&](double v) { return FormatoFisso(v, 2, in.SeparatoreDecimale); };
  auto tr = [&](const char* it, const char* en) { return Tr(in.Inglese, it, en); };
  auto& memo = r.Memo;

  const double m = in.Massa;
  if (in.Statico) {
    r.Forza = {in.Fx, in.Fy, in.Fz - m * kGravita};
  } else {
    Vettore3 a = {in.Ax, in.Ay, in.Az};
    const int asse = AsseRaggio(in.VettoreRaggio);
    // R is in mm, the accelerations in m/s².
    const double centripeta = -(in.VAng * in.VAng * static_cast<double>(in.Raggio) / 1000.0);
    a[static_cast<std::size_t>(asse)] += centripeta;
    r.Forza = {-m * a[0], -m * a[1], -m * a[2] - m * kGravita};

    memo.push_back(
        tr("Accelerazione assoluta nel riferimento assoluto", "Absolute acceleration in absolute system"));
    memo.push_back("Ax=" + num(in.Ax) + "    Ay=" + num(in.Ay) + "    Az=" + num(in.Az));
    memo.emplace_back();
    memo.push_back(
        tr("Accelerazione per la rotazione (rif. assoluto)", "Acceleration for rotation (abs. system)"));
    static constexpr const char* kNomiAsse[] = {"Ax=", "Ay=", "Az="};
    memo.push_back(kNomiAsse[asse] + num(centripeta));
  }

  r.ForzaPinza = ArrotondaAFloat(MappaOrientamento(in.Orientamento, in.Segno, r.Forza));
  r.PosizionePinza = ArrotondaAFloat(MappaOrientamento(in.Orientamento, in.Segno, {in.XG, in.YG, in.ZG}));

  const auto [fx, fy, fz] = r.ForzaPinza;
  const auto [ax, ay, az] = r.PosizionePinza;
  // An exact zero width or height would divide by zero; 0.01 mm makes the moment terms very large
  // instead. Any other value, however small, is used as it is.
  const double s = in.ParS == 0 ? 0.01 : in.ParS;
  const double t = in.ParT == 0 ? 0.01 : in.ParT;
  const double mu = in.ParAttr;

  const double tangenteZ = std::fabs(fz) + std::fabs(fz * ax / s);
  const double tangenteX = std::fabs(fx) + std::fabs(fx * az / t);
  r.FtEq = static_cast<float>(std::sqrt(tangenteZ * tangenteZ + tangenteX * tangenteX));
  r.FyEq = static_cast<float>(std::fabs(fy) + std::fabs((fy * ax - fx * ay) / s) +
                              std::fabs((fz * ay - fy * az) / t));
  // Friction has to carry the tangential load through two gripping contacts. With μ = 0 this is an
  // infinity (or NaN for a zero load), which no catalogue force exceeds.
  const double q = static_cast<double>(r.FtEq) / (2.0 * mu);
  double k = q;
  if (std::fabs(r.FtEq) <= 0.000001 || std::fabs(r.FyEq) > std::fabs(q)) k = r.FyEq;
  const float kSingolo = static_cast<float>(k);
  r.Fs = static_cast<float>(1.5 * static_cast<double>(kSingolo));

  memo.emplace_back();
  memo.push_back(tr("Forza totale nel riferimento assoluto", "Total force in absolute system"));
  memo.push_back("Fx=" + num(r.Forza[0]) + "    Fy=" + num(r.Forza[1]) + "    Fz=" + num(r.Forza[2]));
  memo.emplace_back();
  memo.push_back(tr("Forza totale nel riferimento pinza (come da catalogo)",
                    "Total force in gripper system (as in catalogue)"));
  memo.push_back("Fx=" + num(fx) + "    Fy=" + num(fy) + "    Fz=" + num(fz));
  memo.emplace_back();
  memo.push_back(tr("Posizione nel riferimento pinza (come da catalogo)",
                    "Position in gripper system (as in catalogue)"));
  memo.push_back("ax=" + num(ax) + "    ay=" + num(ay) + "    az=" + num(az));
  memo.emplace_back();
  memo.push_back("FtEq=" + num(r.FtEq) + "    FyEq=" + num(r.FyEq) + "     Fs=" + num(r.Fs));
  return r;
}

}  // namespace sizerion::core
