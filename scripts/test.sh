#!/usr/bin/env bash
# Installs what Sizerion needs, builds it with warnings as errors and runs every test. The UI and
# OpenGL tests need a display: the whole ctest run goes under a private Xvfb server.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh -DSIZERION_WERROR=ON
# -noreset: by default the X server resets whenever its last client leaves, and a test process that
# connects during that reset fails to start.
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" ctest --test-dir build --output-on-failure -j "$(nproc)"
