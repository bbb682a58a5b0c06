// The sounds through PulseAudio (or PipeWire's PulseAudio service), built as a module of its own
// (see zvuky_modul.cpp). All sounds go into one stream, mixed on a thread of the output's own:
// overlapping sounds never clip (mix.h), and a server that stops answering holds that thread,
// never the window's. The stream is opened when a sound is due and closed after a second of
// quiet, so none stays open while the game is quiet; a failed connection is tried again at the
// next sound, at most once in three seconds, so a server that comes back or starts late is used.
#include "mix.h"
#include "zvuky.h"

#include <QFile>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace {
using THodiny = std::chrono::steady_clock;

constexpr std::array<std::pair<TZvuk, const char*>, 7> kSubory{{
    {TZvuk::Otocenie, "otocenie"},
    {TZvuk::Par, "par"},
    {TZvuk::Nepar, "nepar"},
    {TZvuk::CasVyprsal, "cas"},
    {TZvuk::Vyhra, "vyhra"},
    {TZvuk::Prehra, "prehra"},
    {TZvuk::Tik, "tik"},
}};

// The one format of zvuky/ and of the stream.
constexpr int kVzorkovanie = 44100;
// The mix is written in blocks of 10 ms; the server holds 40 ms ahead, so a sound starts within
// about 50 ms of its event.
constexpr int kBlok = kVzorkovanie / 100;
constexpr int kBlokovDozvuku = 4;
constexpr std::uint32_t kVyrovnanieBajtov = kBlokovDozvuku * kBlok * sizeof(std::int16_t);
constexpr auto kTichoDoZatvorenia = std::chrono::seconds(1);
constexpr auto kHladanie = std::chrono::seconds(3);
// A sound that waited longer, for a stalled server, is not played late.
constexpr auto kNajneskor = std::chrono::milliseconds(250);
// Sounds asked for while the thread waits for the server; older ones go first.
constexpr std::size_t kNajviacVRade = 16;

// Unless the player has set them: the names the sound server gives the game's connection, which
// libpulse lets the environment override. The mixer shows "Pexeso" with the game's icon.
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

quint32 Cislo(const QByteArray& b, qsizetype i, int bajty)
{
    quint32 n = 0;
    for (int k = bajty - 1; k >= 0; --k)
        n = (n << 8) | quint8(b[i + k]);
    return n;
}

// RIFF "WAVE": chunks of a four-letter name and a little-endian length; "fmt " gives the PCM
// format, "data" the samples. Only the stream's format, 16-bit mono PCM at 44.1 kHz, is taken;
// anything else is no sound.
TVzorky CitajWav(const QString& cesta)
{
    QFile subor(cesta);
    if (!subor.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = subor.readAll();
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return {};
    bool format = false;
    QByteArray data;
    for (qsizetype i = 12; i + 8 <= b.size();) {
        const QByteArray meno = b.mid(i, 4);
        const qsizetype dlzka = Cislo(b, i + 4, 4);
        if (i + 8 + dlzka > b.size())
            return {};
        if (meno == "fmt " && dlzka >= 16)
            format = Cislo(b, i + 8, 2) == 1 && Cislo(b, i + 10, 2) == 1 && Cislo(b, i + 12, 4) == kVzorkovanie
                && Cislo(b, i + 22, 2) == 16;
        else if (meno == "data")
            data = b.mid(i + 8, dlzka);
        i += 8 + dlzka + (dlzka & 1);
    }
    if (!format)
        return {};
    TVzorky vzorky(std::size_t(data.size() / 2));
    for (std::size_t k = 0; k < vzorky.size(); ++k)
        vzorky[k] = std::int16_t(Cislo(data, qsizetype(2 * k), 2));
    return vzorky;
}

// What the window's thread and the player's thread share. It outlives the output when the
// player's thread is held by a stalled server at the end of the game.
struct TSpolocne {
    std::mutex zamok;
    std::condition_variable zmena;
    std::deque<std::pair<TZvuk, THodiny::time_point>> rad;
    bool zastav = false;
    bool koniec = false;
    bool skoncil = false;
    std::condition_variable skoncilo;
};

class TPrehravac {
public:
    explicit TPrehravac(std::shared_ptr<TSpolocne> s) : s_(std::move(s))
    {
        for (std::size_t i = 0; i < kSubory.size(); ++i)
            zvuky_[i] = CitajWav(QStringLiteral(":/zvuky/%1.wav").arg(QLatin1String(kSubory[i].second)));
    }
    TPrehravac(const TPrehravac&) = delete;
    TPrehravac& operator=(const TPrehravac&) = delete;
    ~TPrehravac() { Zatvor(false); }

    void Bez()
    {
        std::unique_lock<std::mutex> z(s_->zamok);
        while (!s_->koniec) {
            if (mix_.Ticho() && dozvuk_ == 0) {
                const bool nieco = s_->zmena.wait_for(z, kTichoDoZatvorenia, [this] {
                    return s_->koniec || s_->zastav || !s_->rad.empty();
                });
                if (!nieco) {
                    z.unlock();
                    Zatvor(true);
                    z.lock();
                    continue;
                }
            }
            const bool zastav = std::exchange(s_->zastav, false);
            auto rad = std::exchange(s_->rad, {});
            z.unlock();

            if (zastav) {
                mix_.Vycisti();
                if (prud_)
                    pa_simple_flush(prud_, nullptr);
            }
            const auto teraz = THodiny::now();
            for (const auto& [zvuk, kedy] : rad)
                if (teraz - kedy <= kNajneskor)
                    mix_.Pridaj(&zvuky_[Index(zvuk)]);
            if ((!mix_.Ticho() || dozvuk_ > 0) && Otvor())
                Zapis();
            else {
                mix_.Vycisti();
                dozvuk_ = 0;
            }
            z.lock();
        }
    }

private:
    static std::size_t Index(TZvuk zvuk)
    {
        for (std::size_t i = 0; i < kSubory.size(); ++i)
            if (kSubory[i].first == zvuk)
                return i;
        return 0;
    }

    bool Otvor()
    {
        if (prud_)
            return true;
        const auto teraz = THodiny::now();
        if (pokus_ && teraz - *pokus_ < kHladanie)
            return false;
        pokus_ = teraz;
        const pa_sample_spec format{PA_SAMPLE_S16LE, kVzorkovanie, 1};
        pa_buffer_attr buffer{};
        buffer.maxlength = std::uint32_t(-1);
        buffer.tlength = kVyrovnanieBajtov;
        buffer.prebuf = std::uint32_t(-1);
        buffer.minreq = std::uint32_t(-1);
        buffer.fragsize = std::uint32_t(-1);
        prud_ = pa_simple_new(nullptr, "Pexeso", PA_STREAM_PLAYBACK, nullptr, "Zvuky hry", &format, nullptr,
                              &buffer, nullptr);
        // A server reached is looked for again at once should it be lost.
        if (prud_)
            pokus_.reset();
        return prud_ != nullptr;
    }

    void Zatvor(bool dohraj)
    {
        if (!prud_)
            return;
        if (dohraj)
            pa_simple_drain(prud_, nullptr);
        pa_simple_free(prud_);
        prud_ = nullptr;
    }

    // One block of the mix; a write that fails has lost the server. The server starts a stream
    // once it holds what it keeps ahead, so the last sound is followed by that much silence: a
    // tick shorter than that would otherwise wait for the stream's end.
    void Zapis()
    {
        std::array<std::int16_t, kBlok> blok{};
        dozvuk_ = mix_.Ticho() ? dozvuk_ - 1 : kBlokovDozvuku;
        mix_.Zmiesaj(blok.data(), kBlok);
        if (pa_simple_write(prud_, blok.data(), sizeof blok, nullptr) < 0) {
            mix_.Vycisti();
            dozvuk_ = 0;
            Zatvor(false);
        }
    }

    std::shared_ptr<TSpolocne> s_;
    std::array<TVzorky, kSubory.size()> zvuky_{};
    TMix mix_;
    int dozvuk_ = 0;
    pa_simple* prud_ = nullptr;
    std::optional<THodiny::time_point> pokus_;
};

class TVystupPulse : public TVystupZvuku {
public:
    TVystupPulse() = default;
    TVystupPulse(const TVystupPulse&) = delete;
    TVystupPulse& operator=(const TVystupPulse&) = delete;
    ~TVystupPulse() override
    {
        if (!vlakno_.joinable())
            return;
        std::unique_lock<std::mutex> z(s_->zamok);
        s_->koniec = true;
        s_->zmena.notify_one();
        // A server that has stopped may hold the thread for ever; the program ends without it.
        const bool skoncil = s_->skoncilo.wait_for(z, kKoniec, [this] { return s_->skoncil; });
        z.unlock();
        if (skoncil)
            vlakno_.join();
        else
            vlakno_.detach();
    }

    void Priprav() override
    {
        if (vlakno_.joinable())
            return;
        PomenujPreMixer();
        vlakno_ = std::thread([s = s_] {
            {
                TPrehravac prehravac(s);
                prehravac.Bez();
            }
            std::lock_guard<std::mutex> z(s->zamok);
            s->skoncil = true;
            s->skoncilo.notify_one();
        });
    }

    void Hraj(TZvuk zvuk) override
    {
        std::lock_guard<std::mutex> z(s_->zamok);
        if (s_->rad.size() == kNajviacVRade)
            s_->rad.pop_front();
        s_->rad.emplace_back(zvuk, THodiny::now());
        s_->zmena.notify_one();
    }

    void Zastav() override
    {
        std::lock_guard<std::mutex> z(s_->zamok);
        s_->rad.clear();
        s_->zastav = true;
        s_->zmena.notify_one();
    }

private:
    static constexpr auto kKoniec = std::chrono::seconds(1);

    std::shared_ptr<TSpolocne> s_ = std::make_shared<TSpolocne>();
    std::thread vlakno_;
};
} // namespace

// The module's one entry (zvuky_modul.cpp); the caller owns what it gets.
extern "C" Q_DECL_EXPORT TVystupZvuku* pexeso_vystup_zvuku()
{
    return new TVystupPulse;
}
