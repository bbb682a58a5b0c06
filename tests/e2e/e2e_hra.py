"""A two-player game played with the real mouse: faces appear as pressed, a mismatch turns back
and passes the turn, a match clears both cells, scores a point and keeps the turn."""
import unittest

import okno

SKORE = {True: "Skóre Hráča 1", False: "Skóre Hráča 2"}


class Hra(unittest.TestCase):
    def test_tahy_dvoch_hracov(self):
        with okno.Sedenie() as s:
            stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
            stol.nova_hra()
            najdene, skore, na_tahu = set(), {True: 0, False: 0}, True
            videne = set()
            for _ in range(14):
                if {"zhoda", "nezhoda"} <= videne:
                    break
                a, b, zhoda = stol.tah(najdene)
                # both faces stay on the screen through the pause, then the pair settles
                stol.cakaj_bunky([a, b], "biela" if zhoda else "rub")
                if zhoda:
                    najdene |= {a, b}
                    skore[na_tahu] += 1
                    s.cakaj_hodnotu(SKORE[na_tahu], str(skore[na_tahu]))
                else:
                    na_tahu = not na_tahu
                s.cakaj_hodnotu("Na ťahu je", okno.HRAC[na_tahu])
                videne.add("zhoda" if zhoda else "nezhoda")
            self.assertEqual(videne, {"zhoda", "nezhoda"})
            zvysok = [b for b in stol.bunky() if b not in najdene]
            stav = stol.stav()
            self.assertEqual({b for b in stav if stav[b] == "biela"}, najdene)
            self.assertEqual({stav[b] for b in zvysok}, {"rub"})
            self.assertEqual(s.hodnota_pod(SKORE[not na_tahu]), str(skore[not na_tahu]))


if __name__ == "__main__":
    okno.hlavny()
