"""The remembering computer through the real window: "Počítač si pamätá karty" from the menu of
"1 hráč vs. PC" (a right click), kept in the player's configuration over a restart; then at
"Ťažká", without a time limit (the slider's menu), player 1 turns the same two cards again and
again and the computer, which sees them, takes their pairs; the game runs on to the result box."""
import os
import shutil
import tempfile
import unittest

import okno
from e2e_vysledky import ustalena

POPIS_PAMATA = "Hra proti počítaču, ktorý si pamätá videné karty"
POPIS_BEZ = "Hra proti počítaču, ktorý si karty nepamätá"


def vyber_z_ponuky(s, polozka):
    """Chooses item `polozka` (from 1) of the menu opening now, by the keyboard."""
    ponuka = s.nove_okno()
    for _ in range(polozka):
        s.klaves("Down")
    s.klaves("Return")
    s.cakaj_zatvorenie(ponuka)


def prava_klik(s, rola, meno):
    x, y, w, h = s.prvok(rola, meno).queryComponent().getExtents(0)
    s.klikni(x + w // 2, y + h // 2, "3")


class PamatajuciPocitac(unittest.TestCase):
    def cakaj_na_hraca(self, s, stol):
        """After player 1's mismatch: the computer's turn, then player 1 again or the result.
        Gives what doska() gives."""
        okno.cakaj(lambda: s.prvky("alert") or s.hodnota_pod("Na ťahu je") == "Počítač",
                   "the computer's turn", 10)
        okno.cakaj(lambda: s.prvky("alert") or s.hodnota_pod("Na ťahu je") == "Hráč 1",
                   "player 1's turn", 60)
        return self.doska(s, stol)

    @staticmethod
    def doska(s, stol):
        """The board once the screen has caught up with the last cards turned, which the
        captions may come before; None once the result box is open, over the board."""
        stav = okno.cakaj(lambda: s.prvky("alert") or ustalena(stol), "the board to settle")
        return stav if isinstance(stav, dict) else None

    def test_pamatajuci_pocitac(self):
        konfig = tempfile.mkdtemp(prefix="pexeso-konfig-")
        try:
            with okno.Sedenie(prostredie={"XDG_CONFIG_HOME": konfig}) as s:
                self.hraj(s, konfig)
        finally:
            shutil.rmtree(konfig, ignore_errors=True)

    def hraj(self, s, konfig):
        self.assertEqual(s.prvok("radio button", "1 hráč vs. PC").description, POPIS_BEZ)
        prava_klik(s, "radio button", "1 hráč vs. PC")
        vyber_z_ponuky(s, 1)
        okno.cakaj(lambda: s.prvok("radio button", "1 hráč vs. PC").description == POPIS_PAMATA,
                   "the description of the remembering computer", 5)
        subor = os.path.join(konfig, "pexeso", "pexeso.conf")
        self.assertTrue(os.path.exists(subor))
        self.assertFalse(os.path.exists(os.path.join(s.domov, ".config")))

        s.znova()
        self.assertEqual(s.prvok("radio button", "1 hráč vs. PC").description, POPIS_PAMATA)
        # No time limit, so the test's screenshots never run out of a move's 5 s.
        prava_klik(s, "slider", "Obtiažnosť: Ľahká")
        vyber_z_ponuky(s, 3)
        okno.cakaj(lambda: s.prvok("slider", "Obtiažnosť: Ľahká").description.endswith(
            "Čas na ťah: bez časového limitu"), "the slider's description", 5)
        x, y, w, h = s.prvok("slider", "Obtiažnosť: Ľahká").queryComponent().getExtents(0)
        for _ in range(2):
            s.klikni(x + w - 4, y + h // 2)
        s.prvok("slider", "Obtiažnosť: Ťažká")

        stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
        stol.nova_hra("1 hráč vs. PC")
        a, b, zhoda = self.dve_rozne(s, stol)
        # Player 1 turns a again and again, never its partner: when a is cleared, the computer
        # took it. The other card is b while it lasts, else one not seen yet; should that one be
        # a's partner, a is left alone for that move.
        for _ in range(20):
            stav = self.cakaj_na_hraca(s, stol)
            if stav is None or stav[a] == "biela":
                break
            volne = [c for c in stol.bunky() if stav[c] != "biela" and c != a]
            prva = b if stav[b] != "biela" else next(c for c in volne if c not in stol.tvare)
            if stol.otoc(prva) == stol.tvare[a]:
                stol.otoc(next(c for c in volne if c != prva))
            else:
                stol.otoc(a)
        self.assertEqual(stol.stav()[a], "biela", "the computer never took the card it saw")

        for _ in range(40):
            stav = self.doska(s, stol)
            if stav is None:
                break
            najdene = {c for c in stav if stav[c] == "biela"}
            # every pair found: the result box is on its way
            if len(najdene) == len(stav):
                break
            c, d, zhoda = stol.tah(najdene)
            if zhoda:
                stol.cakaj_bunky([c, d], "biela")
            else:
                self.cakaj_na_hraca(s, stol)
        okno.cakaj(lambda: s.prvky("alert"), "the result message", 10)
        skore = int(s.hodnota_pod("Skóre Hráča 1")), int(s.hodnota_pod("Skóre Hráča 2"))
        self.assertEqual(sum(skore), 10)
        self.assertGreater(skore[1], 0)
        self.assertIn(okno.vysledok(*skore), s.popisy())

    def dve_rozne(self, s, stol):
        """Player 1's first move: two cards that do not match (a pair found first is only a
        point more, and the move goes on)."""
        najdene = set()
        for _ in range(10):
            volne = [c for c in stol.bunky() if c not in najdene]
            a, b = volne[0], volne[1]
            tvar = stol.otoc(a)
            if stol.otoc(b) != tvar:
                return a, b, False
            stol.cakaj_bunky([a, b], "biela")
            najdene |= {a, b}
        self.fail("ten pairs in a row")


if __name__ == "__main__":
    okno.hlavny()
