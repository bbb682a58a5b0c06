"""The Debian package as CPack builds it: lintian finds no error or warning in it, the photos'
decoder lies beside the program, its copyright
file is in Debian's machine-readable format with the text of every licence it names, and the
game's licence is the same in the package, the repository and the AppStream description.

Usage: balik.py BUILD_FOLDER SOURCE_FOLDER"""
import glob
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

from debian import copyright as dep5

BUILD, ZDROJ = None, None


class Balik(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory(prefix="pexeso-balik-")
        subprocess.run([os.environ.get("CPACK", "cpack"), "--config",
                        os.path.join(BUILD, "CPackConfig.cmake"), "-B", cls.tmp.name],
                       check=True, capture_output=True, timeout=240)
        cls.deb, = glob.glob(os.path.join(cls.tmp.name, "pexeso_*.deb"))
        cls.obsah = os.path.join(cls.tmp.name, "obsah")
        subprocess.run(["dpkg-deb", "-x", cls.deb, cls.obsah], check=True, timeout=60)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_lintian(self):
        r = subprocess.run(["lintian", "--fail-on", "error,warning", "--info", self.deb],
                           capture_output=True, text=True, timeout=240)
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)

    def test_dekoder_fotiek_pri_programe(self):
        """The photos' decoder lies beside the program, where the game looks for it."""
        for meno in ("project1", "pexeso_fotka"):
            cesta = os.path.join(self.obsah, "usr/libexec/pexeso", meno)
            self.assertTrue(os.path.isfile(cesta) and os.access(cesta, os.X_OK), cesta)

    def test_copyright_a_licencia(self):
        with open(os.path.join(self.obsah, "usr/share/doc/pexeso/copyright"), encoding="utf-8") as f:
            c = dep5.Copyright(f, strict=True)
        definovane = {l.license.synopsis for l in c.all_license_paragraphs() if l.license.text}
        for p in c.all_files_paragraphs():
            for meno in re.split(r" and | or |, ", p.license.synopsis):
                self.assertIn(meno, definovane, p.files)
        hry = c.find_files_paragraph("src/project1.cpp").license.synopsis
        with open(os.path.join(ZDROJ, "LICENSE"), encoding="utf-8") as f:
            self.assertEqual(f.readline().split()[0], hry)
        metainfo, = glob.glob(os.path.join(self.obsah, "usr/share/metainfo/*.xml"))
        self.assertEqual(ET.parse(metainfo).getroot().findtext("project_license"), hry)


if __name__ == "__main__":
    BUILD, ZDROJ = os.path.abspath(sys.argv.pop(1)), os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
