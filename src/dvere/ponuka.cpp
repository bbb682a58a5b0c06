/*
 * An event filter, owned by the control, turns a context menu request or Shift+F10 into a call of
 * `otvor_` with a screen position. It swallows those events, so the control does not handle them
 * itself; the rest pass through.
 */
#include "ponuka.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {
class TPonuka : public QObject {
public:
    TPonuka(QWidget* ovladac, std::function<void(QPoint)> otvor)
        : QObject(ovladac), ovladac_(ovladac), otvor_(std::move(otvor))
    {
        ovladac->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* udalost) override
    {
        // From the keyboard, below the focused control, which may be a child of this one.
        QWidget* fokus = QApplication::focusWidget();
        // With the focus elsewhere or nowhere, the control itself gives the position.
        if (!fokus || (fokus != ovladac_ && !ovladac_->isAncestorOf(fokus)))
            fokus = ovladac_;
        const QPoint podOvladacom = fokus->mapToGlobal(QPoint(0, fokus->height()));
        if (udalost->type() == QEvent::ContextMenu) {
            const auto* menu = static_cast<QContextMenuEvent*>(udalost);
            // Any reason but the mouse uses the focused widget's lower left corner: local (0, 24)
            // for a height of 24.
            otvor_(menu->reason() == QContextMenuEvent::Mouse ? menu->globalPos() : podOvladacom);
            return true;
        }
        if (udalost->type() == QEvent::KeyPress) {
            const auto* klaves = static_cast<QKeyEvent*>(udalost);
            // The modifiers must match exactly, so Ctrl+Shift+F10 passes on.
            if (klaves->key() == Qt::Key_F10 && klaves->modifiers() == Qt::ShiftModifier) {
                otvor_(podOvladacom);
                return true;
            }
        }
        return false;
    }

private:
    QWidget* ovladac_ = nullptr;
    std::function<void(QPoint)> otvor_;
};
} // namespace

void PridajPonuku(QWidget* ovladac, std::function<void(QPoint kde)> otvor)
{
    new TPonuka(ovladac, std::move(otvor));
}
