"""The game in the player's language through the real window: under a Hungarian desktop with a
fresh home it opens in Slovak; each language is chosen on the menu of "Nová hra" (a right click,
then the keys), every caption changes at once with nothing cut and Orca hears the notice in it;
a restart keeps the last choice; --jazyk gives each for one run, Qt's own file dialog in it."""
import os
import shutil
import tempfile
import unittest

import okno
import ucho

# code, its name in the menu (in menu order), "Nová hra", the notice, the file dialog's Cancel
JAZYKY = [
    ("sk", "Slovenčina", "Nová hra", "Jazyk hry je teraz slovenčina.", "Zrušiť"),
    ("cs", "Čeština", "Nová hra", "Jazyk hry je nyní čeština.", "Zrušit"),
    ("hu", "Magyar", "Új játék", "A játék nyelve most magyar.", "Mégse"),
    ("uk", "Українська", "Нова гра", "Мова гри тепер українська.", "Скасувати"),
    ("en", "English", "New game", "The game is now in English.", "Cancel"),
]
PORADIE = ["cs", "hu", "en", "sk", "uk"]


def jazyk(kod):
    return next((i, j) for i, j in enumerate(JAZYKY) if j[0] == kod)


class Jazyk(unittest.TestCase):
    def test_jazyky_z_ponuky(self):
        konfig = tempfile.mkdtemp(prefix="pexeso-konfig-")
        try:
            with okno.Sedenie(prostredie={"XDG_CONFIG_HOME": konfig, "LANG": "hu_HU.UTF-8",
                                          "LC_ALL": "hu_HU.UTF-8"}) as s:
                self.s = s
                self.o = ucho.Orca(s).spusti()
                self.hraj(konfig)
        finally:
            shutil.rmtree(konfig, ignore_errors=True)

    def hraj(self, konfig):
        s = self.s
        nova = s.prvok("push button", "Nová hra")
        self.assertTrue(nova)
        predtym = JAZYKY[0]
        for kod in PORADIE:
            index, teraz = jazyk(kod)
            znacka = len(self.o.vety)
            self.zvol(predtym[2], index)
            s.prvok("push button", teraz[2], limit=10)
            self.o.cakaj_vetu(teraz[3], znacka, limit=15)
            self.cele_popisy()
            predtym = teraz
        subor = os.path.join(konfig, "pexeso", "pexeso.conf")
        with open(subor, encoding="utf-8") as f:
            self.assertIn("kod=uk", f.read())
        s.znova()
        s.prvok("push button", jazyk("uk")[1][2])
        # Each language for one run by --jazyk, Qt's own dialog in it; the kept choice stays.
        # (After a file dialog has closed, Orca 43 speaks no later notification of the game, so
        # the dialogs come after what Orca hears.)
        for kod, _, nova_hra, _, zrusit in JAZYKY:
            s.program = ["./project1", "--jazyk", kod]
            s.znova()
            s.prvok("push button", nova_hra)
            self.zrusenie(zrusit)
        with open(subor, encoding="utf-8") as f:
            self.assertIn("kod=uk", f.read())

    def zvol(self, nova_hra, index):
        """The language at `index` of the "Jazyk" menu on the button `nova_hra`."""
        s = self.s
        x, y, w, h = s.prvok("push button", nova_hra).queryComponent().getExtents(0)
        s.klikni(x + w // 2, y + h // 2, "3")
        ponuka = s.nove_okno()
        s.klaves("Down")
        s.klaves("Right")
        for _ in range(index):
            s.klaves("Down")
        s.klaves("Return")
        s.cakaj_zatvorenie(ponuka)

    def cele_popisy(self):
        """Every label of the window lies within the window, and none over another."""
        s = self.s
        okno_x, okno_y, sirka, vyska = s.geometria()
        obdlzniky = []
        for a in s.prvky("label"):
            if not a.name:
                continue
            e = a.queryComponent().getExtents(0)
            x, y = e.x - okno_x, e.y - okno_y
            self.assertTrue(0 <= x and x + e.width <= sirka and 0 <= y and y + e.height <= vyska,
                            "%r at %r leaves the window" % (a.name, (x, y, e.width, e.height)))
            obdlzniky.append((a.name, x, y, e.width, e.height))
        for i, (m1, x1, y1, w1, h1) in enumerate(obdlzniky):
            for m2, x2, y2, w2, h2 in obdlzniky[i + 1:]:
                self.assertFalse(x1 < x2 + w2 and x2 < x1 + w1 and y1 < y2 + h2 and y2 < y1 + h1,
                                 "%r covers %r" % (m1, m2))

    def zrusenie(self, zrusit):
        """Qt's own file dialog (Ctrl+O) has its Cancel in the language; Escape closes it."""
        s = self.s
        s.xdotool("windowfocus", "--sync", s.okno)
        s.klaves("ctrl+o")
        dialog = s.nove_okno()
        s.prvok("push button", zrusit)
        s.xdotool("windowfocus", "--sync", dialog)
        s.klaves("Escape")
        s.cakaj_zatvorenie(dialog)


if __name__ == "__main__":
    okno.hlavny()
