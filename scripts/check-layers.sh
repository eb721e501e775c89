#!/usr/bin/env bash
# The engine must stay free of Qt and of the layers above it: a header from Qt, app, widgets,
# view3d or report inside src/core fails the build's tests. The pages and routes of the program
# never include its main window.
set -u
cd "$(dirname "$0")/.."
bad=$(grep -rnE '#include\s*[<"](Q[A-Za-z]|qt|app/|widgets/|view3d/|report/)' src/core || true)
if [ -n "$bad" ]; then
  echo "src/core includes headers from Qt or another layer:"
  echo "$bad"
  exit 1
fi
# The command-line companion never links Qt Widgets.
if grep -qE 'Qt6?::Widgets|OpenGLWidgets' src/cli/CMakeLists.txt; then
  echo "sizerion-cli must not link Qt Widgets"
  exit 1
fi
# Its executable loads no Qt at all: only the drawing module (src/cli/disegno) includes Qt.
bad=$(grep -lE '#include\s*[<"](Q[A-Za-z]|qt|view3d/|report/)' src/cli/*.cpp src/cli/*.h || true)
if [ -n "$bad" ]; then
  echo "sizerion-cli's own sources must not include Qt (the drawing verbs live in src/cli/disegno):"
  echo "$bad"
  exit 1
fi
# Pages and routes talk to their narrow context, never to the main window.
bad=$(grep -rln '#include\s*"app/MainWindow.h"' src/app/routes src/app/shared || true)
if [ -n "$bad" ]; then
  echo "pages and routes must not include the main window:"
  echo "$bad"
  exit 1
fi
echo "layers ok"
