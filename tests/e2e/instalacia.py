"""The installed game for the real-window tests: installed under a staging prefix with its
pictures' folder read-only, and run as a player who cannot write such folders."""
import os
import shutil
import subprocess

import okno


def instaluj(koren):
    """Installs the built game under a prefix in `koren`, so the command's paths lead there,
    and makes the pictures' folder read-only. Gives the prefix."""
    prefix = os.path.join(koren, "usr")
    subprocess.run([os.environ.get("CMAKE", "cmake"), "--install",
                    os.path.dirname(okno.PROGRAM), "--prefix", prefix, "--strip"],
                   check=True, capture_output=True, timeout=60)
    os.chmod(os.path.join(prefix, "share", "games", "pexeso"), 0o555)
    return prefix


def odstran(koren):
    for cesta, priecinky, _ in os.walk(koren):
        for p in priecinky:
            os.chmod(os.path.join(cesta, p), 0o755)
    shutil.rmtree(koren, ignore_errors=True)


# A command prefix that runs a program as a player who cannot write read-only folders: root
# writes them anyway, unless it gives up the rights that allow it.
AKO_HRAC = (["setpriv", "--bounding-set", "-all", "--inh-caps", "-all", "--"]
            if os.geteuid() == 0 else [])


def moze_pisat(priecinok):
    return subprocess.run([*AKO_HRAC, "test", "-w", priecinok], timeout=10).returncode == 0
