#pragma once
// The tooltip of every numeric field of the window: what it is, its unit and its range
// (core::TestoSuggerimento), in the language on. The main window writes them at every language
// switch; a field builds its text again when the tooltip is asked for, since some ranges follow a
// choice made later (the rotary series' pressure).

#include <QString>

class QWidget;

namespace sizerion::ui {

class TFloatEdit;

// A field without a label of its own names the widget that captions it (a button, a label) in this
// property, as a QObject*.
inline constexpr const char* kProprietaDidascalia = "didascaliaCampo";

// The tooltip of one field, its caption read from its label, or from the widget its
// kProprietaDidascalia names, or its accessible name.
[[nodiscard]] QString SuggerimentoCampo(const TFloatEdit& campo, bool inglese);

// Every TFloatEdit under radice gets its tooltip, and keeps it current; `inglese` is read again
// whenever a tooltip is asked for, so it must outlive the fields.
void ScriviSuggerimenti(QWidget& radice, const bool& inglese);

}  // namespace sizerion::ui
