"""A two-player game played with the real mouse: faces appear as pressed, a mismatch turns back
and passes the turn, a match clears both cells, scores a point and keeps the turn."""
import unittest

import okno

HRAC = {True: "Hráč 1", False: "Hráč 2"}
SKORE = {True: "Skóre Hráča 1", False: "Skóre Hráča 2"}


def vyber_tah(stol, najdene):
    """A pair known from earlier moves, or else the first card never seen."""
    volne = [b for b in stol.bunky() if b not in najdene]
    for a in volne:
        for b in volne:
            if a < b and a in stol.tvare and stol.tvare.get(b) == stol.tvare[a]:
                return a, b
    return next(b for b in volne if b not in stol.tvare), None


def druha_karta(stol, najdene, prva, tvar):
    volne = [b for b in stol.bunky() if b not in najdene and b != prva]
    znama = [b for b in volne if stol.tvare.get(b) == tvar]
    return znama[0] if znama else next(b for b in volne if b not in stol.tvare)


class Hra(unittest.TestCase):
    def test_tahy_dvoch_hracov(self):
        with okno.Sedenie() as s:
            stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
            s.klikni_prvok("radio button", "2 hráči")
            s.klikni_prvok("push button", "Nová hra")
            stol.cakaj_bunky(stol.bunky(), "rub")
            najdene, skore, na_tahu = set(), {True: 0, False: 0}, True
            videne = set()
            for _ in range(14):
                if {"zhoda", "nezhoda"} <= videne:
                    break
                a, b = vyber_tah(stol, najdene)
                tvar = stol.otoc(a)
                b = b or druha_karta(stol, najdene, a, tvar)
                zhoda = stol.otoc(b) == tvar
                # both faces stay on the screen through the pause, then the pair settles
                stol.cakaj_bunky([a, b], "biela" if zhoda else "rub")
                if zhoda:
                    najdene |= {a, b}
                    skore[na_tahu] += 1
                    s.cakaj_hodnotu(SKORE[na_tahu], str(skore[na_tahu]))
                else:
                    na_tahu = not na_tahu
                s.cakaj_hodnotu("Na ťahu je", HRAC[na_tahu])
                videne.add("zhoda" if zhoda else "nezhoda")
            self.assertEqual(videne, {"zhoda", "nezhoda"})
            zvysok = [b for b in stol.bunky() if b not in najdene]
            stav = stol.stav()
            self.assertEqual({b for b in stav if stav[b] == "biela"}, najdene)
            self.assertEqual({stav[b] for b in zvysok}, {"rub"})
            self.assertEqual(s.hodnota_pod(SKORE[not na_tahu]), str(skore[not na_tahu]))


if __name__ == "__main__":
    okno.hlavny()
