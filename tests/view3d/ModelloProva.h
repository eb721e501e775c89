#pragma once
// A known model for the pictures: a 40 mm cube whose centre is at a given mesh point, written as
// "<base name>.stl" into a folder of this process under the test temporary folder (ctest runs
// the cases of one executable in parallel processes).

#include <gtest/gtest.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/view3d/CostruttoreMesh.h"
#include "core/view3d/ScrittoreStl.h"

namespace sizerion::view3d {

inline std::string CartellaConCubo(const std::string& cartella, const std::string& nomeBase,
                                   core::Vec3 centro) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / (cartella + "_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  core::MeshStl cubo;
  core::CostruttoreMesh(cubo).Scatola(centro - core::Vec3{20, 20, 20}, centro + core::Vec3{20, 20, 20});
  std::ofstream(dir / (nomeBase + ".stl"), std::ios::binary) << core::StlBinario(cubo, "test cube");
  return dir.string();
}

// The model's red, lit or in shadow: red clearly above green and blue.
inline bool Rosso(const QImage& img, int x, int y) {
  const QColor c = img.pixelColor(x, y);
  return c.red() > 90 && c.green() < 40 && c.blue() < 40;
}

inline bool Sfondo(const QImage& img, int x, int y) { return img.pixelColor(x, y) == QColor(225, 223, 238); }

}  // namespace sizerion::view3d
