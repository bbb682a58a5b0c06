// The program entry: the application object, the main window, the event loop.
#include "dialogy.h"
#include "subor.h"
#include "unit1.h"
#include "zatvorenie.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include <future>
#include <system_error>

namespace {
// Each handler of the window catches its own failures where it is connected. This is the
// backstop for a failure thrown from any other event the application delivers: it too reaches
// the error report rather than ending the game.
class TApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* prijemca, QEvent* udalost) override
    {
        bool vysledok = false;
        Chran([&] { vysledok = QApplication::notify(prijemca, udalost); });
        return vysledok;
    }
};

// Qt's Slovak translation still files the texts of the standard buttons (OK, Zrušiť, Áno, ...)
// under QDialogButtonBox, where Qt 5 asked for them; Qt 6 asks under QPlatformTheme.
class TSlovencina : public QTranslator {
public:
    QString translate(const char* kontext, const char* text, const char* rozlisenie,
                      int n) const override
    {
        QString preklad = QTranslator::translate(kontext, text, rozlisenie, n);
        if (preklad.isEmpty() && qstrcmp(kontext, "QPlatformTheme") == 0)
            preklad = QTranslator::translate("QDialogButtonBox", text, rozlisenie, n);
        return preklad;
    }
};

// The first font the toolkit asks for makes fontconfig read its whole configuration, dozens of
// XML files: about a third of the work before the first frame. Begun on a second core before the
// application connects to the display, it runs alongside that; the window waits for it before it
// measures its first caption. FcInit keeps one configuration for the process and is safe to call
// from any thread, so the toolkit's own later call finds it made.
class PripravaPisiem {
public:
    PripravaPisiem()
    {
        try {
            hotovo_ = std::async(std::launch::async, [] { FcInit(); });
        } catch (const std::system_error&) {
            // No thread to be had: the toolkit reads the configuration when it needs it.
        }
    }
    void Pockaj()
    {
        if (hotovo_.valid())
            hotovo_.wait();
    }

private:
    std::future<void> hotovo_;
};
} // namespace

int main(int argc, char* argv[])
{
    subor::NeukoncujPriLimiteVelkosti();
    PripravaPisiem pisma;
    TApplication Application(argc, argv);
    // Docks match the window to the menu entry of this name (the X11 class stays "project1",
    // which the entry names as StartupWMClass).
    QGuiApplication::setDesktopFileName(QStringLiteral(PEXESO_ID));
    // The toolkit's own texts (file dialogs, standard buttons) in Slovak, whatever the
    // system's language; without Debian's qt6-translations-l10n they stay English.
    TSlovencina slovencina;
    if (slovencina.load(QStringLiteral("qtbase_sk"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&slovencina);
    pisma.Pockaj();
    TForm1 okno;
    PrijimajZatvorenie(&okno);
    okno.show();
    return Application.exec();
}
