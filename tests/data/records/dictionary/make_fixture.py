#!/usr/bin/env python3
"""Writes invoice-apple.plist: an invoice record dictionary as Apple's tools write it (plistlib)."""
import datetime
import plistlib
from pathlib import Path

invoice = {
    "class": "Invoice",
    "uniqueID": "6F1C2C1E-2D7B-4B0E-9C1A-3E0F5D6B7A80",
    "kind": 1,
    "status": 3,
    "number": "RE-2025-1006",
    "amount": 71.36,
    "isPaid": True,
    "isDiscountEnabled": False,
    "date": datetime.datetime(2025, 3, 3, 9, 15, 0),
    "items": [
        {"class": "Item", "title": "Consulting", "unitCount": 2, "baseAmount": 29.99,
         "isTax1Applied": True, "tax1Percent": 0.19},
        {"class": "Item", "title": "Travel", "unitCount": 1.0, "baseAmount": 0.0},
    ],
}
Path(__file__).with_name("invoice-apple.plist").write_bytes(plistlib.dumps(invoice, fmt=plistlib.FMT_XML))
