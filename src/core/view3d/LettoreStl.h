#pragma once
// Reads the STL meshes of the 3D view, binary (little-endian) or ASCII.
//
// A file is binary when its size is exactly 84 + 50·(the triangle count in bytes 80..83), ASCII
// when it starts with "solid" and reads as text, and refused otherwise. Every refusal throws
// ErroreFile naming the file: a count that does not match the size, a truncated ASCII file, a
// coordinate that is not a finite number, a file without triangles, a model of more than
// kMassimoTriangoliStl triangles. Nothing is allocated beyond what the file's own size can hold,
// and a binary count is checked against the size and the limit before anything is.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/view3d/MeshStl.h"

namespace sizerion::core {

// The most triangles a model may have: 720 MB of corners, far beyond any component model, and a
// bound on what a damaged or hostile file can make the program allocate.
inline constexpr std::size_t kMassimoTriangoliStl = 20'000'000;

// An STL file already in memory; nomeFile is the name the error messages show.
[[nodiscard]] MeshStl LeggiStl(std::string_view dati, const std::string& nomeFile);

// An STL file on disk, read in blocks of fixed size: a binary file straight into the mesh, an ASCII
// file through a window that moves along it. The memory it takes is the mesh and those blocks. A
// machine short of memory for a model within the limit is an ErroreFile naming the model too.
[[nodiscard]] MeshStl CaricaStl(const std::string& percorso, const std::string& nomeMostrato);

}  // namespace sizerion::core
