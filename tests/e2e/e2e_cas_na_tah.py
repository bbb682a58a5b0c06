"""The doubled time for a move on the real clock: chosen in the level slider's menu (Shift+F10
on the slider), at "Ťažká" a card turned stays up past the level's 5 s, "Čas" counting on, and
the move runs out at 10 s."""
import time
import unittest

import okno


class CasNaTah(unittest.TestCase):
    def test_dvojnasobny_cas(self):
        with okno.Sedenie() as s:
            stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
            s.na_posuvnik_dvoch_hracov()
            s.klaves("Right")
            s.klaves("Right")
            s.cakaj_fokus("slider", "Obtiažnosť: Ťažká")
            s.klaves("shift+F10")
            ponuka = s.nove_okno()
            for _ in range(2):
                s.klaves("Down")
            s.klaves("Return")
            s.cakaj_zatvorenie(ponuka)
            okno.cakaj(lambda: s.prvok("slider", "Obtiažnosť: Ťažká").description.endswith(
                "Čas na ťah: dvojnásobný"), "the slider's description", 5)
            s.klikni_prvok("push button", "Nová hra")
            stol.cakaj_bunky(stol.bunky(), "rub")

            prva = (0, 0)
            # The clock starts when the game takes the press: after the press is sent and
            # before the face is seen, however long the face takes on this machine.
            stlacena = time.monotonic()
            stol.otoc(prva)
            videna = time.monotonic()
            okno.cakaj(lambda: s.hodnota_pod("Čas") == "7", "the seventh second", 9)
            self.assertIsInstance(stol.stav()[prva], int)  # still face up past 5 s
            self.assertEqual(s.hodnota_pod("Na ťahu je"), "Hráč 1")
            # At 10 s the move runs out: "Čas" shows 0 and the computer plays player 2's move.
            okno.cakaj(lambda: s.hodnota_pod("Čas") == "0", "the move to run out", 6, krok=0.02)
            koniec = time.monotonic()
            self.assertGreater(koniec - stlacena, 9.0)
            self.assertLess(koniec - videna, 12.5)
            okno.cakaj(lambda: s.hodnota_pod("Na ťahu je") == "Hráč 1", "player 1's turn again", 30)


if __name__ == "__main__":
    okno.hlavny()
