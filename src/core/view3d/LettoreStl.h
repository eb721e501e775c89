#pragma once
// Reads the STL meshes of the 3D view, binary (little-endian) or ASCII.
//
// A file is binary when its size is exactly 84 + 50·(the triangle count in bytes 80..83), ASCII
// when it starts with "solid" and reads as text, and refused otherwise. Every refusal throws
// ErroreFile naming the file: a count that does not match the size, a truncated ASCII file, a
// coordinate that is not a finite number, a file without triangles. Nothing is allocated beyond
// what the file's own size can hold.

#include <string>
#include <string_view>

#include "core/view3d/MeshStl.h"

namespace sizerion::core {

// An STL file already in memory; nomeFile is the name the error messages show.
[[nodiscard]] MeshStl LeggiStl(std::string_view dati, const std::string& nomeFile);

// An STL file on disk. A binary file is read in blocks straight into the mesh, so loading costs
// little more than reading the bytes.
[[nodiscard]] MeshStl CaricaStl(const std::string& percorso, const std::string& nomeMostrato);

}  // namespace sizerion::core
