"""What the game plays, recorded from a sound server of the test's own while the real mouse
plays: each card turned, a found pair and a missed one told apart by their sounds, the ticks
of a move's last seconds, the time-out and the end of the game, each heard within 60 ms of its
event. M silences the game and it stays silent after a restart; S speaks the state; and with
the server gone the game starts, plays and ends as before, with no box. The 60 ms hold for each
kind of sound on the median; one sound alone may be late on a busy machine, but not by more
than a quarter of a second. So every kind is heard three times or more.

Sounds overlap freely in the game, and a card's sound is still playing when a fast machine has
already shown its face: every event whose sound is timed is sent once the sounds before it have
ended, so that each sound is found by its own rise out of quiet."""
import ctypes
import ctypes.util
import os
import re
import statistics
import tempfile
import time
import unittest

import okno
import zvuk
from e2e_vysledky import ustalena

# How soon a sound must start after its event, in seconds. The event is a press or release of
# the mouse button sent straight to the X server (a millisecond from being sent to being taken),
# or a second of the move clock counted from the turned card's sound; the sound's start is
# where the recording rises out of quiet (zvuk.Server.nastup).
ONESKORENIE = 0.060
# A single sound may come later on a busy machine, never this late.
NAJNESKOR = 0.250
# How often a kind of sound is heard at least: the median of one sound is that sound.
KOLKO = 3


def ulozena_hra(cesta, skore1, skore2, hraci=2):
    """Two players (or one against the computer) on 5 columns, player 1 on turn; only id 0
    (cells 0 and 10) is left."""
    riadky = ["TRUE", str(skore1), str(skore2), str(hraci), "sorvik1.bmp", "5", "1", "1000"]
    for k in range(20):
        riadky += [str(k % 10), "FALSE" if k % 10 == 0 else "TRUE"]
    with open(cesta, "wb") as f:
        f.write("".join(r + "\r\n" for r in riadky).encode())


class Zvuky(unittest.TestCase):
    def setUp(self):
        self.oneskorenia = {}
        self.podobnosti = {}  # the lowest margin of each sound's likeness over the other's

    def test_zvuky_hry(self):
        with tempfile.TemporaryDirectory(prefix="pexeso-e2e-zvuky-") as tmp, \
                zvuk.Server() as pa, okno.Sedenie(prostredie={"PULSE_SERVER": pa.adresa}) as s:
            self.pa, self.s = pa, s
            stol = self.stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
            # Ťažká, 5 s a move: two clicks on the slider's right arrow
            x, y, w, h = s.prvok("slider", "Obtiažnosť: Ľahká").queryComponent().getExtents(0)
            for _ in range(2):
                s.klikni(x + w - 4, y + h // 2)
            s.prvok("slider", "Obtiažnosť: Ťažká")
            stol.nova_hra()
            self.pary_a_nepary(stol)
            for _ in range(KOLKO):
                self.cas_vyprsal(stol)
            for _ in range(KOLKO):
                self.koniec(stol, tmp)
                self.koniec(stol, tmp, hraci=1, skore=(2, 7), zvuk="prehra",
                            vysledok="Vyhral Hráč 2 so skóre 7")
            self.mixer()
            print("from event to sound: how many, ms median and farthest:",
                  {k: (len(v), round(statistics.median(v) * 1000), round(max(v, key=abs) * 1000))
                   for k, v in self.oneskorenia.items()})
            for meno, casy in self.oneskorenia.items():
                self.assertLess(statistics.median(map(abs, casy)), ONESKORENIE,
                                meno + " heard away from its event")
            print("likeness to its own WAV over the other's, least:", self.podobnosti)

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
            # a box would come with a sound, before the last pair is settled on the screen
            stol.cakaj_bunky([(2, 0), (3, 0)],
                             "biela" if stol.tvare[(2, 0)] == stol.tvare[(3, 0)] else "rub")
            s.zije()
            self.assertEqual(s.xdotool("search", "--onlyvisible", "--pid", str(s.hra.pid),
                                       "--name", ".", skontroluj=False).split(), [s.okno])
            s.poziadaj_zatvorit()
            okno.cakaj(lambda: s.hra.poll() is not None, "the game to end", 6)
            self.assertEqual(s.hra.returncode, 0)

    # --- the moves ---

    def karta(self, bunka):
        """Presses a card and lets it go; the sound of its turning starts in time. Returns the
        face."""
        try:
            return self.stlac(bunka)
        finally:
            self.tlacidlo(False)

    def stlac(self, bunka):
        """Presses a card once the sounds before have ended; the sound of its turning starts in
        time. Returns the face, with the button held."""
        self.pa.dozvuk()
        self.s.na_kartu(*bunka)
        t = self.tlacidlo(True)
        self.nastup(t, "otocenie", "otocenie")
        return okno.cakaj(lambda: self._tvar(bunka), "the face") - 1

    def pusti(self, meno, ine):
        """Lets the second card go once its sound has ended: the pair's sound `meno` starts in
        time, and sounds like its own file rather than `ine`'s."""
        self.pa.dozvuk()
        t = self.tlacidlo(False)
        self.nastup(t, meno, meno, ine=ine)

    def _tvar(self, bunka):
        co = self.stol.sada.co_ukazuje(self.s.snimka(), *bunka, 10)
        return co + 1 if isinstance(co, int) else None

    def pary_a_nepary(self, stol):
        """Moves of a player who remembers the faces, until pairs and misses are heard KOLKO
        times each."""
        najdene, pocty = set(), {True: 0, False: 0}
        while min(pocty.values()) < KOLKO:
            volne = [b for b in stol.bunky() if b not in najdene]
            a, b = okno.vyber_tah(volne, stol.tvare)
            stol.tvare[a] = self.karta(a)
            b = b or okno.druha_karta(volne, a, stol.tvare)
            # the second card: its sound at the press, the pair's at the release
            stol.tvare[b] = self.stlac(b)
            zhoda = stol.tvare[a] == stol.tvare[b]
            self.pusti(*(("par", "nepar") if zhoda else ("nepar", "par")))
            stol.cakaj_bunky([a, b], "biela" if zhoda else "rub")
            if zhoda:
                najdene |= {a, b}
            pocty[zhoda] += 1

    def cas_vyprsal(self, stol):
        """A card turned and left: a tick in each of seconds 2, 3 and 4 of the 5, then the
        time-out's sound at the fifth, and the card no longer face up."""
        stav = okno.cakaj(lambda: self.s.prvky("alert") or ustalena(stol), "the board to settle")
        if self.s.prvky("alert") or "rub" not in stav.values():
            # At "Ťažká" the computer remembers every face shown, and the move it plays on for a
            # player may take the last pairs: that game is over, and the next time-out needs a new one.
            # A game a time-out's move ended shows its result at the next release over the board.
            if not self.s.prvky("alert"):
                self.s.na_kartu(*next(iter(stav)))
                self.tlacidlo(True)
                self.tlacidlo(False)
            okno.cakaj(lambda: self.s.prvky("alert"), "the result box")
            self.s.xdotool("windowfocus", "--sync", self.s.nove_okno())
            self.klaves("Return", fokus=False)
            okno.cakaj(lambda: not self.s.prvky("alert"), "the result box to close")
            stol.tvare.clear()
            stol.nova_hra(hraci=None)
            stav = okno.cakaj(lambda: ustalena(stol), "the board to settle")
        bunka = next(b for b in stol.bunky() if stav[b] == "rub")
        self.pa.dozvuk()
        self.s.na_kartu(*bunka)
        t = self.tlacidlo(True)
        self.tlacidlo(False)
        # The move's clock starts when the game takes the press, which a busy machine delays
        # past the press itself; the card's sound has started by then, so its seconds are
        # counted from that sound, and what the press waited is not held against the clock.
        # That sound and a tick may take the server a few milliseconds more or less: each
        # second is listened for from the quiet half a second before it.
        zaciatok = self.nastup(t, "otocenie", "otocenie")
        for sekunda in (2, 3, 4):
            self.nastup(zaciatok + sekunda, "tik", "tik", ine="cas", limit=2, pred=0.5)
        # when player 1's move runs out, the computer plays it on at once: its cards' sounds
        # start with the time-out's and blur the likeness
        self.nastup(zaciatok + 5, "cas", "cas", ine="tik", limit=2, podobny=0.6, pred=0.5)
        # The time-out turns the card back, and the computer may take it in the move it plays
        # on: once a player is on turn again, no card is left face up.
        okno.cakaj(lambda: self.s.hodnota_pod("Na ťahu je") != "Počítač", "a player's turn", 30)
        okno.cakaj(lambda: ustalena(stol), "the board to settle")

    def koniec(self, stol, tmp, hraci=2, skore=(4, 4), zvuk="vyhra",
               vysledok="Vyhral Hráč 1 so skóre 5"):
        """The last pair of a loaded game ends it, taken by player 1: by default player 1 wins
        5 : 4 a game of two; against the computer ahead 7 : 2 it is the computer's win, which no
        card of the computer's in this run can tell, only the loaded game's mode."""
        hra = os.path.join(tmp, "posledny.txt")
        ulozena_hra(hra, *skore, hraci=hraci)
        self.s.klikni_prvok("push button", "Nahrať hru")
        self.s.vyber_subor(hra)
        self.s.cakaj_hodnotu("Skóre Hráča 1", str(skore[0]))
        self.s.cakaj_hodnotu("Skóre Hráča 2", str(skore[1]))
        self.karta((0, 0))
        self.assertEqual(self.stlac((0, 2)), 0, "the last face")
        self.pusti(zvuk, "prehra" if zvuk == "vyhra" else "vyhra")
        okno.cakaj(lambda: self.s.prvky("alert"), "the result box")
        self.assertIn(vysledok, self.s.popisy())
        self.s.xdotool("windowfocus", "--sync", self.s.nove_okno())
        self.klaves("Return", fokus=False)
        okno.cakaj(lambda: not self.s.prvky("alert"), "the result box to close")

    def mixer(self):
        """The game's stream is one of the game's own name, not the toolkit's."""
        klienti = self.pa.pactl("list", "clients")
        self.assertIn('application.name = "Pexeso"', klienti)
        self.assertNotIn("QtPulseAudio", klienti)

    def ticho_pri_karte(self, bunka):
        """Nothing is heard from the press of a card until a sound it had started would have
        begun: the game has taken the press once the face is drawn."""
        self.pa.dozvuk()
        self.s.na_kartu(*bunka)
        t = self.tlacidlo(True)
        try:
            okno.cakaj(lambda: self._tvar(bunka), "the face")
            videne = time.monotonic()
        finally:
            self.tlacidlo(False)
        self.assertTrue(self.pa.ticho(t, videne + NAJNESKOR), "a sound after M")

    def tlacidlo(self, dole):
        """Presses or releases the left button where the pointer is, through XTest; the moment
        it was sent. XSync returns once the server has taken it."""
        if not hasattr(self, "_x"):
            self._x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
            self._xtst = ctypes.cdll.LoadLibrary(ctypes.util.find_library("Xtst"))
            self._x.XOpenDisplay.restype = ctypes.c_void_p
            self._x.XOpenDisplay.argtypes = [ctypes.c_char_p]
            self._x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
            self._xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint,
                                                        ctypes.c_int, ctypes.c_ulong]
            self._displej = self._x.XOpenDisplay(self.s.env["DISPLAY"].encode())
            self.assertTrue(self._displej, "no connection to the X server")
            self._x.XSync(self._displej, 0)
        t = time.monotonic()
        self._xtst.XTestFakeButtonEvent(self._displej, 1, int(dole), 0)
        self._x.XSync(self._displej, 0)
        return t

    # --- what is heard ---

    def nastup(self, udalost, meno, vzor, ine=None, limit=1.0, podobny=0.8, pred=0.01):
        """The first sound to start from `pred` seconds before the event at monotonic time
        `udalost` on starts within ONESKORENIE of it and is the WAV file `vzor` rather than
        `ine`; the time it starts."""
        najdeny = self.pa.nastup(udalost - pred, limit)
        self.assertIsNotNone(najdeny, "no sound rose out of quiet after the event: " + meno)
        cas, vzorka = najdeny
        # a sound this far off would belong to no event; the 60 ms are the median's, below
        self.assertLess(abs(cas - udalost), NAJNESKOR,
                        "%s heard %+.0f ms from its event" % (meno, 1000 * (cas - udalost)))
        self.oneskorenia.setdefault(meno, []).append(cas - udalost)
        if ine:
            okno.cakaj(lambda: len(self.pa.vzorky) > vzorka + zvuk.RATE // 5, "the recording")
            p = zvuk.podobnost(self.pa.vzorky, vzorka, zvuk.wav(vzor))
            q = zvuk.podobnost(self.pa.vzorky, vzorka, zvuk.wav(ine))
            self.assertGreater(p, podobny, "%s does not sound like %s.wav" % (meno, vzor))
            self.podobnosti[meno] = min(self.podobnosti.get(meno, 1), round(p - q, 2))
            self.assertGreater(p, q + 0.2, "%s sounds like %s.wav too" % (meno, ine))
        return cas

    def klaves(self, meno, fokus=True):
        if fokus:
            self.s.xdotool("windowfocus", "--sync", self.s.okno)
        self.s.klaves(meno)

    def cakaj_oznam(self, text):
        """A notice for a screen reader, by its text or a pattern in it (notices that come while
        one is spoken go out together)."""
        def hladaj():
            for a in self.s.prvky("notification"):
                if (a.name == text) if isinstance(text, str) else text.search(a.name):
                    return a.name
            return None
        try:
            return okno.cakaj(hladaj, "the notice %r" % (text,), 5)
        except AssertionError:
            print("notices:", [a.name for a in self.s.prvky("notification")])
            raise


if __name__ == "__main__":
    okno.hlavny()
