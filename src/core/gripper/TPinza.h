#pragma once
// The gripper route's application record: what the user entered on the gripper pages and what the
// force computation and the selection stored. Zero at start-up; written field by field into .pnz
// project files (all fields but CorsaRichiesta, FtEq, FyEq, Fs and IndiceSel).

#include <cstdint>
#include <string>

namespace sizerion::core {

struct TPinza {
  std::string FamiglieTesto;                    // family list as comma text
  std::string FamiglieSpunte;                   // one "1"/"0" per family item
  std::string CodiciTesto;                      // code list as comma text
  std::string CodiciSpunte;                     // one "1"/"0" per code item
  std::uint8_t Tipo = 0;                        // gripper type 0..2
  std::uint8_t Orientamento = 0;                // orientation code 0..5
  std::uint8_t AsseRot = 0;                     // rotation axis: 0 X, 1 Y, 2 Z
  bool Segno = false;                           // "+" down
  float Massa = 0;                              // kg
  float XG = 0, YG = 0, ZG = 0;                 // mm, offset of the centre of gravity, absolute frame
  float ParL = 0;                               // mm, gripping distance L
  float ParS = 0;                               // mm, gripping area along x_c (the gripper's axis)
  float ParT = 0;                               // mm, gripping area along z_c (across the finger)
  float ParD = 0;                               // mm, dimension d (printed only)
  float ParAttr = 0;                            // friction coefficient
  bool Statico = false;                         // static sizing
  float Fx = 0, Fy = 0, Fz = 0;                 // N, absolute frame
  float Ax = 0, Ay = 0, Az = 0;                 // m/s², absolute frame
  float VAng = 0;                               // rad/s
  float RaggioX = 0, RaggioY = 0, RaggioZ = 0;  // mm
  float CorsaRichiesta = 0;                     // mm (degrees for type 1)
  float Pressione = 0;                          // bar
  float FtEq = 0;                               // N
  float FyEq = 0;                               // N
  float Fs = 0;                                 // N
  std::int32_t IndiceSel = 0;                   // catalogue index of the chosen gripper, -1 when none
  std::int32_t RigaSel = 0;                     // grid row of the chosen gripper

  bool operator==(const TPinza&) const = default;
};

}  // namespace sizerion::core
