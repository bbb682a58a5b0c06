#!/usr/bin/env bash
# Installs the Debian packages that are missing: `zavislosti.sh hra` for building and playing,
# `zavislosti.sh testy` for that and everything the tests need. Uses sudo when not root.
set -euo pipefail

hra=(cmake make g++ qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n
     libfontconfig-dev libxcb1-dev fonts-liberation fonts-dejavu-core qt6-image-formats-plugins
     libpulse-dev pkg-config qt6-l10n-tools qt6-tools-dev)
testy=(qt6-base-private-dev xvfb xauth x11-utils xdotool imagemagick dbus at-spi2-core python3-pyatspi
       desktop-file-utils appstream dpkg-dev file lintian python3-debian orca speech-dispatcher man-db
       libx11-dev libxtst6 libxdamage1 pulseaudio pulseaudio-utils libglib2.0-bin gsettings-desktop-schemas
       openbox wmctrl)

balicky=("${hra[@]}")
[ "${1:-hra}" = testy ] && balicky+=("${testy[@]}")

chyba=()
for b in "${balicky[@]}"; do
  dpkg-query -W -f='${Status}' "$b" 2>/dev/null | grep -q "install ok installed" || chyba+=("$b")
done
[ ${#chyba[@]} -eq 0 ] && exit 0

sudo=
[ "$(id -u)" = 0 ] || sudo=sudo
echo "Installing: ${chyba[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${chyba[@]}"
