"""The window as the game starts: title, size, the face-down preview board and the labels."""
import unittest

import okno


class Start(unittest.TestCase):
    def test_okno_po_starte(self):
        with okno.Sedenie() as s:
            self.assertEqual(s.xdotool("getwindowname", s.okno).strip(), "Form1")
            self.assertEqual(s.geometria()[2:], (1102, 661))
            stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
            stol.cakaj_bunky(stol.bunky(), "rub")
            # the board image is 500 pixels wide: a sixth column would be the panel
            sada, snimka = stol.sada, s.snimka()
            self.assertIsNone(sada.co_ukazuje(snimka, 5, 0, 10))
            self.assertEqual(s.hodnota_pod("Čas"), "0")
            self.assertEqual(s.hodnota_pod("Skóre Hráča 1"), "0")
            self.assertEqual(s.hodnota_pod("Skóre Hráča 2"), "0")
            self.assertEqual(s.hodnota_pod("Na ťahu je"), "Hráč 1")
            tlacidla = sorted(a.name for a in s.prvky("push button"))
            self.assertEqual(tlacidla, ["Nahrať hru", "Nová hra", "Uložiť hru"])


if __name__ == "__main__":
    okno.hlavny()
