// The program entry: the application object, the main window, the event loop.
#include "dialogy.h"
#include "unit1.h"

#include <QApplication>

namespace {
// A failure that escapes a handler reaches the error report here rather than ending the game.
class TApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* prijemca, QEvent* udalost) override
    {
        bool vysledok = false;
        Chran([&] { vysledok = QApplication::notify(prijemca, udalost); });
        return vysledok;
    }
};
} // namespace

int main(int argc, char* argv[])
{
    TApplication Application(argc, argv);
    TForm1 okno;
    okno.show();
    return Application.exec();
}
