"""A game of a picture and its word heard through Orca: "Obrázok a slovo" chosen on the first
set's menu, a game of two by keys, and every card turned heard by what it shows: the word card
as "nápis …", the picture by its name; the pairs found are a word and its picture."""
import unittest

import okno
import ucho
from e2e_obrazok_a_slovo import ZAPNUTE, popis_sady, prepni_slova

NAPIS = "nápis "


class HracSlov(ucho.HracUchom):
    """Hears a word card as "nápis Slon" and a picture as "Slon"; remembers both as the face
    "Slon", so that it plays a pair it heard, and keeps what was said in `povedane`."""

    def __init__(self, s, o):
        super().__init__(s, o)
        self.povedane = {}

    def otoc(self, bunka):
        super().otoc(bunka)
        self.povedane[bunka] = self.mena[bunka]
        if self.mena[bunka].startswith(NAPIS):
            self.mena[bunka] = self.mena[bunka][len(NAPIS):]


class OrcaSlova(unittest.TestCase):
    def test_napis_a_obrazok_podla_sluchu(self):
        with okno.Sedenie() as s:
            prvy = okno.SADY[0][2]
            prepni_slova(s, prvy)
            okno.cakaj(lambda: ZAPNUTE in popis_sady(s, prvy), "the radio button's description")
            o = ucho.Orca(s).spusti()
            s.klikni_prvok("radio button", "2 hráči")
            s.klikni_prvok("push button", "Nová hra")
            z = o.cakaj_vetu("notification Nová hra, na ťahu je Hráč 1.", 0)
            for _ in range(3):
                s.klaves("Tab")
            o.cakaj_vetu("riadok 1, stĺpec 1", z)
            o.cakaj_ticho(0.3)
            hrac = HracSlov(s, o)
            pary = []
            for _ in range(30):
                a, b, par = hrac.tah()
                if par:
                    # the picture first, the word second, whatever letter the name starts with
                    pary.append(sorted((hrac.povedane[a], hrac.povedane[b]), key=lambda v: v.startswith(NAPIS)))
                if len(pary) >= 2:
                    break
            self.assertGreaterEqual(len(pary), 2, hrac.povedane)
            for obrazok, napis in pary:
                self.assertEqual(napis, NAPIS + obrazok)
            # Word cards were heard as words, each one once.
            napisy = [v for v in hrac.povedane.values() if v.startswith(NAPIS)]
            self.assertTrue(napisy)
            self.assertEqual(len(napisy), len(set(napisy)))
            print("Orca said:", *o.vety, sep="\n  ")


if __name__ == "__main__":
    okno.hlavny()
