"""A game against the computer played by keyboard alone, the board read from the accessibility
tree: the computer's turns run between the player's keys, and the game ends with the message of
the scores shown under the board."""
import unittest

import okno
from klavesnica import HraKlavesnicou


class KlavesnicaPocitac(unittest.TestCase):
    def test_hra_proti_pocitacu_klavesnicou(self):
        with okno.Sedenie() as s:
            s.xdotool("windowfocus", "--sync", s.okno)
            s.cakaj_fokus("radio button", "1 hráč vs. PC")
            s.klaves("Tab")                                   # the card sets: the third one
            s.klaves("Down")
            s.klaves("Down")
            s.cakaj_fokus("radio button", okno.SADY[2][2])
            for _ in range(3):                                # the slider, the size, the button
                s.klaves("Tab")
            s.cakaj_fokus("push button", "Nová hra")
            s.klaves("space")
            for _ in range(3):
                s.klaves("Tab")
            tabulka = s.cakaj_fokus("table", "Hracia plocha")
            self.assertEqual(tabulka.queryTable().nColumns, 5)
            hra = HraKlavesnicou(self, s, tabulka, pocitac=True)
            hra.dohraj()
            # set 3's faces carry their names: every face seen was named, none numbered
            self.assertTrue(hra.mena)
            self.assertFalse([m for m in hra.mena.values() if m.startswith("karta")])
            okno.cakaj(lambda: s.prvky("alert"), "the result message")
            skore1 = int(s.hodnota_pod("Skóre Hráča 1"))
            skore2 = int(s.hodnota_pod("Skóre Hráča 2"))
            self.assertEqual(skore1 + skore2, 10)
            if skore1 == skore2:
                vysledok = "Remíza so skóre %d" % skore1
            elif skore1 > skore2:
                vysledok = "Vyhral Hráč 1 so skóre %d" % skore1
            else:
                vysledok = "Vyhral Hráč 2 so skóre %d" % skore2
            self.assertIn(vysledok, s.popisy())


if __name__ == "__main__":
    okno.hlavny()
