// The window's modal boxes: the message box, the file dialogs and the error report that every
// failure of a handler ends in. Tests replace each by a function; the game never does.
#pragma once

#include "rtl.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// A modal box with the text and OK, titled with the application's name.
void ShowMessage(const QString& text);
void SetShowMessage(std::function<void(const QString&)> nahrada);
// A modal question with the buttons `ano` and `nie`, titled as ShowMessage; `nie` is the
// default, and Escape or closing the box answers it. True for `ano`.
bool Otazka(const QString& text, const QString& ano = QCoreApplication::translate("Dialogy", "Áno"),
            const QString& nie = QCoreApplication::translate("Dialogy", "Nie"));
void SetOtazka(std::function<bool(const QString&)> nahrada);

// A file dialog with no default suffix or question before a file is replaced. It offers saved
// games (*.txt) beside all files and opens where the last file of this run was chosen, at first
// where PociatocnyPriecinok (priecinok.h) says.
class TFileDialog {
public:
    enum class Druh { Ulozit, Otvorit };
    explicit TFileDialog(Druh druh) : druh_(druh) {}

    // True when the user chose a file; FileName then holds its full name.
    bool Execute(QWidget* rodic);
    QString FileName;

    // A replacement answers with a chosen name, or nothing for a cancel.
    using Nahrada = std::function<std::optional<QString>(Druh)>;
    static void SetNahrada(Nahrada nahrada);

private:
    Druh druh_;
};

// The text of the error report for a failure's message.
QString TextChyby(const QString& sprava);
// The error report: error icon, the application's name as title, OK returns to the game and
// Cancel ends the program at once. A replacement receives the failure's message.
void ChybovaSprava(const QString& sprava);
void SetChybovaSprava(std::function<void(const QString&)> nahrada);

// Shows the failure that is being handled (inside a catch block) in the error report.
void OhlasZachytenu();

// Runs a handler; whatever failure leaves it goes to the error report.
template <class F> void Chran(F&& handler)
{
    try {
        handler();
    } catch (...) {
        OhlasZachytenu();
    }
}
