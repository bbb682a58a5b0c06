/*
 * Opens dialogs and menus while a Dvere is held: for a dialog through ZaDvermi for the length of
 * exec, for a menu on the heap until it hides.
 */
#include "dvere.h"

#include "nahrada.h"

#include <QDialog>
#include <QMenu>
#include <QTimer>

#include <memory>

namespace okno {

namespace {
TNahrada<void(QWidget*)> pozorovatel;
} // namespace

int Otvor(QDialog& dialog)
{
    if (pozorovatel)
        QTimer::singleShot(0, &dialog, [&dialog] {
            if (pozorovatel)
                pozorovatel(&dialog);
        });
    return ZaDvermi([&dialog] { return dialog.exec(); });
}

void Otvor(QMenu& ponuka, QPoint kde)
{
    // popup returns at once, so a local guard would end too early; the connected lambda keeps this
    // one.
    auto dvere = std::make_shared<std::unique_ptr<Dvere>>(std::make_unique<Dvere>());
    QObject::connect(&ponuka, &QMenu::aboutToHide, &ponuka, [dvere] { dvere->reset(); });
    ponuka.popup(kde);
    if (pozorovatel)
        pozorovatel(&ponuka);
}

void NastavPozorovatela(std::function<void(QWidget*)> pozorovatel)
{
    okno::pozorovatel.Nastav(std::move(pozorovatel));
}

} // namespace okno
