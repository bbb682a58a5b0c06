/*
 * Shows the modal boxes and turns caught exceptions into an error report. Where a replacement
 * function is set it gives the answer; otherwise a Qt dialog is built on the stack and run by
 * okno::Otvor. Both ways pass through ZaDvermi, so the gate and the move clocks stop either way. A
 * failure travels from OhlasZachytenu, which picks its text, to ChybovaSprava, which returns to
 * the caller or ends the process.
 */
#include "dialogy.h"
#include "dvere.h"
#include "nahrada.h"
#include "priecinok.h"
#include "ttimer.h"

#include <QCoreApplication>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <cstdlib>
#include <new>

namespace {
TNahrada<void(const QString&)> nahradaSpravy;
TNahrada<bool(const QString&)> nahradaOtazky;
TNahrada<void(const QString&)> nahradaChyby;
TNahrada<std::optional<QString>(TFileDialog::Druh)> nahradaDialogu;
QWidget* HlavneOkno()
{
    // Null when no window of the application is active; the box then opens without a parent.
    return QApplication::activeWindow();
}
// Both dialogs open where the player last chose a file in this run; nothing is kept across runs.
QString& PoslednyPriecinok()
{
    static QString p;
    return p;
}
} // namespace

void ShowMessage(const QString& text)
{
    // The lambda may hold `text` by reference because ZaDvermi calls it before returning. The real
    // box below takes the same guards inside Otvor.
    if (nahradaSpravy)
        return okno::ZaDvermi([&text] { nahradaSpravy(text); });
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok, HlavneOkno());
    // Texts may quote a file; markup in them is shown as it stands, never rendered or fetched.
    box.setTextFormat(Qt::PlainText);
    okno::Otvor(box);
}

void SetShowMessage(std::function<void(const QString&)> nahrada)
{
    nahradaSpravy.Nastav(std::move(nahrada));
}

bool Otazka(const QString& text, const QString& ano, const QString& nie)
{
    if (nahradaOtazky)
        return okno::ZaDvermi([&text] { return nahradaOtazky(text); });
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No, HlavneOkno());
    box.setTextFormat(Qt::PlainText);
    // New wording leaves the button's standard code alone, so the comparison with Yes below holds
    // in any language.
    box.button(QMessageBox::Yes)->setText(ano);
    box.button(QMessageBox::No)->setText(nie);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return okno::Otvor(box) == QMessageBox::Yes;
}

void SetOtazka(std::function<bool(const QString&)> nahrada)
{
    nahradaOtazky.Nastav(std::move(nahrada));
}

// An empty `meno` means a cancel on both paths. FileName is written only after a choice, so a
// cancel leaves its earlier value in place.
bool TFileDialog::Execute(QWidget* rodic)
{
    std::optional<QString> meno;
    if (nahradaDialogu) {
        meno = okno::ZaDvermi([this] { return nahradaDialogu(druh_); });
    } else {
        QFileDialog dialog(rodic);
        dialog.setAcceptMode(druh_ == Druh::Ulozit ? QFileDialog::AcceptSave
                                                   : QFileDialog::AcceptOpen);
        // AnyFile also accepts a name that does not exist, even when opening, so the caller must
        // be ready for a missing file.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        // A filter only narrows the list: a typed name is taken as it stands, with no suffix.
        dialog.setNameFilters({QCoreApplication::translate("Dialogy", "Uložené hry (*.txt)"),
                               QCoreApplication::translate("Dialogy", "Všetky súbory (*)")});
        dialog.setDirectory(PoslednyPriecinok().isEmpty() ? PociatocnyPriecinok()
                                                          : PoslednyPriecinok());
        // constFirst needs a list that is not empty, hence the second test.
        if (okno::Otvor(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            meno = dialog.selectedFiles().constFirst();
            // A choice of /hry/a.txt leaves /hry for the next dialog, whether that one saves or
            // opens. A replacement's answer does not touch the folder.
            PoslednyPriecinok() = QFileInfo(*meno).absolutePath();
        }
    }
    if (!meno)
        return false;
    FileName = *meno;
    return true;
}

void TFileDialog::SetNahrada(Nahrada nahrada)
{
    nahradaDialogu.Nastav(std::move(nahrada));
}

QString TextChyby(const QString& sprava)
{
    QString s = sprava;
    // "Out of memory" gains a full stop, "Disk full." stays as it is, and an empty message becomes
    // a lone stop.
    if (!s.endsWith(u'.'))
        s += u'.';
    // The three arguments go in with one call, which fills all the places in a single pass: a "%2"
    // quoted inside the message stays as text. Chained calls would replace it.
    return QCoreApplication::translate("Dialogy", "%1%2Press OK to ignore and risk data corruption.%3Press Cancel to kill the program.")
        .arg(s, QStringLiteral("\n\n"), QStringLiteral("\n"));
}

void ChybovaSprava(const QString& sprava)
{
    if (nahradaChyby)
        return okno::ZaDvermi([&sprava] { nahradaChyby(sprava); });
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), TextChyby(sprava),
                    QMessageBox::Ok | QMessageBox::Cancel, HlavneOkno());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    // The text names the buttons OK and Cancel, so they keep these words in every language.
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    QAbstractButton* zrus = box.button(QMessageBox::Cancel);
    ok->setText(QCoreApplication::translate("Dialogy", "OK"));
    zrus->setText(QCoreApplication::translate("Dialogy", "Cancel"));
    // Escape and the title bar's close act as OK: only a deliberate press of Cancel throws the
    // game in play away.
    box.setEscapeButton(ok);
    okno::Otvor(box);
    // _Exit runs no destructors and no exit handlers, so nothing unwinds through the handler that
    // failed, and nothing is saved on the way out.
    if (box.clickedButton() == zrus)
        std::_Exit(EXIT_FAILURE);
}

void SetChybovaSprava(std::function<void(const QString&)> nahrada)
{
    nahradaChyby.Nastav(std::move(nahrada));
}

// Call it only while an exception is being handled: with none in flight, the bare `throw` ends the
// program through std::terminate.
void OhlasZachytenu()
{
    try {
        // Rethrowing lets one list of catch clauses sort the failures for every caller. Their
        // order matters: bad_alloc derives from std::exception, so it must come first to get its
        // own text.
        throw;
    } catch (const rtl::Exception& e) {
        ChybovaSprava(e.Message());
    } catch (const std::bad_alloc&) {
        ChybovaSprava(QCoreApplication::translate("Dialogy", "Out of memory"));
    } catch (const std::exception& e) {
        ChybovaSprava(QString::fromUtf8(e.what()));
    } catch (...) {
        ChybovaSprava(QCoreApplication::translate("Dialogy", "Unknown exception"));
    }
}
