"""A saved game loaded through the real file dialog, then a broken file that ends in the error
report, whose OK returns to a game that still answers and still shows the loaded game."""
import unittest

import okno
from subory import HRA7, SPRAVA_ZLEJ, ZLA, precitaj_hru


class Nahratie(unittest.TestCase):
    def test_nahratie_a_zly_subor(self):
        ids = [int(r) for r in precitaj_hru(HRA7)[1][8::2]]
        najdene = {(k % 7, k // 7) for k, f in enumerate(precitaj_hru(HRA7)[1][9::2])
                   if f == b"TRUE"}
        with okno.Sedenie() as s:
            stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik2.bmp"), 7)
            s.klikni_prvok("push button", "Nahrať hru")
            s.vyber_subor(HRA7)
            s.cakaj_hodnotu("Na ťahu je", "Hráč 2")
            s.cakaj_hodnotu("Skóre Hráča 1", "2")
            s.cakaj_hodnotu("Skóre Hráča 2", "3")
            stol.cakaj_bunky(sorted(najdene), "biela")
            stol.cakaj_bunky([b for b in stol.bunky() if b not in najdene], "rub")
            volne = [b for b in stol.bunky() if b not in najdene]
            prva = volne[0]
            self.assertEqual(stol.otoc(prva), ids[7 * prva[1] + prva[0]])

            s.klikni_prvok("push button", "Nahrať hru")
            s.vyber_subor(ZLA)
            okno.cakaj(lambda: s.prvky("alert"), "the error report")
            texty = [a.name for a in s.prvky("label")]
            self.assertIn(SPRAVA_ZLEJ, texty)
            # the report's text names OK and Cancel, so its buttons keep those words
            tlacidla = {a.name for a in s.prvky("push button")}
            self.assertTrue({"OK", "Cancel"} <= tlacidla, tlacidla)
            s.klikni_prvok("push button", "OK")
            okno.cakaj(lambda: not s.prvky("alert"), "the error report to close")

            # nothing of the broken file took effect, and the game answers
            self.assertEqual(s.hodnota_pod("Na ťahu je"), "Hráč 2")
            self.assertEqual(s.hodnota_pod("Skóre Hráča 1"), "2")
            self.assertEqual(stol.stav()[prva], ids[7 * prva[1] + prva[0]])
            druha = volne[1]
            self.assertEqual(stol.otoc(druha), ids[7 * druha[1] + druha[0]])


if __name__ == "__main__":
    okno.hlavny()
