"""The game by keyboard and by ear: every key from xdotool, everything known of the board read
from the accessibility tree, as a blind player with a screen reader would play it."""
import unittest

import okno

HRAC = {True: "Hráč 1", False: "Hráč 2"}


class Klavesnica(unittest.TestCase):
    def test_cela_hra_klavesnicou(self):
        with okno.Sedenie() as s:
            # the card sets are named after what they show, the slider says its level
            for meno in ("Zvieratá – siluety", "Kone a lúka", "Pravek"):
                s.prvok("radio button", meno)
            posuvnik = s.prvok("scroll bar", "Obtiažnosť: Ľahká")
            self.assertEqual(posuvnik.queryValue().currentValue, 1)

            # options by keys: focus starts on "1 hráč vs. PC"
            s.xdotool("windowfocus", "--sync", s.okno)
            cakaj_fokus(s, "radio button", "1 hráč vs. PC")
            s.klaves("Right")                                 # "2 hráči"
            s.klaves("Tab")                                   # the card sets
            s.klaves("Tab")                                   # the slider
            cakaj_fokus(s, "scroll bar", "Obtiažnosť: Ľahká")
            s.klaves("Right")
            cakaj_fokus(s, "scroll bar", "Obtiažnosť: Stredná")
            s.klaves("Tab")                                   # the board size
            s.klaves("Tab")
            cakaj_fokus(s, "push button", "Nová hra")
            s.klaves("space")
            for _ in range(3):
                s.klaves("Tab")
            tabulka = cakaj_fokus(s, "table", "Hracia plocha")
            t = tabulka.queryTable()
            self.assertEqual((t.nRows, t.nColumns), (4, 5))

            hra = Hra(self, s, tabulka)
            hra.dohraj()
            okno.cakaj(lambda: s.prvky("alert"), "the result message")
            if hra.skore[True] == hra.skore[False]:
                vysledok = "Remíza so skóre %d" % hra.skore[True]
            elif hra.skore[True] > hra.skore[False]:
                vysledok = "Vyhral Hráč 1 so skóre %d" % hra.skore[True]
            else:
                vysledok = "Vyhral Hráč 2 so skóre %d" % hra.skore[False]
            self.assertIn(vysledok, s.popisy())
            self.assertTrue(hra.nezhody > 0)


class Hra:
    """Plays by remembering the names that the cells tell."""

    def __init__(self, test, s, tabulka, pocitac=False):
        self.test, self.s, self.tabulka, self.pocitac = test, s, tabulka, pocitac
        self.mena = {}          # (column, row) -> the face's name seen there
        self.najdene = set()
        self.skore = {True: 0, False: 0}
        self.na_tahu = True
        self.nezhody = 0

    def oznam(self):
        oznamy = self.s.prvky("notification")
        return oznamy[0].name if oznamy else None

    def meno(self, bunka):
        return self.tabulka.queryTable().getAccessibleAt(bunka[1], bunka[0]).name

    def otoc(self, bunka, cakaj_na):
        """Walks the frame to the card by arrows and turns it with Space; returns the name that
        the cell takes."""
        stlpec, riadok = bunka
        self.s.xdotool("key", "Home", *(["Up"] * 3), *(["Down"] * riadok), *(["Right"] * stlpec),
                       "space")
        return okno.cakaj(lambda: (lambda m: m if cakaj_na(m) else None)(self.meno(bunka)),
                          "the name of card %s" % (bunka,), 10)

    def dohraj(self):
        bunky = [(c, r) for r in range(4) for c in range(5)]
        prvy = True
        while True:
            if self.pocitac:  # the computer's pairs are found too
                self.najdene |= {b for b in bunky if self.meno(b) == "nájdená"}
            if len(self.najdene) == len(bunky):
                break
            volne = [b for b in bunky if b not in self.najdene]
            znamy = [(a, b) for a in volne for b in volne
                     if a < b and a in self.mena and self.mena.get(b) == self.mena[a]]
            a, b = znamy[0] if znamy else (next(x for x in volne if x not in self.mena), None)
            if prvy:
                self.test.assertEqual(self.meno(a), "rubom hore")
                prvy = False
            self.mena[a] = self.otoc(a, lambda m: m != "rubom hore")
            if b is None:
                ina = [x for x in volne if x != a and self.mena.get(x) == self.mena[a]]
                b = ina[0] if ina else next(x for x in volne if x != a and x not in self.mena)
            # a match is found at once; a mismatch shows the face through the pause
            druhe = self.otoc(b, lambda m: m != "rubom hore")
            if druhe == "nájdená":
                self.najdene |= {a, b}
                self.skore[self.na_tahu] += 1
                okno.cakaj(lambda: self.meno(a) == "nájdená", "the first card found")
            else:
                self.mena[b] = druhe
                self.nezhody += 1
                if self.pocitac:
                    # after the pause the computer is on turn, then the turn comes back
                    okno.cakaj(lambda: self.oznam() == "Na ťahu je Počítač", "the computer's turn")
                    okno.cakaj(lambda: self.oznam() == "Na ťahu je Hráč 1" or self.s.prvky("alert"),
                               "player 1's turn after the computer's", 30)
                else:
                    okno.cakaj(lambda: self.meno(a) == self.meno(b) == "rubom hore",
                               "cards turned back")
                    self.na_tahu = not self.na_tahu
                    self.test.assertEqual(self.oznam(), "Na ťahu je " + HRAC[self.na_tahu])
            self.s.cakaj_hodnotu("Na ťahu je", HRAC[self.na_tahu])


def cakaj_fokus(s, rola, meno):
    def hladaj():
        for a in s.prvky(rola):
            if a.name == meno and a.getState().contains(s._atspi.STATE_FOCUSED):
                return a
        return None
    return okno.cakaj(hladaj, "the focus on %s %r" % (rola, meno), 10)


if __name__ == "__main__":
    okno.hlavny()
