"""Drives the real game from outside, as a player does: its own X server, real mouse and key
events from xdotool, screenshots from ImageMagick, and captions read over the accessibility bus.

Every process started here is ended by its id when the session ends, and every wait is bounded,
so a hung game fails a test instead of hanging the test run.

The game runs as the run command runs it: a copy of the program with the pictures beside it,
started from that folder. Cards are told apart by comparing a cell of the screenshot with the
card-set strip and the card back the game itself read.
"""
import ctypes
import ctypes.util
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = None  # the built project1, from the command line
TU = os.path.dirname(os.path.abspath(__file__))


def _sady_kariet():
    """The card sets of obrazky/sady-kariet.txt, in the order of their radio buttons: for each
    a tuple (strip, preview, the name a screen reader gives it)."""
    with open(os.path.join(TU, "..", "..", "obrazky", "sady-kariet.txt"), encoding="utf-8") as f:
        riadky = [r.strip() for r in f]
    return [tuple(pole.strip() for pole in r.split("|")) for r in riadky if r and not r.startswith("#")]


SADY = _sady_kariet()
OBRAZKY = (*(sada[0] for sada in SADY), "pozadie.bmp")

# The board image lies inside Panel2, whose left edge is 8 pixels left of the window's: the
# board's pixel (0, 0) is the window's (-7, 1), so 7 pixel columns of the first cards are hidden.
DOSKA_X, DOSKA_Y = -7, 1
KARTA = 100
RIADKY = 4
HRAC = {True: "Hráč 1", False: "Hráč 2"}  # by whether player 1 is on turn


def vysledok(skore1, skore2):
    """The message that ends a game of these scores."""
    if skore1 == skore2:
        return "Remíza so skóre %d" % skore1
    if skore1 > skore2:
        return "Vyhral Hráč 1 so skóre %d" % skore1
    return "Vyhral Hráč 2 so skóre %d" % skore2


def vyber_tah(volne, videne):
    """The move of a player who remembers every face seen (`videne`, cell -> face) among the
    cells `volne` still on the board: a pair known from earlier moves, or else the first card
    never seen and None for the second."""
    for a in volne:
        for b in volne:
            if a < b and a in videne and videne.get(b) == videne[a]:
                return a, b
    return next(b for b in volne if b not in videne), None


def druha_karta(volne, prva, videne):
    """The card known to match `prva`, or else the first card never seen."""
    zvysok = [b for b in volne if b != prva]
    znama = [b for b in zvysok if videne.get(b) == videne[prva]]
    return znama[0] if znama else next(b for b in zvysok if b not in videne)


def hlavny():
    """Entry of a test script: `script.py path/to/project1 [unittest args]`."""
    global PROGRAM
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    # ctest ends a test that runs too long with SIGTERM; unwind so the sessions clean up
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(124))
    unittest.main(verbosity=2, warnings="ignore")


def cakaj(podmienka, popis, limit=10.0, krok=0.05):
    """Polls until `podmienka()` gives a true value and returns it; fails after `limit` seconds."""
    koniec = time.monotonic() + limit
    while True:
        hodnota = podmienka()
        if hodnota:
            return hodnota
        if time.monotonic() > koniec:
            raise AssertionError("timed out after %.1f s waiting for %s" % (limit, popis))
        time.sleep(krok)


# --- pictures -------------------------------------------------------------------------------

class Obraz:
    """An RGB picture read through ImageMagick as binary PPM."""

    def __init__(self, ppm):
        # The header is four fields, each ended by one whitespace byte; the pixels that follow
        # may begin with a byte that looks like whitespace, so split only the header.
        polia, poz = [], 0
        while len(polia) < 4:
            while ppm[poz:poz + 1].isspace():
                poz += 1
            koniec = poz
            while not ppm[koniec:koniec + 1].isspace():
                koniec += 1
            polia.append(ppm[poz:koniec])
            poz = koniec + 1
        if polia[0] != b"P6" or polia[3] != b"255":
            raise ValueError("not an 8-bit PPM picture")
        self.sirka, self.vyska = int(polia[1]), int(polia[2])
        self.data = ppm[poz:]

    @classmethod
    def zo_suboru(cls, cesta):
        return cls(subprocess.run(["convert", cesta, "-depth", "8", "ppm:-"], check=True,
                                  capture_output=True, timeout=20).stdout)

    def riadok(self, x, y, dlzka):
        zaciatok = 3 * (y * self.sirka + x)
        return self.data[zaciatok:zaciatok + 3 * dlzka]


class Sada:
    """What a cell can show: the back, one of the strip's faces, or white once found."""

    def __init__(self, priecinok, sorvik):
        self.rub = Obraz.zo_suboru(os.path.join(priecinok, "pozadie.bmp"))
        self.pas = Obraz.zo_suboru(os.path.join(priecinok, sorvik))

    def tvar_sedi(self, snimka, stlpec, riadok, k):
        return self._sedi(snimka, stlpec, riadok, self.pas, KARTA * k)

    def rub_sedi(self, snimka, stlpec, riadok):
        return self._sedi(snimka, stlpec, riadok, self.rub, 0)

    @staticmethod
    def biela(snimka, stlpec, riadok):
        x0, y0, od, dlzka = Sada._okno_bunky(snimka, stlpec, riadok)
        biely = b"\xff" * (3 * dlzka)
        return all(snimka.riadok(x0 + od, y0 + y, dlzka) == biely for y in range(KARTA))

    @staticmethod
    def _okno_bunky(snimka, stlpec, riadok):
        x0 = DOSKA_X + KARTA * stlpec
        y0 = DOSKA_Y + KARTA * riadok
        od = max(0, -x0)  # the part of the first column hidden left of the window
        return x0, y0, od, min(KARTA, snimka.sirka - x0) - od

    @staticmethod
    def _sedi(snimka, stlpec, riadok, predloha, px):
        x0, y0, od, dlzka = Sada._okno_bunky(snimka, stlpec, riadok)
        return all(snimka.riadok(x0 + od, y0 + y, dlzka) == predloha.riadok(px + od, y, dlzka)
                   for y in range(KARTA))

    def co_ukazuje(self, snimka, stlpec, riadok, pocet_tvari):
        """'rub', 'biela', the face number, or None for anything else."""
        if self.rub_sedi(snimka, stlpec, riadok):
            return "rub"
        if self.biela(snimka, stlpec, riadok):
            return "biela"
        for k in range(pocet_tvari):
            if self.tvar_sedi(snimka, stlpec, riadok, k):
                return k
        return None


# --- the session: X server, accessibility bus, game ----------------------------------------

class Sedenie:
    """One game on its own display. Use as a context manager, once per process: the reader of
    the accessibility bus connects once, to the first session's bus."""
    _bolo = False

    def __init__(self, program=None, priecinok=None, prostredie=None, obrazovka="1280x800x24",
                 spravca_okien=False):
        """By default a copy of the built program with its pictures in a temporary folder;
        or else `program` (a path or a command list) started in `priecinok`, as an installed
        game is, with `prostredie` added to its environment. `obrazovka` is the X screen;
        `spravca_okien` puts a window manager (Openbox) on it, as a desktop has."""
        assert not Sedenie._bolo, "one session per test process"
        Sedenie._bolo = True
        self.procesy = []
        self.docasny = tempfile.mkdtemp(prefix="pexeso-e2e-")
        self.program = program
        self.priecinok = priecinok or self.docasny
        self.prostredie = prostredie or {}
        self.env = None
        self.domov = os.path.join(self.docasny, "domov")
        self.obrazovka = obrazovka
        self.spravca_okien = spravca_okien
        self.hra = None
        self.okno = None
        self._atspi = None

    def __enter__(self):
        try:
            self._spusti_x()
            self._spusti_zbernicu()
            if self.spravca_okien:
                self._spusti_spravcu_okien()
            self._spusti_hru()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *_):
        for p in reversed(self.procesy):
            ukonci(p)
        self.procesy.clear()
        shutil.rmtree(self.docasny, ignore_errors=True)
        return False

    def _start(self, prikaz, **kw):
        kw.setdefault("stdout", subprocess.DEVNULL)
        kw.setdefault("stderr", subprocess.DEVNULL)
        p = subprocess.Popen(prikaz, **kw)
        self.procesy.append(p)
        return p

    def _spusti_x(self):
        # Xvfb picks a free display itself and writes its number to the pipe: no race with
        # other X servers started at the same time.
        citaj, pis = os.pipe()
        self._start(["Xvfb", "-displayfd", str(pis), "-screen", "0", self.obrazovka,
                     "-nolisten", "tcp", "-noreset"], pass_fds=(pis,))
        os.close(pis)
        with os.fdopen(citaj) as r:
            cislo = cakaj_riadok(r, "the X server's display number")
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("QT_", "DBUS_", "AT_SPI", "XDG_", "WAYLAND"))}
        self.env["DISPLAY"] = ":" + cislo
        self.env["XDG_RUNTIME_DIR"] = self.docasny
        cakaj(lambda: subprocess.run(["xdpyinfo"], env=self.env, capture_output=True,
                                     timeout=5).returncode == 0, "the X server")

    def _spusti_zbernicu(self):
        # A private session bus and accessibility bus: captions and message boxes read from
        # outside. The game must not be given AT_SPI_BUS_ADDRESS; it finds the bus itself.
        d = self._start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                        env=self.env, stdout=subprocess.PIPE, text=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = cakaj_riadok(d.stdout, "the session bus")
        self._start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=self.env)
        self._start(["/usr/libexec/at-spi2-registryd"], env=self.env)

    def _spusti_spravcu_okien(self):
        # Its own settings folder, so that no player's configuration changes what it does.
        self._start(["openbox", "--sm-disable"],
                    env=dict(self.env, XDG_CONFIG_HOME=os.path.join(self.docasny, "openbox")))
        cakaj(lambda: "window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, capture_output=True,
            text=True, timeout=5).stdout, "the window manager")

    def _spusti_hru(self):
        if self.program is None:
            for meno in ["project1", "libpexeso_zvuky.so", "pexeso_fotka", *OBRAZKY]:
                shutil.copy2(os.path.join(os.path.dirname(PROGRAM), meno), self.priecinok)
            self.program = "./project1"
        # A home of the session's own: a player's own card sets on this machine are never seen,
        # and nothing the game writes there (its data folder, the file dialog's history) stays.
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=self.domov,
                   XDG_DATA_HOME=os.path.join(self.domov, ".local", "share"),
                   # No sound server unless a test brings its own: the player's is never
                   # reached, and none is started for the game.
                   PULSE_SERVER="unix:" + os.path.join(self.docasny, "ziadny-zvuk"))
        env.update(self.prostredie)
        os.makedirs(env["HOME"], exist_ok=True)
        prikaz = self.program if isinstance(self.program, list) else [self.program]
        self.hra = self._start(prikaz, cwd=self.priecinok, env=env)
        self.okno = cakaj(lambda: self._hladaj_okno("^Form1$"), "the window Form1")

    def znova(self):
        """Ends the game and starts it again in the same folder and home, as a player who
        closes it and opens it again."""
        self.procesy.remove(self.hra)
        ukonci(self.hra)
        self._spusti_hru()

    def _hladaj_okno(self, meno):
        self.zije()
        r = self.xdotool("search", "--onlyvisible", "--pid", str(self.hra.pid), "--name", meno,
                         skontroluj=False)
        return r.split()[0] if r.strip() else None

    def zije(self):
        if self.hra.poll() is not None:
            raise AssertionError("the game ended with exit status %d" % self.hra.returncode)

    # --- X ---

    # No --sync on mousemove: it waits forever when the pointer is already there. Each xdotool
    # run closes its display connection, which waits until the server has done its requests.
    def xdotool(self, *argumenty, skontroluj=True):
        r = subprocess.run(["xdotool", *argumenty], env=self.env, capture_output=True,
                           text=True, timeout=10)
        if skontroluj and r.returncode != 0:
            raise AssertionError("xdotool %s failed: %s" % (" ".join(argumenty), r.stderr))
        return r.stdout

    def geometria(self, okno=None):
        """(x, y, width, height) of a window on the screen."""
        vystup = self.xdotool("getwindowgeometry", "--shell", okno or self.okno)
        h = dict(r.split("=", 1) for r in vystup.split())
        return int(h["X"]), int(h["Y"]), int(h["WIDTH"]), int(h["HEIGHT"])

    def snimka(self):
        """The game window as it is on the screen now."""
        r = subprocess.run(["import", "-window", self.okno, "-depth", "8", "ppm:-"], env=self.env,
                           capture_output=True, timeout=20, check=True)
        return Obraz(r.stdout)

    def klikni(self, x, y, tlacidlo="1"):
        """A click at a point of the screen."""
        self.xdotool("mousemove", str(x), str(y), "click", tlacidlo)

    def na_kartu(self, stlpec, riadok):
        """Moves the pointer over the middle of a card."""
        ox, oy, _, _ = self.geometria()
        self.xdotool("mousemove", str(ox + DOSKA_X + KARTA * stlpec + KARTA // 2),
                     str(oy + DOSKA_Y + KARTA * riadok + KARTA // 2))

    def pis(self, text):
        self.xdotool("type", "--delay", "20", text)

    def klaves(self, meno):
        self.xdotool("key", meno)

    def poziadaj_zatvorit(self, okno=None):
        """Asks a window to close as a window manager does for its close button or Alt+F4:
        the client message WM_DELETE_WINDOW. The test's X server runs no window manager."""
        x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                 ctypes.c_void_p]
        x.XFlush.argtypes = x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        displej = x.XOpenDisplay(self.env["DISPLAY"].encode())
        if not displej:
            raise AssertionError("no connection to the X server")
        try:
            udalost = _XUdalost()
            sprava = udalost.xclient
            sprava.type = 33  # ClientMessage
            sprava.window = int(okno or self.okno)
            sprava.message_type = x.XInternAtom(displej, b"WM_PROTOCOLS", 0)
            sprava.format = 32
            sprava.data[0] = x.XInternAtom(displej, b"WM_DELETE_WINDOW", 0)
            x.XSendEvent(displej, sprava.window, 0, 0, ctypes.byref(udalost))
            x.XFlush(displej)
        finally:
            x.XCloseDisplay(displej)

    # --- accessibility ---

    def aplikacia(self):
        if self._atspi is None:
            os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]
            import pyatspi  # reads the bus address when first used
            self._atspi = pyatspi
        plocha = self._atspi.Registry.getDesktop(0)
        for i in range(plocha.childCount):
            app = plocha.getChildAtIndex(i)
            if app is not None and app.name == "project1":
                app.clearCache()
                return app
        return None

    def prvky(self, rola):
        """Every accessible of a role ('label', 'alert', 'push button', ...) in the game."""
        app = self.aplikacia()
        if app is None:
            return []
        najdene = []
        _zbieraj(app, rola, najdene)
        return najdene

    def prvok(self, rola, meno, limit=10.0):
        return cakaj(lambda: next((a for a in self.prvky(rola) if a.name == meno), None),
                     "%s %r" % (rola, meno), limit)

    def cakaj_fokus(self, rola, meno):
        """Waits until the accessible of that role and name has the keyboard focus."""
        def hladaj():
            for a in self.prvky(rola):
                if a.name == meno and a.getState().contains(self._atspi.STATE_FOCUSED):
                    return a
            return None
        return cakaj(hladaj, "the focus on %s %r" % (rola, meno), 10)

    def na_posuvnik_dvoch_hracov(self):
        """By keys from the window's first focus, on "1 hráč vs. PC": "2 hráči" chosen, then Tab
        past the card sets to the level slider, at "Ľahká"."""
        self.xdotool("windowfocus", "--sync", self.okno)
        self.cakaj_fokus("radio button", "1 hráč vs. PC")
        self.klaves("Right")                                 # "2 hráči"
        self.klaves("Tab")                                   # the card sets
        self.klaves("Tab")                                   # the slider
        self.cakaj_fokus("slider", "Obtiažnosť: Ľahká")

    def klikni_prvok(self, rola, meno):
        x, y, w, h = self.prvok(rola, meno).queryComponent().getExtents(0)
        self.klikni(x + w // 2, y + h // 2)

    def popisy(self):
        return [a.name for a in self.prvky("label")]

    def hodnota_pod(self, nadpis):
        """The caption of the label just below the label `nadpis` (a score under its title)."""
        def hladaj():
            popisy = [(a.name, a.queryComponent().getExtents(0)) for a in self.prvky("label")]
            hore = next((e for n, e in popisy if n == nadpis), None)
            if hore is None:
                return None
            pod = [(abs(e.x - hore.x), n) for n, e in popisy
                   if hore.y + hore.height <= e.y < hore.y + 3 * hore.height]
            return min(pod)[1] if pod else None
        return cakaj(hladaj, "a label under " + nadpis)

    def cakaj_hodnotu(self, nadpis, ocakavana, limit=5.0):
        cakaj(lambda: self.hodnota_pod(nadpis) == ocakavana,
              "%r under %r (now %r)" % (ocakavana, nadpis, self.hodnota_pod(nadpis)), limit)

    def nove_okno(self, limit=10.0):
        """A window of the game other than the main one: a dialog or a message box."""
        def hladaj():
            self.zije()
            r = self.xdotool("search", "--onlyvisible", "--pid", str(self.hra.pid),
                             "--name", ".", skontroluj=False)
            ine = [o for o in r.split() if o != self.okno]
            return ine[0] if ine else None
        return cakaj(hladaj, "a dialog of the game", limit)

    def cakaj_zatvorenie(self, okno, limit=10.0):
        cakaj(lambda: okno not in self.xdotool("search", "--onlyvisible", "--pid",
                                               str(self.hra.pid), "--name", ".",
                                               skontroluj=False).split(),
              "the dialog to close", limit)

    def vyber_subor(self, cesta):
        """Answers the file dialog that is opening: types the full name and confirms it."""
        dialog = self.nove_okno()
        self.xdotool("windowfocus", "--sync", dialog)
        self.pis(cesta)
        self.klaves("Return")
        self.cakaj_zatvorenie(dialog)


class Stol:
    """The board as the player sees it, with the faces seen so far remembered."""

    def __init__(self, sedenie, sada, sirka):
        self.s, self.sada, self.sirka = sedenie, sada, sirka
        self.tvare = {}  # (column, row) -> face number seen there

    def bunky(self):
        return [(c, r) for r in range(RIADKY) for c in range(self.sirka)]

    def nova_hra(self, hraci="2 hráči"):
        """Chooses the players (None: as chosen), presses "Nová hra" and waits for every card to
        show its back."""
        if hraci:
            self.s.klikni_prvok("radio button", hraci)
        self.s.klikni_prvok("push button", "Nová hra")
        self.cakaj_bunky(self.bunky(), "rub")

    def stav(self, snimka=None):
        snimka = snimka or self.s.snimka()
        return {b: self.sada.co_ukazuje(snimka, *b, 2 * self.sirka) for b in self.bunky()}

    def cakaj_bunky(self, bunky, ocakavany, limit=5.0):
        def hotovo():
            sn = self.s.snimka()
            return all(self.sada.co_ukazuje(sn, *b, 2 * self.sirka) == ocakavany for b in bunky)
        cakaj(hotovo, "cells %s to show %s" % (bunky, ocakavany), limit)

    def otoc(self, bunka, limit=3.0):
        """Clicks a card and returns the face that appears on the screen. The button is held
        until the face is seen: the release of a second card settles the pair at once, and a
        match is cleared before the screen would show its second face."""
        self.s.na_kartu(*bunka)
        self.s.xdotool("mousedown", "1")
        try:
            tvar = cakaj(lambda: self._tvar(bunka), "the face of card %s" % (bunka,), limit)
        finally:
            self.s.xdotool("mouseup", "1")
        self.tvare[bunka] = tvar - 1
        return tvar - 1

    def _tvar(self, bunka):
        co = self.sada.co_ukazuje(self.s.snimka(), *bunka, 2 * self.sirka)
        return co + 1 if isinstance(co, int) else None  # face 0 must count as found

    def tah(self, najdene):
        """Turns two cards, as a player who remembers every face seen: gives their cells and
        whether they match. `najdene` are the cells already cleared."""
        volne = [b for b in self.bunky() if b not in najdene]
        a, b = vyber_tah(volne, self.tvare)
        tvar = self.otoc(a)
        b = b or druha_karta(volne, a, self.tvare)
        return a, b, self.otoc(b) == tvar


class _XSprava(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _XUdalost(ctypes.Union):
    _fields_ = [("xclient", _XSprava), ("pad", ctypes.c_long * 24)]


def _zbieraj(uzol, rola, najdene, hlbka=0):
    if hlbka > 30:
        return
    try:
        if uzol.getRoleName() == rola:
            najdene.append(uzol)
        for i in range(uzol.childCount):
            dieta = uzol.getChildAtIndex(i)
            if dieta is not None:
                _zbieraj(dieta, rola, najdene, hlbka + 1)
    except Exception:  # a widget that went away while it was walked
        pass


def cakaj_riadok(subor, popis, limit=10.0):
    """Reads one line from a pipe of a starting process, bounded in time."""
    import selectors
    sel = selectors.DefaultSelector()
    sel.register(subor, selectors.EVENT_READ)
    if not sel.select(limit):
        raise AssertionError("timed out waiting for " + popis)
    riadok = subor.readline().strip()
    if not riadok:
        raise AssertionError("no answer from " + popis)
    return riadok


def ukonci(proces):
    if proces.poll() is None:
        proces.terminate()
        try:
            proces.wait(3)
        except subprocess.TimeoutExpired:
            proces.kill()
            proces.wait(3)
    if proces.stdout:
        proces.stdout.close()
