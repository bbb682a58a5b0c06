"""A sound server of the test's own: Debian's pulseaudio with a null sink, reached through a
socket in a temporary folder, and a recorder of what is played into that sink (parec on its
monitor). No sound card is needed and the player's own server is never touched.

The recording is a list of mono 16-bit samples at RATE. Each block read from parec is stamped
with the monotonic clock, so a sample's time is known to within parec's latency: the null sink
plays in real time, and sample i of a block read at t when n samples had come is at most
t - (n - i) / RATE."""
import array
import os
import shutil
import subprocess
import tempfile
import threading
import time
import wave

import okno

RATE = 44100
ZVUKY = os.path.join(okno.TU, "..", "..", "zvuky")
# A sample louder than this is sound; the null sink gives exact zeros while nothing plays.
PRAH = 300
# A sound starts where the recording rises out of at least this much quiet. The longest quiet
# inside one sound of zvuky/ is the 40 ms between the two notes of cas.wav, and a tone's zero
# crossings are far shorter: a sound's tail or its second note is never taken for a start.
TICHO = 0.050


class Server:
    @property
    def adresa(self):
        return "unix:" + self.socket

    def env(self):
        # pulseaudio keeps its state under HOME and the runtime folder: both its own.
        env = {k: v for k, v in os.environ.items() if not k.startswith(("PULSE_", "XDG_"))}
        env.update(HOME=self.priecinok, XDG_RUNTIME_DIR=self.priecinok, PULSE_SERVER=self.adresa)
        return env

    def __init__(self, spusteny=True):
        self.priecinok = tempfile.mkdtemp(prefix="pexeso-pa-")
        self.socket = os.path.join(self.priecinok, "native")
        self.spusteny = spusteny
        self.procesy = []
        self.vzorky = array.array("h")
        self._bloky = []  # (monotonic time of the read, samples received by then)
        self.posledny = -1  # the sample the last start found by nastup() is at
        self._zamok = threading.Lock()

    def __enter__(self):
        try:
            if self.spusteny:
                self.spusti()
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *_):
        self.zastav()
        shutil.rmtree(self.priecinok, ignore_errors=True)
        return False

    def zastav(self):
        """Ends the server and its recorder; the socket's address stays the same."""
        for p in reversed(self.procesy):
            okno.ukonci(p)
        self.procesy.clear()

    def spusti(self):
        """Starts the server at the socket's address, with a new recording."""
        with self._zamok:
            self.vzorky = array.array("h")
            self._bloky = []
            self.posledny = -1
        self.procesy.append(subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
             "--use-pid-file=no", "--system=no", "--log-target=stderr",
             "-L", "module-null-sink sink_name=nula rate=%d" % RATE,
             "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + self.socket],
            env=self.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        okno.cakaj(lambda: self.pactl("info", skontroluj=False) is not None, "the sound server")
        rec = subprocess.Popen(["parec", "-d", "nula.monitor", "--raw", "--format=s16le",
                                "--rate=%d" % RATE, "--channels=1", "--latency-msec=5"],
                               env=self.env(), stdout=subprocess.PIPE)
        self.procesy.append(rec)
        threading.Thread(target=self._citaj, args=(rec.stdout,), daemon=True).start()
        okno.cakaj(lambda: len(self.vzorky) > RATE // 10, "the recorder")

    def pactl(self, *argumenty, skontroluj=True):
        r = subprocess.run(["pactl", *argumenty], env=self.env(), capture_output=True,
                           text=True, timeout=10)
        if r.returncode != 0:
            if skontroluj:
                raise AssertionError("pactl %s: %s" % (" ".join(argumenty), r.stderr))
            return None
        return r.stdout

    def _citaj(self, rura):
        zvysok = b""
        while True:
            try:
                data = os.read(rura.fileno(), 4096)
            except (OSError, ValueError):  # the recorder ended with the server
                return
            if not data:
                return
            teraz = time.monotonic()
            data = zvysok + data
            cele = len(data) - len(data) % 2
            zvysok = data[cele:]
            with self._zamok:
                self.vzorky.frombytes(data[:cele])
                self._bloky.append((teraz, len(self.vzorky)))

    def cas_vzorky(self, i):
        """The latest moment sample i can have been played at."""
        with self._zamok:
            return min(t - (n - i) / RATE for t, n in self._bloky if n > i)

    def vzorka_v_case(self, t):
        """The first sample played after monotonic time t (an estimate to parec's latency)."""
        with self._zamok:
            t0, n0 = next(((t0, n0) for t0, n0 in self._bloky if t0 >= t), self._bloky[-1])
        return max(0, int(n0 - (t0 - t) * RATE))

    def nastup(self, od, limit=1.0, prah=PRAH):
        """The start of the first sound that rises out of quiet after monotonic time `od` (which
        may lie ahead): its first sample louder than `prah` with none louder in the TICHO before
        it. A sound already playing at `od` has no start there, nor has one that begins before
        another has ended. The time and the sample; None if none starts within `limit` seconds
        after `od`."""
        okno.cakaj(lambda: time.monotonic() > od, "the moment to listen from", od - time.monotonic() + 1)
        zaciatok = self.vzorka_v_case(od)
        ticho = int(TICHO * RATE)
        with self._zamok:
            pred = self.vzorky[max(0, zaciatok - ticho):zaciatok]
        hlasna = next((zaciatok - len(pred) + i for i in reversed(range(len(pred)))
                       if abs(pred[i]) > prah), zaciatok - ticho - 1)
        j = zaciatok
        koniec = od + limit
        # The window is over once the recording has passed it, not when the clock has: a busy
        # machine may read the recorder late.
        while True:
            with self._zamok:
                kus = self.vzorky[j:]
                hotovo = self._bloky[-1][0] > koniec + 0.05
            for v in kus:
                if abs(v) > prah:
                    if j - hlasna > ticho:
                        self.posledny = j
                        return self.cas_vzorky(j), j
                    hlasna = j
                j += 1
            if hotovo:
                return None
            if time.monotonic() > koniec + 10:
                raise AssertionError("the recorder stopped")
            time.sleep(0.02)

    def dozvuk(self, limit=5.0, prah=PRAH):
        """Waits until the sounds have ended: TICHO of quiet recorded after the last start that
        nastup() found. A sound an event sends then rises out of quiet, however soon the machine
        answered the event before."""
        ticho = int(TICHO * RATE)

        def dozneli():
            with self._zamok:
                n = len(self.vzorky)
                return n - ticho > self.posledny and \
                    max((abs(v) for v in self.vzorky[n - ticho:]), default=0) <= prah
        okno.cakaj(dozneli, "the sounds to end", limit, krok=0.01)

    def spicka(self, od, do):
        """The loudest sample played between two monotonic times."""
        okno.cakaj(lambda: self._bloky and self._bloky[-1][0] > do + 0.05, "the recording to pass the time")
        a, b = self.vzorka_v_case(od), self.vzorka_v_case(do)
        with self._zamok:
            return max((abs(v) for v in self.vzorky[a:b]), default=0)

    def ticho(self, od, do, prah=PRAH):
        """Whether nothing louder than `prah` was played between two monotonic times."""
        okno.cakaj(lambda: self._bloky[-1][0] > do + 0.05, "the recording to pass the time")
        a, b = self.vzorka_v_case(od), self.vzorka_v_case(do)
        with self._zamok:
            return max((abs(v) for v in self.vzorky[a:b]), default=0) <= prah


def wav(meno):
    with wave.open(os.path.join(ZVUKY, meno + ".wav")) as w:
        return array.array("h", w.readframes(w.getnframes()))


def podobnost(nahravka, nastup, vzor, posun=220):
    """The normalised correlation of the recording from sample `nastup` on with a WAV file's
    samples, at the best shift of up to `posun` samples back (the onset is found where the
    fade-in has already risen): 1 for the same sound at any volume."""
    vzor = vzor[:RATE // 5]  # the first 200 ms tell the sounds apart
    n = len(vzor)
    energia_vzoru = sum(v * v for v in vzor) ** 0.5
    najlepsia = 0.0
    for p in range(0, posun, 4):
        kus = nahravka[max(0, nastup - p):max(0, nastup - p) + n]
        if len(kus) < n:
            continue
        e = sum(v * v for v in kus) ** 0.5
        if e and energia_vzoru:
            najlepsia = max(najlepsia, sum(a * b for a, b in zip(kus, vzor)) / (e * energia_vzoru))
    return najlepsia
