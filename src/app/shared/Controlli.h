#pragma once
// Small builders of the controls that several pages share, so that they look alike everywhere: a
// numeric field with its caption placed by coordinates, a bold label, and a button that stays down.

#include <QString>

class QLabel;
class QToolButton;
class QWidget;

namespace sizerion::ui {

class TLabeledFloatEdit;

inline constexpr int kLarghezzaCampo = 150;

[[nodiscard]] TLabeledFloatEdit* Campo(QWidget* parent, const char* nome, int x, int y,
                                       int larghezza = kLarghezzaCampo);
[[nodiscard]] QLabel* EtichettaGrassetto(QWidget* parent, const char* nome);
// A button that stays down, one of an exclusive group (orientation, sign, rotation axis, radius).
// With a size it is placed by coordinates; the greyed look of a disabled one is asked for.
[[nodiscard]] QToolButton* Interruttore(QWidget* parent, const QString& nome, const QString& testo);
[[nodiscard]] QToolButton* Interruttore(QWidget* parent, const char* nome, const QString& testo, int x, int y,
                                        int larghezza, int altezza);

}  // namespace sizerion::ui
