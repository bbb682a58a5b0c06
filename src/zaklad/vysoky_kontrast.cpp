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
    auto* proces = new QProcess(kontext);
    auto hotovo = std::make_shared<bool>(false);
    // The first of the answer, a failure or the time out ends it; the process goes with it.
    const auto skonci = [proces, hotovo, odpoved = std::move(odpoved)](bool vysoky) {
        if (*hotovo)
            return;
        *hotovo = true;
        proces->disconnect();
        if (proces->state() != QProcess::NotRunning) {
            proces->kill();
            proces->waitForFinished(100);
        }
        proces->deleteLater();
        odpoved(vysoky);
    };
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
