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


class Server:
    def __init__(self):
        self.priecinok = tempfile.mkdtemp(prefix="pexeso-pa-")
        self.socket = os.path.join(self.priecinok, "native")
        self.procesy = []
        self.vzorky = array.array("h")
        self._bloky = []  # (monotonic time of the read, samples received by then)
        self._zamok = threading.Lock()

    @property
    def adresa(self):
        return "unix:" + self.socket

    def env(self):
        # pulseaudio keeps its state under HOME and the runtime folder: both its own.
        env = {k: v for k, v in os.environ.items() if not k.startswith(("PULSE_", "XDG_"))}
        env.update(HOME=self.priecinok, XDG_RUNTIME_DIR=self.priecinok, PULSE_SERVER=self.adresa)
        return env

    def __enter__(self):
        try:
            self._spusti()
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *_):
        for p in reversed(self.procesy):
            okno.ukonci(p)
        self.procesy.clear()
        shutil.rmtree(self.priecinok, ignore_errors=True)
        return False

    def _spusti(self):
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

    def nastup(self, od, limit=1.0, prah=300):
        """The time of the first sample louder than `prah` after monotonic time `od` (which may
        lie ahead), and the sample; None if all stays quiet for `limit` seconds after `od`."""
        okno.cakaj(lambda: time.monotonic() > od, "the moment to listen from", od - time.monotonic() + 1)
        zaciatok = self.vzorka_v_case(od)
        koniec = od + limit
        while True:
            with self._zamok:
                kus = self.vzorky[zaciatok:]
            for j, v in enumerate(kus):
                if abs(v) > prah:
                    return self.cas_vzorky(zaciatok + j), zaciatok + j
            if time.monotonic() > koniec:
                return None
            time.sleep(0.02)

    def ticho(self, od, do, prah=300):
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
