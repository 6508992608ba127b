-- A store written by the first model version: fewer columns, no e-invoice buyer fields, no shipping catalogue.
PRAGMA application_id=1264936564;
PRAGMA user_version=1;
CREATE TABLE "Invoice" (Z_PK INTEGER PRIMARY KEY, "uniqueID" TEXT, "number" TEXT, "title" TEXT, "kind" INTEGER,
  "status" INTEGER, "amount" REAL, "subAmount" REAL, "date" INTEGER, "due" INTEGER);
CREATE TABLE "Item" (Z_PK INTEGER PRIMARY KEY, "uniqueID" TEXT, "title" TEXT, "unitCount" REAL, "baseAmount" REAL,
  "amount" REAL, "Z_invoice" INTEGER);
INSERT INTO "Invoice" VALUES (1, 'a1', 'RE-2019-1', 'Invoice', 1, 3, 119.0, 100.0, 1546300800000, 1547510400000);
INSERT INTO "Invoice" VALUES (2, 'a2', 'Q-7', 'Quote', 0, 0, 50.0, 50.0, 1546387200000, 1546387200000);
INSERT INTO "Item" VALUES (1, 'i1', 'Consulting', 1.0, 60.0, 60.0, 1);
INSERT INTO "Item" VALUES (2, 'i2', 'Travel', 1.0, 40.0, 40.0, 1);
INSERT INTO "Item" VALUES (3, 'i3', 'Design', 1.0, 50.0, 50.0, 2);
