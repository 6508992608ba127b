#!/usr/bin/env python3
"""Writes the seed inputs of the plist fuzz targets with Python's plistlib (run it from anywhere)."""
import datetime
import plistlib
import sys
from pathlib import Path

here = Path(__file__).resolve().parent
sys.path.insert(0, str(here.parent.parent / "tests" / "data" / "records" / "plist"))
from plistfixtures import Archiver, MutableData, MutableString  # noqa: E402

small = {
    "s": "Müller & <Söhne>", "i": -5, "big": 2**64 - 1, "r": 0.25, "t": True, "f": False,
    "d": datetime.datetime(2024, 2, 29, 12, 0, 0), "b": b"\x00\xff", "a": [1, [2, {}], "x" * 20],
}
records = [{"number": f"R-{n}", "amount": 10.5 * n, "paid": n % 2 == 0, "items": [{"title": "Hour", "count": n}]}
           for n in range(3)]


def write(target, name, data):
    folder = here / target
    folder.mkdir(exist_ok=True)
    (folder / name).write_bytes(data)


for fmt, target in ((plistlib.FMT_XML, "fuzz_xmlplist"), (plistlib.FMT_BINARY, "fuzz_binaryplist")):
    write(target, "small", plistlib.dumps(small, fmt=fmt))
    write(target, "records", plistlib.dumps(records, fmt=fmt))
    write(target, "string", plistlib.dumps("text", fmt=fmt))
write("fuzz_binaryplist", "uid", plistlib.dumps({"u": plistlib.UID(7), "w": plistlib.UID(70000)}, fmt=plistlib.FMT_BINARY))
write("fuzz_xmlplist", "markup", b"""<?xml version="1.0" encoding="UTF-8"?>
<!-- comment --><plist version='1.0'><dict><key>a&amp;b</key><string><![CDATA[<raw>]]>&#x20AC;&#233;\r\n</string>
<key>u</key><dict><key>CF$UID</key><integer>3</integer></dict><key>h</key><integer>0x1F</integer>
<key>e</key><data>AAEC
 Aw==</data><key>n</key><real>-inf</real><key>z</key><true></true></dict></plist>""")

variant = {"keftDic": {"number": MutableString("R-1"), "pdf": MutableData(b"%PDF"), "tags": frozenset(["a"]),
                       "created": datetime.datetime(2024, 1, 2, 3, 4, 5), "n": 3, "list": ["x", "x"]}}
write("fuzz_keyedarchive", "variant.bplist", Archiver().archive({"root": variant}))
write("fuzz_keyedarchive", "variant.xml", Archiver().archive({"root": variant}, fmt=plistlib.FMT_XML))
write("fuzz_keyedarchive", "records.bplist", Archiver().archive({"root": records}))

sys.path.insert(0, str(here.parent.parent / "tests" / "data" / "exchange" / "documentfiles"))
from documentfile import document  # noqa: E402
write("fuzz_documentfile", "platform.keft", Archiver().archive({"root": {"keftDic": document()}}))
