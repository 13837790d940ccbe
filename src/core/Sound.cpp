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
#include <cstring>
#include <future>
#include <map>
#include <utility>
#include <vector>

namespace ton {

namespace {

// Only called where the libraries are known to be loaded (a sound exists or the device is open).
const sdl::Bibliothek &bib()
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

// A sound decoded into the device's format, ready to be mixed as it is.
struct Pcm
{
    std::vector<Uint8> daten;
};

constexpr int Kanalanzahl = 4;

// The open device and what plays on its channels. The channels belong to the audio callback while
// the device is unlocked; the UI thread changes them only under SDL's device lock.
struct Pult
{
    SDL_AudioDeviceID geraet = 0;
    SDL_AudioSpec ausgabe{}; // what the device was opened with
    struct Kanal
    {
        std::shared_ptr<const Pcm> pcm;
        std::size_t stelle = 0;
    };
    std::array<Kanal, Kanalanzahl> kanaele{};
    // Told, from whichever thread ended it, when a sound ended or was cut off.
    void (*fertig)(int kanal) = nullptr;
};

Pult &pult()
{
    static Pult p;
    return p;
}

// Runs with the device locked (in the callback, or under a lock taken by the caller).
void beende(Pult &p, int kanal)
{
    Pult::Kanal &k = p.kanaele[std::size_t(kanal)];
    if (!k.pcm)
        return;
    k.pcm.reset();
    k.stelle = 0;
    if (p.fertig)
        p.fertig(kanal);
}

// SDL's audio thread: silence, then each playing channel added at full volume with clipping.
void mische(void *, Uint8 *strom, int laenge)
{
    Pult &p = pult();
    std::memset(strom, p.ausgabe.silence, std::size_t(laenge));
    for (int kanal = 0; kanal < Kanalanzahl; ++kanal) {
        Pult::Kanal &k = p.kanaele[std::size_t(kanal)];
        if (!k.pcm)
            continue;
        const std::size_t rest = k.pcm->daten.size() - k.stelle;
        const std::size_t n = std::min(rest, std::size_t(laenge));
        bib().MixAudioFormat(strom, k.pcm->daten.data() + k.stelle, p.ausgabe.format, Uint32(n), SDL_MIX_MAXVOLUME);
        k.stelle += n;
        if (k.stelle >= k.pcm->daten.size())
            beende(p, kanal);
    }
}

struct Sperre
{
    Sperre() { bib().LockAudioDevice(pult().geraet); }
    ~Sperre() { bib().UnlockAudioDevice(pult().geraet); }
    Sperre(const Sperre &) = delete;
    Sperre &operator=(const Sperre &) = delete;
};

// PCM of any rate, channel count and sample format SDL knows, in the device's format.
bool umwandeln(const Uint8 *quelle, std::size_t laenge, SDL_AudioFormat format, Uint8 kanaele, int rate,
               std::vector<Uint8> &ziel, QString *grund)
{
    const SDL_AudioSpec &g = pult().ausgabe;
    if (format == g.format && kanaele == g.channels && rate == g.freq) {
        ziel.assign(quelle, quelle + laenge);
        return true;
    }
    SDL_AudioStream *strom = bib().NewAudioStream(format, kanaele, rate, g.format, g.channels, g.freq);
    const bool ok = strom && bib().AudioStreamPut(strom, quelle, int(laenge)) == 0 && bib().AudioStreamFlush(strom) == 0;
    if (ok) {
        ziel.resize(std::size_t(std::max(0, bib().AudioStreamAvailable(strom))));
        ziel.resize(std::size_t(std::max(0, bib().AudioStreamGet(strom, ziel.data(), int(ziel.size())))));
    }
    if (!ok && grund)
        *grund = QString::fromUtf8(bib().GetError());
    if (strom)
        bib().FreeAudioStream(strom);
    return ok;
}

bool istWav(const QByteArray &b)
{
    return b.size() >= 12 && b.startsWith("RIFF") && b.mid(8, 4) == "WAVE";
}

// An ID3 tag or an MPEG audio frame's sync word, as the game's effects begin.
bool istMp3(const QByteArray &b)
{
    return b.startsWith("ID3") ||
           (b.size() >= 2 && quint8(b[0]) == 0xFF && (quint8(b[1]) & 0xE0) == 0xE0);
}

bool wavDekodieren(const QByteArray &bytes, std::vector<Uint8> &ziel, QString *grund)
{
    SDL_AudioSpec art{};
    Uint8 *puffer = nullptr;
    Uint32 laenge = 0;
    SDL_RWops *rw = bib().RWFromConstMem(bytes.constData(), int(bytes.size()));
    if (!rw || !bib().LoadWAV_RW(rw, 1, &art, &puffer, &laenge)) {
        if (grund)
            *grund = QString::fromUtf8(bib().GetError());
        return false;
    }
    const bool ok = umwandeln(puffer, laenge, art.format, art.channels, art.freq, ziel, grund);
    bib().FreeWAV(puffer);
    return ok;
}

bool mp3Dekodieren(const QByteArray &bytes, std::vector<Uint8> &ziel, QString *grund)
{
    const sdl::Bibliothek &b = bib();
    int fehler = MPG123_OK;
    mpg123_handle *mh = b.mpg_new(nullptr, &fehler);
    if (!mh) {
        if (grund)
            *grund = QString::fromUtf8(b.mpg_plain_strerror(fehler));
        return false;
    }
    // Signed 16-bit at the file's own rate and channels; SDL converts what the device needs.
    b.mpg_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    b.mpg_format_none(mh);
    const long *raten = nullptr;
    size_t ratenanzahl = 0;
    b.mpg_rates(&raten, &ratenanzahl);
    for (size_t i = 0; i < ratenanzahl; ++i)
        b.mpg_format(mh, raten[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    std::vector<Uint8> roh;
    long rate = 0;
    int kanaele = 0;
    int kodierung = 0;
    fehler = b.mpg_open_feed(mh);
    if (fehler == MPG123_OK)
        fehler = b.mpg_feed(mh, reinterpret_cast<const unsigned char *>(bytes.constData()), size_t(bytes.size()));
    std::array<unsigned char, 16384> block{};
    while (fehler == MPG123_OK || fehler == MPG123_NEW_FORMAT) {
        size_t gelesen = 0;
        fehler = b.mpg_read(mh, block.data(), block.size(), &gelesen);
        if (fehler == MPG123_NEW_FORMAT)
            b.mpg_getformat(mh, &rate, &kanaele, &kodierung);
        roh.insert(roh.end(), block.data(), block.data() + gelesen);
    }
    b.mpg_delete(mh);
    // The whole file was fed: running out of input is its end.
    const bool ende = fehler == MPG123_NEED_MORE || fehler == MPG123_DONE;
    if (!ende || roh.empty() || rate <= 0 || kanaele <= 0) {
        if (grund)
            *grund = ende ? QStringLiteral("no MPEG audio in the file") : QString::fromUtf8(b.mpg_plain_strerror(fehler));
        return false;
    }
    return umwandeln(roh.data(), roh.size(), AUDIO_S16SYS, Uint8(kanaele), int(rate), ziel, grund);
}

// Decoding touches nothing of the device but its format, so it may run on any thread.
std::shared_ptr<const Pcm> dekodieren(const QByteArray &bytes, QString *grund)
{
    auto pcm = std::make_shared<Pcm>();
    bool ok = false;
    if (istWav(bytes))
        ok = wavDekodieren(bytes, pcm->daten, grund);
    else if (istMp3(bytes))
        ok = mp3Dekodieren(bytes, pcm->daten, grund);
    else if (grund)
        *grund = QStringLiteral("not a WAVE or MP3 sound");
    return ok ? pcm : nullptr;
}

struct SdlKlang : Klang
{
    explicit SdlKlang(std::shared_ptr<const Pcm> p, qint64 ms) : pcm(std::move(p)), ms(ms) {}
    qint64 laengeMs() const override { return ms; }
    std::shared_ptr<const Pcm> pcm;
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
    // The audio part alone: SDL's full initialisation also connects to the session and system
    // buses (and, with no session bus, starts a helper process to find one) for desktop services
    // a sound player never uses.
    if (b->AudioInit(nullptr) != 0)
        return false;
    // The game's effects are all 22.05 kHz mono. A device of that format takes them as they decode;
    // at 44.1 kHz stereo every effect went through SDL's resampler when it loaded, and the mixing
    // worked on four times the samples. The sound server, or SDL for a bare device, converts to
    // what the hardware plays.
    SDL_AudioSpec wunsch{};
    wunsch.freq = 22050;
    wunsch.format = AUDIO_S16SYS;
    wunsch.channels = 1;
    wunsch.samples = 512;
    wunsch.callback = &mische;
    Pult &p = pult();
    p.geraet = b->OpenAudioDevice(nullptr, 0, &wunsch, &p.ausgabe, 0);
    if (p.geraet == 0) {
        b->AudioQuit();
        return false;
    }
    b->PauseAudioDevice(p.geraet, 0);
    return true;
}

// Silences every channel and stops the end notices, under the device's lock: from then on the
// audio thread reports nothing to whoever used the device.
void abkoppeln()
{
    Sperre s;
    pult().fertig = nullptr;
    for (Pult::Kanal &k : pult().kanaele)
        k = {};
}

// After abkoppeln(): nothing plays or reports any more.
void geraetSchliessen()
{
    Pult &p = pult();
    bib().CloseAudioDevice(p.geraet);
    p.geraet = 0;
    bib().AudioQuit();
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
        m_bereit = true;
        aktivesSdl = this;
        Sperre s;
        pult().fertig = &SdlTonsystem::kanalFertig;
    }

    ~SdlTonsystem() override
    {
        if (!m_bereit)
            return;
        // Unhooked first: the audio thread then reports no more ends to this system while it goes.
        abkoppeln();
        aktivesSdl = nullptr;
        // What still decodes must end before the device it decodes for goes.
        for (auto &[datei, vorgang] : m_vorgaenge)
            vorgang.wait();
        m_vorgaenge.clear();
        m_cache.clear();
        geraetSchliessen();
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
            if (!m_bereit) {
                // Silent mode: keep the player's bookkeeping working without sound.
                auto stumm = std::make_shared<StummerKlang>();
                m_cache.insert(datei, stumm);
                return stumm;
            }
            d = dekodiere(*bytes);
        }
        if (!d.pcm) {
            if (grund)
                *grund = d.grund;
            return nullptr;
        }
        const SDL_AudioSpec &ausgabe = pult().ausgabe;
        const int bytesProFrame = (SDL_AUDIO_BITSIZE(ausgabe.format) / 8) * ausgabe.channels;
        const qint64 ms = bytesProFrame > 0 && ausgabe.freq > 0
                              ? qint64(d.pcm->daten.size()) / bytesProFrame * 1000 / ausgabe.freq
                              : 0;
        auto klang = std::make_shared<SdlKlang>(std::move(d.pcm), ms);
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
        m_vorgaenge.emplace(datei, std::async(std::launch::async, [bytes = *bytes] { return dekodiere(bytes); }));
    }

    void spielen(int kanal, const std::shared_ptr<Klang> &klang) override
    {
        auto *sdl = dynamic_cast<SdlKlang *>(klang.get());
        if (!m_bereit || !sdl || kanal < 0 || kanal >= Kanalanzahl)
            return;
        // Playing on the same channel cuts off what played there before; the notice of the sound cut
        // off carries the old generation and is dropped.
        Sperre s;
        beende(pult(), kanal);
        ++m_generation[std::size_t(kanal)];
        pult().kanaele[std::size_t(kanal)] = {sdl->pcm, 0};
    }

    void stoppen(int kanal) override
    {
        if (!m_bereit)
            return;
        Sperre s;
        for (int k = 0; k < Kanalanzahl; ++k) {
            if (kanal < 0 || k == kanal)
                beende(pult(), k);
        }
    }

    bool spielt(int kanal) const override
    {
        if (!m_bereit || kanal < 0 || kanal >= Kanalanzahl)
            return false;
        Sperre s;
        return pult().kanaele[std::size_t(kanal)].pcm != nullptr;
    }

private:
    struct Dekodiert
    {
        std::shared_ptr<const Pcm> pcm;
        QString grund;
    };

    static Dekodiert dekodiere(const QByteArray &bytes)
    {
        Dekodiert d;
        d.pcm = dekodieren(bytes, &d.grund);
        return d;
    }

    struct StummerKlang : Klang
    {
        qint64 laengeMs() const override { return 0; }
    };

    // Runs on SDL's audio thread (or inside a stop): hand the notice to the UI thread, which drops it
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

    std::array<std::atomic<unsigned>, Kanalanzahl> m_generation{};

    bool m_bereit = false;
    QHash<QString, std::shared_ptr<Klang>> m_cache;
    std::map<QString, std::future<Dekodiert>> m_vorgaenge; // decoding in the background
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
        return QStringLiteral("SDL \u2013");
    SDL_version v{};
    b->GetVersion(&v);
    return QStringLiteral("SDL %1.%2.%3 \u00b7 mpg123").arg(v.major).arg(v.minor).arg(v.patch);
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
