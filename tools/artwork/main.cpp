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
    ok &= save(makeStrip(silhouetteFaces()), out, "sorvik1.bmp", 1800, 100);
    ok &= save(makeStrip(meadowFaces()), out, "sorvik2.bmp", 1800, 100);
    ok &= save(makeStrip(prehistoricFaces()), out, "sorvik3.bmp", 1800, 100);
    ok &= save(cardBack(), out, "pozadie.bmp", 100, 100);
    ok &= save(silhouettePreview(), out, "nahlad1.bmp", 100, 100);
    ok &= save(meadowPreview(), out, "nahlad2.bmp", 100, 100);
    ok &= save(prehistoricPreview(), out, "nahlad3.bmp", 100, 100);
    ok &= save(icon(256), out, "ikona.png", 256, 256);
    for (int s : { 16, 24, 32, 48, 64, 128, 256 })
        ok &= save(icon(s), out, QString("ikona-%1.png").arg(s), s, s);
    return ok ? 0 : 1;
}
