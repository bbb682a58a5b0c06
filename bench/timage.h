// The board image of the stored layout, without a board: the minimal program shows the same
// window and does nothing else.
#pragma once

#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};
