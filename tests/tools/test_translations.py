#!/usr/bin/env python3
"""The string table generator on a small project: texts found in code and tables, translations folded in from every
.ts file, new texts unfinished, translations of unused texts kept aside, and the check failing on what is missing.
Usage: test_translations.py LUPDATE"""
import pathlib
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

GENERATOR = pathlib.Path(__file__).resolve().parents[2] / 'tools' / 'translations.py'
LUPDATE = sys.argv.pop(1) if len(sys.argv) > 1 else '/usr/lib/qt6/bin/lupdate'

SOURCE = '''#include "records/helpers/localizedstring.h"
namespace keft {
const char *const kTitles[] = {QT_TR_NOOP("Table text"), QT_TRANSLATE_NOOP("Keft", "Marked text")};
QString shown() { return localizedString("Called text") + localizedString("New text"); }
}
'''


def table(messages):
    body = ''.join(f'<message><source>{source}</source>'
                   + (f'<translation type="{kind}">{text}</translation>' if kind else f'<translation>{text}</translation>')
                   + '</message>' for source, text, kind in messages)
    return f'<?xml version="1.0" encoding="utf-8"?><TS version="2.1" language="de"><context><name>Keft</name>{body}</context></TS>'


def messages(path):
    result = {}
    for message in ET.parse(path).getroot().iter('message'):
        translation = message.find('translation')
        result[message.findtext('source')] = (translation.text or '', translation.get('type'))
    return result


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.folder.name)
        (self.root / 'src').mkdir()
        (self.root / 'src' / 'texts.cpp').write_text(SOURCE)
        self.tables = self.root / 'resources' / 'translations'
        self.tables.mkdir(parents=True)
        # One branch's area file and the generated table, as after a merge.
        (self.tables / 'mainwindow_de.ts').write_text(table([('Called text', 'Aufgerufener Text', None),
                                                             ('Table text', 'Tabellentext', None)]))
        (self.tables / 'keft_de.ts').write_text(table([('Marked text', 'Markierter Text', None),
                                                       ('Gone text', 'Verschwundener Text', None),
                                                       ('New text', '', 'unfinished')]))

    def tearDown(self):
        self.folder.cleanup()

    def run_generator(self, *options):
        return subprocess.run([sys.executable, str(GENERATOR), '--lupdate', LUPDATE, *options, str(self.root)],
                              capture_output=True, text=True)

    def test_writing_folds_every_table_into_one(self):
        self.assertEqual(self.run_generator().returncode, 0)
        self.assertEqual(sorted(p.name for p in self.tables.glob('*.ts')), ['keft_de.ts'])
        self.assertEqual(messages(self.tables / 'keft_de.ts'), {
            'Called text': ('Aufgerufener Text', None),
            'Table text': ('Tabellentext', None),
            'Marked text': ('Markierter Text', None),
            'New text': ('', 'unfinished'),
            'Gone text': ('Verschwundener Text', 'vanished'),
        })

    def test_a_text_that_comes_back_gets_its_translation_again(self):
        self.run_generator()
        (self.root / 'src' / 'more.cpp').write_text('QString more() { return keft::localizedString("Gone text"); }\n')
        self.run_generator()
        self.assertEqual(messages(self.tables / 'keft_de.ts')['Gone text'], ('Verschwundener Text', None))

    def test_check_names_each_text_without_translation(self):
        check = self.run_generator('--check')
        self.assertEqual(check.returncode, 1)
        self.assertIn("no translation: 'New text'", check.stdout)
        self.assertNotIn('Called text', check.stdout)
        (self.root / 'src' / 'texts.cpp').write_text(SOURCE.replace(' + localizedString("New text")', ''))
        self.assertEqual(self.run_generator('--check').returncode, 0)

    def test_two_translations_of_one_text_stop_the_generator(self):
        (self.tables / 'popovers_de.ts').write_text(table([('Table text', 'Anderer Text', None)]))
        run = self.run_generator()
        self.assertNotEqual(run.returncode, 0)
        self.assertIn('Table text', run.stderr)
        self.assertTrue((self.tables / 'popovers_de.ts').exists())


if __name__ == '__main__':
    unittest.main()
