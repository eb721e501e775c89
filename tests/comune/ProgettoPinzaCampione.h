#pragma once
// The sample gripper project of the tests: 2 kg held by friction (μ = 0.2) in orientation Zx "+",
// at L = 40 mm and 6 bar, Fs = 1.5 · 19.62 / 0.4 = 73.575 N; the PGN family and one PGC code are
// listed, all but the last PGN code checked. Against the sample catalogue three PGN grippers pass
// (PGN 16 gives 73.2 N, just short; the unchecked PGN 40 is not tried).
//
// Two views that must agree: the state the program holds, and the bytes of the project file laid
// out by hand, field by field, independent of the program's own writer.

#include <cstdint>
#include <cstring>
#include <string>

#include "core/state/StatoApplicazione.h"

namespace sizerion::test {

inline constexpr const char* kCodiciCampione =
    "QGPA016N004,QGPA020N006,QGPA025N008,QGPA032N010,QGPA040N014,QGPA010C002";
inline constexpr const char* kSpunteCampione = "111101";

inline core::StatoApplicazione ProgettoPinzaCampione(bool inglese = false) {
  core::StatoApplicazione s;
  if (inglese) s.ApplicaInglese();
  core::TPinza& p = s.Pinza;
  p.Orientamento = 4;
  p.Segno = true;
  p.AsseRot = 2;
  p.Massa = 2;
  p.ParL = 40;
  p.ParS = 20;
  p.ParT = 15;
  p.ParD = 10;
  p.ParAttr = 0.2f;
  p.Statico = true;
  p.Pressione = 6;
  p.FamiglieTesto = "PGN,PGC";
  p.FamiglieSpunte = "11";
  p.CodiciTesto = kCodiciCampione;
  p.CodiciSpunte = kSpunteCampione;
  p.RigaSel = 1;
  return s;
}

// A project file written byte by byte.
class ByteProgettoAMano {
 public:
  ByteProgettoAMano& B(int v) {
    s_ += static_cast<char>(v);
    return *this;
  }
  ByteProgettoAMano& F(float v) {
    char b[4];
    std::memcpy(b, &v, 4);
    s_.append(b, 4);
    return *this;
  }
  ByteProgettoAMano& I(std::int32_t v) {
    char b[4];
    std::memcpy(b, &v, 4);
    s_.append(b, 4);
    return *this;
  }
  ByteProgettoAMano& S(const std::string& v) {
    I(static_cast<std::int32_t>(v.size()));
    s_ += v;
    return *this;
  }
  [[nodiscard]] const std::string& Dati() const { return s_; }

 private:
  std::string s_;
};

inline std::string ByteProgettoPinzaCampione() {
  ByteProgettoAMano p;
  p.B(0);                             // gripper
  p.B(0).B(4).B(1).B(2);              // Tipo, Orientamento Zx, Segno "+", AsseRot
  p.F(2).F(0).F(0).F(0);              // Massa, XG, YG, ZG
  p.F(40).F(20).F(15).F(10).F(0.2f);  // ParL, ParS, ParT, ParD, ParAttr
  p.B(1);                             // Statico
  p.F(0).F(0).F(0);                   // Fx, Fy, Fz
  p.F(0).F(0).F(0).F(0);              // Ax, Ay, Az, VAng
  p.F(0).F(0).F(0);                   // RaggioX, RaggioY, RaggioZ
  p.F(6);                             // Pressione
  p.S("PGN,PGC").S("11").S(kCodiciCampione).S(kSpunteCampione);
  p.I(1);  // RigaSel
  return p.Dati();
}

}  // namespace sizerion::test
