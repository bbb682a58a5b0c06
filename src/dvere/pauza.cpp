#include "pauza.h"

#include "brana.h"
#include "nahrada.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <utility>
#include <vector>

namespace okno {

namespace {
TNahrada<void(int)> nahradnaPauza;
int hlbkaPauzy = 0;
std::vector<std::pair<QPointer<QObject>, std::function<void()>>> poSkonceni;

// Ends the wait at the first click or key and keeps that one, and all other input meanwhile,
// from every widget; a key held down that repeats counts once it is pressed anew. Closing the
// window ends the wait as it ends every loop: the application quits.
class TKymNeklikne : public QObject {
public:
    explicit TKymNeklikne(QEventLoop& slucka) : slucka_(slucka) { QCoreApplication::instance()->installEventFilter(this); }
    ~TKymNeklikne() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* udalost) override
    {
        switch (udalost->type()) {
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent*>(udalost)->isAutoRepeat())
                slucka_.quit();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            slucka_.quit();
            return true;
        // Accepted, a shortcut's key comes as a plain key press, which ends the wait and no more.
        case QEvent::ShortcutOverride:
            udalost->accept();
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }

private:
    QEventLoop& slucka_;
};
} // namespace

void Pauza(int ms)
{
    if (nahradnaPauza)
        return nahradnaPauza(ms);
    // A local loop instead of a blocking sleep: the window keeps painting and answering the
    // window manager, while clicks and keys wait in the queue until the pause is over.
    ++hlbkaPauzy;
    QEventLoop slucka;
    if (ms == kKymNeklikne) {
        const TKymNeklikne filter(slucka);
        slucka.exec();
    } else {
        QTimer::singleShot(qMax(ms, 0), &slucka, &QEventLoop::quit);
        slucka.exec(QEventLoop::ExcludeUserInputEvents);
    }
    --hlbkaPauzy;
    if (hlbkaPauzy == 0)
        for (auto& [kontext, co] : std::exchange(poSkonceni, {}))
            if (kontext)
                QTimer::singleShot(0, kontext, std::move(co));
    UvolniCakajuce();
}

void KedPauzaSkonci(QObject* kontext, std::function<void()> co)
{
    if (PauzaBezi())
        poSkonceni.emplace_back(kontext, std::move(co));
    else
        QTimer::singleShot(0, kontext, std::move(co));
}

void NastavPauzu(std::function<void(int)> pauza)
{
    nahradnaPauza.Nastav(std::move(pauza));
}

bool PauzaBezi()
{
    return hlbkaPauzy > 0;
}

} // namespace okno
