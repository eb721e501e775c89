#pragma once
// A project file read for a verb that sizes it (compare, limits): read, its stored inputs checked
// against their fields, its kind one that can be sized, the catalogue of the working directory
// loaded. Every refusal is printed to stderr as "error: FILE: ..." and returns exit code 1.

#include <functional>
#include <string>

namespace sizerion::core {
struct Catalogo;
struct StatoApplicazione;
}  // namespace sizerion::core

namespace sizerion::cli {

// Runs `verbo` on the project and catalogue, returning its exit code; 1 when the project is refused.
int ConProgettoDimensionabile(
    const std::string& file, bool inglese,
    const std::function<int(const core::StatoApplicazione& stato, const core::Catalogo& catalogo)>& verbo);

}  // namespace sizerion::cli
