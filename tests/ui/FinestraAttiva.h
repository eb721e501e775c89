#pragma once
// A shown window made the active one, so that its widgets take the keyboard focus. Under Xvfb there
// is no window manager: waiting for the server to activate the window runs out on a loaded machine,
// so the test tells Qt which window is active instead of waiting for it.

#include <QApplication>
#include <QWidget>

namespace sizerion::test {

// Shows the window and makes it Qt's active window; true when Qt holds it as such.
[[nodiscard]] inline bool MostraAttiva(QWidget* finestra) {
  finestra->show();
  QApplication::setActiveWindow(finestra);
  return QApplication::activeWindow() == finestra;
}

}  // namespace sizerion::test
