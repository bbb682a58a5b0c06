"""A file-size limit (RLIMIT_FSIZE) that the results file already reaches: the system does not
end the game when it adds the result, the file is as it was, and the player is told why."""
import os
import shutil
import tempfile
import unittest

import okno
from e2e_vysledky import cakaj_oznam, hra_do_konca

LIMIT = 64 * 1024


class LimitVelkosti(unittest.TestCase):
    def test_limit_velkosti_suboru(self):
        priecinok = tempfile.mkdtemp(prefix="pexeso-e2e-limit-")
        self.addCleanup(shutil.rmtree, priecinok, ignore_errors=True)
        for meno in ["project1", "libpexeso_zvuky.so", *okno.OBRAZKY]:
            shutil.copy2(os.path.join(os.path.dirname(okno.PROGRAM), meno), priecinok)
        with okno.Sedenie(program=["prlimit", "--fsize=%d" % LIMIT, "./project1"], priecinok=priecinok) as s:
            subor = os.path.join(s.domov, ".local", "share", "pexeso", "vysledky.txt")
            os.makedirs(os.path.dirname(subor))
            riadok = "2026-11-02T18:05:41Z\t1\t3\t9\tsorvik1.bmp\t10\t8\t412\t31\t27\n"
            with open(subor, "w", encoding="utf-8") as f:
                f.write("pexeso-vysledky 1\n" + riadok * ((LIMIT - 18) // len(riadok)))
            pred = os.path.getsize(subor)
            hra_do_konca(s)
            self.assertEqual(cakaj_oznam(s, "Výsledok sa zatiaľ nepodarilo zapísať"),
                             ["Výsledok sa zatiaľ nepodarilo zapísať: Disk full."])
            s.zije()
            self.assertEqual(os.path.getsize(subor), pred)


if __name__ == "__main__":
    okno.hlavny()
