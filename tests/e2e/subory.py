"""What the save and load tests share: the fixture games and reading a saved file."""
import os

import okno
from e2e_hra import vyber_tah, druha_karta

HRA7 = os.path.join(okno.TU, "hra7.txt")    # 7 columns, player 2 on turn, 2 : 3, five pairs found
ZLA = os.path.join(okno.TU, "zla.txt")      # a found flag of "ano"
SPRAVA_ZLEJ = ('"ano" is not a valid boolean.\n\nPress OK to ignore and risk data corruption.\n'
               'Press Cancel to kill the program.')


def precitaj_hru(cesta):
    with open(cesta, "rb") as f:
        obsah = f.read()
    return obsah, obsah.split(b"\r\n")[:-1]


def najdi_par(stol):
    """Two players move until one finds a pair, so that the saved file holds a found pair.
    Gives the pair's cells and whether player 1 found it (and so is still on turn)."""
    prvy_hra = True
    for _ in range(14):
        a, b = vyber_tah(stol, set())
        tvar = stol.otoc(a)
        b = b or druha_karta(stol, set(), a, tvar)
        if stol.otoc(b) == tvar:
            stol.cakaj_bunky([a, b], "biela")
            return {a, b}, prvy_hra
        stol.cakaj_bunky([a, b], "rub")
        prvy_hra = not prvy_hra
    raise AssertionError("no pair found in 14 moves")
