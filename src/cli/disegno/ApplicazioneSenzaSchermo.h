#pragma once

#include <QGuiApplication>
#include <memory>

namespace sizerion::cli {

// The QGuiApplication the drawing verbs need for fonts and pictures, on Qt's offscreen platform
// whatever the environment says, with Qt's notes about the environment kept off stderr (only its
// critical and fatal messages pass): the verbs' own output stays the one scripts read.
[[nodiscard]] std::unique_ptr<QGuiApplication> ApplicazioneSenzaSchermo();

}  // namespace sizerion::cli
