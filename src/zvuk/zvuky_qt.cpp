// The sounds through Qt Multimedia, built as a module of its own (see zvuky_modul.cpp). Qt 6.4 talks to PulseAudio (or PipeWire's PulseAudio
// service) itself and names its connection "QtPulseAudio:<pid>"; the sound server takes the
// name a mixer shows from the client's properties, which libpulse lets the environment
// override when the connection is made. So the mixer shows "Pexeso" with the game's icon and
// keeps its volume apart, while the program's own name stays project1.
#include "zvuky.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <array>
#include <chrono>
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

// A sound as the output takes it: the format and the samples of a WAV file of zvuky/.
struct TPcm {
    QAudioFormat format;
    QByteArray vzorky;
};

constexpr qint64 kNajkratsiUs = 250000;

quint32 Cislo(const QByteArray& b, qsizetype i, int bajty)
{
    quint32 n = 0;
    for (int k = bajty - 1; k >= 0; --k)
        n = (n << 8) | quint8(b[i + k]);
    return n;
}

// RIFF "WAVE": chunks of a four-letter name and a little-endian length; "fmt " gives the PCM
// format, "data" the samples. Only 16-bit PCM is taken; anything else is no sound.
TPcm CitajWav(const QString& cesta)
{
    QFile subor(cesta);
    if (!subor.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = subor.readAll();
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return {};
    TPcm pcm;
    for (qsizetype i = 12; i + 8 <= b.size();) {
        const QByteArray meno = b.mid(i, 4);
        const qsizetype dlzka = Cislo(b, i + 4, 4);
        if (i + 8 + dlzka > b.size())
            return {};
        if (meno == "fmt " && dlzka >= 16 && Cislo(b, i + 8, 2) == 1 && Cislo(b, i + 22, 2) == 16) {
            pcm.format.setChannelCount(int(Cislo(b, i + 10, 2)));
            pcm.format.setSampleRate(int(Cislo(b, i + 12, 4)));
            pcm.format.setSampleFormat(QAudioFormat::Int16);
        } else if (meno == "data") {
            pcm.vzorky = b.mid(i + 8, dlzka);
        }
        i += 8 + dlzka + (dlzka & 1);
    }
    if (!pcm.format.isValid())
        return {};
    // The server starts a stream once it holds a fixed share of its buffer (about 125 ms); a
    // shorter sound would wait for its end. Silence after it makes every sound start at once.
    pcm.vzorky.append(qMax<qsizetype>(0, pcm.format.bytesForDuration(kNajkratsiUs) - pcm.vzorky.size()), '\0');
    return pcm;
}

// Each sound played is a stream of its own, made for it and let go once it has been heard:
// sounds overlap freely, and no stream stays open while the game is quiet. (Qt 6.4's
// QSoundEffect, which keeps one per sound, now and then stops playing one for good.) Everything
// that talks to the sound server happens on the player's own thread: a server that stops
// answering holds that thread, never the window's.
class TPrehravac : public QObject {
public:
    // Looks for an output: at start, and when a sound is due and none is there, at most once in
    // kHladanieMs, so that a server that comes back or starts late is used.
    void Hladaj()
    {
        if (hladane_.isValid() && hladane_.elapsed() < kHladanieMs)
            return;
        hladane_.start();
        vystup_ = NajdiVystup();
        for (size_t i = 0; vystup_ && i < kSubory.size(); ++i)
            if (zvuky_[i].vzorky.isEmpty())
                zvuky_[i] = CitajWav(QStringLiteral(":/zvuky/%1.wav").arg(QLatin1String(kSubory[i].second)));
    }

    // `kedy`: when the game asked for it. A sound that waited for a stalled server is not
    // played late.
    void Hraj(TZvuk zvuk, std::chrono::steady_clock::time_point kedy)
    {
        if (std::chrono::steady_clock::now() - kedy > kNajneskor)
            return;
        if (!vystup_)
            Hladaj();
        for (size_t i = 0; vystup_ && i < kSubory.size(); ++i)
            if (kSubory[i].first == zvuk && !zvuky_[i].vzorky.isEmpty())
                Spusti(zvuky_[i]);
    }

    // The streams playing end with their objects, once control is back in the event loop.
    void Zastav()
    {
        for (QAudioSink* prud : findChildren<QAudioSink*>(QString(), Qt::FindDirectChildrenOnly))
            Uvolni(prud);
    }

private:
    void Spusti(const TPcm& pcm)
    {
        auto* prud = new QAudioSink(pcm.format, this);
        auto* zdroj = new QBuffer(prud);
        zdroj->setData(pcm.vzorky);
        zdroj->open(QIODevice::ReadOnly);
        // Idle: every sample is handed over; the server still holds the last ones for a
        // moment, so the stream ends a little later. A stream that fails has lost the server:
        // the next sound looks for one again.
        QObject::connect(prud, &QAudioSink::stateChanged, prud, [this, prud](QAudio::State stav) {
            if (stav == QAudio::IdleState) {
                QTimer::singleShot(kDozvukMs, prud, [prud] { Uvolni(prud); });
            } else if (stav == QAudio::StoppedState && prud->error() != QAudio::NoError) {
                vystup_ = prud->error() != QAudio::OpenError && prud->error() != QAudio::FatalError;
                Uvolni(prud);
            }
        });
        prud->start(zdroj);
    }

    static void Uvolni(QAudioSink* prud)
    {
        prud->disconnect();
        prud->deleteLater();
    }

    // Longer than the server's buffer of a stream.
    static constexpr int kDozvukMs = 400;
    static constexpr qint64 kHladanieMs = 3000;
    static constexpr std::chrono::milliseconds kNajneskor{250};

    std::array<TPcm, kSubory.size()> zvuky_{};
    bool vystup_ = false;
    QElapsedTimer hladane_;
};

class TVystupQt : public TVystupZvuku {
public:
    TVystupQt()
    {
        prehravac_->moveToThread(vlakno_);
        QObject::connect(vlakno_, &QThread::finished, prehravac_, &QObject::deleteLater);
        vlakno_->start();
    }
    ~TVystupQt() override
    {
        vlakno_->quit();
        // A server that has stopped may hold the thread for ever; the program ends without it.
        if (vlakno_->wait(kKoniecMs))
            delete vlakno_;
    }
    TVystupQt(const TVystupQt&) = delete;
    TVystupQt& operator=(const TVystupQt&) = delete;

    void Priprav() override
    {
        PomenujPreMixer();
        QMetaObject::invokeMethod(prehravac_, [p = prehravac_] { p->Hladaj(); });
    }

    void Hraj(TZvuk zvuk) override
    {
        QMetaObject::invokeMethod(prehravac_, [p = prehravac_, zvuk, kedy = std::chrono::steady_clock::now()] {
            p->Hraj(zvuk, kedy);
        });
    }

    void Zastav() override
    {
        QMetaObject::invokeMethod(prehravac_, [p = prehravac_] { p->Zastav(); });
    }

private:
    static constexpr unsigned long kKoniecMs = 1000;

    QThread* vlakno_ = new QThread;
    TPrehravac* prehravac_ = new TPrehravac;
};
} // namespace

// The module's one entry (zvuky_modul.cpp); the caller owns what it gets. The streams live on a
// thread of the output's own, not with `vlastnik`.
extern "C" Q_DECL_EXPORT TVystupZvuku* pexeso_vystup_zvuku(QObject*)
{
    return new TVystupQt;
}
