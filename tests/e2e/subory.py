"""What the save and load tests share: the fixture games and reading a saved file."""
import os

import okno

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
        a, b, zhoda = stol.tah(set())
        if zhoda:
            stol.cakaj_bunky([a, b], "biela")
            return {a, b}, prvy_hra
        stol.cakaj_bunky([a, b], "rub")
        prvy_hra = not prvy_hra
    raise AssertionError("no pair found in 14 moves")
