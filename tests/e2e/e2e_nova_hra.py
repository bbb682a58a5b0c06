"""A new game whose card set cannot be read changes nothing: the error report comes, and after
OK the running game is on the screen exactly as it was, its face-up card, its width and its
labels, and the clock of the move that was open runs on."""
import os
import unittest

import okno

VYSKA_DOSKY = okno.RIADKY * okno.KARTA


def doska(snimka):
    """The rows of the window where the board image lies, across the whole left part."""
    return [snimka.riadok(0, okno.DOSKA_Y + y, 900 + okno.DOSKA_X) for y in range(VYSKA_DOSKY)]


class NovaHra(unittest.TestCase):
    def test_neuspesna_nova_hra_nemeni_nic(self):
        with okno.Sedenie() as s:
            stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
            stol.nova_hra()
            stol.otoc((2, 1))
            s.cakaj_hodnotu("Na ťahu je", "Hráč 1")
            pred = doska(s.snimka())
            hodnoty = {n: s.hodnota_pod(n) for n in ("Skóre Hráča 1", "Skóre Hráča 2", "Na ťahu je")}
            cas = int(s.hodnota_pod("Čas"))

            os.remove(os.path.join(s.priecinok, "sorvik1.bmp"))
            s.klikni_prvok("radio button", "1 hráč vs. PC")
            s.klikni_prvok("radio button", "9x4")
            s.klikni_prvok("push button", "Nová hra")
            hlasenie = okno.cakaj(lambda: s.prvky("alert"), "the error report")[0]
            self.assertIn('Unable to open file "sorvik1.bmp"', hlasenie.name + hlasenie.description
                          + " ".join(a.name for a in s.prvky("label")))
            s.klikni_prvok("push button", "OK")
            okno.cakaj(lambda: not s.prvky("alert"), "the error report to close")

            self.assertTrue(doska(s.snimka()) == pred, "the board image changed")
            self.assertEqual({n: s.hodnota_pod(n) for n in hodnoty}, hodnoty)
            okno.cakaj(lambda: int(s.hodnota_pod("Čas")) > cas, "the move's clock to run on", limit=5)


if __name__ == "__main__":
    okno.hlavny()
