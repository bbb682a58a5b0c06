"""The installed game started from a folder the player cannot write (as a launcher may start
it): the save and load dialogs open in the player's documents folder, where a game is saved
under a bare name and loaded back."""
import os
import tempfile
import unittest

import okno
from instalacia import AKO_HRAC, instaluj, moze_pisat, odstran


class Dokumenty(unittest.TestCase):
    def setUp(self):
        self.koren = tempfile.mkdtemp(prefix="pexeso-e2e-dokumenty-")
        self.prefix = instaluj(self.koren)

    def tearDown(self):
        odstran(self.koren)

    def test_ulozenie_do_dokumentov(self):
        domov = os.path.join(self.koren, "domov")
        dokumenty = os.path.join(domov, "Documents")
        os.makedirs(dokumenty)
        zamknuty = os.path.join(self.koren, "zamknuty")
        os.mkdir(zamknuty, 0o555)
        self.assertFalse(moze_pisat(zamknuty))
        prikaz = [*AKO_HRAC, os.path.join(self.prefix, "games", "pexeso")]
        with okno.Sedenie(program=prikaz, priecinok=zamknuty, prostredie={"HOME": domov}) as s:
            stol = okno.Stol(s, okno.Sada(os.path.join(self.prefix, "share", "games", "pexeso"),
                                          "sorvik1.bmp"), 5)
            stol.nova_hra(hraci=None)
            s.klikni_prvok("push button", "Uložiť hru")
            s.vyber_subor("partia")
            s.prvok("label", "Uloženie prebehlo úspešne")
            s.klaves("Return")
            self.assertEqual(os.listdir(dokumenty), ["partia.txt"])

            s.klikni_prvok("push button", "Nahrať hru")
            s.vyber_subor("partia.txt")
            s.cakaj_hodnotu("Na ťahu je", "Hráč 1")
            stol.cakaj_bunky(stol.bunky(), "rub")
            self.assertFalse(s.prvky("alert"))
        with open(os.path.join(dokumenty, "partia.txt"), "rb") as f:
            self.assertEqual(f.read().split(b"\r\n")[4], b"sorvik1.bmp")


if __name__ == "__main__":
    okno.hlavny()
