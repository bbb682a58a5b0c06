#include "dvere.h"

#include <QDialog>
#include <QMenu>
#include <QTimer>

#include <memory>

namespace okno {

namespace {
std::function<void(QWidget*)>& Pozorovatel()
{
    static std::function<void(QWidget*)> f;
    return f;
}
} // namespace

int Otvor(QDialog& dialog)
{
    const Dvere dvere;
    if (Pozorovatel())
        QTimer::singleShot(0, &dialog, [&dialog] {
            if (const auto& f = Pozorovatel())
                f(&dialog);
        });
    return dialog.exec();
}

void Otvor(QMenu& ponuka, QPoint kde)
{
    auto dvere = std::make_shared<std::unique_ptr<Dvere>>(std::make_unique<Dvere>());
    QObject::connect(&ponuka, &QMenu::aboutToHide, &ponuka, [dvere] { dvere->reset(); });
    ponuka.popup(kde);
    if (const auto& f = Pozorovatel())
        f(&ponuka);
}

void NastavPozorovatela(std::function<void(QWidget*)> pozorovatel)
{
    Pozorovatel() = std::move(pozorovatel);
}

} // namespace okno
