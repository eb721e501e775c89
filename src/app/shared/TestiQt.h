#pragma once
// The two conversions every page makes between the engine's texts and the screen's.

#include <QString>
#include <string_view>

namespace sizerion::ui {

// An engine text (UTF-8) as the screen shows it.
[[nodiscard]] inline QString Q(std::string_view testo) {
  return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

// The decimal separator of the figures the engine writes for the screen: the system's, as every
// figure on screen (one byte; a separator outside ASCII falls back to the point).
[[nodiscard]] char SeparatoreDecimale();

}  // namespace sizerion::ui
