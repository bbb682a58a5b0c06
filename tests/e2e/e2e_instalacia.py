"""The game installed as a desktop game: `cmake --install` into a staging folder, the menu
entry and the AppStream description pass their validators, and a player who cannot write the
pictures' folder starts the game through the menu entry's command `pexeso` from a folder of
their own, saves a game there through the real dialog and loads it back."""
import configparser
import os
import subprocess
import tempfile
import unittest

import okno
from instalacia import AKO_HRAC, instaluj, moze_pisat, odstran
from subory import najdi_par

ID = "sk.pexeso.pexeso"
# Quotes, a command substitution, a variable and a separator: the command must hand the name
# over as it stands and run none of it.
PRIECINOK_HRACA = "hráčove hry 'a' \"b\" $(touch PRENIKNUTE) `touch PRENIKNUTE` $HOME; x"


class Instalacia(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.koren = tempfile.mkdtemp(prefix="pexeso-e2e-instalacia-")
        cls.prefix = instaluj(cls.koren)

    @classmethod
    def tearDownClass(cls):
        odstran(cls.koren)

    def cesta(self, *casti):
        return os.path.join(self.prefix, *casti)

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
        # the menu entry and the terminal start the game the same way
        self.assertEqual(p["Exec"], self.cesta("games", "pexeso"))
        self.assertNotIn("Path", p)
        for obrazok in okno.OBRAZKY:
            self.assertTrue(os.path.isfile(self.cesta("share", "games", "pexeso", obrazok)), obrazok)

    def test_hrac_uklada_a_nahrava_cez_prikaz(self):
        obrazky = self.cesta("share", "games", "pexeso")
        self.assertFalse(moze_pisat(obrazky))
        domov = os.path.join(self.koren, "domov")
        hrac = os.path.join(domov, PRIECINOK_HRACA)
        os.makedirs(hrac)
        partia = os.path.join(hrac, "partia.txt")
        p = self.polozka()
        with okno.Sedenie(program=[*AKO_HRAC, p["Exec"]], priecinok=hrac,
                          prostredie={"HOME": domov}) as s:
            # docks match the window to the entry by its class
            trieda = subprocess.run(["xprop", "-id", s.okno, "WM_CLASS"], env=s.env, text=True,
                                    capture_output=True, timeout=10, check=True).stdout
            self.assertEqual(trieda.split("=", 1)[1].split(",")[-1].strip(),
                             '"%s"' % p["StartupWMClass"])
            stol = okno.Stol(s, okno.Sada(obrazky, "sorvik1.bmp"), 5)
            stol.nova_hra()
            najdene, prvy = najdi_par(stol)
            skore = ("1", "0") if prvy else ("0", "1")

            # a bare name: the dialog opens where the player started the game
            s.klikni_prvok("push button", "Uložiť hru")
            s.vyber_subor("partia")
            s.prvok("label", "Uloženie prebehlo úspešne")
            s.klaves("Return")
            self.assertTrue(os.path.isfile(partia), os.listdir(hrac))

            stol.nova_hra(hraci=None)
            s.cakaj_hodnotu("Skóre Hráča 1", "0")
            s.cakaj_hodnotu("Skóre Hráča 2", "0")

            s.klikni_prvok("push button", "Nahrať hru")
            s.vyber_subor("partia.txt")
            s.cakaj_hodnotu("Skóre Hráča 1", skore[0])
            s.cakaj_hodnotu("Skóre Hráča 2", skore[1])
            stol.cakaj_bunky(sorted(najdene), "biela")
            self.assertFalse(s.prvky("alert"))
        self.assertEqual(sorted(os.listdir(hrac)), ["partia.txt"])
        for priecinok in (domov, hrac, obrazky):
            self.assertNotIn("PRENIKNUTE", os.listdir(priecinok))
        # The pictures and their double-size partners, nothing written beside them.
        dvojite = [m.replace(".bmp", "@2x.bmp") for m in okno.OBRAZKY]
        self.assertEqual(sorted(os.listdir(obrazky)), sorted([*okno.OBRAZKY, *dvojite]))


if __name__ == "__main__":
    okno.hlavny()
