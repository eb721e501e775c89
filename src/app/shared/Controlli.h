#pragma once
// Small builders of the controls that several pages share, so that they look alike everywhere: a
// numeric field with its caption placed by coordinates, a bold label, a button that stays down, and
// the click of a button whose action moves on.

#include <QString>
#include <functional>

#include "core/state/Ingresso.h"

class QAbstractButton;
class QLabel;
class QToolButton;
class QWidget;

namespace sizerion::ui {

class TFloatEdit;
class TLabeledFloatEdit;

inline constexpr int kLarghezzaCampo = 150;

[[nodiscard]] TLabeledFloatEdit* Campo(QWidget* parent, const char* nome, int x, int y,
                                       int larghezza = kLarghezzaCampo);
// A field built from the engine's description of its input: its decimals and range (a strictly
// positive input takes the smallest value its decimals show as its lower bound).
void ApplicaIngresso(TFloatEdit* campo, const core::Ingresso& ingresso);
[[nodiscard]] TLabeledFloatEdit* Campo(QWidget* parent, const core::Ingresso& ingresso, int x, int y,
                                       int larghezza = kLarghezzaCampo);
[[nodiscard]] QLabel* EtichettaGrassetto(QWidget* parent, const char* nome);
// A button that stays down, one of an exclusive group (orientation, sign, rotation axis, radius).
// With a size it is placed by coordinates; the greyed look of a disabled one is asked for.
[[nodiscard]] QToolButton* Interruttore(QWidget* parent, const QString& nome, const QString& testo);
[[nodiscard]] QToolButton* Interruttore(QWidget* parent, const char* nome, const QString& testo, int x, int y,
                                        int larghezza, int altezza);

// A button whose action moves on (Select - Verify, Print Report): a click first accepts the numeric
// field that holds the focus, as leaving it would; a value it refuses stops the action.
void CollegaAzione(QAbstractButton* bottone, std::function<void()> azione);

}  // namespace sizerion::ui
