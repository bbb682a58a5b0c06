"""The window maximised by a real window manager, as a player does it from the title bar: the
cards fill the screen, a restart opens the window maximised again, and back in its normal state
(or after Ctrl+0) it has the stored layout's size."""
import subprocess
import unittest

import okno


class Maximalne(unittest.TestCase):
    def karta(self, s):
        bunka = s.prvok("table", "Hracia plocha").queryTable().getAccessibleAt(0, 1)
        e = bunka.queryComponent().getExtents(0)
        return e.width, e.height

    def maximalne(self, s):
        stav = subprocess.run(["xprop", "-id", s.okno, "_NET_WM_STATE"], env=s.env,
                              capture_output=True, text=True, timeout=5).stdout
        return "_NET_WM_STATE_MAXIMIZED_VERT" in stav and "_NET_WM_STATE_MAXIMIZED_HORZ" in stav

    def wmctrl(self, s, *argumenty):
        subprocess.run(["wmctrl", "-i", "-r", s.okno, *argumenty], env=s.env, check=True, timeout=10)

    def test_maximalizovane_okno(self):
        with okno.Sedenie(obrazovka="1920x1080x24", spravca_okien=True) as s:
            okno.cakaj(lambda: s.geometria()[2:] == (1102, 661), "the stored size")
            self.assertEqual(self.karta(s), (100, 100))

            # the title bar's button asks the manager through the same message
            self.wmctrl(s, "-b", "add,maximized_vert,maximized_horz")
            okno.cakaj(lambda: self.maximalne(s), "the window maximised")
            okno.cakaj(lambda: s.geometria()[2] > 1800, "the window as wide as the screen")
            okno.cakaj(lambda: self.karta(s)[0] >= 190, "the cards grown with it")
            w, h = self.karta(s)
            self.assertEqual(w, h)

            s.xdotool("windowfocus", "--sync", s.okno)
            s.klaves("ctrl+q")
            okno.cakaj(lambda: s.hra.poll() is not None, "the game to end")
            s.znova()
            okno.cakaj(lambda: self.maximalne(s), "the window maximised after a restart")
            okno.cakaj(lambda: self.karta(s) == (w, h), "the cards as large as before")

            # back to normal: the size it had before it was maximised
            self.wmctrl(s, "-b", "remove,maximized_vert,maximized_horz")
            okno.cakaj(lambda: not self.maximalne(s) and s.geometria()[2:] == (1102, 661),
                       "the stored size again")
            self.assertEqual(self.karta(s), (100, 100))

            # Ctrl+0 ends a maximised window too
            self.wmctrl(s, "-b", "add,maximized_vert,maximized_horz")
            okno.cakaj(lambda: self.maximalne(s) and self.karta(s)[0] >= 190, "maximised again")
            s.xdotool("windowfocus", "--sync", s.okno)
            s.klaves("ctrl+0")
            okno.cakaj(lambda: not self.maximalne(s) and s.geometria()[2:] == (1102, 661),
                       "the stored size after Ctrl+0")
            okno.cakaj(lambda: self.karta(s) == (100, 100), "cards of the stored size")


if __name__ == "__main__":
    okno.hlavny()
