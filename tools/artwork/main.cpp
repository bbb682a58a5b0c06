// make-artwork OUTDIR: writes every picture of the game into OUTDIR.
// The output depends only on this code and the Debian font files it loads,
// so running it twice gives byte-identical files.
#include "common.h"
#include "sets.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

namespace {

bool save(const QImage &img, const QString &dir, const QString &name, int w, int h)
{
    if (img.width() != w || img.height() != h) {
        std::fprintf(stderr, "%s: got %dx%d, want %dx%d\n", qPrintable(name),
                     img.width(), img.height(), w, h);
        return false;
    }
    const QString path = QDir(dir).filePath(name);
    bool ok;
    if (name.endsWith(".bmp")) {
        ok = writeBmp24(img, path);
    } else {
        // PNG: QImage writes no time stamp; fix the resolution so nothing
        // depends on the screen of the machine that runs the generator.
        QImage png = img.convertToFormat(QImage::Format_ARGB32);
        png.setDotsPerMeterX(2835);
        png.setDotsPerMeterY(2835);
        ok = png.save(path, "PNG", 0);
    }
    if (!ok)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-artwork OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    Fonts f;
    if (!loadFonts(f)) {
        std::fprintf(stderr, "missing fonts: install fonts-dejavu-core and fonts-noto-color-emoji\n");
        return 1;
    }

    bool ok = true;
    // The standard pictures, and beside each its double-size partner name@2x.bmp for screens
    // of two device pixels to a pixel.
    for (int scale : { 1, 2 }) {
        const QString suffix = scale == 1 ? QString(".bmp") : QString("@2x.bmp");
        const int face = kFace * scale;
        ok &= save(makeStrip(silhouetteFaces(scale), scale), out, "sorvik1" + suffix, kFaces * face, face);
        ok &= save(makeStrip(meadowFaces(scale), scale), out, "sorvik2" + suffix, kFaces * face, face);
        ok &= save(makeStrip(prehistoricFaces(scale), scale), out, "sorvik3" + suffix, kFaces * face, face);
        ok &= save(cardBack(scale), out, "pozadie" + suffix, face, face);
        ok &= save(silhouettePreview(scale), out, "nahlad1" + suffix, face, face);
        ok &= save(meadowPreview(scale), out, "nahlad2" + suffix, face, face);
        ok &= save(prehistoricPreview(scale), out, "nahlad3" + suffix, face, face);
    }
    for (int s : { 16, 24, 32, 48, 64, 128, 256 })
        ok &= save(icon(s), out, QString("ikona-%1.png").arg(s), s, s);
    return ok ? 0 : 1;
}
