"""The game by keyboard and by ear: every key from xdotool, everything known of the board read
from the accessibility tree, as a blind player with a screen reader would play it."""
import unittest

import okno
from klavesnica import HraKlavesnicou, nova_hra


class Klavesnica(unittest.TestCase):
    def test_cela_hra_klavesnicou(self):
        with okno.Sedenie() as s:
            # the card sets are named after what they show, the slider says its level
            for _, _, meno in okno.SADY:
                s.prvok("radio button", meno)
            s.prvok("slider", "Obtiažnosť: Ľahká")

            # options by keys: focus starts on "1 hráč vs. PC"
            s.na_posuvnik_dvoch_hracov()
            s.klaves("Right")
            s.cakaj_fokus("slider", "Obtiažnosť: Stredná")
            s.klaves("Tab")                                   # the board size
            s.klaves("Tab")
            tabulka = nova_hra(s)
            t = tabulka.queryTable()
            self.assertEqual((t.nRows, t.nColumns), (4, 5))

            hra = HraKlavesnicou(self, s, tabulka)
            hra.dohraj()
            okno.cakaj(lambda: s.prvky("alert"), "the result message")
            self.assertIn(okno.vysledok(hra.skore[True], hra.skore[False]), s.popisy())
            self.assertTrue(hra.nezhody > 0)


if __name__ == "__main__":
    okno.hlavny()
