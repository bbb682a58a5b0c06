"""The help and the shortcuts in the real window: F1 shows the help, which a reader can read and
Escape closes; Ctrl+N starts a game, Ctrl+S saves it, Ctrl+O loads it back, and Ctrl+Q ends the
game. Every key comes from xdotool, and what happened is read over the accessibility bus."""
import os
import tempfile
import unittest

import okno

NAZOV_POMOCI = "Pexeso – pomoc"


class Pomoc(unittest.TestCase):
    def test_f1_a_skratky(self):
        with okno.Sedenie() as s, tempfile.TemporaryDirectory(prefix="pexeso-e2e-pomoc-") as tmp:
            s.xdotool("windowfocus", "--sync", s.okno)
            s.klaves("F1")
            pomoc = s.nove_okno()
            self.assertEqual(s.xdotool("getwindowname", pomoc).strip(), NAZOV_POMOCI)
            # Qt shows read-only text to a reader as a label that holds the whole page
            text = s.prvok("label", "Pomoc")
            obsah = text.queryText().getText(0, -1)
            for hladany in ("0,75 s", "na ťah máte 5 s", "Ctrl+N", "Home", "Nová hra"):
                self.assertIn(hladany, obsah)
            s.cakaj_fokus("label", "Pomoc")
            s.klaves("Escape")
            s.cakaj_zatvorenie(pomoc)

            # the preview cannot be played; Ctrl+N makes a game whose cards turn
            stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
            s.xdotool("windowfocus", "--sync", s.okno)
            s.klaves("ctrl+n")
            stol.otoc((1, 1))
            s.cakaj_hodnotu("Čas", "1")

            cesta = os.path.join(tmp, "skratka")
            s.xdotool("windowfocus", "--sync", s.okno)
            s.klaves("ctrl+s")
            s.vyber_subor(cesta)
            okno.cakaj(lambda: "Uloženie prebehlo úspešne" in s.popisy(), "the message of the save")
            s.klaves("Return")
            okno.cakaj(lambda: not s.prvky("alert"), "the message to close")
            self.assertTrue(os.path.isfile(cesta + ".txt"))

            # a wider new game, then the saved one of 5 columns comes back
            s.klikni_prvok("radio button", "9x4")
            s.xdotool("windowfocus", "--sync", s.okno)
            s.klaves("ctrl+n")
            s.cakaj_hodnotu("Čas", "0")
            okno.cakaj(lambda: self.stlpce(s) == 9, "a board of 9 columns")
            s.klaves("ctrl+o")
            s.vyber_subor(cesta + ".txt")
            okno.cakaj(lambda: self.stlpce(s) == 5, "the saved board of 5 columns")
            self.assertEqual(s.prvky("alert"), [])

            s.xdotool("windowfocus", "--sync", s.okno)
            s.klaves("ctrl+q")
            okno.cakaj(lambda: s.hra.poll() is not None, "the game to end")
            self.assertEqual(s.hra.returncode, 0)

    @staticmethod
    def stlpce(s):
        tabulky = [t for t in s.prvky("table") if t.name == "Hracia plocha"]
        return tabulky[0].queryTable().nColumns if tabulky else None


if __name__ == "__main__":
    okno.hlavny()
