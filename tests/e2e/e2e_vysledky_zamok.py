"""The results file held locked by another program (flock; here the test itself) for longer than any wait of the
game's: the last pair is drawn and the result box comes up as ever, the player is told once that
the result is not written yet, and its line is in the file soon after the lock is let go."""
import fcntl
import os
import time
import unittest

import okno
from e2e_vysledky import cakaj_oznam, hra_do_konca


class ZamknutyVysledok(unittest.TestCase):
    def test_subor_zamknuty_inym_programom(self):
        with okno.Sedenie() as s:
            priecinok = os.path.join(s.domov, ".local", "share", "pexeso")
            os.makedirs(priecinok)
            subor = os.path.join(priecinok, "vysledky.txt")
            with open(subor, "w", encoding="utf-8") as f:
                f.write("pexeso-vysledky 1\n")
            zamok = open(subor, "rb")
            self.addCleanup(zamok.close)
            fcntl.flock(zamok, fcntl.LOCK_EX)
            hra_do_konca(s)
            self.assertEqual(cakaj_oznam(s, "Výsledok sa zatiaľ nepodarilo zapísať"),
                             ["Výsledok sa zatiaľ nepodarilo zapísať: súbor výsledkov drží iný program."])
            with open(subor, encoding="utf-8") as f:
                self.assertEqual(len(f.read().splitlines()), 1)
            fcntl.flock(zamok, fcntl.LOCK_UN)
            pustene = time.monotonic()

            def zapisany():
                with open(subor, encoding="utf-8") as f:
                    return len(f.read().splitlines()) == 2
            okno.cakaj(zapisany, "the game's line", limit=10)
            print("line in the file %.1f s after the lock was let go" % (time.monotonic() - pustene))
            s.zije()


if __name__ == "__main__":
    okno.hlavny()
