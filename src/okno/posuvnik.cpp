#include "posuvnik.h"

#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace {
// Qt takes the page step for both the large step and the thumb's share of the trough; this
// style draws and hit-tests the slider as if the page were empty, so a page step of one
// position leaves the thumb at the style's smallest.
class MalyJazdec : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override
    {
        BezStrany(cc, opt, [&](const QStyleOptionComplex* o) { QProxyStyle::drawComplexControl(cc, o, p, w); });
        // The style draws no focus on a scroll bar; the slider reached by Tab shows it as the
        // other controls do, only once the keyboard has moved the focus.
        const State fokus = State_HasFocus | State_KeyboardFocusChange;
        if (cc == CC_ScrollBar && w && (opt->state & fokus) == fokus) {
            QStyleOptionFocusRect ram;
            ram.initFrom(w);
            ram.rect = opt->rect.adjusted(1, 1, -1, -1);
            proxy()->drawPrimitive(PE_FrameFocusRect, &ram, p, w);
        }
    }
    SubControl hitTestComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, const QPoint& bod,
                                     const QWidget* w) const override
    {
        SubControl vysledok = SC_None;
        BezStrany(cc, opt, [&](const QStyleOptionComplex* o) {
            vysledok = QProxyStyle::hitTestComplexControl(cc, o, bod, w);
        });
        return vysledok;
    }
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w) const override
    {
        QRect vysledok;
        BezStrany(cc, opt, [&](const QStyleOptionComplex* o) { vysledok = QProxyStyle::subControlRect(cc, o, sc, w); });
        return vysledok;
    }

private:
    template <class F> static void BezStrany(ComplexControl cc, const QStyleOptionComplex* opt, F&& f)
    {
        const auto* posuvnik = qstyleoption_cast<const QStyleOptionSlider*>(opt);
        if (cc != CC_ScrollBar || !posuvnik) {
            f(opt);
            return;
        }
        QStyleOptionSlider bezStrany = *posuvnik;
        bezStrany.pageStep = 0;
        f(&bezStrany);
    }
};
} // namespace

void NastavPosuvnik(QScrollBar* posuvnik)
{
    // The stored layout's page size of 0 is the thumb's size in the original toolkit, whose
    // large step stays at one position.
    posuvnik->setPageStep(1);
    auto* styl = new MalyJazdec;
    styl->setParent(posuvnik);
    posuvnik->setStyle(styl);
}
