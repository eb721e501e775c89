#pragma once
// The gripper load model: reduces the load entered on the gripper pages (mass, forces or
// accelerations, offset of the centre of gravity, gripping area) to the equivalent tangential and
// normal forces in the gripper's catalogue frame and the gripping force the gripper must exceed.
// A pure function of the values on screen, so the window, the project opener and the CLI agree.

#include <cstdint>
#include <string>
#include <vector>

#include "core/gripper/Orientamento.h"

namespace sizerion::core {

inline constexpr double kGravita = 9.81;  // m/s², along -Z

struct IngressiForze {
  // Load page.
  double Massa = 0;               // kg
  double XG = 0, YG = 0, ZG = 0;  // mm, offset ax, ay, az, absolute frame
  double ParS = 0;                // mm
  double ParT = 0;                // mm
  double ParAttr = 0;             // friction coefficient
  // Static page.
  double Fx = 0, Fy = 0, Fz = 0;  // N
  // Dynamic page.
  double Ax = 0, Ay = 0, Az = 0;  // m/s²
  double VAng = 0;                // rad/s
  bool Statico = true;
  float Raggio = 0;          // mm, the radius last accepted
  Vettore3 VettoreRaggio{};  // the radius vector: picks the axis of the centripetal term
  // Component page.
  std::uint8_t Orientamento = 0;
  bool Segno = true;  // "+" down
  // Memo texts.
  bool Inglese = false;
  char SeparatoreDecimale = '.';
};

struct RisultatoForze {
  Vettore3 Forza{};               // N, absolute frame
  Vettore3 ForzaPinza{};          // N, catalogue frame, each component rounded to float
  Vettore3 PosizionePinza{};      // mm, catalogue frame, each component rounded to float
  float FtEq = 0;                 // N
  float FyEq = 0;                 // N
  float Fs = 0;                   // N, the gripping force a gripper must exceed
  std::vector<std::string> Memo;  // the memo lines, in order
};

[[nodiscard]] RisultatoForze CalcolaForze(const IngressiForze& in);

}  // namespace sizerion::core
