// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/Sound.h"

#include "core/DataFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <future>
#include <map>
#include <utility>
#include <vector>

namespace ton {

namespace {

QElapsedTimer &uhr()
{
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}

constexpr int Kanalanzahl = 4;

// How long the device stays open after the last sound: an open device, even paused, keeps SDL's
// audio thread writing silence, so an idle game lets it go; answers a few seconds apart keep it.
constexpr int RuheMs = 3000;

// What the device was first opened with; sounds are decoded into it, so a reopened device must
// take the same (SDL converts for the hardware if that changed meanwhile).
struct Format
{
    int rate = 0;
    Uint16 art = 0;
    int kanaele = 0;
};

Format &format()
{
    static Format f;
    return f;
}

// Raised on the UI thread each time a channel starts anew; an end notice carrying an older one
// belongs to a sound cut off since and is dropped.
std::array<std::atomic<unsigned>, Kanalanzahl> &generationen()
{
    static std::array<std::atomic<unsigned>, Kanalanzahl> g{};
    return g;
}

void kanalFertig(int kanal);

// Opening the device takes as long as building a window; it may run on a helper thread, and it
// reports nothing itself (the notice is the UI thread's).
bool geraetOeffnen()
{
    // The game ends on SIGTERM and SIGINT itself, saving first; SDL's handlers would swallow them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool wieder = format().rate > 0;
    // MP3 support set up here, before any decoding thread can ask for it at the same time.
    if (!wieder)
        Mix_Init(MIX_INIT_MP3);
    // The game's effects are all 22.05 kHz mono: a device of that format takes them as they decode.
    const int ok = wieder ? Mix_OpenAudioDevice(format().rate, format().art, format().kanaele, 512, nullptr, 0)
                          : Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 512);
    if (ok != 0)
        return false;
    if (!wieder)
        Mix_QuerySpec(&format().rate, &format().art, &format().kanaele);
    Mix_AllocateChannels(Kanalanzahl);
    Mix_ChannelFinished(&kanalFertig);
    return true;
}

// Only while open: a closed mixer has no channels to halt.
void geraetSchliessen()
{
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
}

std::future<bool> &geraetVorgang()
{
    static std::future<bool> f;
    return f;
}

// What waits for the device (UI thread only).
struct Warten
{
    bool vorgemerkt = false;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> auftraege;
};

Warten &warten()
{
    static Warten w;
    return w;
}

void fuehreWartendeAus()
{
    warten().vorgemerkt = false;
    const auto auftraege = std::exchange(warten().auftraege, {});
    for (const auto &[kontext, auftrag] : auftraege) {
        if (kontext)
            auftrag();
    }
}

struct MixKlang : Klang
{
    MixKlang(Mix_Chunk *c, qint64 ms) : chunk(c), ms(ms) {}
    ~MixKlang() override { Mix_FreeChunk(chunk); }
    MixKlang(const MixKlang &) = delete;
    MixKlang &operator=(const MixKlang &) = delete;
    qint64 laengeMs() const override { return ms; }
    Mix_Chunk *chunk;
    qint64 ms;
};

struct Dekodiert
{
    Mix_Chunk *chunk = nullptr;
    QString grund;
};

// Any thread, while the device is open: the mixer decodes into the device's format.
Dekodiert dekodiere(const QByteArray &bytes)
{
    Dekodiert d;
    d.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.constData(), int(bytes.size())), 1);
    if (!d.chunk) {
        d.grund = QString::fromUtf8(Mix_GetError());
    } else if (d.chunk->alen == 0) {
        // A header with nothing after it decodes to no sound at all: as damaged as any other.
        Mix_FreeChunk(d.chunk);
        d.chunk = nullptr;
        d.grund = QStringLiteral("no sound in the file");
    }
    return d;
}

class SdlTonsystem;
SdlTonsystem *aktivesSdl = nullptr;

class SdlTonsystem : public Tonsystem
{
public:
    SdlTonsystem()
    {
        const bool offen = geraetVorgang().valid() ? geraetVorgang().get() : geraetOeffnen();
        if (!offen) {
            meldeKeinGeraet();
            return;
        }
        m_bereit = true;
        m_offen = true;
        aktivesSdl = this;
        m_ruhe.setSingleShot(true);
        m_ruhe.setInterval(RuheMs);
        m_ruhe.callOnTimeout([this] { ruhen(); });
        m_ruhe.start();
    }

    ~SdlTonsystem() override
    {
        if (!m_bereit)
            return;
        aktivesSdl = nullptr;
        // What still decodes must end before the device it decodes for goes.
        for (auto &[datei, vorgang] : m_vorgaenge)
            Mix_FreeChunk(vorgang.get().chunk);
        m_vorgaenge.clear();
        m_cache.clear();
        if (m_offen)
            geraetSchliessen();
        // The next system opens SDL's audio afresh, with the driver asked for then.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        format() = {};
    }

    std::shared_ptr<Klang> laden(const QString &datei, QString *grund) override
    {
        // Decoded once per file and kept: the same few effects play again and again.
        if (auto it = m_cache.constFind(datei); it != m_cache.constEnd())
            return *it;
        Dekodiert d;
        if (auto vorgang = m_vorgaenge.find(datei); vorgang != m_vorgaenge.end()) {
            d = vorgang->second.get();
            m_vorgaenge.erase(vorgang);
        } else {
            const auto bytes = daten::bytesLesen(datei, grund);
            if (!bytes)
                return nullptr;
            if (!m_bereit || !wach()) {
                // Silent mode: keep the player's bookkeeping working without sound.
                auto stumm = std::make_shared<StummerKlang>();
                m_cache.insert(datei, stumm);
                return stumm;
            }
            d = dekodiere(*bytes);
        }
        if (!d.chunk) {
            if (grund)
                *grund = d.grund;
            return nullptr;
        }
        const Format &f = format();
        const int bytesProFrame = (SDL_AUDIO_BITSIZE(f.art) / 8) * f.kanaele;
        const qint64 ms = bytesProFrame > 0 && f.rate > 0 ? qint64(d.chunk->alen) / bytesProFrame * 1000 / f.rate : 0;
        auto klang = std::make_shared<MixKlang>(d.chunk, ms);
        m_cache.insert(datei, klang);
        return klang;
    }

    void vorladen(const QString &datei) override
    {
        if (!m_bereit || m_cache.contains(datei) || m_vorgaenge.contains(datei) || !wach())
            return;
        const auto bytes = daten::bytesLesen(datei);
        if (!bytes)
            return; // laden() reads it again and reports why
        m_vorgaenge.emplace(datei, std::async(std::launch::async, [bytes = *bytes] { return dekodiere(bytes); }));
    }

    void spielen(int kanal, const std::shared_ptr<Klang> &klang) override
    {
        auto *mix = dynamic_cast<MixKlang *>(klang.get());
        if (!m_bereit || !mix || kanal < 0 || kanal >= Kanalanzahl || !wach())
            return;
        // Playing on the same channel cuts off what played there before; the notice of the sound cut
        // off carries the old generation and is dropped.
        Mix_HaltChannel(kanal);
        ++generationen()[std::size_t(kanal)];
        Mix_PlayChannel(kanal, mix->chunk, 0);
        m_ruhe.stop();
    }

    void stoppen(int kanal) override
    {
        if (!m_bereit || !m_offen)
            return;
        Mix_HaltChannel(kanal < 0 ? -1 : kanal);
        ruheVormerken();
    }

    bool spielt(int kanal) const override
    {
        if (!m_offen || kanal < 0 || kanal >= Kanalanzahl)
            return false;
        return Mix_Playing(kanal) != 0;
    }

    // UI thread: a channel's end, told by the mixer.
    void kanalZuEnde(int kanal, unsigned generation)
    {
        ruheVormerken();
        if (fertig && generationen()[std::size_t(kanal)] == generation)
            fertig(kanal);
    }

private:
    struct StummerKlang : Klang
    {
        qint64 laengeMs() const override { return 0; }
    };

    // The device, open again if an idle spell closed it. A device gone meanwhile leaves the rest of
    // the run silent, with the one notice.
    bool wach()
    {
        if (m_offen)
            return true;
        if (!geraetOeffnen()) {
            m_bereit = false;
            meldeKeinGeraet();
            return false;
        }
        m_offen = true;
        ruheVormerken();
        return true;
    }

    void ruheVormerken()
    {
        if (m_offen)
            m_ruhe.start();
    }

    void ruhen()
    {
        // A sound still playing reports its end and comes back here; a decode needs the device.
        if (!m_offen || Mix_Playing(-1) != 0)
            return;
        const bool dekodiert = std::any_of(m_vorgaenge.begin(), m_vorgaenge.end(), [](const auto &v) {
            return v.second.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        });
        if (dekodiert) {
            m_ruhe.start();
            return;
        }
        geraetSchliessen();
        m_offen = false;
    }

    bool m_bereit = false;
    bool m_offen = false;
    QTimer m_ruhe;
    QHash<QString, std::shared_ptr<Klang>> m_cache;
    std::map<QString, std::future<Dekodiert>> m_vorgaenge; // decoding in the background
};

// Runs on SDL's audio thread, or inside a halt under the mixer's lock: no mixer call here, only the
// notice handed to the UI thread.
void kanalFertig(int kanal)
{
    if (kanal < 0 || kanal >= Kanalanzahl)
        return;
    const unsigned generation = generationen()[std::size_t(kanal)];
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [kanal, generation] {
            if (aktivesSdl)
                aktivesSdl->kanalZuEnde(kanal, generation);
        },
        Qt::QueuedConnection);
}

std::unique_ptr<Tonsystem> &slot()
{
    static std::unique_ptr<Tonsystem> s;
    return s;
}

std::function<void()> &hinweisSlot()
{
    static std::function<void()> h;
    return h;
}

} // namespace

std::unique_ptr<Tonsystem> sdlTonsystem()
{
    return std::make_unique<SdlTonsystem>();
}

Tonsystem &system()
{
    if (!slot()) {
        slot() = sdlTonsystem();
        // Asked for before its time: what waited need not wait any longer.
        if (warten().vorgemerkt || !warten().auftraege.empty())
            QMetaObject::invokeMethod(QCoreApplication::instance(), &fuehreWartendeAus, Qt::QueuedConnection);
    }
    return *slot();
}

void oeffneGeraetImVoraus()
{
    if (slot() || geraetVorgang().valid())
        return;
    geraetVorgang() = std::async(std::launch::async, [] {
        const bool offen = geraetOeffnen();
        QMetaObject::invokeMethod(QCoreApplication::instance(), &fuehreWartendeAus, Qt::QueuedConnection);
        return offen;
    });
}

void oeffneGeraetSpaeter()
{
    if (slot() || geraetVorgang().valid() || warten().vorgemerkt)
        return;
    warten().vorgemerkt = true;
    // Should the main window never be painted, the device still opens.
    QTimer::singleShot(2000, QCoreApplication::instance(), &oeffneGeraetImVoraus);
}

void wennBereit(QObject *kontext, std::function<void()> auftrag)
{
    const bool oeffnet = geraetVorgang().valid() &&
                         geraetVorgang().wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    if (slot() || (!warten().vorgemerkt && !oeffnet)) {
        auftrag();
        return;
    }
    warten().auftraege.emplace_back(kontext, std::move(auftrag));
}

void setzeSystem(std::unique_ptr<Tonsystem> s)
{
    slot() = std::move(s);
}

void setzeHinweis(std::function<void()> hinweis)
{
    hinweisSlot() = std::move(hinweis);
}

QString bibliotheksversion()
{
    SDL_version v{};
    SDL_GetVersion(&v);
    const SDL_version *m = Mix_Linked_Version();
    return QStringLiteral("SDL %1.%2.%3 \u00b7 SDL_mixer %4.%5.%6")
        .arg(v.major).arg(v.minor).arg(v.patch)
        .arg(m->major).arg(m->minor).arg(m->patch);
}

void meldeKeinGeraet()
{
    static bool gemeldet = false;
    if (gemeldet)
        return;
    gemeldet = true;
    if (hinweisSlot())
        hinweisSlot()();
}

} // namespace ton

namespace {
// Which player listens on which channel, for the completion notice.
std::array<QPointer<Medienspieler>, 4> &spielerProKanal()
{
    static std::array<QPointer<Medienspieler>, 4> s;
    return s;
}
} // namespace

Medienspieler::Medienspieler(int kanal, QObject *parent) : QObject(parent), m_kanal(kanal)
{
    if (kanal >= 0 && kanal < int(spielerProKanal().size()))
        spielerProKanal()[std::size_t(kanal)] = this;
}

Medienspieler::~Medienspieler()
{
    if (offen() && ton::system().spielt(m_kanal))
        ton::system().stoppen(m_kanal);
}

bool Medienspieler::oeffnen(const QString &datei, QString *grund)
{
    schliessen();
    ton::Tonsystem &sys = ton::system();
    if (!sys.fertig) {
        sys.fertig = [](int kanal) {
            if (kanal < 0 || kanal >= int(spielerProKanal().size()))
                return;
            Medienspieler *s = spielerProKanal()[std::size_t(kanal)];
            // A player that was stopped on purpose does not report an end.
            if (s && s->m_startMs >= 0) {
                s->m_positionMs = s->laengeMs();
                s->m_startMs = -1;
                emit s->fertig();
            }
        };
    }
    m_klang = sys.laden(datei, grund);
    if (!m_klang)
        return false;
    m_datei = datei;
    m_positionMs = 0;
    return true;
}

void Medienspieler::schliessen()
{
    if (m_klang)
        stoppen();
    m_klang.reset();
    m_datei.clear();
    m_positionMs = 0;
}

void Medienspieler::spielen()
{
    if (!m_klang)
        return;
    ton::system().spielen(m_kanal, m_klang);
    m_startMs = ton::uhr().elapsed() - m_positionMs;
}

void Medienspieler::stoppen()
{
    if (m_startMs >= 0)
        m_positionMs = positionMs();
    m_startMs = -1;
    ton::system().stoppen(m_kanal);
}

void Medienspieler::zurueckspulen()
{
    m_positionMs = 0;
    if (m_startMs >= 0)
        m_startMs = ton::uhr().elapsed();
}

bool Medienspieler::spielt() const
{
    return m_klang && m_startMs >= 0 && ton::system().spielt(m_kanal);
}

qint64 Medienspieler::positionMs() const
{
    if (!m_klang)
        return 0;
    if (m_startMs < 0)
        return m_positionMs;
    return std::min(laengeMs(), ton::uhr().elapsed() - m_startMs);
}

qint64 Medienspieler::laengeMs() const
{
    return m_klang ? m_klang->laengeMs() : 0;
}

namespace {
QString sounddatei(const QString &programmordner, int n)
{
    return daten::pfad(programmordner, QStringLiteral("\\Sounds\\%1.rsm").arg(n));
}


// A sound that cannot be decoded is reported once per run and stays silent after that, as a damaged
// picture does; it is not decoded again at every use.
bool oeffneOderMeldeEinmal(Medienspieler &spieler, const QString &datei)
{
    static QSet<QString> defekt;
    if (defekt.contains(datei))
        return false;
    QString grund;
    if (spieler.oeffnen(datei, &grund))
        return true;
    defekt.insert(datei);
    daten::meldeDefektesMedium(datei, grund);
    return false;
}
} // namespace

void SpieleSound(Medienspieler &spieler, const QString &programmordner, int n)
{
    const QString datei = sounddatei(programmordner, n);
    if (spieler.datei() != datei || !spieler.offen()) {
        if (!oeffneOderMeldeEinmal(spieler, datei))
            return;
    } else {
        spieler.stoppen();
        spieler.zurueckspulen();
    }
    spieler.spielen();
}

void BereiteSoundVor(Medienspieler &spieler, const QString &programmordner, int n)
{
    oeffneOderMeldeEinmal(spieler, sounddatei(programmordner, n));
}
