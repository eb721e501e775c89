#!/usr/bin/env bash
# Builds Sizerion with GCC's AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and
# runs the whole test suite on it under a private Xvfb server, as scripts/test.sh does for the
# normal build. Any report (a memory error, undefined behaviour, a leak outside the system
# libraries listed in scripts/lsan-suppressions.txt) stops the process that made it and fails its
# test. The benchmarks are left out: they test speed, which a sanitizer build does not have.
#
# Usage: scripts/test-sanitizers.sh [extra ctest arguments, e.g. -R Vista3D]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/setup.sh

# halt_on_error: the first report ends the process with a failure, so ctest sees it even where a
# test only looks at an exit code. Leak checking is on by default on Linux; the suppressions name
# only system libraries. The build needs them too: it runs the sanitized sizerion-cli to compile the
# catalogue.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_init_order=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0"
ulimit -c 0

generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
if [ -f build-asan/CMakeCache.txt ] && ! grep -q "CMAKE_GENERATOR:INTERNAL=${generator[1]:-Unix Makefiles}" build-asan/CMakeCache.txt; then
  rm -rf build-asan
fi

# -O1 keeps the run fast enough with little cost in build time; -g1 (line tables only) is all a
# report's stack needs and builds much faster than full debug information; the frame pointer gives
# the reports whole stacks. Warnings are checked by the normal build: GCC warns differently with
# sanitizers.
flags="-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all"
cmake -S . -B build-asan "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DSIZERION_BUILD_BENCH=OFF -DSIZERION_WERROR=OFF
cmake --build build-asan -j "$(nproc)"

# The programs that open the X display (the UI and OpenGL view tests) load libdbus through Qt Gui,
# which leaves blocks behind at exit. The direct one is suppressed by name, but the blocks hanging
# from it are allocated from code without frame pointers, so their stacks cannot be unwound to a
# name a suppression could match (and the slow unwinder takes minutes per test). Those tests run
# with leak checking off; every memory error and undefined behaviour still fails them. All other
# tests (engine, command line, report, fuzz corpus) run with leak checking on.
suites=$(for t in build-asan/bin/test_ui build-asan/bin/test_view3d; do
  if [ -x "$t" ]; then
    ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen "$t" --gtest_list_tests || true
  fi
done | sed -n 's/^\([A-Za-z0-9_/]*\)\.$/\1/p' | sort -u | paste -sd'|')
status=0
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)" -E "^($suites)\." "$@" || status=1
ASAN_OPTIONS="${ASAN_OPTIONS/detect_leaks=1/detect_leaks=0}" xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)" -R "^($suites)\." "$@" || status=1
exit "$status"
