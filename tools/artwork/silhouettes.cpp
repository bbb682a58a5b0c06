// Set 1: animal silhouettes. The outlines come from the animal glyphs of the
// Noto Color Emoji font; only their coverage is used, painted solid black.
#include "common.h"
#include "sets.h"

namespace {

struct Animal {
    const char *name;  // as in obrazky/mena-kariet.txt
    const char *glyph;
    bool mirror;   // turn some round so the set doesn't all face one way
};

// Face 0 is the kangaroo, which is also the set's preview.
const Animal kAnimals[kFaces] = {
    { "Klokan", "\U0001F998", false }, // kangaroo
    { "Slon", "\U0001F418", false }, // elephant
    { "Žirafa", "\U0001F992", false }, // giraffe
    { "Ťava", "\U0001F42A", true },  // dromedary
    { "Nosorožec", "\U0001F98F", false }, // rhinoceros
    { "Kôň", "\U0001F40E", true },  // horse
    { "Králik", "\U0001F407", false }, // rabbit
    { "Veverička", "\U0001F43F", false }, // squirrel
    { "Netopier", "\U0001F987", false }, // bat
    { "Kohút", "\U0001F413", true },  // rooster
    { "Plameniak", "\U0001F9A9", false }, // flamingo
    { "Orol", "\U0001F985", false }, // eagle
    { "Jašterica", "\U0001F98E", false }, // lizard
    { "Delfín", "\U0001F42C", false }, // dolphin
    { "Škorpión", "\U0001F982", false }, // scorpion
    { "Motýľ", "\U0001F98B", false }, // butterfly
    { "Mačka", "\U0001F408", true },  // cat
    { "Jeleň", "\U0001F98C", true },  // deer
};

QImage face(const Animal &a, int scale)
{
    QImage shape = silhouette(glyph(QString::fromUtf8(a.glyph)), Qt::black);
    if (a.mirror)
        shape = mirrored(shape);
    return renderFace([&](QPainter &p) {
        p.fillRect(QRectF(0, 0, 100, 100), Qt::white);
        drawFitted(p, shape, QRectF(8, 8, 84, 84));
    }, scale);
}

} // namespace

std::vector<QImage> silhouetteFaces(int scale)
{
    std::vector<QImage> faces;
    for (const QString &name : faceNames("sorvik1.bmp"))
        faces.push_back(face(byName(kAnimals, name), scale));
    return faces;
}

QImage silhouettePreview(int scale)
{
    return face(kAnimals[0], scale);
}
