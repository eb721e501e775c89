#pragma once
// The shortest text that reads back to the same double, in a form a user reads easily: the
// fewest significant digits that identify the value (as std::to_chars finds them), written in plain
// decimal notation while the value's decimal exponent is from -6 to 20 ("2", "-0.5", "0.000001",
// "100000000000000000000", "0.30000000000000004"), otherwise in scientific notation with a bare
// exponent ("1e-7", "1.5e+21", "5e-324"). "." is the decimal point; -0 prints "-0"; NaN and the
// infinities print "nan", "inf", "-inf". Used by `sizerion-cli calc`.

#include <string>

namespace sizerion::core {

[[nodiscard]] std::string TestoNumeroBreve(double valore);

}  // namespace sizerion::core
