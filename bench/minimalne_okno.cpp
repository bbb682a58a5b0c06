// The yardstick of the start-up benchmark: a Qt Widgets program that shows the game's stored
// layout, its captions, pictures and fonts included, and nothing else.
#include "timage.h"
#include "ui_unit1.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>

namespace {
QFont Pismo(const char* rodina, int px)
{
    QFont pismo(QString::fromLatin1(rodina));
    pismo.setPixelSize(px);
    return pismo;
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication aplikacia(argc, argv);
    QWidget okno;
    okno.setFont(Pismo("Arial", 12));
    Ui::TForm1 ui;
    ui.setupUi(&okno);
    for (QLabel* l : {ui.Label2, ui.Label3, ui.Label4})
        l->setFont(Pismo("Arial Narrow", 16));
    for (QLabel* l : {ui.Label1, ui.Label5, ui.Label6, ui.Label7, ui.Label8, ui.Label9, ui.Label10, ui.Label11})
        l->setFont(Pismo("Arial Narrow", 21));
    // The layout's preview pictures, read as Qt reads any picture.
    ui.Image1->setPixmap(QPixmap(QStringLiteral(":/nahlad1.bmp")));
    ui.Image2->setPixmap(QPixmap(QStringLiteral(":/nahlad2.bmp")));
    ui.Image3->setPixmap(QPixmap(QStringLiteral(":/nahlad3.bmp")));
    okno.show();
    return aplikacia.exec();
}
