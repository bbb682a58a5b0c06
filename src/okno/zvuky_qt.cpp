// The sounds through Qt Multimedia. Qt 6.4 talks to PulseAudio (or PipeWire's PulseAudio
// service) itself and names its connection "QtPulseAudio:<pid>"; the sound server takes the
// name a mixer shows from the client's properties, which libpulse lets the environment
// override when the connection is made. So the mixer shows "Pexeso" with the game's icon and
// keeps its volume apart, while the program's own name stays project1.
#include "zvuky.h"

#include <QAudioDevice>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<TZvuk, const char*>, 7> kSubory{{
    {TZvuk::Otocenie, "otocenie"},
    {TZvuk::Par, "par"},
    {TZvuk::Nepar, "nepar"},
    {TZvuk::CasVyprsal, "cas"},
    {TZvuk::Vyhra, "vyhra"},
    {TZvuk::Prehra, "prehra"},
    {TZvuk::Tik, "tik"},
}};

// Unless the player has set them: the names the sound server gives every connection of the
// game. Qt makes more than one (one for the devices, one for the streams), some only at the
// first sound, so they stay set; the game starts no other program that would inherit them.
void PomenujPreMixer()
{
    const std::pair<const char*, const char*> vlastnosti[] = {
        {"PULSE_PROP_OVERRIDE_application.name", "Pexeso"},
        {"PULSE_PROP_OVERRIDE_application.id", PEXESO_ID},
        {"PULSE_PROP_OVERRIDE_application.icon_name", PEXESO_ID},
    };
    for (const auto& [meno, hodnota] : vlastnosti)
        if (!qEnvironmentVariableIsSet(meno))
            qputenv(meno, hodnota);
}

// Whether there is a sound output. Without a server Qt writes its failure to the error output;
// the game plays on silently instead, as it did before it had sounds, so the default
// category's warnings stay quiet for this one look.
bool NajdiVystup()
{
    QLoggingCategory* kategoria = QLoggingCategory::defaultCategory();
    const bool varovania = kategoria->isWarningEnabled();
    kategoria->setEnabled(QtWarningMsg, false);
    const bool je = !QMediaDevices::audioOutputs().isEmpty();
    kategoria->setEnabled(QtWarningMsg, varovania);
    return je;
}

class TVystupQt : public TVystupZvuku {
public:
    explicit TVystupQt(QObject* vlastnik) : vlastnik_(vlastnik) {}

    // The first look at the devices connects to the sound server, here rather than at the
    // first sound; with none there it fails at once, and each effect then plays nothing. The
    // effects themselves follow the default output, wherever the desktop moves it.
    void Priprav() override
    {
        PomenujPreMixer();
        if (!NajdiVystup())
            return;
        for (size_t i = 0; i < kSubory.size(); ++i) {
            efekty_[i] = new QSoundEffect(vlastnik_);
            efekty_[i]->setSource(QUrl(QStringLiteral("qrc:/zvuky/%1.wav").arg(QLatin1String(kSubory[i].second))));
        }
    }

    void Hraj(TZvuk zvuk) override
    {
        for (size_t i = 0; i < kSubory.size(); ++i)
            if (kSubory[i].first == zvuk && efekty_[i])
                efekty_[i]->play();
    }

    void Zastav() override
    {
        for (QSoundEffect* efekt : efekty_)
            if (efekt)
                efekt->stop();
    }

private:
    QObject* vlastnik_ = nullptr;
    std::array<QSoundEffect*, kSubory.size()> efekty_{};
};
} // namespace

std::unique_ptr<TVystupZvuku> VystupQt(QObject* vlastnik)
{
    return std::make_unique<TVystupQt>(vlastnik);
}
