# Writes plistlib.design: a design file as the platform's keyed archiver lays it out (objects shared through UIDs),
# written by Python's plistlib, so the import is checked against a writer that is not ours.
import plistlib
from plistlib import UID

design = {"class": "Design", "uniqueID": "6F1C2B3A-0000-4000-8000-0123456789AB", "title": "Ästhetik 2",
          "invoice": "<html><body>%items%</body></html>", "item": "<tr><td>%title%</td></tr>",
          "css": "body { color: #333; }", "isDefault": True}
objects = ["$null"]
def add(value):
    objects.append(value)
    return UID(len(objects) - 1)
dict_class = add({"$classname": "NSMutableDictionary", "$classes": ["NSMutableDictionary", "NSDictionary", "NSObject"]})
keys = [add(k) for k in design]
values = [add(v) for v in design.values()]
inner = add({"NS.keys": keys, "NS.objects": values, "$class": dict_class})
root = add({"NS.keys": [add("designDic")], "NS.objects": [inner], "$class": dict_class})
archive = {"$archiver": "NSKeyedArchiver", "$version": 100000, "$top": {"root": root}, "$objects": objects}
open("plistlib.design", "wb").write(plistlib.dumps(archive, fmt=plistlib.FMT_BINARY))
