"""The results as a blind player meets them, with Orca against the real window: a win against
the computer that beats the best of its level and size is told as a notice once the result box
is closed (and a game that beats nothing is not), and in the window of Ctrl+R every row of a
table is heard with the names of its columns."""
import os
import unittest

import okno
import ucho
from e2e_vysledky import dohraj

PREDTYM = ("pexeso-vysledky 1\n"
           "2026-11-03T19:11:52Z\t1\t1\t5\tsorvik1.bmp\t6\t4\t9999\t99\t9\n"
           "2026-11-04T20:00:15Z\t1\t3\t9\tsorvik1.bmp\t10\t8\t401\t30\t29\n"
           "2026-11-05T17:45:09Z\t2\t2\t7\tsorvik3.bmp\t9\t5\t301\t20\t18\n")


class OrcaVysledky(unittest.TestCase):
    def test_rekord_a_tabulka_podla_sluchu(self):
        with okno.Sedenie() as s:
            priecinok = os.path.join(s.domov, ".local", "share", "pexeso")
            os.makedirs(priecinok)
            with open(os.path.join(priecinok, "vysledky.txt"), "w", encoding="utf-8") as f:
                f.write(PREDTYM)
            o = ucho.Orca(s).spusti()
            stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
            stol.nova_hra("1 hráč vs. PC")
            po_hre = len(o.vety)
            vysledok = dohraj(s, stol)
            # The first of 9999 s and 99 moves falls to any win; a loss or a draw beats nothing.
            if vysledok == "Vyhral Hráč 1":
                z = o.cakaj_vetu("notification Nový rekord, Ľahká, 5 × 4: najlepší čas ",
                                 po_hre)
                self.assertIn("a najmenej ťahov", o.vety[z - 1])

            s.xdotool("windowfocus", "--sync", s.okno)
            z = len(o.vety)
            s.klaves("ctrl+r")
            z = o.cakaj_vetu("Pexeso – výsledky dialog", z)
            if vysledok != "Vyhral Hráč 1":
                # A record is told as the result box closes: before the window that Ctrl+R
                # opens after it is named.
                self.assertFalse([v for v in o.vety[po_hre:z] if "Nový rekord" in v])
            z = o.cakaj_vetu("Proti počítaču", z)
            z = o.cakaj_vetu("table with 2 rows 10 columns", z)
            o.cakaj_ticho(0.5)
            # Down to the second row: it is read cell by cell, each under its column's name.
            s.klaves("Down")
            for veta in ("Súper: Počítač", "Úroveň: Ťažká", "Veľkosť: 9 × 4", "Hry: 1", "Výhry: 1", "Remízy: 0",
                         "Prehry: 0", "Najlepší čas: 401 s", "Najmenej ťahov: 30", "Páry: Obrázky"):
                z = o.cakaj_vetu(veta, z)
            s.klaves("Tab")
            o.cakaj_vetu("Dvaja hráči", z)

if __name__ == "__main__":
    okno.hlavny()
