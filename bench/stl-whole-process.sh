#!/usr/bin/env bash
# Loading an STL model as a whole process: `sizerion-cli model info FILE` against `cat FILE`, on a
# binary model of 1 000 000 triangles and an ASCII model of 200 000, side by side in one run
# (median of N runs each, alternating, after a warm-up so both read from the page cache). Also the
# peak memory of the load next to the mesh it builds, and `sizerion-cli --version` against
# /bin/true, the start-up cost that every verb pays.
#
# Usage: bench/stl-whole-process.sh [RUNS]   (default 9; needs a Release build in build/)
# Goals: binary <= 2x cat, ASCII <= 6x cat; peak memory no more than the mesh plus a bounded buffer.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
cli=build/bin/sizerion-cli
if [ ! -x "$cli" ]; then
  echo "no $cli: build first (scripts/build.sh)" >&2
  exit 1
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

python3 - "$cli" "$dir" "$runs" <<'EOF'
import os, statistics, struct, subprocess, sys, time

cli, folder, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
binary = os.path.join(folder, "binary-1M.stl")
ascii_ = os.path.join(folder, "ascii-200k.stl")

# The same shapes as bench/BenchStl.cpp: a strip of small triangles.
with open(binary, "wb") as f:
    n = 1_000_000
    f.write(b"Quandor benchmark".ljust(80, b"\0") + struct.pack("<I", n))
    rec = struct.Struct("<12fH")
    f.write(b"".join(rec.pack(0, 0, 1, x, y, 0, x + 1, y, 0, x, y + 1, 0, 0)
                     for x, y in ((float(i % 1000), float(i // 1000)) for i in range(n))))
with open(ascii_, "w") as f:
    f.write("solid benchmark\n")
    for i in range(200_000):
        x, y = (i % 1000) * 1.37, (i // 1000) * 0.91
        f.write("  facet normal %e %e %e\n    outer loop\n" % (0.0, 0.0, 1.0))
        for v in ((x, y, 0), (x + 1.37, y, 0.25), (x, y + 0.91, -0.5)):
            f.write("      vertex %e %e %e\n" % v)
        f.write("    endloop\n  endfacet\n")
    f.write("endsolid benchmark\n")

def run(argv):
    """Wall time (s) of one process, output to /dev/null."""
    t0 = time.perf_counter()
    if subprocess.run(argv, stdout=subprocess.DEVNULL).returncode != 0:
        sys.exit("failed: " + " ".join(argv))
    return time.perf_counter() - t0

def peak_kib(argv):
    """Peak resident memory of one process. Measured by GNU time, a small process: a child of this
    one would count this script's own memory, which Linux carries across exec into the child's
    high-water mark."""
    r = subprocess.run(["/usr/bin/time", "-f", "%M", *argv], stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, text=True, check=True)
    return int(r.stderr.strip().splitlines()[-1])

def medians(commands):
    for argv in commands.values():
        run(argv)  # warm-up: files in the page cache, libraries mapped once
    times = {k: [] for k in commands}
    for _ in range(runs):
        for k, argv in commands.items():
            times[k].append(run(argv))
    rss = {k: peak_kib(argv) for k, argv in commands.items()}
    return {k: statistics.median(v) for k, v in times.items()}, rss

t, rss = medians({
    "true": ["/bin/true"],
    "version": [cli, "--version"],
    "cat binary": ["cat", binary],
    "load binary": [cli, "model", "info", binary],
    "cat ascii": ["cat", ascii_],
    "load ascii": [cli, "model", "info", ascii_],
})
mesh_bin = 1_000_000 * 36 / 1024
mesh_ascii = 200_000 * 36 / 1024
print(f"runs: {runs} (median)")
print(f"binary 1M triangles ({os.path.getsize(binary) >> 20} MiB): cat {t['cat binary']*1e3:.1f} ms, "
      f"model info {t['load binary']*1e3:.1f} ms, ratio {t['load binary']/t['cat binary']:.2f} (goal <= 2)")
print(f"ascii 200k triangles ({os.path.getsize(ascii_) >> 20} MiB): cat {t['cat ascii']*1e3:.1f} ms, "
      f"model info {t['load ascii']*1e3:.1f} ms, ratio {t['load ascii']/t['cat ascii']:.2f} (goal <= 6)")
print(f"start-up: sizerion-cli --version {t['version']*1e3:.1f} ms, /bin/true {t['true']*1e3:.1f} ms "
      f"(ratio {t['version']/t['true']:.1f})")
print(f"without the start-up: binary {(t['load binary']-t['version'])/(t['cat binary']-t['true']):.2f}, "
      f"ascii {(t['load ascii']-t['version'])/(t['cat ascii']-t['true']):.2f}")
print(f"peak memory above --version: binary {(rss['load binary']-rss['version'])/1024:.1f} MiB "
      f"for a {mesh_bin/1024:.1f} MiB mesh; ascii {(rss['load ascii']-rss['version'])/1024:.1f} MiB "
      f"for a {mesh_ascii/1024:.1f} MiB mesh")
EOF
