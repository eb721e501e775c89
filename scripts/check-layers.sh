#!/usr/bin/env bash
# The engine must stay free of Qt and of the layers above it: a header from Qt, app, widgets,
# view3d or report inside src/core fails the build's tests. The pages and routes of the program
# never include its main window. Inside the engine, each device kind keeps to its folder (below).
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
# The engine by device kind: each kind's folder holds what only that kind has, the kind table
# (core/devices) is the one place that lists every kind, and the shared folders know no kind.
kinds="gripper linear rotary shock"
# No switch on the device kind outside the table: code that depends on the kind reads its entry.
bad=$(grep -rn 'case TipoDispositivo::' src --include='*.cpp' --include='*.h' | grep -v '^src/core/devices/' || true)
if [ -n "$bad" ]; then
  echo "a switch on the device kind outside core/devices (read the kind's table entry instead):"
  echo "$bad"
  exit 1
fi
# A kind's folder includes no other kind's folder, but for two real dependencies: a rodless cylinder
# with a shock absorber is checked with the shock absorber's own check of that code, and the options
# page, which the linear and rotary routes share, sits in linear/: its rotary groups read the rotary
# series and versions, and the rotary selection enters it. The rest of what the page does by kind is
# in the kind table.
allowed_between_kinds='^src/core/linear/VerificaALSS\.(h|cpp):[0-9]+:#include "core/shock/(VerificaDecel|TDecel)\.h"|^src/core/linear/PaginaOpzioni\.cpp:[0-9]+:#include "core/rotary/VerificaAR\.h"|^src/core/rotary/SelezioneRotante\.cpp:[0-9]+:#include "core/linear/PaginaOpzioni\.h"'
for k in $kinds; do
  others=$(echo "$kinds" | tr ' ' '\n' | grep -vx "$k" | paste -sd'|')
  bad=$(grep -rnE "#include\s*\"core/($others)/" "src/core/$k" | grep -vE "$allowed_between_kinds" || true)
  if [ -n "$bad" ]; then
    echo "src/core/$k includes another kind's folder:"
    echo "$bad"
    exit 1
  fi
done
# The shared folders of the engine include no kind's folder. The files that hold every kind by
# nature are the exceptions: the state with every application record, the catalogue with every
# catalogue file in start-up order and their JSON forms, the linear and rotary report pages, which
# the options page's header names, the saved choice a project file keeps, which counts the options
# page's groups, and the limits of an item, which still hold each kind's inputs with a limit (the
# kind table points to them).
allowed_shared='^src/core/(state/StatoApplicazione\.h|catalog/Catalogo\.(h|cpp)|catalog/FormatoCatalogo\.cpp|report/Report(Lineare|Rotante)\.(h|cpp)|project/SceltaSalvata\.h|limits/LimitiElemento\.cpp):'
for d in src/core/*/; do
  d=${d%/}
  case "$(basename "$d")" in gripper | linear | rotary | shock | devices) continue ;; esac
  bad=$(grep -rnE '#include\s*"core/(gripper|linear|rotary|shock)/' "$d" | grep -vE "$allowed_shared" || true)
  if [ -n "$bad" ]; then
    echo "$d is shared by every kind and includes a kind's folder (read the kind table, core/devices):"
    echo "$bad"
    exit 1
  fi
done
echo "layers ok"
