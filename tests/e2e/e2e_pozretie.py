"""Time to look on the real clock: "Pozretie kariet: kým hráč neklikne" chosen in the level
slider's menu (Shift+F10 on the slider) and told as a notice; in a game of two, player 1's
missed pair stays face up for 10 s while "Čas" stays at 0, and goes back at the next click,
which turns nothing else; the turn passes."""
import time
import unittest

import okno

POPIS = "Karty bez páru ostanú otočené, kým hráč neklikne alebo nestlačí kláves"


class Pozretie(unittest.TestCase):
    def test_kym_hrac_neklikne(self):
        with okno.Sedenie() as s:
            stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
            s.na_posuvnik_dvoch_hracov()
            s.klaves("shift+F10")
            ponuka = s.nove_okno()
            # Three times for a move, then (past the separator) three times to look.
            for _ in range(6):
                s.klaves("Down")
            s.klaves("Return")
            s.cakaj_zatvorenie(ponuka)
            okno.cakaj(lambda: POPIS in s.prvok("slider", "Obtiažnosť: Ľahká").description,
                       "the slider's description", 5)
            # The notice said it: a notification of its own, whose text never changes.
            okno.cakaj(lambda: any(POPIS in (a.name or "") for a in s.prvky("notification")),
                       "the notice of the choice", 5)
            s.klikni_prvok("push button", "Nová hra")
            stol.cakaj_bunky(stol.bunky(), "rub")

            # Two neighbours of different faces; a pair found on the way keeps player 1 on turn.
            bunky = stol.bunky()
            for i in range(0, len(bunky), 2):
                a, b = bunky[i], bunky[i + 1]
                if stol.otoc(a) != stol.otoc(b):
                    break
                stol.cakaj_bunky([a, b], "biela")
            zaciatok = time.monotonic()
            # For 10 s both stay face up and "Čas" does not move from 0.
            while time.monotonic() - zaciatok < 10:
                stav = stol.stav()
                self.assertIsInstance(stav[a], int)
                self.assertIsInstance(stav[b], int)
                self.assertEqual(s.hodnota_pod("Čas"), "0")
                self.assertEqual(s.hodnota_pod("Na ťahu je"), "Hráč 1")
                time.sleep(0.5)
            # A click on a third card only ends the look.
            tretia = next(c for c in reversed(bunky) if c not in (a, b))
            ox, oy, _, _ = s.geometria()
            s.klikni(ox + okno.DOSKA_X + okno.KARTA * tretia[0] + okno.KARTA // 2,
                     oy + okno.DOSKA_Y + okno.KARTA * tretia[1] + okno.KARTA // 2)
            stol.cakaj_bunky([a, b], "rub")
            s.cakaj_hodnotu("Na ťahu je", "Hráč 2")
            time.sleep(0.5)
            self.assertEqual({v for c, v in stol.stav().items() if v != "biela"}, {"rub"})
            self.assertEqual(s.hodnota_pod("Čas"), "0")


if __name__ == "__main__":
    okno.hlavny()
