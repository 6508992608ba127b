"""Writes a ".keft" document file as the format's home platform does, through Python's plistlib (an independent
implementation of the binary property list with UIDs): documentfile.py PATH."""

import datetime
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "records" / "plist"))
from plistfixtures import Archiver, MutableString  # noqa: E402


def document():
    item = {"class": "Item", "title": MutableString("Beratung"), "unitCount": 2.5, "baseAmount": 80.0,
            "isTax1Applied": True, "amount": 238.0}
    return {
        "class": "Quote",  # another class: imported as an invoice all the same
        "uniqueID": "3F2504E0-4F89-11D3-9A0C-0305E82C3301",
        "number": "2024/017",
        "title": "Website für Müller & Söhne",
        "address": "Müller & Söhne\nHauptstraße 1\n10115 Berlin",
        "kind": 1,
        "status": 3,
        "date": datetime.datetime(2024, 3, 10, 14, 30, 0),
        "amount": 238.0,
        "isPaid": True,
        "items": [item, {"class": "Item", "title": "Hosting", "unitCount": 1.0, "baseAmount": 12.0}],
    }


if __name__ == "__main__":
    Path(sys.argv[1]).write_bytes(Archiver().archive({"root": {"keftDic": document()}}))
