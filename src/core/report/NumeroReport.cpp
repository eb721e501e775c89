#include "core/report/NumeroReport.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace sizerion::core {
namespace {

constexpr int kCifre = 7;
constexpr int kDecimali = 2;

std::int64_t Potenza10(int n) {
  std::int64_t p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

}  // namespace

std::string NumeroReport(double valore, std::string_view separatore) {
  if (std::isnan(valore)) return "NAN";
  if (std::isinf(valore)) return valore > 0 ? "INF" : "-INF";
  const bool negativo = std::signbit(valore);

  // glibc prints the exact binary value, so 40 digits are enough to round at the 7th by hand.
  std::int64_t mantissa = 0;  // kCifre digits: value = mantissa * 10^(esponente - kCifre + 1)
  int esponente = 0;
  if (valore != 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.40e", std::fabs(valore));
    const std::string s(buf);
    std::string cifre;
    const auto e = s.find('e');
    for (std::size_t i = 0; i < e; ++i)
      if (s[i] != '.') cifre += s[i];
    esponente = std::atoi(s.c_str() + e + 1);
    mantissa = std::stoll(cifre.substr(0, kCifre));
    if (cifre[kCifre] >= '5') ++mantissa;
    if (mantissa == Potenza10(kCifre)) {
      mantissa /= 10;
      ++esponente;
    }
  }

  std::string testo;
  if (esponente + 1 > kCifre) {
    // Scientific: the seven significant digits as d.dddddd, then E, the sign and two or more digits.
    const std::string m = std::to_string(mantissa);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E+%02d", esponente);
    testo = m.substr(0, 1) + std::string(separatore) + m.substr(1) + exp;
  } else {
    // Hundredths of the rounded value; the seven digits carry kCifre - 1 - esponente decimals.
    const int decimaliMantissa = kCifre - 1 - esponente;
    std::int64_t centesimi = 0;
    if (decimaliMantissa <= kDecimali) {
      centesimi = mantissa * Potenza10(kDecimali - decimaliMantissa);
    } else if (decimaliMantissa - kDecimali <= kCifre) {
      const std::int64_t p = Potenza10(decimaliMantissa - kDecimali);
      centesimi = mantissa / p + ((mantissa % p) * 2 >= p ? 1 : 0);
    }  // else far below a hundredth: zero
    std::string frazione = std::to_string(centesimi % 100);
    if (frazione.size() < 2) frazione.insert(frazione.begin(), '0');
    testo = std::to_string(centesimi / 100) + std::string(separatore) + frazione;
    if (centesimi == 0) return testo;
  }
  if (negativo) testo.insert(testo.begin(), '-');
  return testo;
}

}  // namespace sizerion::core
