#include "vysoky_kontrast.h"

#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <memory>

namespace {
constexpr int kCakanieMs = 2000;
} // namespace

void ZistiVysokyKontrast(QObject* kontext, std::function<void(bool)> odpoved, const QString& prikaz)
{
    // Not a child of `kontext`: a context that goes first ends the process rather than leaving
    // Qt to complain of a process destroyed while running.
    auto* proces = new QProcess;
    const QPointer<QObject> ziv(kontext);
    auto hotovo = std::make_shared<bool>(false);
    // The first of the answer, a failure, the time out or the context's end ends it; the process
    // goes with it.
    const auto skonci = [proces, hotovo, ziv, odpoved = std::move(odpoved)](bool vysoky) {
        if (*hotovo)
            return;
        *hotovo = true;
        proces->disconnect();
        if (proces->state() != QProcess::NotRunning) {
            proces->kill();
            proces->waitForFinished(100);
        }
        proces->deleteLater();
        if (ziv)
            odpoved(vysoky);
    };
    QObject::connect(kontext, &QObject::destroyed, proces, [skonci] { skonci(false); });
    QObject::connect(proces, &QProcess::finished, proces, [proces, skonci](int kod, QProcess::ExitStatus stav) {
        skonci(stav == QProcess::NormalExit && kod == 0 && proces->readAllStandardOutput().trimmed() == "true");
    });
    QObject::connect(proces, &QProcess::errorOccurred, proces, [skonci](QProcess::ProcessError) { skonci(false); });
    QTimer::singleShot(kCakanieMs, proces, [skonci] { skonci(false); });
    proces->setStandardInputFile(QProcess::nullDevice());
    proces->setStandardErrorFile(QProcess::nullDevice());
    proces->start(prikaz, {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.a11y.interface"),
                           QStringLiteral("high-contrast")});
}
