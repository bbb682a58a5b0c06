"""A player by keyboard and by ear, for the real-window tests: the frame walked by arrows, cards
turned by Space, and every face known by the name the cell tells a screen reader."""
import okno


def nova_hra(s):
    """From the focus on "Nová hra": Space, then Tab on to the board; gives the board's table."""
    s.cakaj_fokus("push button", "Nová hra")
    s.klaves("space")
    for _ in range(3):
        s.klaves("Tab")
    return s.cakaj_fokus("table", "Hracia plocha")


class HraKlavesnicou:
    """Plays by remembering the names that the cells tell."""

    def __init__(self, test, s, tabulka):
        self.test, self.s, self.tabulka = test, s, tabulka
        self.mena = {}          # (column, row) -> the face's name seen there
        self.najdene = set()
        self.skore = {True: 0, False: 0}
        self.na_tahu = True
        self.nezhody = 0

    def oznam(self):
        """The last notice: each is a notification of its own, the newest last."""
        oznamy = self.s.prvky("notification")
        return oznamy[-1].name if oznamy else None

    def meno(self, bunka):
        return self.tabulka.queryTable().getAccessibleAt(bunka[1], bunka[0]).name

    def otoc(self, bunka, cakaj_na):
        """Walks the frame to the card by arrows and turns it with Space; returns the name that
        the cell takes."""
        stlpec, riadok = bunka
        self.s.xdotool("key", "Home", *(["Up"] * 3), *(["Down"] * riadok), *(["Right"] * stlpec),
                       "space")
        return okno.cakaj(lambda: (lambda m: m if cakaj_na(m) else None)(self.meno(bunka)),
                          "the name of card %s" % (bunka,), 10)

    def dohraj(self):
        bunky = [(c, r) for r in range(4) for c in range(5)]
        prvy = True
        while True:
            if len(self.najdene) == len(bunky):
                break
            volne = [b for b in bunky if b not in self.najdene]
            a, b = okno.vyber_tah(volne, self.mena)
            if prvy:
                self.test.assertEqual(self.meno(a), "rubom hore")
                prvy = False
            self.mena[a] = self.otoc(a, lambda m: m != "rubom hore")
            b = b or okno.druha_karta(volne, a, self.mena)
            # a match is found at once; a mismatch shows the face through the pause
            druhe = self.otoc(b, lambda m: m != "rubom hore")
            if druhe == "nájdená":
                self.najdene |= {a, b}
                self.skore[self.na_tahu] += 1
                okno.cakaj(lambda: self.meno(a) == "nájdená", "the first card found")
            else:
                self.mena[b] = druhe
                self.nezhody += 1
                okno.cakaj(lambda: self.meno(a) == self.meno(b) == "rubom hore", "cards turned back")
                self.na_tahu = not self.na_tahu
                # notices close together are told as one
                okno.cakaj(lambda: (self.oznam() or "").endswith("Na ťahu je %s." % okno.HRAC[self.na_tahu]),
                           "the notice of the turn")
            self.s.cakaj_hodnotu("Na ťahu je", okno.HRAC[self.na_tahu])
