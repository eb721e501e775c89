#!/usr/bin/env python3
"""Writes the starting corpus of the fuzz targets into fuzz/corpus/<target>/.

Seeds are the sample catalogue (compiled by the normal build into build/bin) and sample projects
built by sizerion-cli, each whole, cut short and with a few bits flipped. The output is fixed for
a given catalogue (the random generator always starts from the same state), so a rerun only changes what the data changed.

    python3 fuzz/crea_corpus.py [BUILD_DIR]      # default: build
"""

import json
import random
import re
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build").resolve()
BIN = BUILD / "bin"
CLI = BIN / "sizerion-cli"
CORPUS = ROOT / "fuzz" / "corpus"
MAX_SEED = 3000
rng = random.Random(20240501)


def write(target, name, data):
    d = CORPUS / target
    d.mkdir(parents=True, exist_ok=True)
    (d / name).write_bytes(data)


def cut(data):
    return data[: rng.randrange(1, len(data))] if len(data) > 1 else data


def flip(data, flips=3):
    b = bytearray(data)
    for _ in range(flips):
        if b:
            i = rng.randrange(len(b))
            b[i] ^= 1 << rng.randrange(8)
    return bytes(b)


def variants(target, stem, header, data):
    """The whole file (up to MAX_SEED bytes), a cut and a flipped copy."""
    data = data[:MAX_SEED]
    write(target, stem, header + data)
    write(target, stem + ".cut", header + cut(data))
    write(target, stem + ".flip", header + flip(data))


def catalogue_files():
    """(format name, file name) of every catalogue source."""
    out = []
    for src in sorted((ROOT / "data/catalog").glob("*.json")):
        fmt = json.loads(src.read_text())["format"]
        out.append((fmt, src.name[: -len(".json")]))
    return out


def format_order():
    """The layout names in ElencoFormatiCatalogo() order: the first byte of an input chooses by index."""
    core = "\n".join(p.read_text() for p in (ROOT / "src/core").rglob("*.cpp"))
    text = (ROOT / "src/core/catalog/FormatoCatalogo.cpp").read_text()
    body = text[text.index("formati = {"):]
    body = body[: body.index("};")]
    order = []
    for literal, function in re.findall(r'FormatoARecord<\w+>\("([\w-]+)"|(Formato\w+)\(\)', body):
        if literal:
            order.append(literal)
            continue
        definition = core[core.index("FormatoCatalogo %s() {" % function):]
        order.append(re.search(r'(?:FormatoARecord<\w+>\(\s*|f\.Nome = )"([\w-]+)"', definition).group(1))
    return order


def startup_files():
    """The file names of ElencoFileCatalogo() in start-up order, as `catalog check` lists them."""
    out = subprocess.run([str(CLI), "catalog", "check"], cwd=BIN, check=True, capture_output=True, text=True)
    return [line.split(": ")[0] for line in out.stdout.splitlines()]


def chunk(index, data):
    return bytes([index]) + struct.pack("<H", len(data)) + data


def catalogue_seeds():
    order = format_order()
    for fmt, name in catalogue_files():
        k = order.index(fmt)
        data = (BIN / name).read_bytes()
        variants("fuzz_catalogo_formati", name, bytes([k]), data)
        source = json.loads((ROOT / "data/catalog" / (name + ".json")).read_text())
        small = dict(source)
        small["records"] = source["records"][:2]
        text = json.dumps(small, ensure_ascii=False, separators=(",", ":")).encode()
        variants("fuzz_catalogo_json", name, bytes([k]), text)

    names = startup_files()
    for k, name in enumerate(names):
        data = (BIN / name).read_bytes()[:MAX_SEED]
        write("fuzz_catalogo_avvio", name, chunk(k, data))
        write("fuzz_catalogo_avvio", name + ".flip", chunk(k, flip(data)))
    # The checks across files: curves after their catalogue, and a curve file cut short.
    t28 = names.index("DatiALT28QD.atl")
    t27 = names.index("DatiALT27QD.atl")
    for curve in ("CurveHFQD.T28", "CurveVM.T27"):
        cat = t28 if curve.endswith("T28") else t27
        a = (BIN / names[cat]).read_bytes()
        c = (BIN / curve).read_bytes()
        ci = names.index(curve)
        write("fuzz_catalogo_avvio", "pair." + curve, chunk(cat, a) + chunk(ci, c))
        write("fuzz_catalogo_avvio", "pair." + curve + ".cut", chunk(cat, a) + chunk(ci, cut(c)))
        write("fuzz_catalogo_avvio", "pair." + curve + ".flip", chunk(cat, flip(a, 2)) + chunk(ci, c))


def project_fields():
    """The fields of each block in file order, from each kind's CampiProgetto*.h."""
    text = "".join(p.read_text() for p in sorted((ROOT / "src/core").glob("*/CampiProgetto*.h")))
    blocks = {}
    for m in re.finditer(r"void (Campi\w+)\(V& v, R& \w\) \{(.*?)\n\}", text, re.S):
        blocks[m.group(1)] = re.findall(r'v\.(\w+)\("(\w+)"', m.group(2))
    return blocks


def value(kind, name, i):
    if kind in ("Byte",):
        return 4 if name == "Orientamento" else 1
    if kind == "Flag":
        return True
    if kind in ("Integer", "UltimoInteger"):
        return 80 if name == "Corsa" else 1
    if kind == "Riservato":
        return 0
    if kind == "Stringa":
        return ["Parallele,Angolari \u00e8", "10", "QGPA016,QGPA020", "01"][i % 4]
    return [1.5, 0.4, 6, 12.5, -2.5, 0.002, 100, 9.81][i % 8]


def project_seeds():
    blocks = project_fields()
    sources = {
        "pinza": (0, None, "CampiPinza"),
        "rotante": (2, None, "CampiAR"),
        "decel": (3, None, "CampiDecel"),
    }
    linear = ["CampiGuidaxISO", "CampiGuidaxISO", "CampiALSS", "CampiT27", "CampiT28", "CampiCG", "CampiNORV"]
    for fam, block in enumerate(linear):
        sources["lineare%d" % fam] = (1, fam, block)
    with tempfile.TemporaryDirectory() as tmp:
        for stem, (kind, fam, block) in sources.items():
            src = {"TipoDispositivo": kind}
            if fam is not None:
                src["Famiglia"] = fam
            strings = 0
            for i, (k, name) in enumerate(blocks[block]):
                src[name] = value(k, name, strings if k == "Stringa" else i)
                strings += k == "Stringa"
            if kind == 3:
                # The type list of the shock absorbers holds one item.
                src["Tipo"] = 0
                # Long enough filter lists that the file is no earlier version's.
                src["CodiciTesto"] = ",".join("DV%04d" % n for n in range(40))
                src["CodiciSpunte"] = "1" * 40
            text = json.dumps(src, ensure_ascii=False, indent=1).encode()
            variants("fuzz_progetto_json", stem, b"", text)
            js = Path(tmp) / (stem + ".json")
            out = Path(tmp) / stem
            js.write_bytes(text)
            subprocess.run([str(CLI), "project", "build", str(js), str(out)], check=True)
            data = out.read_bytes()
            variants("fuzz_progetto", stem, b"", data)
            last = blocks[block][-1][0]
            if last.startswith("Ultimo"):
                # The file of an earlier version, without the last field.
                write("fuzz_progetto", stem + ".old", data[:-4])
        # Earlier versions wrote family 7 for the T28 slides.
        t28 = bytearray((CORPUS / "fuzz_progetto" / "lineare4").read_bytes())
        t28[1:5] = struct.pack("<i", 7)
        write("fuzz_progetto", "lineare4.famiglia7", bytes(t28))


def ints(*values):
    return struct.pack("<%di" % len(values), *values)


def floats(*values):
    return struct.pack("<%df" % len(values), *values)


def string(text):
    data = text.encode("cp1252")
    return ints(len(data)) + data


def col(*values):
    return ints(len(values)) + floats(*values)


def fnv1a(data):
    h = 2166136261
    for b in data:
        h = ((h ^ b) * 16777619) & 0xFFFFFFFF
    return h


def trailer(row, code, items, version=1):
    """The saved choice a linear or rotary project keeps after its block."""
    payload = ints(row, len(code)) + code + bytes([len(items)]) + ints(*items)
    covered = bytes([version]) + ints(len(payload)) + payload
    return b"SzCh" + covered + struct.pack("<I", fnv1a(covered))


def trailer_seeds():
    """scelta.*: projects with a saved choice after the block, whole and damaged."""
    projects = CORPUS / "fuzz_progetto"
    items = [1, -1, 0, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0]
    for stem, code in (("rotante", b"QRK_032R180"), ("lineare0", b"QGX6432-032-0100-NS")):
        data = (projects / stem).read_bytes()
        good = trailer(3, code, items)
        write("fuzz_progetto", "scelta." + stem, data + good)
        bad = bytearray(good)
        bad[-1] ^= 1
        write("fuzz_progetto", "scelta.%s.somma" % stem, data + bytes(bad))
        write("fuzz_progetto", "scelta.%s.tagliata" % stem, data + good[:-6])
        write("fuzz_progetto", "scelta.%s.versione2" % stem, data + trailer(3, code, items, 2))
        write("fuzz_progetto", "scelta.%s.zeri" % stem, data + bytes(32))


def hand_seeds():
    """caso.*: the refusals of enumerated project fields out of range, and the catalogue shapes that
    load with a warning (records the checks cannot evaluate, bytes after the last record, values no
    catalogue can hold)."""
    projects = CORPUS / "fuzz_progetto"
    for stem, offset, byte, name in (
        ("pinza", 1, 3, "pinza.tipo3"),
        ("pinza", 2, 6, "pinza.orientamento6"),
        ("pinza", 3, 2, "pinza.segno2"),
        ("pinza", 4, 3, "pinza.asse3"),
        ("pinza", 41, 2, "pinza.statico2"),
        ("rotante", 1, 4, "rotante.serie4"),
        ("rotante", 2, 201, "rotante.orientamento201"),
        ("decel", 1, 1, "decel.tipo1"),
        ("decel", 8, 2, "decel.lineare2"),  # with type 0, so the flag alone is refused
        ("lineare2", 8, 7, "lineare2.variante7"),
        ("lineare2", 9, 2, "lineare2.abc2"),
        ("lineare3", 5, 7, "lineare3.tipo7"),
    ):
        data = bytearray((projects / stem).read_bytes())
        if stem == "decel":
            data[1] = 0
        data[offset] = byte
        write("fuzz_progetto", "caso." + name, bytes(data))
    # Values that are not finite numbers: refused wherever a project is read or built.
    for stem, offset, value, name in (
        ("pinza", 21, float("-inf"), "pinza.parl_meno_infinito"),
        ("rotante", 20, float("inf"), "rotante.press_infinito"),
        ("decel", 9, float("-inf"), "decel.frequenza_meno_infinito"),
        ("lineare2", 26, float("nan"), "lineare2.forzal_nan"),
    ):
        data = bytearray((projects / stem).read_bytes())
        data[offset:offset + 4] = floats(value)
        write("fuzz_progetto", "caso." + name, bytes(data))
    sources = CORPUS / "fuzz_progetto_json"
    for stem, field, value, name in (
        ("pinza", "ParL", "-Infinity", "pinza.parl_meno_infinito"),
        ("rotante", "Press", 1e39, "rotante.press_oltre_float"),
        ("decel", "Frequenza", "NaN", "decel.frequenza_nan"),
    ):
        source = json.loads((sources / stem).read_text(encoding="utf-8"))
        source[field] = value
        write("fuzz_progetto_json", "caso." + name, json.dumps(source, ensure_ascii=False).encode("utf-8"))
    noise = random.Random(12)
    write("fuzz_progetto", "caso.rotante.rumore", bytes([2]) + bytes(noise.randrange(256) for _ in range(999)))

    names = startup_files()
    k = names.index

    def iso(*records):
        return ints(len(records)) + b"".join(
            string("QFA") + ints(16) + floats(20, 420, 220) + col(*a) + col(*b) + col(*c) + col(*d) + bytes([1])
            for a, b, c, d in records)

    seeds = {
        "iso.senza_corse": chunk(k("DatiISO6432QD.atl"),
                                 iso(((10,), (25,), (25,), (1, 2, 3, 4, 5, 6)), ((), (), (), (1, 2, 3, 4, 5)))),
        "cg.carichi_corti": chunk(k("DatiCGQD.atl"), ints(3, 10, 20, 25, 0) + b"".join(string("10,20") for _ in range(15))
                                  + ints(1, 16) + bytes([2]) + col(80, 70) + col(1.2, 1, 0.5) + floats(0.08)),
        "t28.curva_vuota": chunk(k("DatiALT28QD.atl"), ints(2) + b"".join(ints(16, c, 50, 0) + floats(*[1] * 7) for c in (0, 3)))
                           + chunk(k("CurveHFQD.T28"), ints(2) + col() * 5 + col(0.5, 1) + col(0.2) + col(0.3, 0.2) * 3),
        "t27.insiemi_pochi": chunk(k("DatiALT27QD.atl"), ints(2) + b"".join(ints(12, 0, 0) + string("10,25") + floats(*[1] * 6)
                                                                           for _ in range(2)))
                             + chunk(k("CurveVM.T27"), ints(1, 1) + floats(0, 0.2, 500, 1.5, 150)),
        "rot.valori_negativi": chunk(k("DatiARS1QD.atr"), ints(2, -32, 2) + floats(-560, float("inf"), float("nan"), -1, -5)
                                     + ints(40, 136) + floats(560, 960, 17, 9.5, 5) + b"\xff" * 64),
    }
    for name, data in seeds.items():
        write("fuzz_catalogo_avvio", "caso." + name, data)


def stl_seeds():
    """A few triangles of each sample model (count fixed up), and an ASCII model."""
    models = sorted((ROOT / "data/models").glob("*.stl"))
    for src in models[:3]:
        data = src.read_bytes()
        for k in (1, 12):
            cut_model = data[:80] + struct.pack("<I", k) + data[84 : 84 + 50 * k]
            variants("fuzz_stl", src.stem.replace(" ", "_") + ".%d" % k, b"", cut_model)
    if models:
        text = "solid prova\n"
        for a, b, c in (("0 0 0", "10 0 0", "0 10 0"), ("0 0 0", "0 10 0", "10 0 -1.5e1")):
            text += "  facet normal 0 0 1\n    outer loop\n"
            text += "".join("      vertex %s\n" % v for v in (a, b, c))
            text += "    endloop\n  endfacet\n"
        text += "endsolid prova\n"
        variants("fuzz_stl", "ascii", b"", text.encode())


def main():
    if not CLI.exists():
        sys.exit("build sizerion-cli and the catalogue first (target sizerion_data)")
    catalogue_seeds()
    project_seeds()
    hand_seeds()
    trailer_seeds()
    stl_seeds()


if __name__ == "__main__":
    main()
