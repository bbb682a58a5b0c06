"""A pipe where the player's settings file should be (~/.config/pexeso/pexeso.conf): the window
still appears, a choice from a control's menu holds for the run, and the player is told once
that it cannot be kept."""
import os
import shutil
import tempfile
import unittest

import okno
from e2e_pamat import POPIS_PAMATA, prava_klik, vyber_z_ponuky

OZNAM = "Voľba platí, ale nedá sa uložiť: Access denied."


class RuraNastaveni(unittest.TestCase):
    def test_rura_namiesto_nastaveni(self):
        konfig = tempfile.mkdtemp(prefix="pexeso-konfig-")
        self.addCleanup(shutil.rmtree, konfig, ignore_errors=True)
        os.makedirs(os.path.join(konfig, "pexeso"))
        os.mkfifo(os.path.join(konfig, "pexeso", "pexeso.conf"))
        with okno.Sedenie(prostredie={"XDG_CONFIG_HOME": konfig}) as s:
            prava_klik(s, "radio button", "1 hráč vs. PC")
            vyber_z_ponuky(s, 1)
            okno.cakaj(lambda: s.prvok("radio button", "1 hráč vs. PC").description == POPIS_PAMATA,
                       "the description of the remembering computer", 5)
            oznamy = lambda: [a.name for a in s.prvky("notification") if a.name == OZNAM]
            okno.cakaj(oznamy, "the notice that the choice cannot be kept")
            prava_klik(s, "slider", "Obtiažnosť: Ľahká")
            vyber_z_ponuky(s, 3)
            okno.cakaj(lambda: s.prvok("slider", "Obtiažnosť: Ľahká").description.endswith(
                "Čas na ťah: bez časového limitu"), "the slider's description", 5)
            self.assertEqual(len(oznamy()), 1)
            s.zije()


if __name__ == "__main__":
    okno.hlavny()
