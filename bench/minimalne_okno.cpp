// The yardstick of the start-up benchmark: a Qt Widgets program that shows the game's stored
// layout and nothing else.
#include "timage.h"
#include "ui_unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication aplikacia(argc, argv);
    QWidget okno;
    Ui::TForm1 ui;
    ui.setupUi(&okno);
    okno.show();
    return aplikacia.exec();
}
