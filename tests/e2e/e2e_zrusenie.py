"""The error report's Cancel ends the program at once: a broken saved game is loaded through the
real file dialog, and Cancel is pressed in the report that follows."""
import unittest

import okno
from subory import ZLA


class Zrusenie(unittest.TestCase):
    def test_cancel_v_hlaseni_ukonci_hru(self):
        with okno.Sedenie() as s:
            s.klikni_prvok("push button", "Nahrať hru")
            s.vyber_subor(ZLA)
            okno.cakaj(lambda: s.prvky("alert"), "the error report")
            s.klikni_prvok("push button", "Cancel")
            okno.cakaj(lambda: s.hra.poll() is not None, "the game to end", limit=10)
            # Cancel ends the game with the failure status; a crash would end it by a signal.
            self.assertEqual(s.hra.returncode, 1)


if __name__ == "__main__":
    okno.hlavny()
