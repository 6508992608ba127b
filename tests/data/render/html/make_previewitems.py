#!/usr/bin/env python3
"""Writes PreviewItems.plist, the sample items of the design preview, with Python's plistlib.

Three lines whose net amounts add up to the sample subtotal of 3204; taxes 10 %, 5 % and 1 % as on the sample
page, the third tax not applied to the last line.
"""
import plistlib
from pathlib import Path


def line(title, subtitle, unit, count, price, sku, taxes=(True, True, True)):
    net = float(round(count * price, 2))
    rates = (0.1, 0.05, 0.01)
    entry = {"title": title, "subtitle": subtitle, "unit": unit, "unitCount": float(count),
             "baseAmount": float(price), "sku": sku, "subAmount": net}
    tax_sum = 0.0
    for number, (applied, rate) in enumerate(zip(taxes, rates), start=1):
        amount = round(net * rate, 2) if applied else 0.0
        tax_sum += amount
        entry[f"isTax{number}Applied"] = applied
        entry[f"tax{number}Percent"] = rate
        entry[f"tax{number}Amount"] = amount
    entry["amount"] = round(net + tax_sum, 2)
    return entry


items = [
    line("Design work", "Logo\nand letterhead", "h", 24, 95, "DW-100"),
    line("Printing", "Business cards, two-sided", "pcs", 500, 1.5, "PR-250"),
    line("Paper", "A4, 120 g/m²", "box", 2, 87, "PA-120", taxes=(True, True, False)),
]
out = Path(__file__).with_name("PreviewItems.plist")
out.write_bytes(plistlib.dumps({"array": items}, fmt=plistlib.FMT_XML))
