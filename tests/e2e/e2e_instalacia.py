"""The game installed as a desktop game: `cmake --install` into a staging folder, the menu
entry and the AppStream description pass their validators, and the program started as the
menu entry starts it finds its pictures."""
import configparser
import os
import shutil
import subprocess
import tempfile
import unittest

import okno

ID = "sk.pexeso.pexeso"
PREFIX = "/usr"


class Instalacia(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.koren = tempfile.mkdtemp(prefix="pexeso-e2e-instalacia-")
        env = dict(os.environ, DESTDIR=cls.koren)
        subprocess.run([os.environ.get("CMAKE", "cmake"), "--install",
                        os.path.dirname(okno.PROGRAM), "--prefix", PREFIX],
                       env=env, check=True, capture_output=True, timeout=60)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.koren, ignore_errors=True)

    def cesta(self, *casti):
        return os.path.join(self.koren, PREFIX.lstrip("/"), *casti)

    def polozka(self):
        p = configparser.ConfigParser(interpolation=None, strict=True)
        p.optionxform = str
        p.read(self.cesta("share", "applications", ID + ".desktop"), encoding="utf-8")
        return p["Desktop Entry"]

    def test_validatory(self):
        for prikaz in (["desktop-file-validate", self.cesta("share", "applications", ID + ".desktop")],
                       ["appstreamcli", "validate", "--no-net", "--pedantic",
                        self.cesta("share", "metainfo", ID + ".metainfo.xml")]):
            r = subprocess.run(prikaz, capture_output=True, text=True, timeout=60)
            self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
            self.assertNotIn("warning", (r.stdout + r.stderr).lower())

    def test_polozka_ponuky(self):
        p = self.polozka()
        self.assertEqual(p["Name"], "Pexeso")
        self.assertEqual(p["Categories"], "Game;BoardGame;")
        self.assertIn("Comment[sk]", p)
        for velkost in (16, 24, 32, 48, 64, 128, 256):
            ikona = self.cesta("share", "icons", "hicolor", "%dx%d" % (velkost, velkost), "apps",
                               p["Icon"] + ".png")
            self.assertTrue(os.path.isfile(ikona), ikona)
        self.assertTrue(os.access(self.koren + p["Exec"], os.X_OK), p["Exec"])
        for obrazok in okno.OBRAZKY:
            self.assertTrue(os.path.isfile(os.path.join(self.koren + p["Path"], obrazok)), obrazok)

    def test_spustenie_z_ponuky(self):
        p = self.polozka()
        priecinok = self.koren + p["Path"]
        with okno.Sedenie(program=self.koren + p["Exec"], priecinok=priecinok) as s:
            self.assertEqual(s.geometria()[2:], (1102, 661))
            stol = okno.Stol(s, okno.Sada(priecinok, "sorvik1.bmp"), 5)
            stol.cakaj_bunky(stol.bunky(), "rub")
            self.assertEqual(s.hodnota_pod("Na ťahu je"), "Hráč 1")


if __name__ == "__main__":
    okno.hlavny()
