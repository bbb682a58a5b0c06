// How the window's own containers, its slider and its notices look to a screen reader, and
// the keyboard focus drawn.
#include "pristupnost.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QFrame>
#include <QScrollBar>

namespace {
class TPristupnaSprava : public QAccessibleWidget {
public:
    explicit TPristupnaSprava(TSprava* sprava) : QAccessibleWidget(sprava, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<TSprava*>(widget())->Text();
        return QAccessibleWidget::text(t);
    }
};

// Qt draws the focus only after a key has moved it, and forgets that whenever the window takes
// the focus back on activation. A window played by keys shows it then as well, from the first
// frame: the flag is set before the focused control draws itself for the focus it gets.
class TFokusPriAktivacii : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        if (udalost->type() == QEvent::FocusIn
            && static_cast<QFocusEvent*>(udalost)->reason() == Qt::ActiveWindowFocusReason)
            static_cast<QWidget*>(objekt)->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
};
} // namespace

void UkazujFokus(QWidget* okno)
{
    auto* filter = new TFokusPriAktivacii(okno);
    for (QWidget* w : okno->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(filter);
}

QAccessibleInterface* PristupnostOkna(QObject* objekt)
{
    if (auto* sprava = qobject_cast<TSprava*>(objekt))
        return new TPristupnaSprava(sprava);
    // The level slider by its name alone, "Obtiažnosť: Ťažká", without a value: a reader speaks
    // a value as the bare number, and Qt offers no text for it.
    if (auto* posuvnik = qobject_cast<QScrollBar*>(objekt); posuvnik && posuvnik->objectName() == u"ScrollBar1")
        return new QAccessibleWidget(posuvnik, QAccessible::Slider);
    // Qt shows a plain QFrame as a border, which AT-SPI calls a frame: a top-level window to a
    // reader. Orca speaks no focus inside a frame that is not the active window, so the two
    // panels that hold every control would keep the whole window silent.
    auto* ram = qobject_cast<QFrame*>(objekt);
    if (ram && ram->metaObject() == &QFrame::staticMetaObject)
        return new QAccessibleWidget(ram, QAccessible::Pane);
    return nullptr;
}
