"""The error report's Escape and its close request act as OK: a broken saved game is loaded
through the real file dialog, and each way out of the report that is not Cancel leaves the game
running and answering."""
import unittest

import okno
from subory import ZLA


class Hlasenie(unittest.TestCase):
    def test_escape_a_zatvorenie_hlasenia_su_ok(self):
        with okno.Sedenie() as s:
            for ako in ("Escape", "zatvorenie"):
                s.klikni_prvok("push button", "Nahrať hru")
                s.vyber_subor(ZLA)
                okno.cakaj(lambda: s.prvky("alert"), "the error report")
                hlasenie = s.nove_okno()
                if ako == "Escape":
                    s.xdotool("windowfocus", "--sync", hlasenie)
                    s.klaves("Escape")
                else:
                    s.poziadaj_zatvorit(hlasenie)
                okno.cakaj(lambda: not s.prvky("alert"), "the report to close after " + ako)
                s.zije()
            # the game answers: a new game starts and its board is dealt face down
            stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
            s.klikni_prvok("push button", "Nová hra")
            stol.cakaj_bunky(stol.bunky(), "rub")
            s.zije()


if __name__ == "__main__":
    okno.hlavny()
