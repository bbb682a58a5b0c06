// How the window's own containers look to a screen reader.
#include "pristupnost.h"

#include <QAccessibleWidget>
#include <QFrame>

QAccessibleInterface* PristupnyPanel(QObject* objekt)
{
    // Qt shows a plain QFrame as a border, which AT-SPI calls a frame: a top-level window to a
    // reader. Orca speaks no focus inside a frame that is not the active window, so the two
    // panels that hold every control would keep the whole window silent.
    auto* ram = qobject_cast<QFrame*>(objekt);
    if (ram && ram->metaObject() == &QFrame::staticMetaObject)
        return new QAccessibleWidget(ram, QAccessible::Pane);
    return nullptr;
}
