"""The move's clock stands still behind the real dialogs: at "Ťažká" (5 s a move) a card is
turned, a dialog stays open for longer than the move may take, and after a cancel the move
goes on where it stood, the same player on turn and the seconds counting on. One case for each
way a dialog opens: a button, and an item of a card set's menu."""
import time
import unittest

import okno


def ulozenie(s):
    s.klikni_prvok("push button", "Uložiť hru")


def fotky(s):
    # The first card set's picture, its menu by a right click, the first item "Vlastné fotky…".
    x, y, w, h = s.prvok("image", "Zvieratá – siluety").queryComponent().getExtents(0)
    s.klikni(x + w // 2, y + h // 2, "3")
    ponuka = s.nove_okno()
    s.klaves("Down")
    s.klaves("Return")
    s.cakaj_zatvorenie(ponuka)


class CasZaDialogom(unittest.TestCase):
    def over(self, s, otvor):
        stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
        s.klikni_prvok("push button", "Nová hra")
        stol.cakaj_bunky(stol.bunky(), "rub")
        prva = (0, 0)
        stol.otoc(prva)
        okno.cakaj(lambda: s.hodnota_pod("Čas") == "1", "the first second of the move", 3)
        otvor(s)
        dialog = s.nove_okno()
        stal = s.hodnota_pod("Čas")
        time.sleep(6.5)
        self.assertEqual(s.hodnota_pod("Čas"), stal)
        self.assertEqual(s.hodnota_pod("Na ťahu je"), "Hráč 1")
        s.xdotool("windowfocus", "--sync", dialog)
        s.klaves("Escape")
        s.cakaj_zatvorenie(dialog)
        okno.cakaj(lambda: s.hodnota_pod("Čas") == str(int(stal) + 1),
                   "the clock to go on from %s" % stal, 2.5)
        self.assertEqual(s.hodnota_pod("Na ťahu je"), "Hráč 1")
        self.assertIsInstance(stol.stav()[prva], int)  # the card is still face up

    def test_cas_stoji_za_dialogmi(self):
        with okno.Sedenie() as s:
            s.klikni_prvok("radio button", "2 hráči")
            # the slider's arrow on the right, twice: a step each
            x, y, w, h = s.prvok("slider", "Obtiažnosť: Ľahká").queryComponent().getExtents(0)
            for _ in range(2):
                s.klikni(x + w - 4, y + h // 2)
            s.prvok("slider", "Obtiažnosť: Ťažká")
            for otvor in (ulozenie, fotky):
                with self.subTest(otvor.__name__):
                    self.over(s, otvor)


if __name__ == "__main__":
    okno.hlavny()
