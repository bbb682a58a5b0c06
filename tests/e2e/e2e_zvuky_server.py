"""The sound server the game plays to stops answering (SIGSTOP): while it is stopped a card
still turns and "Čas" still ticks, and once it answers again the next card is heard."""
import os
import signal
import time
import unittest

import okno
import zvuk


class ServerZvukov(unittest.TestCase):
    def test_zastaveny_server(self):
        with zvuk.Server() as pa, okno.Sedenie(prostredie={"PULSE_SERVER": pa.adresa}) as s:
            stol = okno.Stol(s, okno.Sada(s.priecinok, "sorvik1.bmp"), 5)
            stol.nova_hra()
            t = time.monotonic()
            stol.otoc((0, 0))
            self.assertIsNotNone(pa.nastup(t, limit=2.0), "the first card not heard")
            stol.otoc((0, 1))

            server = pa.procesy[0]
            os.kill(server.pid, signal.SIGSTOP)
            try:
                # the first card of a move starts its clock
                okno.cakaj(lambda: not s.prvky("alert") and s.hodnota_pod("Čas") == "0", "the next move", 5)
                stol.otoc((2, 0))
                okno.cakaj(lambda: s.hodnota_pod("Čas") == "2", "two seconds on Čas", 5)
            finally:
                os.kill(server.pid, signal.SIGCONT)

            # the server answers again: so does the game
            t = time.monotonic()
            stol.otoc((3, 0))
            self.assertIsNotNone(pa.nastup(t, limit=2.0), "no sound once the server answers again")
            s.zije()


if __name__ == "__main__":
    okno.hlavny()
