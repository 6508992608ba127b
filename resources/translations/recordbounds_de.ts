<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Keft</name>
    <message>
        <source>The file is %1 MB large; Keft restores backups of up to %2 MB.</source>
        <translation>Die Datei ist %1 MB groß; Keft stellt Sicherungen bis zu %2 MB wieder her.</translation>
    </message>
</context>
</TS>
