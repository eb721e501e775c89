#pragma once
// The order in which the platform's sorted string lists put texts: without regard to case, and with
// symbols (the placeholder "_" among them) before digits and digits before letters, as a
// locale-aware comparison ranks them. The ISO guide unit codes are listed in this order.

#include <string>
#include <string_view>
#include <vector>

namespace sizerion::core {

// Negative, zero or positive as a comes before, with, or after b. Texts equal but for the case of
// their letters compare equal.
[[nodiscard]] int ConfrontaTestiSenzaMaiuscole(std::string_view a, std::string_view b);

// Sorts in that order; texts that compare equal keep their relative order.
void OrdinaTestiSenzaMaiuscole(std::vector<std::string>& testi);

}  // namespace sizerion::core
