// The player's language, chosen on the window's context menu: a right click on a control that
// has no menu of its own (a button, an option, a caption), or the Menu key or Shift+F10 on it,
// opens "Jazyk" with each language by its own name. This object owns the choice: it writes it
// at once (nastavenia.h), switches the language (jazyk.h), and tells the window, which says so.
// The window may add its own items to the same menu, after the language.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <initializer_list>

class QMenu;
class QWidget;

class TVolbaJazyka : public QObject {
    Q_OBJECT
public:
    // The menu opens on `ovladace` and is a child of `okno`, which owns this.
    TVolbaJazyka(QWidget& okno, std::initializer_list<QWidget*> ovladace);

    // Shown at `kde` on the screen; it goes when it closes.
    QMenu* Ponuka(QPoint kde);
    // `doplnok` adds the window's own items to every menu from now on.
    void NastavDoplnok(std::function<void(QMenu& ponuka)> doplnok) { doplnok_ = std::move(doplnok); }
    // The language `kod` from now on, kept for the next runs; nothing when it is the one spoken.
    void Zvol(const QString& kod);

signals:
    // The language has changed to `kod`; every text is already in it.
    void Zmeneny(const QString& kod);

private:
    QWidget& okno_;
    std::function<void(QMenu&)> doplnok_;
};
