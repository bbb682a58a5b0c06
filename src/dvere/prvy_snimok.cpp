/*
 * A one-shot event filter, owned by the window, waits for the first paint event, queues the work
 * and deletes itself. The paint event goes on to the window.
 */
#include "prvy_snimok.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {
class TPoPrvomSnimku : public QObject {
public:
    TPoPrvomSnimku(QWidget* okno, QObject* kontext, std::function<void()> co)
        : QObject(okno), kontext_(kontext), co_(std::move(co))
    {
        okno->installEventFilter(this);
    }

    bool eventFilter(QObject* okno, QEvent* udalost) override
    {
        if (udalost->type() == QEvent::Paint) {
            // Removed at once, because deleteLater acts only later: another paint before then
            // would queue `co_` after it was moved from.
            okno->removeEventFilter(this);
            // After the paint event has put the frame out, not inside it.
            if (kontext_)
                QTimer::singleShot(0, kontext_, std::move(co_));
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QObject> kontext_;
    std::function<void()> co_;
};
} // namespace

void PoPrvomSnimku(QWidget* okno, QObject* kontext, std::function<void()> co)
{
    new TPoPrvomSnimku(okno, kontext, std::move(co));
}
