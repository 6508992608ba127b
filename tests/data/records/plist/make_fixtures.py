#!/usr/bin/env python3
"""Writes the property-list fixtures of the records tests with Python's plistlib, an independent codec."""
import datetime
import plistlib
from pathlib import Path

here = Path(__file__).resolve().parent


def write(name, value, fmt=plistlib.FMT_XML):
    (here / name).write_bytes(plistlib.dumps(value, fmt=fmt, sort_keys=True))


write("defaults.plist", {
    "prefsName": "Zembrova Ltd.",
    "invCounter": 1041,
    "tax1Percent": 19.0,
    "update_1.3": True,
    "printBorderless": False,
    "lastBackup": datetime.datetime(2023, 11, 5, 8, 30),
    "logo": b"\x89PNG\r\n",
    "recentTaxes": [7, 19],
})
