/*
 * Reads the locale's decimal separator as one ASCII byte, falling back to '.' when it is longer,
 * null or outside ASCII.
 */
#include "app/shared/TestiQt.h"

#include <QLocale>

namespace sizerion::ui {

char SeparatoreDecimale() {
  const QString punto = QLocale().decimalPoint();
  if (punto.size() == 1 && punto.at(0).unicode() > 0 && punto.at(0).unicode() < 128)
    return static_cast<char>(punto.at(0).unicode());
  return '.';
}

}  // namespace sizerion::ui
