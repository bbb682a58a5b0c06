"""A close request from the window manager during the pause that settles the last pair ends
the game after the pause, as it does at any other moment; it is not lost under the result box.
A saved game with one pair left is loaded through the real dialog, the pair is turned with the
real mouse, and the request comes while its faces are shown: once after the game has taken the
release, and once together with it, as when the game is slow to read its input."""
import os
import signal
import tempfile
import unittest

import okno


def posledny_par(cesta):
    """Two players on 5 columns, 4 : 5, player 1 on turn; only id 0 (cells 0 and 10) is left."""
    riadky = ["TRUE", "4", "5", "2", "sorvik1.bmp", "5", "1", "1000"]
    for k in range(20):
        riadky += [str(k % 10), "FALSE" if k % 10 == 0 else "TRUE"]
    with open(cesta, "wb") as f:
        f.write("".join(r + "\r\n" for r in riadky).encode())


class Zatvorenie(unittest.TestCase):
    def test_zatvorenie_pocas_poslednej_pauzy(self):
        with tempfile.TemporaryDirectory(prefix="pexeso-e2e-zatvorenie-") as tmp, \
                okno.Sedenie() as s:
            hra = os.path.join(tmp, "posledny.txt")
            posledny_par(hra)
            for spolu in (False, True):
                with self.subTest(spolu_s_pustenim=spolu):
                    if spolu:
                        s.znova()
                    stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
                    s.klikni_prvok("push button", "Nahrať hru")
                    s.vyber_subor(hra)
                    s.cakaj_hodnotu("Skóre Hráča 2", "5")
                    stol.otoc((0, 0))
                    if spolu:
                        # Held still, the game finds the release and the request waiting together.
                        s.na_kartu(0, 2)
                        s.xdotool("mousedown", "1")
                        okno.cakaj(lambda: stol._tvar((0, 2)), "the last face")
                        os.kill(s.hra.pid, signal.SIGSTOP)
                        try:
                            s.xdotool("mouseup", "1")
                            s.poziadaj_zatvorit()
                        finally:
                            os.kill(s.hra.pid, signal.SIGCONT)
                    else:
                        stol.otoc((0, 2))
                        s.poziadaj_zatvorit()
                    okno.cakaj(lambda: s.hra.poll() is not None, "the game to end after the pause", 6)
                    self.assertEqual(s.hra.returncode, 0)


if __name__ == "__main__":
    okno.hlavny()
