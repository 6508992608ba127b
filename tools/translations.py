#!/usr/bin/env python3
"""Writes the string tables from the sources, or checks that they are complete.

    translations.py [--check] [--lupdate PATH] [PROJECT_DIR]

lupdate lists every text the sources hand to the string table: localizedString("…") and tr("…") calls, and the
texts of tables marked with QT_TR_NOOP / QT_TRANSLATE_NOOP. Keft looks every text up in the one context "Keft",
whatever class lupdate saw it in, so the contexts are merged into it.

Writing (the default) makes resources/translations/keft_<language>.ts for every language that has a table: each
text of the sources once, with the finished translation that any .ts file in that folder holds for it (files from
other branches included, which are then folded in and removed); a text nobody has translated yet is written as
unfinished. The translation of a text the sources no longer use is kept as vanished (not compiled), so that it
serves again when the text comes back, for example once a table entry is marked.

--check writes nothing: it fails, naming each text, when a text of the sources has no finished German
translation or when two files translate one text differently.
"""
import argparse
import collections
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CONTEXT = 'Keft'
REQUIRED_LANGUAGES = ('de',)
# lupdate's own spellings plus the string table's function.
ALIASES = 'tr+=localizedString'


def find_lupdate(given):
    if given:
        return given
    for candidate in (os.environ.get('LUPDATE'), '/usr/lib/qt6/bin/lupdate', shutil.which('lupdate6')):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    try:
        bins = subprocess.run(['qtpaths6', '--query', 'QT_HOST_BINS'], capture_output=True, text=True).stdout.strip()
        if bins and os.access(os.path.join(bins, 'lupdate'), os.X_OK):
            return os.path.join(bins, 'lupdate')
    except OSError:
        pass
    sys.exit('translations: lupdate of Qt 6 not found (Debian: qt6-l10n-tools); pass --lupdate PATH')


def source_texts(root, lupdate):
    """Every text of the sources, in the order lupdate found them."""
    with tempfile.TemporaryDirectory() as folder:
        ts = os.path.join(folder, 'sources_de.ts')
        run = subprocess.run([lupdate, '-silent', '-locations', 'none', '-no-obsolete', '-tr-function-alias', ALIASES,
                              str(root / 'src'), '-ts', ts], capture_output=True, text=True)
        # Calls outside a QObject class are fine here: the context is replaced by the one Keft uses.
        problems = [line for line in run.stderr.splitlines() if line.strip() and 'lacks Q_OBJECT macro' not in line]
        if run.returncode != 0 or not os.path.exists(ts):
            sys.exit('translations: lupdate failed:\n' + '\n'.join(problems))
        for line in problems:
            print('lupdate: ' + line, file=sys.stderr)
        texts = []
        for message in ET.parse(ts).getroot().iter('message'):
            text = message.findtext('source') or ''
            if text.strip() and text not in texts:
                texts.append(text)
        return texts


def read_table(path):
    """The messages of one .ts file in the context Keft: (source, translation, kind) with kind "finished",
    "unfinished" or "vanished" (a translation kept for a text the sources no longer hand to the table)."""
    messages = []
    for context in ET.parse(path).getroot().iter('context'):
        if context.findtext('name') != CONTEXT:
            continue
        for message in context.iter('message'):
            translation = message.find('translation')
            text = translation.text if translation is not None else None
            kind = translation.get('type') if translation is not None else 'unfinished'
            if not (text or '').strip():
                kind = 'unfinished'
            elif kind in ('obsolete', 'vanished'):
                kind = 'vanished'
            elif kind is None:
                kind = 'finished'
            messages.append((message.findtext('source') or '', text, kind))
    return messages


def tables_by_language(folder):
    tables = collections.defaultdict(list)
    for path in sorted(folder.glob('*.ts')):
        match = re.fullmatch(r'.+_([a-z]{2,3}(?:_[A-Z]{2})?)\.ts', path.name)
        if match:
            tables[match.group(1)].append(path)
    for language in REQUIRED_LANGUAGES:
        tables.setdefault(language, [])
    return tables


def known_translations(paths, kinds=('finished',)):
    """source → translation over the files, taking messages of these kinds, and the texts two files translate
    differently."""
    known, conflicts = {}, {}
    for path in paths:
        for source, translation, kind in read_table(path):
            if kind not in kinds:
                continue
            if source in known and known[source][1] != translation:
                conflicts.setdefault(source, [known[source]]).append((path.name, translation))
            else:
                known.setdefault(source, (path.name, translation))
    return {source: translation for source, (_, translation) in known.items()}, conflicts


def conflict_lines(conflicts):
    return [f'  {source!r}: ' + ', '.join(f'{name} {translation!r}' for name, translation in choices)
            for source, choices in conflicts.items()]


def escape(text):
    return (text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
            .replace('"', '&quot;').replace("'", '&apos;'))


def table_xml(language, texts, translations, vanished):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<!DOCTYPE TS>',
             f'<TS version="2.1" language="{language}">', '<context>', f'    <name>{CONTEXT}</name>']
    for text in sorted(set(texts) | set(vanished), key=lambda t: (t.casefold(), t)):
        lines += ['    <message>', f'        <source>{escape(text)}</source>']
        if text in texts and text in translations:
            lines.append(f'        <translation>{escape(translations[text])}</translation>')
        elif text in texts:
            lines.append('        <translation type="unfinished"></translation>')
        else:
            lines.append(f'        <translation type="vanished">{escape(vanished[text])}</translation>')
        lines.append('    </message>')
    lines += ['</context>', '</TS>', '']
    return '\n'.join(lines)


def write(root, texts):
    folder = root / 'resources' / 'translations'
    for language, paths in tables_by_language(folder).items():
        translations, conflicts = known_translations(paths)
        if conflicts:
            sys.exit('translations: texts translated differently; keep one of each and run again:\n'
                     + '\n'.join(conflict_lines(conflicts)))
        # A translation kept for a text that came back (a table entry marked again, a branch merged) serves again.
        kept, _ = known_translations(paths, ('vanished',))
        translations = {**kept, **translations}
        vanished = {t: tr for t, tr in translations.items() if t not in texts}
        target = folder / f'keft_{language}.ts'
        target.write_text(table_xml(language, texts, translations, vanished), encoding='utf-8')
        for path in paths:
            if path != target:
                path.unlink()
        unfinished = [t for t in texts if t not in translations]
        print(f'{target.relative_to(root)}: {len(texts)} texts, {len(unfinished)} without a translation, '
              f'{len(vanished)} translations of texts the sources no longer use kept as vanished')
        for text in unfinished:
            print(f'  unfinished: {text!r}')
        for text in vanished:
            print(f'  vanished (mark it with QT_TR_NOOP if it is still shown): {text!r}')


def check(root, texts):
    folder = root / 'resources' / 'translations'
    faults = []
    for language, paths in tables_by_language(folder).items():
        translations, conflicts = known_translations(paths)
        faults += [f'{language}: translated differently:'] + conflict_lines(conflicts) if conflicts else []
        if language in REQUIRED_LANGUAGES:
            faults += [f'{language}: no translation: {t!r}' for t in texts if t not in translations]
    for fault in faults:
        print(fault)
    if faults:
        print('Run tools/translations.py, translate the unfinished texts in resources/translations, build again.')
        return 1
    print(f'{len(texts)} texts, every one translated')
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--check', action='store_true')
    parser.add_argument('--lupdate')
    parser.add_argument('root', nargs='?', default=pathlib.Path(__file__).resolve().parent.parent, type=pathlib.Path)
    args = parser.parse_args()
    texts = source_texts(args.root, find_lupdate(args.lupdate))
    if args.check:
        return check(args.root, texts)
    write(args.root, texts)
    return 0


if __name__ == '__main__':
    sys.exit(main())
