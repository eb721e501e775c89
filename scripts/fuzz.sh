#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and UBSan into build-fuzz/ and
# runs each for SECONDS (default 60) on a scratch copy of its committed corpus. New inputs go to
# build-fuzz/work/<target>/, findings to build-fuzz/artifacts/; the script fails when there is one.
#
# Usage: scripts/fuzz.sh [SECONDS] [--keep]
#   --keep  afterwards, copy into fuzz/corpus/<target>/ (as cov-<sha1>) the new inputs of 1 KB at
#           most that reach code the committed corpus does not, ready to be committed.
# See fuzz/README.md.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
keep=0
for arg in "$@"; do
  case "$arg" in
    --keep) keep=1 ;;
    *[!0-9]* | '') echo "usage: $0 [SECONDS] [--keep]" >&2; exit 2 ;;
    *) seconds=$arg ;;
  esac
done

bash scripts/setup.sh --fuzz

# The target names, as fuzz/CMakeLists.txt lists them.
mapfile -t targets < <(sed -n 's/^  \(fuzz_[a-z_]*\) .*\.cpp$/\1/p' fuzz/CMakeLists.txt)
if [ "${#targets[@]}" -eq 0 ]; then
  echo "no fuzz targets found in fuzz/CMakeLists.txt" >&2
  exit 1
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DSIZERION_FUZZ=ON \
  -DSIZERION_BUILD_GUI=OFF -DSIZERION_BUILD_TESTS=OFF -DSIZERION_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"

mkdir -p build-fuzz/artifacts
status=0
for t in "${targets[@]}"; do
  echo "== $t: ${seconds} s"
  mkdir -p "build-fuzz/work/$t"
  # The scratch folder comes first: libFuzzer writes new inputs only there, the committed corpus
  # is read. Limits: a reader must never take seconds or hundreds of MB on a small input.
  if ! "build-fuzz/fuzz/$t" "build-fuzz/work/$t" "fuzz/corpus/$t" -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=512 -max_len=4096 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/artifacts/$t-" 2>"build-fuzz/work/$t.log"; then
    echo "   FINDING: see build-fuzz/artifacts/$t-* and build-fuzz/work/$t.log" >&2
    status=1
  fi
  grep -E '^stat::(number_of_executed_units|new_units_added|peak_rss_mb)' "build-fuzz/work/$t.log" | sed 's/^/   /' || true

  if [ "$keep" -eq 1 ]; then
    # Only new edges earn a place (-use_counters=0), and only small inputs: the corpus is replayed
    # by every CI run.
    nuovi="build-fuzz/work/$t.nuovi"
    rm -rf "$nuovi" && mkdir -p "$nuovi"
    find "build-fuzz/work/$t" -maxdepth 1 -type f -size -1025c -exec cp {} "$nuovi/" \;
    scelti="build-fuzz/work/$t.scelti"
    rm -rf "$scelti" && mkdir -p "$scelti"
    cp "fuzz/corpus/$t"/* "$scelti/"
    before=$(ls "$scelti" | wc -l)
    "build-fuzz/fuzz/$t" -merge=1 -use_counters=0 "$scelti" "$nuovi" 2>>"build-fuzz/work/$t.log" || true
    added=0
    for f in "$scelti"/*; do
      name=$(basename "$f")
      [ -e "fuzz/corpus/$t/$name" ] && continue
      cp "$f" "fuzz/corpus/$t/cov-$name"
      added=$((added + 1))
    done
    echo "   kept $added new inputs in fuzz/corpus/$t (had $before)"
  fi
done
exit "$status"
