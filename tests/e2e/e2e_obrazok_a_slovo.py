"""A picture and its word through the real window: "Obrázok a slovo" from the menu of the first
set's picture (its radio button's description then says so); a whole game of two on each of the
three sets and on a set of a player's own photos, where every pair found is one card showing its
picture and one showing its word, each told by its pixels from the strip and from the word cards
of the faces' names; then a game saved, the game closed and started again with the choice still
on, the choice turned off, and the saved game loaded with its words where they were; and the
results window, which counts the games of words apart."""
import os
import subprocess
import unittest

import okno
from e2e_vysledky import tabulka

ZAPNUTE = "Obrázok a slovo je zapnuté"
ZNACKA = "e2eslova"
# The photos' names as their files would give them: `_` and `-` read as spaces.
FOTKY = ["stará_mama", "náš-pes_Bodo", "IMG_2041", "Ďateľ", "chata-pri_jazere", "Ľubka",
         "kôň", "Šimon-a-Žofia", "čučoriedky", "dedo"]


class SadaSlov(okno.Sada):
    """What a cell shows, with the word cards besides: the face number for a picture or a word,
    and which of the two it was in `druh`."""

    def __init__(self, priecinok, sorvik, slova, pas=None):
        super().__init__(priecinok, sorvik if pas is None else "pozadie.bmp")
        if pas is not None:
            self.pas = okno.Obraz.zo_suboru(pas)
        self.slova = okno.Obraz.zo_suboru(slova)
        self.druh = {}

    def co_ukazuje(self, snimka, stlpec, riadok, pocet_tvari):
        co = super().co_ukazuje(snimka, stlpec, riadok, pocet_tvari)
        if isinstance(co, int):
            self.druh[(stlpec, riadok)] = "obrázok"
            return co
        if co is None:
            for k in range(pocet_tvari):
                if self._sedi(snimka, stlpec, riadok, self.slova, okno.KARTA * k):
                    self.druh[(stlpec, riadok)] = "slovo"
                    return k
        return co


def prostredie_hry(s):
    """The game's environment in this session: its display, home and data folder."""
    return dict(s.env, HOME=s.domov, XDG_DATA_HOME=os.path.join(s.domov, ".local", "share"))


def slova_sady(s, sorvik, pocet=10):
    """The word cards of the set's first faces as the game draws them, from the game's folder,
    home and display: a strip written beside the session."""
    cesta = os.path.join(s.docasny, "slova-" + sorvik + ".png")
    nastroj = os.path.join(os.path.dirname(okno.PROGRAM), "pexeso_slova_karty")
    subprocess.run([nastroj, sorvik, str(pocet), cesta], cwd=s.priecinok, env=prostredie_hry(s),
                   check=True, timeout=30, capture_output=True)
    return cesta


def uloz_fotky_ako_sadu(s, slot):
    """A player's own set of the slot `slot` (1 to 3), as the game writes one: the strip of 18
    faces and its partner, the names, the preview, and the slot's choice. The faces are the
    standard strip's with a photo's colour over the middle, so none is any set's face."""
    priecinok = os.path.join(prostredie_hry(s)["XDG_DATA_HOME"], "pexeso")
    os.makedirs(priecinok, exist_ok=True)
    pas = "sorvik%d-%s.bmp" % (slot, ZNACKA)
    tvare = []
    for i in range(18):
        farba = "rgb(%d,%d,%d)" % (30 + i * 11, 200 - i * 9, 60 + (i * 37) % 180)
        tvar = os.path.join(s.docasny, "tvar%02d.png" % i)
        subprocess.run(["convert", "-size", "100x100", "gradient:white-" + farba, "-fill", farba,
                        "-draw", "circle 50,50 50,%d" % (15 + i), tvar], check=True, timeout=20)
        tvare.append(tvar)
    subprocess.run(["convert", *tvare, "+append", "-type", "TrueColor", "BMP3:" + os.path.join(priecinok, pas)],
                   check=True, timeout=20)
    subprocess.run(["convert", os.path.join(priecinok, pas), "-scale", "200%", "-type", "TrueColor",
                    "BMP3:" + os.path.join(priecinok, "sorvik%d-%s@2x.bmp" % (slot, ZNACKA))], check=True, timeout=20)
    for nahlad, velkost in (("nahlad%d-%s.bmp", "100x100"), ("nahlad%d-%s@2x.bmp", "200x200")):
        subprocess.run(["convert", "-size", velkost, "xc:rgb(90,140,200)", "-type", "TrueColor",
                        "BMP3:" + os.path.join(priecinok, nahlad % (slot, ZNACKA))], check=True, timeout=20)
    mena = FOTKY + ["fotka %d" % i for i in range(len(FOTKY) + 1, 19)]
    with open(os.path.join(priecinok, "sorvik%d-%s.txt" % (slot, ZNACKA)), "w", encoding="utf-8") as f:
        f.write("\n".join(mena) + "\n")
    with open(os.path.join(priecinok, "sorvik%d.sada" % slot), "w", encoding="utf-8") as f:
        f.write(pas + "\n")
    return pas


def prepni_slova(s, sada):
    """"Obrázok a slovo" from the menu of the set's picture, by a right click and the keyboard:
    its first item, then past the separator the choice."""
    x, y, w, h = s.prvok("image", sada).queryComponent().getExtents(0)
    s.klikni(x + w // 2, y + h // 2, "3")
    ponuka = s.nove_okno()
    s.klaves("Down")
    s.klaves("Down")
    s.klaves("Return")
    s.cakaj_zatvorenie(ponuka)


def popis_sady(s, sada):
    return s.prvok("radio button", sada).description


def zatvor_spravu(s):
    okno.cakaj(lambda: s.prvky("alert"), "a message box")
    s.klikni_prvok("push button", "OK")
    okno.cakaj(lambda: not s.prvky("alert"), "the message box to close")


class ObrazokASlovo(unittest.TestCase):
    def dohraj(self, s, stol, sada):
        """A game of two to its end, each pair found checked: one picture and one word."""
        najdene = {b for b, co in stol.stav().items() if co == "biela"}
        zostava, pary = (len(stol.bunky()) - len(najdene)) // 2, []
        for _ in range(80):
            if len(najdene) == len(stol.bunky()):
                break
            a, b, zhoda = stol.tah(najdene)
            if zhoda:
                pary.append(sorted((sada.druh[a], sada.druh[b])))
                najdene |= {a, b}
                okno.cakaj(lambda: s.prvky("alert") or stol.stav()[a] == "biela", "the pair to clear")
            else:
                stol.cakaj_bunky([a, b], "rub")
        self.assertEqual(pary, [["obrázok", "slovo"]] * zostava)
        zatvor_spravu(s)

    def test_obrazok_a_slovo(self):
        with okno.Sedenie() as s:
            prvy = okno.SADY[0][2]
            prepni_slova(s, prvy)
            okno.cakaj(lambda: ZAPNUTE in popis_sady(s, prvy), "the radio button's description")

            for pas, _, meno in okno.SADY:
                with self.subTest(sada=meno):
                    sada = SadaSlov(s.priecinok, pas, slova_sady(s, pas))
                    stol = okno.Stol(s, sada, 5)
                    s.klikni_prvok("radio button", meno)
                    stol.nova_hra("2 hráči")
                    self.dohraj(s, stol, sada)

            # A set of photos in the third slot, chosen at the next "Nová hra".
            pas = uloz_fotky_ako_sadu(s, 3)
            sada = SadaSlov(s.priecinok, pas, slova_sady(s, pas),
                            os.path.join(prostredie_hry(s)["XDG_DATA_HOME"], "pexeso", pas))
            stol = okno.Stol(s, sada, 5)
            s.klikni_prvok("radio button", okno.SADY[2][2])
            stol.nova_hra("2 hráči")
            self.dohraj(s, stol, sada)

            # Saved, closed, started again, the choice turned off, and loaded: the words come
            # back on the cards they were on.
            pas, _, meno = okno.SADY[0]
            sada = SadaSlov(s.priecinok, pas, slova_sady(s, pas))
            stol = okno.Stol(s, sada, 5)
            s.klikni_prvok("radio button", meno)
            stol.nova_hra("2 hráči")
            bunky = stol.bunky()
            videne = {}
            for i in range(0, len(bunky), 2):
                a, b = bunky[i], bunky[i + 1]
                ta, tb = stol.otoc(a), stol.otoc(b)
                videne[a], videne[b] = (ta, sada.druh[a]), (tb, sada.druh[b])
                if ta != tb:
                    stol.cakaj_bunky([a, b], "rub")
                    break
                stol.cakaj_bunky([a, b], "biela")
            ulozena = os.path.join(s.docasny, "slova")
            s.klikni_prvok("push button", "Uložiť hru")
            s.vyber_subor(ulozena)
            zatvor_spravu(s)

            s.znova()
            okno.cakaj(lambda: ZAPNUTE in popis_sady(s, prvy), "the choice kept across a restart")
            prepni_slova(s, prvy)
            okno.cakaj(lambda: ZAPNUTE not in popis_sady(s, prvy), "the choice off")
            s.klikni_prvok("push button", "Nahrať hru")
            s.vyber_subor(ulozena + ".txt")
            sada = SadaSlov(s.priecinok, pas, slova_sady(s, pas))
            stol = okno.Stol(s, sada, 5)
            a, b = list(videne)[-2:]
            stol.cakaj_bunky([a, b], "rub")
            self.assertEqual((stol.otoc(a), sada.druh[a]), videne[a])
            self.assertEqual((stol.otoc(b), sada.druh[b]), videne[b])
            # and the rest of the game is one of words, whatever the menu now says
            self.dohraj(s, stol, sada)

            # The results: five games of words between two players, none of pictures.
            s.xdotool("windowfocus", "--sync", s.okno)
            s.klaves("ctrl+r")
            dialog = s.nove_okno()
            hraci = tabulka(s, "Dvaja hráči")
            posledne = tabulka(s, "Posledné hry")
            s.klaves("Escape")
            s.cakaj_zatvorenie(dialog)
            self.assertEqual(hraci[0][-1], "Páry")
            self.assertEqual([(r[0], r[1], r[2], r[-1]) for r in hraci[1:]],
                             [("Ľahká", "5 × 4", "5", "Obrázok a slovo")])
            self.assertEqual([r[-1] for r in posledne[1:]], ["Obrázok a slovo"] * 5)


if __name__ == "__main__":
    okno.hlavny()
