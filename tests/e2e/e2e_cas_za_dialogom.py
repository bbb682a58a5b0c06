"""The move's clock stands still behind the real save dialog: at "Ťažká" (5 s a move) a card is
turned, the dialog stays open for longer than the move may take, and after a cancel the move
goes on where it stood, the same player on turn and the seconds counting on."""
import time
import unittest

import okno


class CasZaDialogom(unittest.TestCase):
    def test_cas_stoji_kym_je_dialog_otvoreny(self):
        with okno.Sedenie() as s:
            stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
            s.klikni_prvok("radio button", "2 hráči")
            # the slider's arrow on the right, twice: a step each
            x, y, w, h = s.prvok("slider", "Obtiažnosť: Ľahká").queryComponent().getExtents(0)
            for _ in range(2):
                s.klikni(x + w - 4, y + h // 2)
            s.prvok("slider", "Obtiažnosť: Ťažká")
            s.klikni_prvok("push button", "Nová hra")
            stol.cakaj_bunky(stol.bunky(), "rub")
            prva = (0, 0)
            stol.otoc(prva)
            okno.cakaj(lambda: s.hodnota_pod("Čas") == "1", "the first second of the move", 3)
            s.klikni_prvok("push button", "Uložiť hru")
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


if __name__ == "__main__":
    okno.hlavny()
