// Set 1: animal silhouettes. The outlines come from the animal glyphs of the
// Noto Color Emoji font; only their coverage is used, painted solid black.
#include "common.h"
#include "sets.h"

namespace {

struct Animal {
    const char *glyph;
    bool mirror;   // turn some round so the set doesn't all face one way
};

// Face 0 is the kangaroo, which is also the set's preview.
const Animal kAnimals[kFaces] = {
    { "\U0001F998", false }, // kangaroo
    { "\U0001F418", false }, // elephant
    { "\U0001F992", false }, // giraffe
    { "\U0001F42A", true },  // dromedary
    { "\U0001F98F", false }, // rhinoceros
    { "\U0001F40E", true },  // horse
    { "\U0001F407", false }, // rabbit
    { "\U0001F43F", false }, // squirrel
    { "\U0001F987", false }, // bat
    { "\U0001F413", true },  // rooster
    { "\U0001F9A9", false }, // flamingo
    { "\U0001F985", false }, // eagle
    { "\U0001F98E", false }, // lizard
    { "\U0001F42C", false }, // dolphin
    { "\U0001F982", false }, // scorpion
    { "\U0001F98B", false }, // butterfly
    { "\U0001F408", true },  // cat
    { "\U0001F98C", true },  // deer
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
    for (const Animal &a : kAnimals)
        faces.push_back(face(a, scale));
    return faces;
}

QImage silhouettePreview(int scale)
{
    return face(kAnimals[0], scale);
}
