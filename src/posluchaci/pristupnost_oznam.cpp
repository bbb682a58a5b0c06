// The notices a screen reader speaks. Orca speaks a notification when it appears and reads its
// text only when it gets to the event, and a notice spoken cuts off the one before it: so each
// notice is an object of its own whose text never changes, and the next waits until the last
// has had time to be heard.
#include "pristupnost.h"

#include <QApplication>
#include <QEvent>

namespace {
// The notices kept for a reader that is behind; the game never makes this many in a second.
constexpr int kPodrzaneSpravy = 8;
// A reader speaks some fourteen characters a second. A notice waits at most a second, so a
// long one may be cut off, but none is heard late.
constexpr int kMsNaZnak = 70;
constexpr int kNajdlhsieCakanie = 1000;

QString SoZnamienkom(const QString& text)
{
    const bool konci = text.endsWith(u'.') || text.endsWith(u'!') || text.endsWith(u'?');
    return konci ? text : text + u'.';
}
} // namespace

TSprava::TSprava(QWidget* rodic, const QString& text) : QWidget(rodic), text_(text)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

TOznam::TOznam(QWidget* rodic) : QWidget(rodic)
{
    setObjectName(QStringLiteral("Oznam"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hovori_->setSingleShot(true);
    connect(hovori_, &QTimer::timeout, this, &TOznam::Vysli);
    qApp->installEventFilter(this);
}

bool TOznam::eventFilter(QObject*, QEvent* udalost)
{
    // A reader cuts off what it says at any key: nothing waits for that notice to end.
    if (udalost->type() == QEvent::KeyPress && hovori_->isActive())
        hovori_->start(0);
    return false;
}

void TOznam::Oznam(const QString& text)
{
    cakajuce_ << SoZnamienkom(text);
    // Notices made at one moment go out together, once control is back in the event loop.
    if (!hovori_->isActive())
        hovori_->start(0);
    emit Oznamene(text);
}

void TOznam::Vysli()
{
    if (cakajuce_.isEmpty() || !isVisible())
        return;
    const QString text = cakajuce_.join(u' ');
    cakajuce_.clear();
    const QList<TSprava*> stare = findChildren<TSprava*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i + kPodrzaneSpravy <= stare.size(); ++i)
        delete stare[i];
    // Shown, it tells a reader that it has appeared.
    (new TSprava(this, text))->show();
    hovori_->start(qMin(kNajdlhsieCakanie, int(text.size()) * kMsNaZnak));
}
