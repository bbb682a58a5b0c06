"""Two players by keys, heard through Orca, the screen reader, run against the real window:
every control named as Tab and Shift+Tab reach it, the slider by its level's name, the board's
size and every card under the frame with its place, the cards turned, a pair, a mismatch, and a
move whose time runs out told before the turn that follows it."""
import unittest

import okno
import ucho

# What Orca says as Tab reaches each control, from "2 hráči" on, in order.
PORADIE = [
    ("Zvieratá – siluety", "radio button"),
    ("Obtiažnosť: Ľahká slider",),
    ("5x4", "radio button"),
    ("Nová hra push button",),
    ("Uložiť hru push button",),
    ("Nahrať hru push button",),
    ("Hracia plocha", "table with 4 rows 5 columns"),
    ("2 hráči", "radio button"),
]


class OrcaHraci(unittest.TestCase):
    def test_dvaja_hraci_podla_sluchu(self):
        with okno.Sedenie() as s:
            self.s = s
            self.o = o = ucho.Orca(s).spusti()
            s.xdotool("windowfocus", "--sync", s.okno)
            self.povie("Right", "2 hráči", "selected radio button")
            for vety in PORADIE:
                self.povie("Tab", *vety)
            for vety in reversed(PORADIE[1:-1]):  # back to the slider
                self.povie("shift+Tab", *vety)
            # the slider: its level by name, never a bare number; Ťažká gives 5 s a move
            self.povie("Right", "notification Obtiažnosť: Stredná.")
            self.povie("Right", "notification Obtiažnosť: Ťažká.")
            self.assertFalse([v for v in o.vety if v.strip(".").isdigit()])
            self.povie("Tab")
            self.povie("Tab", "Nová hra push button")
            self.povie("space", "notification Nová hra, na ťahu je Hráč 1.")
            for _ in range(3):
                s.klaves("Tab")
            self.povie(None, "Hracia plocha", "table with 4 rows 5 columns", "riadok 1, stĺpec 1")
            self.povie("Right", "rubom hore", "riadok 1, stĺpec 2")
            self.povie("Down", "rubom hore", "riadok 2, stĺpec 2")
            self.povie("End", "rubom hore", "riadok 2, stĺpec 5")
            self.povie("Home", "rubom hore", "riadok 2, stĺpec 1")
            self.hraj()

    def hraj(self):
        """Moves until a pair and a mismatch are heard; then a found card under the frame, and
        a move left to run out of time."""
        hrac = ucho.HracUchom(self.s, self.o)
        na_tahu, pary, nezhody = "Hráč 1", 0, 0
        while not (pary and nezhody):
            a, b, par = hrac.tah()
            if par:
                pary += 1
                self.assertIn("%s našiel pár, skóre " % na_tahu, hrac.vety[-1])
            else:
                nezhody += 1
                na_tahu = "Hráč 2" if na_tahu == "Hráč 1" else "Hráč 1"
                self.assertEqual(hrac.pocuvaj(lambda v: v.startswith("Na ťahu je")),
                                 "Na ťahu je %s." % na_tahu)
        # the cards were heard by their faces' names as they turned
        self.assertEqual(len(hrac.mena), len(set(hrac.mena)))
        self.assertLess(max(hrac.oneskorenia), 1.5)
        stlpec, riadok = sorted(hrac.najdene)[0]
        # Orca speaks only the focus a burst of moves ends on: the frame is heard away from the
        # found card (and from where the last move left it) before it comes back.
        medzi = next(x for x in [(4, 3), (3, 3), (2, 3)] if x not in (b, (stlpec, riadok)))
        z = len(self.o.vety)
        hrac.chod(medzi)
        z = self.o.cakaj_vetu("riadok %d, stĺpec %d" % (medzi[1] + 1, medzi[0] + 1), z)
        hrac.chod((stlpec, riadok))
        self.o.cakaj_vetu("nájdená", z)
        self.o.cakaj_vetu("riadok %d, stĺpec %d" % (riadok + 1, stlpec + 1), z)
        # one card, then nothing: the time-out and the turn it hands over, both, in order
        hrac.otoc(next(x for x in hrac.bunky if x not in hrac.najdene))
        n = len(hrac.vety)
        hrac.pocuvaj(lambda v: v.startswith("Na ťahu je"), limit=10)
        nove = hrac.vety[n:]
        i = next(i for i, v in enumerate(nove) if v.startswith("Na ťahu je"))
        self.assertEqual(nove[i - 1:i], ["Čas vypršal, ťah prepadá."], nove)
        print("Orca said:", *self.o.vety, sep="\n  ")

    def povie(self, klaves, *vety):
        """Presses a key (if any) and waits until Orca has said each phrase, in order."""
        z = len(self.o.vety)
        if klaves:
            self.s.klaves(klaves)
        for veta in vety:
            z = self.o.cakaj_vetu(veta, z)
        self.o.cakaj_ticho(0.3)


if __name__ == "__main__":
    okno.hlavny()
