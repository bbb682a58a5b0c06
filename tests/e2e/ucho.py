"""What a blind player hears: Orca, the screen reader, run against the real window in the game's
own session, and every phrase it sends to speech read from its debug log.

Orca writes each phrase as a `SPEECH OUTPUT: '...'` line. It opens its debug file with Python's
default buffering, which is per line only for a terminal: the log is therefore a pseudo-terminal
read here as Orca writes it. Orca keeps its settings in a temporary folder of the session. Its
speech output is off: it logs each phrase all the same, just before it would hand it to
speech-dispatcher, and so neither spawns a speech server nor needs a synthesiser or sound device.
"""
import os
import pty
import re
import threading
import time
import tty

import okno

# The phrase, then the voice it is spoken in when not the default one, then the voice's settings.
RIADOK = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?(?:\{.*\}|None)?$")

# /usr/bin/orca refuses to start while any other process of the user is named "orca", and its
# --replace kills them all: another test's, another session's. Run its own main() with that
# check and the renaming left out, so this Orca sees and touches no other.
SPUSTAC = """
import sys
g = {"__name__": "orca_spustac", "__file__": "/usr/bin/orca"}
exec(compile(open("/usr/bin/orca").read(), "/usr/bin/orca", "exec"), g)
g["setProcessName"] = lambda meno: None
g["otherOrcas"] = lambda: []
sys.argv[0] = "orca"
sys.exit(g["main"]())
"""


class Orca:
    """Orca in a running `okno.Sedenie`, ended with it. `vety` holds every phrase spoken so far,
    in order; a test takes `len(vety)` as a mark and looks at what was said after it."""

    def __init__(self, sedenie):
        self.s = sedenie
        self.vety = []      # every phrase so far, in order
        self.zaznam = []    # every line of the log, for a failure's report
        self._zamok = threading.Lock()

    def spusti(self):
        domov = os.path.join(self.s.docasny, "orca-domov")
        nastavenia = os.path.join(domov, "orca")
        os.makedirs(nastavenia, exist_ok=True)
        env = dict(self.s.env, HOME=domov, XDG_CONFIG_HOME=domov,
                   XDG_DATA_HOME=os.path.join(domov, "data"), LANG="C.UTF-8", LC_ALL="C.UTF-8")
        master, podriadeny = pty.openpty()
        tty.setraw(podriadeny)
        self.s._start(["/usr/bin/python3", "-c", SPUSTAC, "--user-prefs", nastavenia,
                       "--disable", "speech", "--disable", "braille", "--disable", "main-window",
                       "--debug-file", os.ttyname(podriadeny)], env=env, cwd=domov)
        # Read at once and all the time: Orca blocks on a full terminal, and while it is blocked
        # the keys it listens to wait for it too. The terminal's other end stays open here until
        # Orca has opened it: a terminal nobody holds gives the reader an error and is freed.
        threading.Thread(target=self._citaj, args=(master,), daemon=True).start()
        try:
            self.cakaj(lambda: any("ORCA: Startup complete" in r for r in self.zaznam),
                       "Orca to start", 30)
        finally:
            os.close(podriadeny)
        return self

    def _citaj(self, master):
        with os.fdopen(master, "rb", buffering=0) as subor:
            zvysok = b""
            while True:
                try:
                    kus = subor.read(65536)
                except OSError:  # Orca has ended and the terminal is closed
                    kus = b""
                if not kus:
                    return
                *riadky, zvysok = (zvysok + kus).split(b"\n")
                with self._zamok:
                    for r in riadky:
                        self.zaznam.append(r.decode("utf-8", "replace"))
                        m = RIADOK.search(self.zaznam[-1])
                        if m:
                            self.vety.append(m.group(1))

    def od(self, znacka):
        """The phrases spoken after the first `znacka` ones."""
        with self._zamok:
            return self.vety[znacka:]

    def cakaj(self, podmienka, popis, limit=10.0):
        return okno.cakaj(lambda: self._pod_zamkom(podmienka), popis, limit)

    def _pod_zamkom(self, podmienka):
        with self._zamok:
            return podmienka()

    def cakaj_vetu(self, veta, znacka, limit=10.0):
        """Waits until a phrase after the mark contains `veta`; returns the mark after it."""
        def hladaj():
            return next((i + 1 for i in range(znacka, len(self.vety)) if veta in self.vety[i]),
                        None)
        try:
            return self.cakaj(hladaj, "Orca to say %r" % veta, limit)
        except AssertionError as chyba:
            raise AssertionError("%s; it said %r" % (chyba, self.od(znacka))) from None

    def cakaj_ticho(self, trvanie=0.7, limit=10.0):
        """Waits until Orca has said nothing new for `trvanie` seconds; gives the mark then."""
        stav = {"pocet": -1, "od": 0.0}

        def ticho():
            if len(self.vety) != stav["pocet"]:
                stav["pocet"], stav["od"] = len(self.vety), time.monotonic()
            return time.monotonic() - stav["od"] >= trvanie
        self.cakaj(ticho, "Orca to fall silent", limit)
        return stav["pocet"]


def miesto(veta):
    """The cell (column, row) that a phrase of a place names, or None."""
    m = MIESTO.fullmatch(veta)
    return (int(m.group(2)) - 1, int(m.group(1)) - 1) if m else None


def oznamy(vety):
    """The sentences of the notifications among `vety`, in order: "notification A. B." gives
    "A." and "B."."""
    vysledok = []
    for v in vety:
        if v.startswith("notification "):
            vysledok += re.split(r"(?<=\.)\s+", v[len("notification "):].strip())
    return vysledok


POCITAC = re.compile(r"Počítač otočil: (.+), riadok (\d+), stĺpec (\d+)\.$")
# The place of the cell under the frame, said as a phrase of its own.
MIESTO = re.compile(r"riadok (\d+), stĺpec (\d+)\.?")
KONIEC = "Koniec hry, všetky páry sú nájdené."


class HracUchom:
    """Plays by keys and by ear alone: walks the frame with the arrows, turns cards with Space
    and remembers every face it hears, its own and the computer's."""

    def __init__(self, s, o, stlpce=5, riadky=4):
        self.s, self.o = s, o
        self.stlpce = stlpce
        self.bunky = [(c, r) for r in range(riadky) for c in range(stlpce)]
        # The frame moves only by the player's keys: it is where Orca last named a place.
        self.ramcek = next((miesto(v) for v in reversed(o.od(0)) if miesto(v)), None)
        assert self.ramcek, "the frame's place must have been heard"
        self.mena = {}          # (column, row) -> the face's name heard
        self.najdene = set()
        self.pary = {}          # who found how many pairs, as heard
        self.oneskorenia = []   # seconds from Space to the face's name
        self.vety = []          # every sentence of the notices taken in, in order
        self.precitane = len(o.vety)  # the phrases taken in so far

    def chod(self, bunka):
        """Moves the frame to a card and waits until Orca has named its place: what Orca says
        after that is no longer the walk's, however long a busy machine keeps Orca at it. Orca
        names only the cell a burst of keys ends on, and none when that is where it began: a
        frame already on the card comes to it from a neighbour."""
        if bunka == self.ramcek:
            stlpec, riadok = bunka
            self._kroky((stlpec + 1 if stlpec + 1 < self.stlpce else stlpec - 1, riadok))
        self._kroky(bunka)

    def _kroky(self, bunka):
        # Along the column, then along the row: no cell before the last is the card's.
        (stlpec, riadok), (odkial_s, odkial_r) = bunka, self.ramcek
        znacka = len(self.o.vety)
        self.s.xdotool("key", *(["Down" if riadok > odkial_r else "Up"] * abs(riadok - odkial_r)),
                       *(["Right" if stlpec > odkial_s else "Left"] * abs(stlpec - odkial_s)))
        self.o.cakaj(lambda: bunka in map(miesto, self.o.vety[znacka:]),
                     "Orca to name the place of %s" % (bunka,))
        self.ramcek = bunka

    def otoc(self, bunka):
        """Turns a card with Space and remembers the face's name, the first notice after it
        but a turn's: the turn passes before the keys that waited for the pause are taken,
        yet a busy Orca may say its notice after the place the arrows reached, and so after
        the Space."""
        self.chod(bunka)
        znacka = len(self.o.vety)
        zaciatok = time.monotonic()
        self.s.klaves("space")

        def tvar():
            return next((v for v in oznamy(self.o.vety[znacka:]) if not v.startswith("Na ťahu je ")), None)
        self.mena[bunka] = self.o.cakaj(tvar, "the card at %s to be told" % (bunka,)).rstrip(".")
        self.oneskorenia.append(time.monotonic() - zaciatok)

    def pocuvaj(self, koniec, limit=20.0):
        """Waits for a notice not taken in yet with a sentence that `koniec` accepts, takes in
        every notice up to it (the computer's cards, the pairs found) and gives that sentence."""
        od = self.precitane

        def hotovo():
            return next((i + 1 for i in range(od, len(self.o.vety))
                         if any(map(koniec, oznamy([self.o.vety[i]])))), None)
        try:
            po = self.o.cakaj(hotovo, "a notice", limit)
        except AssertionError:
            raise AssertionError("no notice awaited; Orca said %r" % self.o.od(od)) from None
        vety = oznamy(self.o.od(self.precitane)[:po - self.precitane])
        self.precitane = po
        self.vety += vety
        otocene = []
        for v in vety:
            m = POCITAC.match(v)
            if m:
                otocene.append((int(m.group(3)) - 1, int(m.group(2)) - 1))
                self.mena[otocene[-1]] = m.group(1)
            elif " našiel pár, skóre " in v:
                kto = v.split(" našiel pár")[0]
                self.pary[kto] = self.pary.get(kto, 0) + 1
                if kto == "Počítač":
                    self.najdene |= set(otocene[-2:])
        return next(v for v in reversed(vety) if koniec(v))

    def tah(self):
        """One move of two cards, chosen from what was heard; gives (first, second, a pair)."""
        volne = [b for b in self.bunky if b not in self.najdene]
        a, b = okno.vyber_tah(volne, self.mena)
        self.otoc(a)
        b = b or okno.druha_karta(volne, a, self.mena)
        self.otoc(b)
        par = " našiel pár" in self.pocuvaj(lambda v: " našiel pár" in v or v == "Nie je to pár.")
        if par:
            self.najdene |= {a, b}
        return a, b, par
