"""What the game plays, recorded from a sound server of the test's own while the real mouse
plays: each card turned, a found pair and a missed one told apart by their sounds, the ticks
of a move's last seconds, the time-out and the end of the game, each heard within 60 ms of its
event. M silences the game and it stays silent after a restart; S speaks the state; and with
the server gone the game starts, plays and ends as before, with no box."""
import os
import re
import tempfile
import time
import unittest

import okno
import zvuk

# How soon a sound must start after its event, in seconds.
ONESKORENIE = 0.060


def ulozena_hra(cesta, skore1, skore2):
    """Two players on 5 columns, player 1 on turn; only id 0 (cells 0 and 10) is left."""
    riadky = ["TRUE", str(skore1), str(skore2), "2", "sorvik1.bmp", "5", "1", "1000"]
    for k in range(20):
        riadky += [str(k % 10), "FALSE" if k % 10 == 0 else "TRUE"]
    with open(cesta, "wb") as f:
        f.write("".join(r + "\r\n" for r in riadky).encode())


class Zvuky(unittest.TestCase):
    def setUp(self):
        self.oneskorenia = {}

    def test_zvuky_hry(self):
        with tempfile.TemporaryDirectory(prefix="pexeso-e2e-zvuky-") as tmp, \
                zvuk.Server() as pa, okno.Sedenie(prostredie={"PULSE_SERVER": pa.adresa}) as s:
            self.pa, self.s = pa, s
            stol = self.stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
            s.prvok("slider", "Obtiažnosť: Ľahká").queryValue().currentValue = 3
            stol.nova_hra()
            self.pary_a_nepary(stol)
            self.cas_vyprsal(stol)
            self.koniec(stol, tmp)
            self.mixer()
            print("from event to sound, ms:",
                  {k: round(v * 1000) for k, v in self.oneskorenia.items()})

            # M: silent at once, and still after a restart
            self.klaves("m")
            self.cakaj_oznam("Zvuky vypnuté.")
            stol.nova_hra()
            self.ticho_pri_karte((0, 0))
            s.znova()
            stol = self.stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
            stol.nova_hra()
            self.ticho_pri_karte((1, 1))
            # S: the whole state as one notice
            self.klaves("s")
            stav = self.cakaj_oznam(re.compile(
                r"Skóre 0 : 0\. Na ťahu je Hráč 1\. Čas \d+ z 30 sekúnd\. Zostáva 10 párov\."))
            print("S:", stav)
            self.klaves("m")
            self.cakaj_oznam("Zvuky zapnuté.")
            self.karta((2, 2))

            # the server gone: a pair played, the game closed, status 0 and no box
            pa.__exit__()
            s.znova()
            stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
            stol.nova_hra()
            for bunka in ((0, 0), (1, 0), (2, 0), (3, 0)):
                stol.otoc(bunka)
            s.zije()
            self.assertEqual(s.xdotool("search", "--onlyvisible", "--pid", str(s.hra.pid),
                                       "--name", ".", skontroluj=False).split(), [s.okno])
            s.poziadaj_zatvorit()
            okno.cakaj(lambda: s.hra.poll() is not None, "the game to end", 6)
            self.assertEqual(s.hra.returncode, 0)

    # --- the moves ---

    def karta(self, bunka):
        """Presses a card; the sound of its turning starts in time. Returns the face."""
        self.s.na_kartu(*bunka)
        t = time.monotonic()
        self.s.xdotool("mousedown", "1")
        try:
            self.nastup(t, "otocenie", "otocenie")
            tvar = okno.cakaj(lambda: self._tvar(bunka), "the face")
        finally:
            self.s.xdotool("mouseup", "1")
        return tvar - 1

    def _tvar(self, bunka):
        co = self.stol.sada.co_ukazuje(self.s.snimka(), *bunka, 10)
        return co + 1 if isinstance(co, int) else None

    def pary_a_nepary(self, stol):
        """Moves of a player who remembers the faces, until a pair and a miss are heard."""
        najdene, videne = set(), set()
        while not {True, False} <= videne:
            volne = [b for b in stol.bunky() if b not in najdene]
            a, b = okno.vyber_tah(volne, stol.tvare)
            stol.tvare[a] = self.karta(a)
            b = b or okno.druha_karta(volne, a, stol.tvare)
            # the second card: its sound at the press, the pair's at the release
            self.s.na_kartu(*b)
            t = time.monotonic()
            self.s.xdotool("mousedown", "1")
            self.nastup(t, "otocenie", "otocenie")
            stol.tvare[b] = okno.cakaj(lambda: self._tvar(b), "the face") - 1
            zhoda = stol.tvare[a] == stol.tvare[b]
            t = time.monotonic()
            self.s.xdotool("mouseup", "1")
            meno = "par" if zhoda else "nepar"
            self.nastup(t, meno, meno, ine="nepar" if zhoda else "par")
            stol.cakaj_bunky([a, b], "biela" if zhoda else "rub")
            if zhoda:
                najdene |= {a, b}
            videne.add(zhoda)
        self.najdene = najdene

    def cas_vyprsal(self, stol):
        """A card turned and left: a tick in each of seconds 2, 3 and 4 of the 5, then the
        time-out's sound at the fifth."""
        bunka = next(b for b in stol.bunky() if b not in self.najdene)
        self.s.na_kartu(*bunka)
        t = time.monotonic()
        self.s.xdotool("click", "1")
        self.nastup(t, "otocenie", "otocenie")
        for sekunda in (2, 3, 4):
            self.nastup(t + sekunda, "tik", "tik", ine="cas", limit=2)
        self.nastup(t + 5, "cas", "cas", ine="tik", limit=2)
        stol.cakaj_bunky([bunka], "rub")

    def koniec(self, stol, tmp):
        """The last pair of a loaded game ends it: player 1 wins 5 : 4."""
        hra = os.path.join(tmp, "posledny.txt")
        ulozena_hra(hra, 4, 4)
        self.s.klikni_prvok("push button", "Nahrať hru")
        self.s.vyber_subor(hra)
        self.s.cakaj_hodnotu("Skóre Hráča 1", "4")
        self.karta((0, 0))
        self.s.na_kartu(0, 2)
        self.s.xdotool("mousedown", "1")
        okno.cakaj(lambda: self._tvar((0, 2)) == 1, "the last face")
        t = time.monotonic()
        self.s.xdotool("mouseup", "1")
        self.nastup(t, "vyhra", "vyhra", ine="prehra")
        okno.cakaj(lambda: self.s.prvky("alert"), "the result box")
        self.s.xdotool("windowfocus", "--sync", self.s.nove_okno())
        self.klaves("Return", fokus=False)
        okno.cakaj(lambda: not self.s.prvky("alert"), "the result box to close")

    def mixer(self):
        """The game's stream is one of the game's own name, not the toolkit's."""
        klienti = self.pa.pactl("list", "clients")
        self.assertIn('application.name = "Pexeso"', klienti)
        self.assertNotIn("QtPulseAudio", klienti)

    def ticho_pri_karte(self, bunka):
        self.s.na_kartu(*bunka)
        t = time.monotonic()
        self.s.xdotool("click", "1")
        self.assertTrue(self.pa.ticho(t, t + 0.5), "a sound after M")

    # --- what is heard ---

    def nastup(self, udalost, meno, vzor, ine=None, limit=1.0):
        """The next sound after the event at monotonic time `udalost` starts within
        ONESKORENIE and is the WAV file `vzor` rather than `ine`."""
        najdeny = self.pa.nastup(udalost - 0.01, limit)
        self.assertIsNotNone(najdeny, "no sound after the event: " + meno)
        cas, vzorka = najdeny
        self.assertLess(cas - udalost, ONESKORENIE, "%s heard late" % meno)
        self.oneskorenia[meno] = max(self.oneskorenia.get(meno, 0), cas - udalost)
        if ine:
            okno.cakaj(lambda: len(self.pa.vzorky) > vzorka + zvuk.RATE // 5, "the recording")
            p = zvuk.podobnost(self.pa.vzorky, vzorka, zvuk.wav(vzor))
            q = zvuk.podobnost(self.pa.vzorky, vzorka, zvuk.wav(ine))
            self.assertGreater(p, 0.8, "%s does not sound like %s.wav" % (meno, vzor))
            self.assertGreater(p, q + 0.2, "%s sounds like %s.wav too" % (meno, ine))

    def klaves(self, meno, fokus=True):
        if fokus:
            self.s.xdotool("windowfocus", "--sync", self.s.okno)
        self.s.klaves(meno)

    def cakaj_oznam(self, text):
        """A notice for a screen reader, by its text or a pattern of it."""
        def hladaj():
            for a in self.s.prvky("notification"):
                if (a.name == text) if isinstance(text, str) else text.fullmatch(a.name):
                    return a.name
            return None
        return okno.cakaj(hladaj, "the notice %r" % (text,), 5)


if __name__ == "__main__":
    okno.hlavny()
