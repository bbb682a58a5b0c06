"""A whole game against the computer, played by keys and followed by ear alone: Orca, the
screen reader, runs against the real window, and the player knows of the board only what Orca
says, the computer's cards included."""
import collections
import unittest

import okno
import ucho


class OrcaPocitac(unittest.TestCase):
    def test_cela_hra_proti_pocitacu_podla_sluchu(self):
        with okno.Sedenie() as s:
            o = ucho.Orca(s).spusti()
            s.xdotool("windowfocus", "--sync", s.okno)
            z = o.cakaj_vetu("Pexeso", 0)
            z = o.cakaj_vetu("1 hráč vs. PC", z)
            o.cakaj_vetu("selected radio button", z)
            self.vyber_moznosti(s, o)
            hrac = ucho.HracUchom(s, o)
            while True:
                _, _, par = hrac.tah()
                if par and ucho.KONIEC in hrac.vety:
                    break
                if not par and hrac.pocuvaj(lambda v: v in ("Na ťahu je Hráč 1.", ucho.KONIEC)) \
                        == ucho.KONIEC:
                    break
            # the result's message box is read as it opens
            z = o.cakaj_vetu("alert", hrac.precitane)
            vysledok = o.vety[o.cakaj(lambda: next((i for i in range(z, len(o.vety))
                                                    if o.vety[i].startswith(("Vyhral", "Remíza"))),
                                                   None), "the result") ]
            print("Orca said:", *o.vety, sep="\n  ")
            print("Space to the face's name: at most %.2f s" % max(hrac.oneskorenia))
            # every card of both sides heard by its face's name, each face on two cards
            self.assertEqual(len(hrac.mena), 20)
            self.assertEqual(set(collections.Counter(hrac.mena.values()).values()), {2})
            self.assertFalse([m for m in hrac.mena.values() if m.startswith("karta")])
            self.assertTrue([v for v in hrac.vety if ucho.POCITAC.match(v)])
            self.assertEqual(sum(hrac.pary.values()), 10)
            self.assertIn("so skóre %d." % max(hrac.pary.values()), vysledok)
            self.assertLess(max(hrac.oneskorenia), 1.5)

    def vyber_moznosti(self, s, o):
        """The third card set, the level slider heard by name, a new game, the board."""
        z = len(o.vety)
        s.klaves("Tab")
        s.klaves("Down")
        s.klaves("Down")
        z = o.cakaj_vetu("Pravek", z)
        s.klaves("Tab")
        z = o.cakaj_vetu("Obtiažnosť: Ľahká slider", z)
        s.klaves("Right")
        z = o.cakaj_vetu("notification Obtiažnosť: Stredná.", z)
        s.klaves("Left")
        z = o.cakaj_vetu("notification Obtiažnosť: Ľahká.", z)
        s.klaves("Tab")
        s.klaves("Tab")
        z = o.cakaj_vetu("Nová hra push button", z)
        s.klaves("space")
        z = o.cakaj_vetu("notification Nová hra, na ťahu je Hráč 1.", z)
        for _ in range(3):
            s.klaves("Tab")
        z = o.cakaj_vetu("Hracia plocha", z)
        z = o.cakaj_vetu("table with 4 rows 5 columns", z)
        o.cakaj_vetu("riadok 1, stĺpec 1", z)
        # the slider's level is never a bare number
        self.assertFalse([v for v in o.vety if v.strip(".").isdigit()])


if __name__ == "__main__":
    okno.hlavny()
