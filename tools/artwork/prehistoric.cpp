// Set 3: creatures of the past, drawn with the tube modeller and labelled
// with their Slovak names in DejaVu Sans Condensed Bold. Each face keeps the
// creature above y = 80 and the label in the band below it. The creatures are
// painted in prehistoric_hunters.cpp, prehistoric_plant_eaters.cpp,
// prehistoric_winged.cpp and prehistoric_sea.cpp; here they are found by their
// names and labelled.
#include "prehistoric.h"
#include "sets.h"

#include <QFont>
#include <QFontMetricsF>

using namespace prehistoric_set;

namespace {

struct Creature {
    const char *name;    // Slovak, as in obrazky/mena-kariet.txt and as printed on the card
    void (*paint)(QPainter &);
};

const Creature kCreatures[kFaces] = {
    { "Tyranosaurus", tyrannosaurus },
    { "Brontosaurus", brontosaurus },
    { "Stegosaurus", stegosaurus },
    { "Triceratops", triceratops },
    { "Pterodaktyl", pterodactyl },
    { "Mamut", mammoth },
    { "Ankylosaurus", ankylosaurus },
    { "Spinosaurus", spinosaurus },
    { "Velociraptor", velociraptor },
    { "Plesiosaurus", plesiosaurus },
    { "Ichtyosaurus", ichthyosaurus },
    { "Dimetrodon", dimetrodon },
    { "Parasaurolophus", parasaurolophus },
    { "Trilobit", trilobite },
    { "Amonit", ammonite },
    { "Dodo", dodo },
    { "Archeopteryx", archaeopteryx },
    { "Pachycefalosaurus", pachycephalosaurus },
};

// The label is drawn at the final size, so the glyphs are hinted to whole
// pixels and stay sharp; long names get a smaller size to fit the card. The
// size is chosen by the standard card, so both sizes of a face say the same.
void label(QImage &img, const QString &name, int scale)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(fonts().condBold);
    f.setBold(true);
    f.setStretch(QFont::Condensed);
    int px = 14;
    for (; px > 9; --px) {
        f.setPixelSize(px);
        if (QFontMetricsF(f).horizontalAdvance(name) <= 94)
            break;
    }
    f.setPixelSize(f.pixelSize() * scale);
    p.setFont(f);
    p.setPen(QColor(72, 40, 16));
    p.drawText(QRectF(0, (kBand + 1) * scale, 100 * scale, (100 - kBand - 1) * scale),
               Qt::AlignCenter, name);
}

// The label is the name from the names file, the very text the game reads for this face.
QImage face(const Creature &cr, const QString &name, int scale)
{
    QImage img = renderFace(cr.paint, scale);
    label(img, name, scale);
    return img;
}

} // namespace

std::vector<QImage> prehistoricFaces(int scale)
{
    std::vector<QImage> faces;
    for (const QString &name : faceNames("sorvik3.bmp"))
        faces.push_back(face(byName(kCreatures, name), name, scale));
    return faces;
}

QImage prehistoricPreview(int scale)
{
    return face(kCreatures[0], QString::fromUtf8(kCreatures[0].name), scale);
}
