/*
 * Builds the help dialog, fills it with the HTML page of the current language and fills it again
 * when that language changes. UkazPomoc finds the dialog among the window's children or makes it,
 * and Ukaz brings it to the front. The activation changes that follow reach changeEvent, which
 * takes the hold on the move clock in cas_ and lets it go.
 */
#include "pomoc.h"

#include "jazyk.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
// The whole text lives in one page a language, pomoc.html in Slovak and pomoc_cs.html beside it,
// built into the program.
QString TextPomoci()
{
    QFile subor(QStringLiteral(":/pomoc_%1.html").arg(Jazyk()));
    if (!subor.exists())
        subor.setFileName(QStringLiteral(":/pomoc.html"));
    // A page that cannot be opened gives an empty text, so the window still opens, with nothing in
    // it.
    if (!subor.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(subor.readAll());
}
} // namespace

TPomoc::TPomoc(QWidget* rodic) : QDialog(rodic)
{
    setObjectName(QStringLiteral("Pomoc"));
    setModal(false);
    resize(560, 620);
    text_ = new QTextBrowser(this);
    // A caret that the arrows move, so a screen reader can read line by line.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    tlacidla_ = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(tlacidla_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(text_);
    rozlozenie->addWidget(tlacidla_);
    // Preloz writes to text_ and tlacidla_, so both must exist before this call.
    Preloz();
}

void TPomoc::Preloz()
{
    setWindowTitle(QCoreApplication::translate("TPomoc", "Pexeso – pomoc"));
    text_->setHtml(TextPomoci());
    text_->setAccessibleName(QCoreApplication::translate("TPomoc", "Pomoc"));
    text_->setAccessibleDescription(QCoreApplication::translate("TPomoc", "Pravidlá, obtiažnosť, klávesy a ukladanie hry"));
    tlacidla_->button(QDialogButtonBox::Close)->setText(QCoreApplication::translate("TPomoc", "Zavrieť"));
}

QString TPomoc::Text() const
{
    return text_->toPlainText();
}

void TPomoc::changeEvent(QEvent* udalost)
{
    QDialog::changeEvent(udalost);
    if (udalost->type() == QEvent::LanguageChange)
        Preloz();
    if (udalost->type() != QEvent::ActivationChange)
        return;
    // The check of cas_ keeps a hold already taken from being made anew. When the window goes
    // while active, the optional member ends the hold with it.
    if (isActiveWindow() && !cas_)
        cas_.emplace();
    else if (!isActiveWindow())
        cas_.reset();
}

void TPomoc::Ukaz()
{
    show();
    raise();
    activateWindow();
    text_->setFocus();
}

void UkazPomoc(QWidget* okno)
{
    // Closing the dialog just hides it, so a later call finds the same child again. The search
    // stays with direct children, so a help window that belongs to a nested window is not taken
    // for this one's.
    auto* pomoc = okno->findChild<TPomoc*>(QString(), Qt::FindDirectChildrenOnly);
    if (!pomoc)
        pomoc = new TPomoc(okno);
    pomoc->Ukaz();
}
