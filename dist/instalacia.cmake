# Writes the pexeso command and the menu entry at install time, with the full paths of this
# install (the variables come from CMakeLists.txt's install code).

# The command's paths stand between single quotes: a quote in them is closed, escaped, reopened.
string(REPLACE "'" "'\\''" PEXESO_PROGRAM_SH "${PEXESO_PROGRAM}")
string(REPLACE "'" "'\\''" PEXESO_OBRAZKY_DIR_SH "${PEXESO_OBRAZKY_DIR}")
set(PEXESO_PRIKAZ "${PEXESO_PRIKAZ_DIR}/pexeso")

# Installs of other prefixes (a package built while a test installs) may run at the same time:
# each writes its files in a folder of its own.
string(MD5 pexeso_instalacia "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
set(pexeso_ciel "${PEXESO_BIN}/instalacia-${pexeso_instalacia}")
configure_file(${PEXESO_SRC}/dist/pexeso.in ${pexeso_ciel}/pexeso @ONLY)
file(INSTALL ${pexeso_ciel}/pexeso DESTINATION "${PEXESO_PRIKAZ_DIR}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                      WORLD_READ WORLD_EXECUTE)
configure_file(${PEXESO_SRC}/dist/pexeso.desktop.in ${pexeso_ciel}/${PEXESO_ID}.desktop @ONLY)
file(INSTALL ${pexeso_ciel}/${PEXESO_ID}.desktop DESTINATION "${PEXESO_APLIKACIE_DIR}")
