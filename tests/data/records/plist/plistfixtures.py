#!/usr/bin/env python3
"""Property-list fixtures made and checked with Python's plistlib, an implementation independent of ours.

  plistfixtures.py                      rewrite the committed fixtures beside this file
  plistfixtures.py widths FILE          write a binary plist with 4-byte references and offsets
  plistfixtures.py check KIND FILE      load FILE (KIND xml, binary or archive) and compare it with sample()

The keyed-archive part follows the published NSKeyedArchiver layout: "$objects" with "$null" first,
references as plistlib.UID, class descriptions with "$classname" and "$classes".
"""
import datetime
import plistlib
import sys
from pathlib import Path

here = Path(__file__).resolve().parent


def sample():
    """Every value type, with the widths and lengths that change the binary encoding."""
    return {
        "string": "Rechnung für Müller & Söhne <GmbH>",
        "emoji": "Paid \U0001F4B6 \u2713",
        "empty": "",
        "long": "x" * 300,
        "integer": 42,
        "negative": -7,
        "byte": 255,
        "short": 65535,
        "word": 2**32,
        "max": 2**63 - 1,
        "min": -2**63,
        "unsigned": 2**64 - 1,
        "real": 19.25,
        "third": 1 / 3,
        "true": True,
        "false": False,
        "date": datetime.datetime(2024, 2, 29, 23, 59, 58),
        "data": bytes(range(256)),
        "emptyData": b"",
        "array": [1, "two", 3.5, [], {}],
        "many": list(range(20)),
        "nested": {"level1": {"level2": {"level3": ["deep"]}}},
        "update_1.3": True,
    }


class MutableString(str):
    """Archived as NSMutableString with its text under "NS.string"."""


class MutableData(bytes):
    """Archived as NSMutableData with its bytes under "NS.data"."""


class Archiver:
    def __init__(self):
        self.objects = ["$null"]
        self.classes = {}
        self.shared = {}

    def _class(self, *chain):
        if chain[0] not in self.classes:
            self.objects.append({"$classname": chain[0], "$classes": list(chain)})
            self.classes[chain[0]] = plistlib.UID(len(self.objects) - 1)
        return self.classes[chain[0]]

    def _placeholder(self):
        self.objects.append(None)
        return len(self.objects) - 1

    def encode(self, value):
        if value is None:
            return plistlib.UID(0)
        if id(value) in self.shared:  # the same object referenced twice is archived once
            return self.shared[id(value)]
        if isinstance(value, MutableString):
            index = self._placeholder()
            self.objects[index] = {"NS.string": str(value),
                                   "$class": self._class("NSMutableString", "NSString", "NSObject")}
        elif isinstance(value, MutableData):
            index = self._placeholder()
            self.objects[index] = {"NS.data": bytes(value),
                                   "$class": self._class("NSMutableData", "NSData", "NSObject")}
        elif isinstance(value, (str, bool, int, float, bytes)):
            self.objects.append(value)
            index = len(self.objects) - 1
        elif isinstance(value, datetime.datetime):
            index = self._placeholder()
            seconds = (value - datetime.datetime(2001, 1, 1)).total_seconds()
            self.objects[index] = {"NS.time": seconds, "$class": self._class("NSDate", "NSObject")}
        elif isinstance(value, dict):
            index = self._placeholder()
            keys = [self.encode(k) for k in value]
            objects = [self.encode(v) for v in value.values()]
            self.objects[index] = {"NS.keys": keys, "NS.objects": objects,
                                   "$class": self._class("NSDictionary", "NSObject")}
        elif isinstance(value, (list, frozenset)):
            index = self._placeholder()
            members = [self.encode(v) for v in value]
            chain = ("NSArray", "NSObject") if isinstance(value, list) else ("NSSet", "NSObject")
            self.objects[index] = {"NS.objects": members, "$class": self._class(*chain)}
        else:
            raise TypeError(type(value))
        uid = plistlib.UID(index)
        if isinstance(value, (dict, list)):
            self.shared[id(value)] = uid
        return uid

    def archive(self, top, fmt=plistlib.FMT_BINARY):
        archive = {"$archiver": "NSKeyedArchiver", "$version": 100000,
                   "$top": {key: self.encode(value) for key, value in top.items()},
                   "$objects": self.objects}
        if fmt == plistlib.FMT_XML:  # plistlib writes no UID in XML; the archiver spells it as a dict
            archive = _uids_as_dicts(archive)
        return plistlib.dumps(archive, fmt=fmt)


def _uids_as_dicts(value):
    if isinstance(value, plistlib.UID):
        return {"CF$UID": value.data}
    if isinstance(value, dict):
        return {k: _uids_as_dicts(v) for k, v in value.items()}
    if isinstance(value, list):
        return [_uids_as_dicts(v) for v in value]
    return value


def unarchive(data):
    """The root object of a keyed archive, checking the layout macOS's unarchiver expects."""
    archive = plistlib.loads(data)
    assert archive["$archiver"] == "NSKeyedArchiver" and archive["$version"] == 100000, "archive header"
    objects = archive["$objects"]
    assert objects[0] == "$null", "$null first"

    def uid(ref):
        return ref.data if isinstance(ref, plistlib.UID) else ref["CF$UID"]

    def decode(ref):
        obj = objects[uid(ref)]
        if not isinstance(obj, dict):
            return obj
        description = objects[uid(obj["$class"])]
        name = description["$classname"]
        assert description["$classes"][0] == name and description["$classes"][-1] == "NSObject", name
        if name in ("NSDictionary", "NSMutableDictionary"):
            return {decode(k): decode(v) for k, v in zip(obj["NS.keys"], obj["NS.objects"], strict=True)}
        if name in ("NSArray", "NSMutableArray"):
            return [decode(v) for v in obj["NS.objects"]]
        if name == "NSDate":
            return datetime.datetime(2001, 1, 1) + datetime.timedelta(seconds=obj["NS.time"])
        raise AssertionError(f"unexpected class {name}")

    return decode(archive["$top"]["root"])


def variants():
    """What macOS writes besides plain objects: mutable strings and data, sets, an object shared twice."""
    item = {"title": "Consulting", "amount": 12.5}
    return {"keftDic": {
        "class": "Invoice",
        "number": MutableString("R-2024-001"),
        "pdf": MutableData(b"%PDF-1.4"),
        "tags": frozenset(["urgent"]),
        "created": datetime.datetime(2024, 1, 2, 3, 4, 5, 250000),
        "items": [item, item],
        "paid": True,
        "count": 3,
    }}


def write_fixtures():
    def write(name, data):
        (here / name).write_bytes(data)

    write("defaults.plist", plistlib.dumps({
        "prefsName": "Zembrova Ltd.",
        "invCounter": 1041,
        "tax1Percent": 19.0,
        "update_1.3": True,
        "printBorderless": False,
        "lastBackup": datetime.datetime(2023, 11, 5, 8, 30),
        "logo": b"\x89PNG\r\n",
        "recentTaxes": [7, 19],
    }))
    write("sample.xml", plistlib.dumps(sample(), fmt=plistlib.FMT_XML))
    write("sample.bplist", plistlib.dumps(sample(), fmt=plistlib.FMT_BINARY))
    # No reals: plistlib writes 19.0 where macOS writes 19, everything else must match byte for byte.
    layout = {k: v for k, v in sample().items() if not isinstance(v, float) and k != "array"}
    layout["deepData"] = {"a": {"b": {"c": {"d": {"e": {"f": {"g": {"h": bytes(range(200))}}}}}}}}
    write("layout.plist", plistlib.dumps(layout, fmt=plistlib.FMT_XML))
    write("sample-archive.bplist", Archiver().archive({"root": sample()}))
    write("variants-archive.bplist", Archiver().archive({"root": variants()}))
    write("variants-archive.xml", Archiver().archive({"root": variants()}, fmt=plistlib.FMT_XML))
    write("othertop-archive.bplist", Archiver().archive({"object": variants()}))


def check(kind, path):
    data = Path(path).read_bytes()
    loaded = unarchive(data) if kind == "archive" else plistlib.loads(data)
    expected = sample()
    if kind == "xml":  # XML dates have whole seconds
        expected["date"] = expected["date"].replace(microsecond=0)
    if loaded != expected:
        for key in sorted(set(loaded) | set(expected)):
            if loaded.get(key) != expected.get(key):
                print(f"{key}: read {loaded.get(key)!r}, expected {expected.get(key)!r}")
        return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 1:
        write_fixtures()
    elif sys.argv[1] == "widths":
        Path(sys.argv[2]).write_bytes(plistlib.dumps({"strings": [f"s{i}" for i in range(70000)],
                                                      "blob": bytes(70000)}, fmt=plistlib.FMT_BINARY))
    elif sys.argv[1] == "check":
        sys.exit(check(sys.argv[2], sys.argv[3]))
    else:
        sys.exit(f"unknown command {sys.argv[1]}")
