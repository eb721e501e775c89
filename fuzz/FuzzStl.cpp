// The STL model reader of the 3D view (LeggiStl): any bytes as a model file, binary or ASCII. An
// accepted mesh has triangles and only finite corners, inside the bounding box it reports.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "Finding.h"
#include "HeapPeak.h"
#include "core/catalog/ErroreFile.h"
#include "core/view3d/LettoreStl.h"

namespace {

// Binary: 50 bytes a triangle become 36 bytes of corners; ASCII text is longer than the floats it
// holds. The rest is the vector's growth and the allocator's rounding.
constexpr std::size_t kHeapPerByte = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sizerion;
  const std::string_view dati(reinterpret_cast<const char*>(data), size);
  const std::string nome = "Modello.stl";
  const fuzz::HeapPeak peak;
  try {
    const core::MeshStl mesh = core::LeggiStl(dati, nome);
    fuzz::Require(!mesh.Vuota() && mesh.Vertici().size() % 9 == 0,
                  "an accepted mesh without whole triangles");
    const core::Vec3 lo = mesh.Minimo();
    const core::Vec3 hi = mesh.Massimo();
    for (std::size_t i = 0; i < mesh.Vertici().size(); i += 3) {
      const float* v = &mesh.Vertici()[i];
      fuzz::Require(std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]),
                    "a corner is not finite");
      fuzz::Require(
          lo.x <= v[0] && v[0] <= hi.x && lo.y <= v[1] && v[1] <= hi.y && lo.z <= v[2] && v[2] <= hi.z,
          "a corner outside the bounding box");
    }
  } catch (const core::ErroreFile& e) {
    fuzz::Require(e.File() == nome, "the refusal of a model names " + e.File());
  }
  fuzz::RequireHeapWithin(peak, size, kHeapPerByte, "STL reader");
  return 0;
}
