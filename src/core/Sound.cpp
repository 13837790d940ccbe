#include "Sound.h"

#include "DataFiles.h"
#include "SdlLibrary.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <array>
#include <atomic>
#include <future>
#include <map>
#include <utility>
#include <vector>

namespace ton {

namespace {

// Only called where the libraries are known to be loaded (a sound exists or the device is open).
const sdl::Bibliothek &mixer()
{
    return *sdl::bibliothek();
}

QElapsedTimer &uhr()
{
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}

struct SdlKlang : Klang
{
    explicit SdlKlang(Mix_Chunk *c, qint64 ms) : chunk(c), ms(ms) {}
    ~SdlKlang() override { mixer().FreeChunk(chunk); }
    qint64 laengeMs() const override { return ms; }
    Mix_Chunk *chunk;
    qint64 ms;
};

class SdlTonsystem;
SdlTonsystem *aktivesSdl = nullptr;

// Opening the device takes as long as building a window; it may run on a helper thread, and it
// reports nothing itself (the notice is the UI thread's).
bool geraetOeffnen()
{
    // The game ends on SIGTERM and SIGINT itself, saving first; SDL's handlers would swallow them.
    // Without the libraries the game plays as without a sound card.
    const sdl::Bibliothek *b = sdl::bibliothek();
    if (!b)
        return false;
    b->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (b->InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    b->Init(MIX_INIT_MP3);
    // The game's effects are all 22.05 kHz mono MP3. A device of that format takes them as they
    // decode; at 44.1 kHz stereo every effect went through SDL's resampler when it loaded (five
    // times the decoding itself) and the mixer mixed four times the samples for the same sound.
    // The sound server, or SDL for a bare device, converts to what the hardware plays.
    if (b->OpenAudio(22050, MIX_DEFAULT_FORMAT, 1, 512) != 0) {
        b->QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    b->AllocateChannels(4);
    return true;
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
        mixer().QuerySpec(&m_frequenz, &m_format, &m_kanaele);
        m_bereit = true;
        aktivesSdl = this;
        mixer().ChannelFinished(&SdlTonsystem::kanalFertig);
    }

    ~SdlTonsystem() override
    {
        if (!m_bereit)
            return;
        mixer().ChannelFinished(nullptr);
        mixer().HaltChannel(-1);
        aktivesSdl = nullptr;
        for (auto &[datei, vorgang] : m_vorgaenge) {
            if (Mix_Chunk *chunk = vorgang.get())
                mixer().FreeChunk(chunk);
        }
        m_vorgaenge.clear();
        m_cache.clear();
        mixer().CloseAudio();
        mixer().Quit();
        mixer().QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::shared_ptr<Klang> laden(const QString &datei, QString *grund) override
    {
        // Decoded once per file and kept: the same few effects play again and again.
        if (auto it = m_cache.constFind(datei); it != m_cache.constEnd())
            return *it;
        Mix_Chunk *chunk = nullptr;
        if (auto vorgang = m_vorgaenge.find(datei); vorgang != m_vorgaenge.end()) {
            chunk = vorgang->second.get();
            m_vorgaenge.erase(vorgang);
        } else {
            const auto bytes = daten::bytesLesen(datei, grund);
            if (!bytes)
                return nullptr;
            if (!m_bereit) {
                // Silent mode: keep the player's bookkeeping working without sound.
                auto stumm = std::make_shared<StummerKlang>();
                m_cache.insert(datei, stumm);
                return stumm;
            }
            chunk = dekodieren(*bytes);
        }
        if (!chunk) {
            if (grund)
                *grund = QString::fromUtf8(mixer().GetError());
            return nullptr;
        }
        const int bytesProFrame = (SDL_AUDIO_BITSIZE(m_format) / 8) * m_kanaele;
        const qint64 ms = bytesProFrame > 0 && m_frequenz > 0
                              ? qint64(chunk->alen) / bytesProFrame * 1000 / m_frequenz
                              : 0;
        auto klang = std::make_shared<SdlKlang>(chunk, ms);
        m_cache.insert(datei, klang);
        return klang;
    }

    void vorladen(const QString &datei) override
    {
        if (!m_bereit || m_cache.contains(datei) || m_vorgaenge.contains(datei))
            return;
        const auto bytes = daten::bytesLesen(datei);
        if (!bytes)
            return; // laden() reads it again and reports why
        m_vorgaenge.emplace(datei, std::async(std::launch::async, [bytes = *bytes] { return dekodieren(bytes); }));
    }

    void spielen(int kanal, const std::shared_ptr<Klang> &klang) override
    {
        auto *sdl = dynamic_cast<SdlKlang *>(klang.get());
        if (!m_bereit || !sdl)
            return;
        // Playing on the same channel cuts off what played there before; the notice of the sound cut
        // off carries the old generation and is dropped.
        mixer().HaltChannel(kanal);
        if (kanal >= 0 && kanal < int(m_generation.size()))
            ++m_generation[std::size_t(kanal)];
        mixer().PlayChannel(kanal, sdl->chunk, 0);
    }

    void stoppen(int kanal) override
    {
        if (m_bereit)
            mixer().HaltChannel(kanal);
    }

    bool spielt(int kanal) const override { return m_bereit && mixer().Playing(kanal) != 0; }

private:
    // Decoding touches no state of the mixer but its output format, so it may run on any thread.
    static Mix_Chunk *dekodieren(const QByteArray &bytes)
    {
        SDL_RWops *rw = mixer().RWFromConstMem(bytes.constData(), int(bytes.size()));
        return rw ? mixer().LoadWAV_RW(rw, 1) : nullptr;
    }

    struct StummerKlang : Klang
    {
        qint64 laengeMs() const override { return 0; }
    };

    // Runs on SDL's audio thread (or inside a halt): hand the notice to the UI thread, which drops it
    // when another sound has started on the channel meanwhile.
    static void kanalFertig(int kanal)
    {
        if (!aktivesSdl || kanal < 0 || kanal >= int(aktivesSdl->m_generation.size()))
            return;
        const unsigned generation = aktivesSdl->m_generation[std::size_t(kanal)];
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [kanal, generation] {
                if (aktivesSdl && aktivesSdl->fertig &&
                    aktivesSdl->m_generation[std::size_t(kanal)] == generation)
                    aktivesSdl->fertig(kanal);
            },
            Qt::QueuedConnection);
    }

    std::array<std::atomic<unsigned>, 4> m_generation{};

    bool m_bereit = false;
    int m_frequenz = 0;
    Uint16 m_format = 0;
    int m_kanaele = 0;
    QHash<QString, std::shared_ptr<Klang>> m_cache;
    std::map<QString, std::future<Mix_Chunk *>> m_vorgaenge; // decoding in the background
};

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
    const sdl::Bibliothek *b = sdl::bibliothek();
    if (!b)
        return QStringLiteral("SDL_mixer \u2013");
    const SDL_version *v = b->Linked_Version();
    return QStringLiteral("SDL_mixer %1.%2.%3").arg(v->major).arg(v->minor).arg(v->patch);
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
    daten::meldeDateifehler(datei, grund);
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
