"""The sound server the game plays to is not always there. It starts only after the game, or
goes away and comes back ten seconds later: the next card is heard. It stops answering
(SIGSTOP): while it is stopped a card still turns and "Čas" still ticks, and once it answers
again the next card is heard. And sounds that start together are mixed, never clipped."""
import os
import signal
import time
import unittest

import okno
import zvuk
from e2e_vysledky import ustalena

# How seldom the game looks for a server that was not there.
HLADANIE = 3.0


class ServerZvukov(unittest.TestCase):
    def test_server(self):
        # One game for every case, as a session is one per test process.
        with zvuk.Server(spusteny=False) as pa, okno.Sedenie(prostredie={"PULSE_SERVER": pa.adresa}) as s:
            self.pa, self.s = pa, s
            self.stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
            self.stol.nova_hra()
            self.najdene = set()
            self.neskor_a_znova()
            self.zastaveny()
            self.prekryte()

    def tah(self):
        """A move of two cards from those left; the cards are settled on the screen after it."""
        a, b, zhoda = self.stol.tah(self.najdene)
        if zhoda:
            self.najdene |= {a, b}
        okno.cakaj(lambda: ustalena(self.stol), "the board to settle")

    def neskor_a_znova(self):
        pa = self.pa
        # no server yet: the game looks for one at the first card, in vain
        hladal = time.monotonic()
        self.tah()
        pa.spusti()
        okno.cakaj(lambda: time.monotonic() > hladal + HLADANIE + 0.2, "the time to look again", 10)
        t = time.monotonic()
        self.tah()
        self.assertIsNotNone(pa.nastup(t, limit=2.0), "a server started after the game is not used")

        pa.zastav()
        hladal = time.monotonic()
        self.tah()
        okno.cakaj(lambda: time.monotonic() > hladal + 10, "ten seconds without a server", 12)
        pa.spusti()
        t = time.monotonic()
        self.tah()
        self.assertIsNotNone(pa.nastup(t, limit=2.0), "a server back after 10 s is not used")
        self.s.zije()

    def zastaveny(self):
        pa, s = self.pa, self.s
        self.stol.nova_hra()
        t = time.monotonic()
        self.stol.otoc((0, 0))
        self.assertIsNotNone(pa.nastup(t, limit=2.0), "the first card not heard")
        self.stol.otoc((0, 1))

        server = pa.procesy[0]
        os.kill(server.pid, signal.SIGSTOP)
        try:
            # the first card of a move starts its clock
            okno.cakaj(lambda: not s.prvky("alert") and s.hodnota_pod("Čas") == "0", "the next move", 5)
            self.stol.otoc((2, 0))
            okno.cakaj(lambda: s.hodnota_pod("Čas") == "2", "two seconds on Čas", 5)
        finally:
            os.kill(server.pid, signal.SIGCONT)

        # the server answers again: so does the game
        t = time.monotonic()
        self.stol.otoc((3, 0))
        self.assertIsNotNone(pa.nastup(t, limit=2.0), "no sound once the server answers again")
        s.zije()

    def prekryte(self):
        """At "Ťažká" two cards clicked during the pause turn together when it ends: two card
        sounds and, for two different faces, the miss start at once. Three times, one a row."""
        pa, s, stol = self.pa, self.s, self.stol
        x, y, w, h = s.prvok("slider", "Obtiažnosť: Ľahká").queryComponent().getExtents(0)
        for _ in range(2):
            s.klikni(x + w - 4, y + h // 2)
        s.prvok("slider", "Obtiažnosť: Ťažká")
        stol.nova_hra()
        spicky = []
        for riadok in range(3):
            okno.cakaj(lambda: ustalena(stol), "the board to settle")
            pa.dozvuk()
            stol.otoc((0, riadok))
            stol.otoc((1, riadok))
            t = time.monotonic()
            for stlpec in (2, 3):
                s.na_kartu(stlpec, riadok)
                s.xdotool("click", "1")
            # the pause of "Ťažká" ends within the next second, and the sounds it lets go with it
            okno.cakaj(lambda: ustalena(stol), "the board to settle")
            spicky.append(pa.spicka(t, max(time.monotonic(), t + 1.5)))
        print("the loudest sample of each overlap:", spicky)
        self.assertGreater(min(spicky), zvuk.PRAH, "the cards clicked during the pause not heard")
        self.assertLess(max(spicky), 32767, "an overlap clipped")
        s.zije()


if __name__ == "__main__":
    okno.hlavny()
