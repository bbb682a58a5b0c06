#include "pomoc.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
// The whole text lives in one page, pomoc.html, built into the program.
QString TextPomoci()
{
    QFile subor(QStringLiteral(":/pomoc.html"));
    if (!subor.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(subor.readAll());
}
} // namespace

TPomoc::TPomoc(QWidget* rodic) : QDialog(rodic)
{
    setObjectName(QStringLiteral("Pomoc"));
    setWindowTitle(QStringLiteral("Pexeso – pomoc"));
    setModal(false);
    resize(560, 620);
    text_ = new QTextBrowser(this);
    text_->setHtml(TextPomoci());
    // A caret that the arrows move, so a screen reader can read line by line.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setAccessibleName(QStringLiteral("Pomoc"));
    text_->setAccessibleDescription(QStringLiteral("Pravidlá, obtiažnosť, klávesy a ukladanie hry"));
    auto* tlacidla = new QDialogButtonBox(QDialogButtonBox::Close, this);
    tlacidla->button(QDialogButtonBox::Close)->setText(QStringLiteral("Zavrieť"));
    connect(tlacidla, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(text_);
    rozlozenie->addWidget(tlacidla);
}

QString TPomoc::Text() const
{
    return text_->toPlainText();
}

void TPomoc::changeEvent(QEvent* udalost)
{
    QDialog::changeEvent(udalost);
    if (udalost->type() != QEvent::ActivationChange)
        return;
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
    auto* pomoc = okno->findChild<TPomoc*>(QString(), Qt::FindDirectChildrenOnly);
    if (!pomoc)
        pomoc = new TPomoc(okno);
    pomoc->Ukaz();
}
