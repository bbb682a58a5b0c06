// Set 2: horses, flowers and meadow life in colour. The horses, the bee, the
// snail and the rabbit are glyphs of the Noto Color Emoji font, recoloured
// where needed; everything else is painted from paths. The painters live in
// meadow_horses.cpp, meadow_flowers.cpp, meadow_animals.cpp and
// meadow_scenery.cpp; here the faces are found by their names.
#include "meadow.h"
#include "sets.h"

using namespace meadow_set;

namespace {

struct Face {
    const char *name;  // as in obrazky/mena-kariet.txt
    void (*paint)(QPainter &);
};
const Face kFacesList[kFaces] = {
    { "Biely kôň", whiteHorseFace }, { "Hnedý kôň", brownHorseFace },
    { "Čierny kôň", blackHorseFace }, { "Konská hlava", horseHeadFace },
    { "Slnečnica", sunflowerFace }, { "Mak", poppyFace }, { "Tulipán", tulipFace },
    { "Sedmokráska", daisyFace }, { "Nevädza", cornflowerFace }, { "Motýľ", butterflyFace },
    { "Lienka", ladybirdFace }, { "Včela", beeFace }, { "Slimák", snailFace },
    { "Dúha", rainbowFace }, { "Muchotrávky", mushroomFace }, { "Púpava", dandelionFace },
    { "Zajac", rabbitFace }, { "Vážka", dragonflyFace },
};

} // namespace

std::vector<QImage> meadowFaces(int scale)
{
    std::vector<QImage> faces;
    for (const QString &name : faceNames("sorvik2.bmp"))
        faces.push_back(renderFace(byName(kFacesList, name).paint, scale));
    return faces;
}

QImage meadowPreview(int scale)
{
    return renderFace(whiteHorseFace, scale);
}
