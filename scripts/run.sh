#!/usr/bin/env bash
# Installs what Sizerion needs, builds it and starts it. The program reads its catalogue from the
# folder it is started in, so it runs from the build's bin folder where the catalogue is compiled.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
cd build/bin
exec ./sizerion "$@"
