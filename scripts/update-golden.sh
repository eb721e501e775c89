#!/usr/bin/env bash
# Writes the golden files of the command-line tests (tests/cli/golden/) from the outputs of the
# current build, after an intended change of an output. Review the result with `git diff
# tests/cli/golden` before committing it. Usage: scripts/update-golden.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake --build "$build" --target test_cli sizerion-cli sizerion_data
(cd "$build/bin" && SIZERION_UPDATE_GOLDEN=1 ./test_cli --gtest_filter='GoldenCli.*')
git status --short tests/cli/golden
