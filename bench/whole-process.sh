#!/bin/sh
# Whole-process figures of catalogue loading: `sizerion-cli catalog check` on a folder holding the
# sample catalogue with its gripper file replaced by 100 000 synthetic grippers (the records of
# bench/PinzeBench.cpp), against `cat` of the same catalogue bytes, as whole processes, side by
# side, interleaved, median of the runs. `sizerion-cli --version` is timed too: it is what the
# command line costs before it does anything.
#
#   bench/whole-process.sh [BUILD_DIR] [RUNS]     # defaults: build 9
#
# Needs python3 (to write the file and time the runs). Prints the medians and the ratios.
set -eu

BUILD=$(cd "${1:-build}" && pwd)
RUNS=${2:-9}
CLI="$BUILD/bin/sizerion-cli"
[ -x "$CLI" ] || { echo "build sizerion-cli and the catalogue first (target sizerion_data)" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/sizerion-whole-XXXXXX")
trap 'rm -rf "$WORK"' EXIT INT TERM

exec python3 - "$CLI" "$BUILD/bin" "$WORK" "$RUNS" <<'EOF'
import os
import shutil
import statistics
import struct
import subprocess
import sys
import time

cli, bin_dir, work, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])

# The catalogue files, in the order `catalog check` lists them.
listing = subprocess.run([cli, "catalog", "check"], cwd=bin_dir, check=True, capture_output=True, text=True)
names = [line.split(": ")[0] for line in listing.stdout.splitlines()]
for name in names:
    shutil.copy(os.path.join(bin_dir, name), os.path.join(work, name))


def string(text):
    data = text.encode("cp1252")
    return struct.pack("<i", len(data)) + data


def col(values):
    return struct.pack("<i%df" % len(values), len(values), *values)


# 100 000 grippers shaped like the sample: five distances, four pressures, four curves.
records = [struct.pack("<i", 100000)]
for i in range(100000):
    tipo = i % 3
    famiglia = "F%d" % (i % 300)
    codice = "QGPA%07d" % i if tipo == 0 else "QH%s%s%08d" % ("A" if tipo == 1 else "T", "S", i)
    taglia = 10 + (i % 8) * 4
    passo = float(taglia)
    distanze = [passo, 2 * passo, 3 * passo, 4 * passo, 5 * passo]
    pressioni = [2.0, 4.0, 6.0, 8.0]
    curve = []
    for p in pressioni:
        f0 = 3.14159 * taglia * taglia / 4 * 0.1 * (p - 0.2) * 0.85
        curve.append(col([f0 / (1 + l / (4.0 * taglia)) for l in distanze]))
    records.append(string(famiglia) + bytes([tipo]) + string(codice)
                   + string("Pinza sintetica %s \u00d8%d, corsa 6 mm" % (famiglia, taglia))
                   + col(distanze) + col(pressioni) + struct.pack("<i", len(curve)) + b"".join(curve)
                   + struct.pack("<3f", 0.04 * taglia ** 3 / 1000, 2, 8) + bytes(20)
                   + struct.pack("<f", 4 + i % 8) + bytes(16))
with open(os.path.join(work, "DatiPinzeQD.erd"), "wb") as f:
    f.write(b"".join(records))

check = subprocess.run([cli, "catalog", "check"], cwd=work, check=True, capture_output=True, text=True)
assert "DatiPinzeQD.erd: 100000 records" in check.stdout and check.stderr == "", check.stdout + check.stderr
files = [os.path.join(work, n) for n in names]
total = sum(os.path.getsize(p) for p in files)

commands = {
    "cat": ["cat"] + files,
    "catalog check": [cli, "catalog", "check"],
    "--version": [cli, "--version"],
}
times = {k: [] for k in commands}
for _ in range(runs):
    for name, argv in commands.items():
        start = time.perf_counter()
        subprocess.run(argv, cwd=work, check=True, stdout=subprocess.DEVNULL)
        times[name].append(time.perf_counter() - start)

median = {k: statistics.median(v) * 1000 for k, v in times.items()}
print("catalogue: %d files, %.1f MB (grippers %.1f MB)" % (len(files), total / 1e6,
      os.path.getsize(os.path.join(work, "DatiPinzeQD.erd")) / 1e6))
for k, v in median.items():
    print("%-14s %8.1f ms (median of %d)" % (k, v, runs))
print("catalog check / cat          %.2f" % (median["catalog check"] / median["cat"]))
print("catalog check / --version    %.2f" % (median["catalog check"] / median["--version"]))
print("(catalog check - --version) / cat  %.2f" % ((median["catalog check"] - median["--version"]) / median["cat"]))
EOF
