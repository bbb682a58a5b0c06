"""A whole game against the computer with the real mouse, then Ctrl+R: the results window shows
that game in tables a screen reader reads with their headers, and shows it again after the game
is closed and started anew in the same home."""
import os
import re
import unittest

import okno

VYSLEDOK = {"Vyhral Hráč 1": "Výhra", "Vyhral Hráč 2": "Prehra", "Remíza": "Remíza"}


def tabulka(s, meno):
    """The rows of the results window's table `meno` as a reader gets them: the header, then
    each row's values."""
    t = s.prvok("table", meno).queryTable()
    riadky = [[t.getColumnDescription(c) for c in range(t.nColumns)]]
    # A reader names a cell by the header cell linked to its column, which a table with rows has.
    if t.nRows:
        assert [t.getColumnHeader(c).name for c in range(t.nColumns)] == riadky[0], meno
    for r in range(t.nRows):
        riadok = []
        for c, hlavicka in enumerate(riadky[0]):
            # Each cell is named under its column, so a row read whole still names them.
            meno = t.getAccessibleAt(r, c).name
            assert meno == "" or meno.startswith(hlavicka + ": "), (meno, hlavicka)
            riadok.append(meno[len(hlavicka) + 2:] if meno else "")
        riadky.append(riadok)
    return riadky


def ustalena(stol):
    """The board once no card lies face up, as at the start of player 1's move when the screen
    has caught up with the computer's last pair; None before."""
    stav = stol.stav()
    return stav if set(stav.values()) <= {"rub", "biela"} else None


def dohraj(s, stol):
    """Player 1 remembers every face seen; the computer plays between. Ends with the result
    box's text, once the box is closed."""
    for _ in range(100):
        if s.prvky("alert"):
            break
        stav = okno.cakaj(lambda: ustalena(stol), "the board to settle")
        najdene = {b for b in stav if stav[b] == "biela"}
        if len(najdene) == len(stav):
            break
        a, b, zhoda = stol.tah(najdene)
        if zhoda:
            okno.cakaj(lambda: s.prvky("alert") or stol.stav()[a] == "biela", "the pair to clear")
            continue
        okno.cakaj(lambda: s.hodnota_pod("Na ťahu je") == "Počítač", "the computer's turn")
        okno.cakaj(lambda: s.prvky("alert") or s.hodnota_pod("Na ťahu je") == "Hráč 1",
                   "player 1's turn or the end", limit=60)
    box = okno.cakaj(lambda: s.prvky("alert"), "the result box")[0]
    text = " ".join([box.name, box.description] + [a.name for a in s.prvky("label")])
    vysledok = next(v for v in VYSLEDOK if v in text)
    s.klikni_prvok("push button", "OK")
    okno.cakaj(lambda: not s.prvky("alert"), "the result box to close")
    return vysledok


def hra_do_konca(s):
    """A game of 5 x 4 against the computer played to its result box, which is closed."""
    stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
    stol.nova_hra("1 hráč vs. PC")
    return dohraj(s, stol)


def cakaj_oznam(s, zaciatok):
    """The sentences that begin with `zaciatok`, each up to its full stop, in the notices as a
    reader gets them: notices that come at one moment are read as one."""
    vzor = re.compile(re.escape(zaciatok) + r"[^.]*\.")
    return okno.cakaj(lambda: [m.group(0) for a in s.prvky("notification") for m in vzor.finditer(a.name)],
                      "the notice " + zaciatok)


class Vysledky(unittest.TestCase):
    def vysledky(self, s):
        """Opens the results window by Ctrl+R, reads its tables and closes it by Escape."""
        s.xdotool("windowfocus", "--sync", s.okno)
        s.klaves("ctrl+r")
        dialog = s.nove_okno()
        self.assertEqual(s.xdotool("getwindowname", dialog).strip(), "Pexeso – výsledky")
        tabulky = {m: tabulka(s, m) for m in ("Proti počítaču", "Dvaja hráči", "Posledné hry")}
        s.klaves("Escape")
        s.cakaj_zatvorenie(dialog)
        return tabulky

    def test_hra_proti_pocitacu_v_tabulke(self):
        with okno.Sedenie() as s:
            stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
            stol.nova_hra("1 hráč vs. PC")
            vysledok = dohraj(s, stol)
            skore = s.hodnota_pod("Skóre Hráča 1") + " : " + s.hodnota_pod("Skóre Hráča 2")

            prvy = self.vysledky(s)
            posledne = prvy["Posledné hry"]
            self.assertEqual(posledne[0], ["Dátum", "Hra", "Úroveň", "Veľkosť", "Karty", "Výsledok",
                                           "Skóre", "Čas", "Ťahy", "Rekord", "Páry"])
            self.assertEqual(len(posledne), 2)
            # The set by its name in the window, not its file's.
            self.assertEqual(posledne[1][1:7], ["Proti počítaču", "Ľahká", "5 × 4", "Zvieratá – siluety",
                                                VYSLEDOK[vysledok], skore])
            self.assertRegex(posledne[1][0], r"^\d{1,2}\. \d{1,2}\. \d{4} \d{1,2}:\d\d$")
            self.assertRegex(posledne[1][7], r"^\d+ s$")
            pocitac = prvy["Proti počítaču"]
            self.assertEqual(pocitac[0][:7], ["Súper", "Úroveň", "Veľkosť", "Hry", "Výhry", "Remízy", "Prehry"])
            self.assertEqual(pocitac[1][:4], ["Počítač", "Ľahká", "5 × 4", "1"])
            self.assertEqual(prvy["Dvaja hráči"][1:], [])

            subor = os.path.join(s.domov, ".local", "share", "pexeso", "vysledky.txt")
            with open(subor, encoding="utf-8") as f:
                self.assertEqual(len(f.read().splitlines()), 2)

            s.znova()
            self.assertEqual(self.vysledky(s), prvy)


if __name__ == "__main__":
    okno.hlavny()
