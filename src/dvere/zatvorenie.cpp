/*
 * Watches the native X11 events for a close request to the window and queues a close of its own
 * beside the toolkit's. The filter consumes nothing, so the toolkit still handles the request as
 * usual. ZatvorMimoPauzy then finds the window already closed, closes it, or waits for the pause
 * to end and checks again.
 */
#include "zatvorenie.h"

#include "pauza.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
// Closes `okno` once no pause runs, unless it has closed meanwhile.
void ZatvorMimoPauzy(const QPointer<QWidget>& okno)
{
    if (!okno || !okno->isVisible())
        return;
    // A new pause may have begun by the time the queued call runs, so each round asks again.
    if (okno::PauzaBezi())
        okno::KedPauzaSkonci(okno, [okno] { ZatvorMimoPauzy(okno); });
    else
        okno->close();
}

xcb_atom_t Atom(xcb_connection_t* spojenie, const char* meno)
{
    // The 0 asks the server to create the atom if it does not exist yet.
    const auto ziadost = xcb_intern_atom(spojenie, 0, uint16_t(std::strlen(meno)), meno);
    // The reply is malloc'ed memory that the caller must free; it is null when the request failed.
    const std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void*)> odpoved(
        xcb_intern_atom_reply(spojenie, ziadost, nullptr), &std::free);
    return odpoved ? odpoved->atom : xcb_atom_t(XCB_ATOM_NONE);
}

class TZatvorenie : public QObject, public QAbstractNativeEventFilter {
public:
    TZatvorenie(QWidget* okno, xcb_connection_t* spojenie)
        : QObject(okno), okno_(okno), protokoly_(Atom(spojenie, "WM_PROTOCOLS")),
          zatvor_(Atom(spojenie, "WM_DELETE_WINDOW"))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~TZatvorenie() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& druh, void* sprava, qintptr*) override
    {
        if (druh != "xcb_generic_event_t" || !okno_)
            return false;
        const auto* udalost = static_cast<const xcb_generic_event_t*>(sprava);
        // The top bit only marks an event sent by another client, as a window manager's request
        // is: 161 & 0x7f gives 33, XCB_CLIENT_MESSAGE.
        if ((udalost->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* k = static_cast<const xcb_client_message_event_t*>(sprava);
        // data32 has meaning only at format 32. The test against XCB_ATOM_NONE keeps a failed
        // lookup from matching a message whose type is 0.
        const bool zatvorenie = k->format == 32 && k->type == protokoly_ && protokoly_ != XCB_ATOM_NONE
                                && k->data.data32[0] == zatvor_ && k->window == xcb_window_t(okno_->winId());
        // The toolkit delivers the request itself when nothing holds it back; then the window
        // has closed by the time this runs.
        if (zatvorenie)
            QTimer::singleShot(0, okno_, [okno = okno_] { ZatvorMimoPauzy(okno); });
        return false;
    }

private:
    QPointer<QWidget> okno_;
    xcb_atom_t protokoly_ = XCB_ATOM_NONE;
    xcb_atom_t zatvor_ = XCB_ATOM_NONE;
};
} // namespace

void PrijimajZatvorenie(QWidget* okno)
{
    // The offscreen platform offers the interface without a connection behind it.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection())
        new TZatvorenie(okno, x11->connection());
}
