"""The window made larger and zoomed, as a player does: a new player's window at the stored
size, a resize to 1600 x 900 that enlarges the cards with pixels of the double-size strip, a
click and the arrows that meet the card under them, the reader's cells where the cards are
drawn, and a zoom by Ctrl+plus that a restart keeps."""
import os
import re
import shutil
import subprocess
import unittest

import okno


def rmse(a, b):
    r = subprocess.run(["compare", "-metric", "RMSE", a, b, "null:"], capture_output=True, text=True,
                       timeout=20)
    return float(re.search(r"\(([0-9.e-]+)\)", r.stderr).group(1))


class Velkost(unittest.TestCase):
    def bunka(self, s, stlpec, riadok):
        tabulka = s.prvok("table", "Hracia plocha")
        return tabulka.queryTable().getAccessibleAt(riadok, stlpec)

    def obdlznik(self, s, stlpec, riadok):
        e = self.bunka(s, stlpec, riadok).queryComponent().getExtents(0)
        return e.x, e.y, e.width, e.height

    def vyrez(self, s, obdlznik, subor):
        """The screen's pixels of a rectangle given in screen coordinates."""
        ox, oy, _, _ = s.geometria()
        x, y, w, h = obdlznik
        cesta = os.path.join(s.docasny, subor)
        subprocess.run(["import", "-window", s.okno, "-crop", "%dx%d+%d+%d" % (w, h, x - ox, y - oy),
                        "+repage", cesta], env=s.env, check=True, timeout=20)
        return cesta

    def pas(self, s, meno, k, strana, velkost):
        cesta = os.path.join(s.docasny, "%s-%d.png" % (meno, k))
        subprocess.run(["convert", os.path.join(s.priecinok, meno), "-crop",
                        "%dx%d+%d+0" % (strana, strana, strana * k), "+repage", "-filter", "Triangle",
                        "-resize", "%dx%d!" % (velkost, velkost), cesta], check=True, timeout=20)
        return cesta

    def test_vacsie_okno_a_zvacsenie(self):
        with okno.Sedenie(obrazovka="1920x1200x24") as s:
            for meno in ("sorvik1@2x.bmp", "pozadie@2x.bmp"):
                shutil.copy2(os.path.join(os.path.dirname(okno.PROGRAM), meno), s.priecinok)
            self.assertEqual(s.geometria()[2:], (1102, 661))
            self.assertEqual(self.obdlznik(s, 1, 0)[2:], (100, 100))
            s.klikni_prvok("radio button", "2 hráči")
            s.klikni_prvok("push button", "Nová hra")
            okno.cakaj(lambda: s.prvok("table", "Hracia plocha").queryTable().nColumns == 5, "a new game")

            s.xdotool("windowsize", s.okno, "1600", "900")
            okno.cakaj(lambda: self.obdlznik(s, 1, 0)[2] >= 160, "cards 1.6 times as wide")
            x, y, w, h = self.obdlznik(s, 1, 0)
            self.assertEqual(w, h)
            # a click in the middle of a card turns that card, drawn where the reader says it is
            s.klikni(x + w // 2, y + h // 2)
            okno.cakaj(lambda: self.bunka(s, 1, 0).name != "rubom hore", "the card turned")
            stred = okno.cakaj(lambda: self.vyrez(s, (x, y, w, h), "karta.png"), "a screenshot")
            velky = min(rmse(stred, self.pas(s, "sorvik1@2x.bmp", k, 200, w)) for k in range(10))
            maly = min(rmse(stred, self.pas(s, "sorvik1.bmp", k, 100, w)) for k in range(10))
            self.assertLess(velky, 0.02)
            self.assertLess(velky, maly)

            # the arrows walk the frame to a card, Space turns it and the reader lands on it
            s.xdotool("windowfocus", "--sync", s.okno)
            for _ in range(12):
                s.klaves("Tab")
                if s.prvok("table", "Hracia plocha").getState().contains(s._atspi.STATE_FOCUSED):
                    break
            s.klaves("Home")
            for kluc in ("Up", "Up", "Up", "Right", "Right", "Down", "Down", "space"):
                s.klaves(kluc)
            okno.cakaj(lambda: self.bunka(s, 2, 2).name != "rubom hore", "the card turned by keys")
            x, y, w, h = self.obdlznik(s, 2, 2)
            karta = self.vyrez(s, (x + w // 4, y + h // 4, w // 2, h // 2), "klavesy.png")
            rub = self.vyrez(s, (self.obdlznik(s, 3, 2)[0] + w // 4, y + h // 4, w // 2, h // 2), "rub.png")
            self.assertGreater(rmse(karta, rub), 0.01)

            # two steps of Ctrl+plus: 150 %, told, and kept after a restart
            s.xdotool("windowsize", s.okno, "1102", "661")
            okno.cakaj(lambda: self.obdlznik(s, 1, 0)[2] == 100, "the stored size again")
            s.klaves("ctrl+plus")
            s.klaves("ctrl+plus")
            okno.cakaj(lambda: s.geometria()[2:] == (1653, 992), "the window at 150 %")
            # a notice that comes while another is spoken is told together with it
            okno.cakaj(lambda: any("Veľkosť 150 %" in a.name for a in s.prvky("notification")),
                       "the notice of the zoom")
            self.assertEqual(self.obdlznik(s, 1, 0)[2:], (150, 150))
            s.klaves("ctrl+q")
            okno.cakaj(lambda: s.hra.poll() is not None, "the game to end")
            s.znova()
            self.assertEqual(s.geometria()[2:], (1653, 992))
            okno.cakaj(lambda: self.obdlznik(s, 1, 0)[2:] == (150, 150), "cards at 150 %")
            s.xdotool("windowfocus", "--sync", s.okno)
            s.klaves("ctrl+0")
            okno.cakaj(lambda: s.geometria()[2:] == (1102, 661), "the stored size after Ctrl+0")


if __name__ == "__main__":
    okno.hlavny()
