#pragma once
// The tooltip of a numeric input field: what the field is (its caption), its unit and the range it
// admits, in either language. The unit comes from the input's one description (Ingresso, in the
// route's own folder) when the field has one, else from the caption's last parentheses, where every
// caption of the program shows it; the range is the one the field enforces, so the tooltip cannot
// promise what the field refuses.

#include <optional>
#include <string>
#include <string_view>

#include "core/state/Ingresso.h"

namespace sizerion::core {

struct DatiCampo {
  std::string Didascalia;  // the caption as the field's label shows it ("Mass (kg)")
  std::string_view Nome;   // the field's object name, to find its description
  bool Limitato = false;   // the field checks a range at all
  double Minimo = -kIllimitato;
  double Massimo = kIllimitato;
  bool Positivo = false;  // strictly above 0: the lower bound is the smallest value the decimals show
  int Decimali = 2;
};

// The description of an input by its field's name, among those of every route; none for a field
// described nowhere.
[[nodiscard]] std::optional<Ingresso> CercaIngresso(std::string_view nome);

// The unit inside the caption's last parentheses ("Mass (kg)" -> "kg"); empty when there are none.
[[nodiscard]] std::string UnitaDidascalia(std::string_view didascalia);

// Three lines: the caption without a trailing colon or accelerator mark; "Unit: kg" / "Unità: kg"
// ("Unit: none (a ratio)" / "Unità: nessuna (un rapporto)" for an input described without one, "Unit:
// see the caption" / "Unità: vedere la didascalia" when neither the description nor the caption
// gives one); "Admitted: from 0 to 100000" / "Ammesso: da 0 a 100000", "at least", "at most", "any
// value" (bounds in the general format with the separator).
[[nodiscard]] std::string TestoSuggerimento(const DatiCampo& campo, bool inglese, char separatore = '.');

}  // namespace sizerion::core
