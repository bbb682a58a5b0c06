"""A player's own photos as a card set, through the real window: the menu of the first set's
picture, the real file dialog with 18 photos, the preview at once, a 9 x 4 game of only those
photos, the set still there after a restart, and "Pôvodné obrázky" from the radio button's menu
by Shift+F10, which brings the standard set back; then a close while a slow photo is decoded ends
the game and its decoders within a second."""
import os
import subprocess
import time
import unittest

import okno

POCET = 18


def farba(i):
    """Photo i's own colour: far from every other photo's and from the standard faces' grey."""
    return (40 + (i * 53) % 200, 230 - (i * 37) % 190, 30 + (i * 97) % 210)


def uloz_fotky(priecinok):
    """foto01.jpg ... of one colour each, in sizes that are not square."""
    mena = []
    for i in range(POCET):
        meno = "foto%02d.jpg" % (i + 1)
        velkost = "160x120" if i % 2 else "90x150"
        subprocess.run(["convert", "-size", velkost, "xc:rgb(%d,%d,%d)" % farba(i), "-quality", "95",
                        os.path.join(priecinok, meno)], check=True, timeout=20)
        mena.append(meno)
    return mena


def usek(znacka, obsah):
    return bytes([0xff, znacka]) + (len(obsah) + 2).to_bytes(2, "big") + obsah


def pomaly_jpeg(strana=5600, skenov=8000):
    """A grey progressive JPEG of one component that makes a decoder go over every block once a
    scan: the DC scan, then scans of one coefficient each, every block in EOB runs (symbol 0xE0,
    the code 0, then 14 bits of the run less 16384)."""
    blokov = ((strana + 7) // 8) ** 2
    j = b"\xff\xd8" + usek(0xdb, bytes(1) + bytes([1]) * 64)
    j += usek(0xc2, bytes([8]) + strana.to_bytes(2, "big") * 2 + bytes([1, 1, 0x11, 0]))
    for trieda, symbol in ((0, 0), (1, 0xe0)):
        j += usek(0xc4, bytes([trieda << 4, 1]) + bytes(15) + bytes([symbol]))
    j += usek(0xda, bytes([1, 1, 0, 0, 0, 0])) + bytes((blokov + 7) // 8)
    bity = ""
    zostava = blokov
    while zostava > 0:
        bity += "0" + format(max(16384, min(zostava, 32767)) - 16384, "014b")
        zostava -= 32767
    bity += "1" * (-len(bity) % 8)
    behy = b""
    for i in range(0, len(bity), 8):
        behy += bytes([int(bity[i:i + 8], 2)]) + (b"\x00" if bity[i:i + 8] == "11111111" else b"")
    for s in range(skenov - 1):
        k, bit = s // 14 % 63 + 1, 13 - s % 14
        j += usek(0xda, bytes([1, 1, 0, k, k, (0 if bit == 13 else bit + 1) << 4 | bit])) + behy
    return j + b"\xff\xd9"


def blizko(a, b, odchylka=8):
    return all(abs(x - y) <= odchylka for x, y in zip(a, b))


def dekodery_hry(pid):
    """The ids of the game's children, its photos' decoders."""
    try:
        with open("/proc/%d/task/%d/children" % (pid, pid)) as f:
            return [int(p) for p in f.read().split()]
    except OSError:
        return []


class VlastneFotky(unittest.TestCase):
    def nahlad(self, s, meno):
        """The preview picture on the screen, as rows of RGB bytes."""
        x, y, _, _ = s.prvok("image", meno).queryComponent().getExtents(0)
        ox, oy, _, _ = s.geometria()
        snimka = s.snimka()
        return [snimka.riadok(x - ox, y - oy + r, okno.KARTA) for r in range(okno.KARTA)]

    @staticmethod
    def vyber_z_ponuky(s, polozka):
        """Chooses an item of the menu that is opening by the keyboard, as a reader's user does.
        A popup menu is no child of the application for the accessibility bus (Qt announces it
        only by events), so its items are told by their place; a missing second item would
        choose the first, whose file dialog no test here expects."""
        ponuka = s.nove_okno()
        for _ in range(polozka):
            s.klaves("Down")
        s.klaves("Return")
        s.cakaj_zatvorenie(ponuka)

    @staticmethod
    def obraz(cesta):
        o = okno.Obraz.zo_suboru(cesta)
        return [o.riadok(0, r, okno.KARTA) for r in range(okno.KARTA)]

    def test_vlastne_fotky(self):
        with okno.Sedenie() as s:
            data = os.path.join(s.domov, ".local", "share", "pexeso")
            mena = uloz_fotky(s.priecinok)
            # the first frame, which draws the previews, is on the screen once the board is
            zaciatok = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
            zaciatok.cakaj_bunky(zaciatok.bunky(), "rub")
            standardny = self.nahlad(s, "Zvieratá – siluety")

            # The picture's menu, by a right click; the dialog opens in the game's folder.
            x, y, w, h = s.prvok("image", "Zvieratá – siluety").queryComponent().getExtents(0)
            s.klikni(x + w // 2, y + h // 2, "3")
            self.vyber_z_ponuky(s, 1)
            dialog = s.nove_okno()
            s.xdotool("windowfocus", "--sync", dialog)
            s.pis(" ".join('"%s"' % m for m in reversed(mena)))
            s.klaves("Return")
            s.cakaj_zatvorenie(dialog)
            sprava = ("Vlastné karty z 18 obrázkov sú hotové. Iba vaše fotky budú na každej ploche: "
                      "5 × 4, 7 × 4 aj 9 × 4. Použijú sa od najbližšej novej hry.")
            okno.cakaj(lambda: sprava in [a.name for a in s.prvky("label")], "the message", 20)
            s.klikni_prvok("push button", "OK")
            okno.cakaj(lambda: not s.prvky("alert"), "the message to close")

            # The preview at once: the one the game wrote, not the standard one. The set's files
            # bear a mark of their own, which the slot's choice names.
            with open(os.path.join(data, "sorvik1.sada"), encoding="utf-8") as f:
                pas_sady = f.read().strip()
            self.assertRegex(pas_sady, r"^sorvik1-[a-z0-9]{8}\.bmp$")
            nahlad = self.obraz(os.path.join(data, pas_sady.replace("sorvik1", "nahlad1")))
            okno.cakaj(lambda: self.nahlad(s, "Vlastné fotky") == nahlad, "the player's preview")
            self.assertNotEqual(nahlad, standardny)

            # The strip's faces are the photos, in name order.
            pas = okno.Obraz.zo_suboru(os.path.join(data, pas_sady))
            for k in range(POCET):
                self.assertTrue(blizko(pas.riadok(100 * k + 50, 50, 1), farba(k)), k)

            # A 9 x 4 game shows only those photos: every card, each face on two.
            sada = okno.Sada(s.priecinok, "sorvik1.bmp")
            sada.pas = pas
            stol = okno.Stol(s, sada, 9)
            s.klikni_prvok("radio button", "2 hráči")
            s.klikni_prvok("radio button", "9x4")
            s.klikni_prvok("push button", "Nová hra")
            stol.cakaj_bunky(stol.bunky(), "rub")
            najdene = set()
            while len(stol.tvare) < len(stol.bunky()):
                a, b, zhoda = stol.tah(najdene)
                stol.cakaj_bunky([a, b], "biela" if zhoda else "rub")
                if zhoda:
                    najdene |= {a, b}
            self.assertEqual(sorted(stol.tvare.values()), sorted(list(range(POCET)) * 2))
            # A screen reader names a face-up card by its photo's file name, in a fresh game.
            if len(najdene) == len(stol.bunky()):
                okno.cakaj(lambda: s.prvky("alert"), "the end of the game")
                s.klikni_prvok("push button", "OK")
                okno.cakaj(lambda: not s.prvky("alert"), "the result to close")
            s.klikni_prvok("push button", "Nová hra")
            stol.cakaj_bunky(stol.bunky(), "rub")
            meno = "foto%02d" % (stol.otoc((0, 0)) + 1)
            okno.cakaj(lambda: meno in [a.name for a in s.prvky("table cell")], "the name " + meno)

            # After a restart the set is still there; the Menu key opens the menu too.
            s.znova()
            okno.cakaj(lambda: self.nahlad(s, "Vlastné fotky") == nahlad, "the preview after a restart")
            s.klikni_prvok("radio button", "Vlastné fotky")
            s.cakaj_fokus("radio button", "Vlastné fotky")
            s.klaves("Menu")
            ponuka = s.nove_okno()
            s.klaves("Escape")
            s.cakaj_zatvorenie(ponuka)

            # "Pôvodné obrázky" from the radio button's menu by Shift+F10, after its question.
            s.klaves("shift+F10")
            self.vyber_z_ponuky(s, 2)
            okno.cakaj(lambda: s.prvky("alert"), "the question")
            s.klikni_prvok("push button", "Áno")
            okno.cakaj(lambda: not s.prvky("alert"), "the question to close")
            okno.cakaj(lambda: self.nahlad(s, "Zvieratá – siluety") == standardny, "the standard preview")
            self.assertEqual([f for f in os.listdir(data) if f.startswith(("sorvik1", "nahlad1"))], [])
            stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
            s.klikni_prvok("radio button", "2 hráči")
            s.klikni_prvok("radio button", "5x4")
            s.klikni_prvok("push button", "Nová hra")
            stol.cakaj_bunky(stol.bunky(), "rub")
            self.assertIn(stol.otoc((0, 0)), range(10))

            # A close while a photo of 8,000 scans is decoded, the progress dialog up: the
            # game and its decoders end within a second.
            with open(os.path.join(s.priecinok, "pomala.jpg"), "wb") as f:
                f.write(pomaly_jpeg())
            x, y, w, h = s.prvok("image", "Zvieratá – siluety").queryComponent().getExtents(0)
            s.klikni(x + w // 2, y + h // 2, "3")
            self.vyber_z_ponuky(s, 1)
            dialog = s.nove_okno()
            s.xdotool("windowfocus", "--sync", dialog)
            s.pis(" ".join('"%s"' % m for m in ["pomala.jpg"] + mena[:9]))
            s.klaves("Return")
            s.cakaj_zatvorenie(dialog)
            postup = s.nove_okno()
            dekodery = dekodery_hry(s.hra.pid)
            self.assertTrue(dekodery)
            s.poziadaj_zatvorit()
            zaciatok = time.monotonic()
            okno.cakaj(lambda: s.hra.poll() is not None, "the game to end", 5)
            self.assertLess(time.monotonic() - zaciatok, 1.0)
            self.assertEqual(s.hra.returncode, 0)
            self.assertTrue(postup)
            self.assertEqual([p for p in dekodery if os.path.exists("/proc/%d" % p)], [])


if __name__ == "__main__":
    okno.hlavny()
