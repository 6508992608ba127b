#!/usr/bin/env python3
"""Installs the build into a temporary root (DESTDIR) as a package would, and checks that every file a Linux desktop
needs is there and valid, and that the installed launcher starts the installed application without writing a desktop
entry of its own into the user's home."""
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ET

BUILD = sys.argv.pop(1) if len(sys.argv) > 1 else os.getcwd()
PREFIX = "/usr"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
ENTRY = "com.zembrova.Keft.desktop"


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError(f"{path} is not a PNG")
    return struct.unpack(">II", header[16:24])


class InstalledKeft(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.top = tempfile.mkdtemp(prefix="keft-install-")
        cls.root = os.path.join(cls.top, "root")
        env = dict(os.environ, DESTDIR=cls.root)
        subprocess.run(["cmake", "--install", BUILD, "--prefix", PREFIX], env=env, check=True,
                       stdout=subprocess.DEVNULL)
        cls.usr = cls.root + PREFIX

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.top, ignore_errors=True)

    def path(self, relative):
        return os.path.join(self.usr, relative)

    def test_programs_are_installed_and_the_launcher_answers_without_a_display(self):
        launcher = self.path("bin/keft")
        self.assertTrue(os.access(launcher, os.X_OK))
        self.assertTrue(os.access(self.path("libexec/keft/keft-app"), os.X_OK))
        self.assertFalse(os.path.exists(self.path("bin/keft-app")), "the application stays out of the search path")
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        version = subprocess.run([launcher, "--version"], env=env, capture_output=True, text=True, timeout=10)
        self.assertEqual(version.returncode, 0)
        self.assertRegex(version.stdout, r"^keft \d+\.\d+")
        usage = subprocess.run([launcher, "--help"], env=env, capture_output=True, text=True, timeout=10)
        self.assertEqual(usage.returncode, 0)
        self.assertIn("--version", usage.stdout)

    def test_desktop_entry_is_valid_and_handles_links_and_documents(self):
        entry = self.path("share/applications/" + ENTRY)
        check = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        self.assertEqual((check.returncode, check.stdout + check.stderr), (0, ""))
        with open(entry, encoding="utf-8") as f:
            keys = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)
        self.assertEqual(keys["Exec"], "keft %u")
        self.assertEqual(keys["Icon"], "com.zembrova.Keft")
        self.assertEqual(set(filter(None, keys["MimeType"].split(";"))),
                         {"x-scheme-handler/keft", "application/x-keft-document"})

    def test_mime_type_names_keft_documents(self):
        tree = ET.parse(self.path("share/mime/packages/com.zembrova.Keft.xml"))
        ns = "{http://www.freedesktop.org/standards/shared-mime-info}"
        types = tree.getroot().findall(ns + "mime-type")
        self.assertEqual([t.get("type") for t in types], ["application/x-keft-document"])
        self.assertEqual([g.get("pattern") for g in types[0].findall(ns + "glob")], ["*.keft"])

    def test_icon_at_every_size_a_desktop_asks_for(self):
        for size in ICON_SIZES:
            with self.subTest(size=size):
                icon = self.path(f"share/icons/hicolor/{size}x{size}/apps/com.zembrova.Keft.png")
                self.assertEqual(png_size(icon), (size, size))
        ET.parse(self.path("share/icons/hicolor/scalable/apps/com.zembrova.Keft.svg"))

    def test_software_centre_description_is_valid(self):
        metainfo = self.path("share/metainfo/com.zembrova.Keft.metainfo.xml")
        check = subprocess.run(["appstreamcli", "validate", "--no-net", "--explain", metainfo],
                               capture_output=True, text=True)
        self.assertEqual(check.returncode, 0, check.stdout + check.stderr)
        root = ET.parse(metainfo).getroot()
        self.assertEqual(root.findtext("launchable"), ENTRY)
        self.assertNotIn("@", root.find("releases/release").get("version"))

    def test_installed_keft_starts_and_leaves_the_users_desktop_entries_alone(self):
        home = os.path.join(self.top, "home")
        runtime = os.path.join(self.top, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=home + "/.config",
                   XDG_DATA_HOME=home + "/.local/share", QT_QPA_PLATFORM="offscreen",
                   QTWEBENGINE_DISABLE_SANDBOX="1", QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu")
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        keft = subprocess.Popen([self.path("bin/keft")], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, start_new_session=True)
        socket = os.path.join(runtime, "com.zembrova.Keft.socket")
        try:
            deadline = time.monotonic() + 60
            while not os.path.exists(socket) and keft.poll() is None and time.monotonic() < deadline:
                time.sleep(0.1)
            self.assertTrue(os.path.exists(socket), "the installed Keft did not start (exit %s)" % keft.poll())
            self.assertFalse(os.path.exists(os.path.join(home, ".local/share/applications", ENTRY)))
            self.assertFalse(os.path.exists(os.path.join(home, ".local/share/mime/packages/com.zembrova.Keft.xml")))
        finally:
            os.killpg(keft.pid, signal.SIGKILL)
            keft.wait()


if __name__ == "__main__":
    unittest.main(verbosity=2)
