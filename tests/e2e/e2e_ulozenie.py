"""A save through the real file dialog, its file read back and checked against what the
screen showed."""
import os
import tempfile
import unittest

import okno
from subory import najdi_par, precitaj_hru


class Ulozenie(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory(prefix="pexeso-e2e-subory-")

    def tearDown(self):
        self.tmp.cleanup()

    def test_ulozenie_cez_dialog(self):
        with okno.Sedenie() as s:
            stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
            stol.nova_hra()
            najdene, prvy = najdi_par(stol)
            s.klikni_prvok("push button", "Uložiť hru")
            dialog = s.nove_okno()
            # the dialog speaks Slovak, from Qt's own translation
            tlacidla = {a.name for a in s.prvky("push button")}
            self.assertTrue({"Uložiť", "Zrušiť"} <= tlacidla, tlacidla)
            s.xdotool("windowfocus", "--sync", dialog)
            s.pis(os.path.join(self.tmp.name, "partia"))
            s.klaves("Return")
            s.cakaj_zatvorenie(dialog)
            s.prvok("label", "Uloženie prebehlo úspešne")
            s.klaves("Return")
            obsah, riadky = precitaj_hru(os.path.join(self.tmp.name, "partia.txt"))

            # choosing the saved game itself replaces it; no "partia.txt.txt" appears
            with open(os.path.join(self.tmp.name, "partia.txt"), "wb") as f:
                f.write(b"stara hra\r\n")
            s.klikni_prvok("push button", "Uložiť hru")
            s.vyber_subor(os.path.join(self.tmp.name, "partia.txt"))
            s.prvok("label", "Uloženie prebehlo úspešne")
            s.klaves("Return")
            self.assertEqual(os.listdir(self.tmp.name), ["partia.txt"])
            self.assertEqual(precitaj_hru(os.path.join(self.tmp.name, "partia.txt"))[0], obsah)
        self.assertTrue(obsah.endswith(b"\r\n"))
        self.assertEqual(len(riadky), 48)
        self.assertNotIn(b"\n", b"".join(riadky))
        hlavicka = [r.decode() for r in riadky[:8]]
        # a match keeps the turn with the side that found it
        skore = ["1", "0"] if prvy else ["0", "1"]
        self.assertEqual(hlavicka, ["TRUE" if prvy else "FALSE", *skore, "2", "sorvik1.bmp",
                                    "5", "1", "1000"])
        ids = [int(r) for r in riadky[8::2]]
        flagy = [r.decode() for r in riadky[9::2]]
        self.assertEqual(sorted(ids), sorted(list(range(10)) * 2))
        for (c, r), tvar in stol.tvare.items():
            self.assertEqual(ids[5 * r + c], tvar, "the face shown at %s" % ((c, r),))
        self.assertEqual({(k % 5, k // 5) for k, f in enumerate(flagy) if f == "TRUE"}, najdene)
        self.assertEqual(set(flagy), {"TRUE", "FALSE"})


if __name__ == "__main__":
    okno.hlavny()
