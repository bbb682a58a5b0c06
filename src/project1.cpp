// The program entry: the application object, the main window, the event loop.
#include "dialogy.h"
#include "jazyk.h"
#include "nastavenia.h"
#include "subor.h"
#include "unit1.h"
#include "zatvorenie.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <future>
#include <optional>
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

// "--jazyk cs" speaks that language for this run only, and the settings keep what they hold.
// Empty without the option; a code the game does not know is reported and ends the run, before
// the program connects to any display.
std::optional<QString> JazykZPrikazu(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        QString kod;
        if (argument == QLatin1String("--jazyk") && i + 1 < argc)
            kod = QString::fromLocal8Bit(argv[i + 1]);
        else if (argument.startsWith(QLatin1String("--jazyk=")))
            kod = argument.mid(8);
        else if (argument != QLatin1String("--jazyk"))
            continue;
        if (JeJazyk(kod))
            return kod;
        QStringList kody;
        for (const TJazyk& j : Jazyky())
            kody << j.Kod;
        std::fprintf(stderr, "pexeso: --jazyk %s: one of %s\n", qPrintable(kod), qPrintable(kody.join(QStringLiteral(", "))));
        return std::nullopt;
    }
    return QString();
}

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
    const std::optional<QString> jazyk = JazykZPrikazu(argc, argv);
    if (!jazyk)
        return 2;
    PripravaPisiem pisma;
    TApplication Application(argc, argv);
    // Docks match the window to the menu entry of this name (the X11 class stays "project1",
    // which the entry names as StartupWMClass).
    QGuiApplication::setDesktopFileName(QStringLiteral(PEXESO_ID));
    // Slovak whatever the system's language, unless the player chose another; the toolkit's own
    // texts (file dialogs, standard buttons) come from Debian's qt6-translations-l10n.
    NastavJazyk(jazyk->isEmpty() ? NacitajNastavenia().Jazyk : *jazyk);
    pisma.Pockaj();
    TForm1 okno;
    PrijimajZatvorenie(&okno);
    okno.show();
    return Application.exec();
}
