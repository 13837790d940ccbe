#include "DataFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <future>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace daten {

namespace {

void aufStderr(const QString &datei, const QString &grund)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(datei), qPrintable(grund));
}

Fehlerbericht &aktuellerBericht()
{
    static Fehlerbericht bericht = aufStderr;
    return bericht;
}

// Finds the entry of dir whose name equals name ignoring case; exact matches win. *gibt tells
// whether that entry is known to exist (an exact name that does), so the caller need not ask again.
QString passenderEintrag(const QString &dir, const QString &name, bool *gibt)
{
    *gibt = QFileInfo::exists(dir + QLatin1Char('/') + name);
    if (*gibt)
        return name;
    const QStringList eintraege =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &e : eintraege) {
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    }
    return name;
}

} // namespace

QString pfad(const QString &programmordner, const QString &relativ)
{
    QString ergebnis = programmordner;
    while (ergebnis.endsWith(QLatin1Char('/')) && ergebnis.size() > 1)
        ergebnis.chop(1);
    const QStringList teile = QString(relativ).replace(QLatin1Char('\\'), QLatin1Char('/'))
                                  .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    bool vorhanden = true;
    for (const QString &teil : teile) {
        bool gibt = false;
        const QString name = vorhanden ? passenderEintrag(ergebnis, teil, &gibt) : teil;
        ergebnis += QLatin1Char('/') + name;
        vorhanden = vorhanden && (gibt || QFileInfo::exists(ergebnis));
    }
    return ergebnis;
}

QStringList zeilenTrennen(const QString &text)
{
    QStringList zeilen;
    qsizetype anfang = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        zeilen.append(text.mid(anfang, i - anfang));
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        anfang = i + 1;
    }
    if (anfang < n)
        zeilen.append(text.mid(anfang));
    return zeilen;
}

namespace {

// Windows-1252 is Latin-1 but for 0x80..0x9F. The five codes it leaves free stand for the control
// characters of the same number, as the system's converter reads and writes them. A table of 32
// spares the game the converter library (over a megabyte) at every start for a fixed code page.
constexpr char16_t Cp1252Mitte[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte for a character, or -1 when the code page has none.
int cp1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (Cp1252Mitte[i] == c)
            return 0x80 + i;
    }
    return -1;
}

// Invisible characters that only join, separate or choose a variant: the system's converter leaves
// them out rather than writing a question mark, and so does this one.
bool wirdAusgelassen(char16_t c)
{
    static constexpr std::pair<char16_t, char16_t> bereiche[] = {
        {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180F},
        {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164}, {0xFE00, 0xFE0F},
        {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}};
    for (const auto &[von, bis] : bereiche) {
        if (c >= von && c <= bis)
            return true;
    }
    return false;
}

} // namespace

QString vonCp1252(QByteArrayView bytes)
{
    // Most texts hold nothing of 0x80..0x9F, where alone the code page is not Latin-1.
    if (std::none_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80 && uchar(c) < 0xA0; }))
        return QString::fromLatin1(bytes);
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *z = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = uchar(bytes[i]);
        z[i] = QChar(b >= 0x80 && b < 0xA0 ? Cp1252Mitte[b - 0x80] : char16_t(b));
    }
    return text;
}

bool inCp1252(char32_t zeichen)
{
    return zeichen <= 0xFFFF && cp1252Byte(char16_t(zeichen)) >= 0;
}

QByteArray nachCp1252(const QString &text)
{
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) {
            return c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF);
        }))
        return text.toLatin1();
    QByteArray ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (const int b = cp1252Byte(c); b >= 0) {
            ergebnis += char(b);
            continue;
        }
        if (wirdAusgelassen(c))
            continue;
        // One visible "?" per character the code page lacks, also for one written as two halves.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        ergebnis += '?';
    }
    return ergebnis;
}

std::optional<QByteArray> bytesLesen(const QString &datei, QString *grund, qsizetype hoechstens,
                                     bool *abgeschnitten)
{
    if (abgeschnitten)
        *abgeschnitten = false;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        if (grund)
            *grund = f.errorString();
        return std::nullopt;
    }
    // One byte more than allowed tells a file at the limit from a longer one. A read asks for a
    // buffer of the size it may return: sized from the file, not from the limit, so reading a small
    // file does not map and unmap the whole limit's worth of memory.
    const qint64 erwartet = f.isSequential() ? -1 : f.size();
    QByteArray inhalt;
    if (erwartet >= 0 && erwartet < hoechstens) {
        inhalt = f.read(erwartet + 1);
        // Grown since it was opened (or a file that tells no size): the rest up to the limit.
        if (inhalt.size() > erwartet && f.error() == QFileDevice::NoError)
            inhalt += f.read(hoechstens + 1 - inhalt.size());
    } else {
        inhalt = f.read(hoechstens + 1);
    }
    if (f.error() != QFileDevice::NoError) {
        if (grund)
            *grund = f.errorString();
        return std::nullopt;
    }
    if (inhalt.size() > hoechstens) {
        if (!abgeschnitten) {
            if (grund)
                *grund = meldungstext(Meldung::ZuGross);
            return std::nullopt;
        }
        *abgeschnitten = true;
        inhalt.truncate(hoechstens);
    }
    return inhalt;
}

std::optional<QStringList> zeilenLesen(const QString &datei, QString *grund, qsizetype hoechstens,
                                       bool *abgeschnitten)
{
    const auto bytes = bytesLesen(datei, grund, hoechstens, abgeschnitten);
    if (!bytes)
        return std::nullopt;
    return zeilenTrennen(vonCp1252(*bytes));
}

namespace {

const QString Restkennung = QStringLiteral(".speichern~");
const QString Kopieendung = QStringLiteral(".beschaedigt");

QString &datenordner()
{
    static QString ordner;
    return ordner;
}

// The data folder as the game named it, before its links were resolved: its files are the game's too.
QString &datenordnerWieGegeben()
{
    static QString ordner;
    return ordner;
}

Schreibeingriff &eingriff()
{
    static Schreibeingriff e;
    return e;
}

Meldungstexte &texte()
{
    static Meldungstexte t;
    return t;
}

QString eingreifen(const QString &datei, Schreibschritt schritt)
{
    return eingriff() ? eingriff()(datei, schritt) : QString();
}

bool liegtIn(const QString &pfad, const QString &ordner)
{
    return !ordner.isEmpty() && (pfad == ordner || pfad.startsWith(ordner + QLatin1Char('/')));
}

#ifdef Q_OS_UNIX
QString systemgrund(int fehler)
{
    switch (fehler) {
    case ENOSPC:
    case EDQUOT:
        return meldungstext(Meldung::DatentraegerVoll);
    case EACCES:
    case EPERM:
    case EROFS:
        return meldungstext(Meldung::Schreibgeschuetzt);
    case EISDIR:
        return meldungstext(Meldung::IstOrdner);
    default:
        return QString::fromLocal8Bit(std::strerror(fehler));
    }
}

// The whole of `inhalt`, through short writes and interruptions; 0 or the errno that stopped it (a
// write that takes nothing counts as a full disk).
int allesSchreiben(int fd, const QByteArray &inhalt)
{
    for (qsizetype ab = 0; ab < inhalt.size();) {
        const ssize_t n = ::write(fd, inhalt.constData() + ab, size_t(inhalt.size() - ab));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        ab += n;
    }
    return 0;
}

// The whole content of `quelle` into fd, in blocks, so a file of any size is copied without lying in
// memory; 0 or the errno that stopped it. *laenge gets the bytes written.
int kopieren(int fd, const QString &quelle, qint64 *laenge)
{
    const int von = ::open(QFile::encodeName(quelle).constData(), O_RDONLY | O_CLOEXEC);
    if (von < 0)
        return errno;
    QByteArray block(1 << 20, Qt::Uninitialized);
    int fehler = 0;
    for (;;) {
        const ssize_t n = ::read(von, block.data(), size_t(block.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            fehler = n < 0 ? errno : 0;
            break;
        }
        fehler = allesSchreiben(fd, QByteArray::fromRawData(block.constData(), n));
        if (fehler)
            break;
        *laenge += n;
    }
    ::close(von);
    return fehler;
}

// Unbuffered, so every failing byte shows in a return value: a buffered writer can lose its last
// flush error and rename an empty file over the good one. With `kopieVon` the content is that file's.
bool schreibeUndErsetze(const QString &ziel, const QByteArray &inhalt, QString *grund,
                        const QString &kopieVon = {})
{
    const QByteArray zielname = QFile::encodeName(ziel);
    struct stat alt;
    const bool vorhanden = ::stat(zielname.constData(), &alt) == 0;
    const mode_t modus = vorhanden ? (alt.st_mode & 07777) : 0666;

    static const char zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // A name near the file system's limit gets a shorter stem, so it can still be saved atomically.
    const QFileInfo info(ziel);
    QString stamm = info.fileName();
    while (stamm.size() > 1 && QFile::encodeName(stamm + Restkennung).size() + 6 > 255)
        stamm.chop(1);
    const QByteArray tempstamm = QFile::encodeName(info.absolutePath() + QLatin1Char('/') + stamm + Restkennung);
    QByteArray temp;
    int fd = -1;
    for (int versuch = 0; versuch < 64 && fd < 0; ++versuch) {
        temp = tempstamm;
        for (int i = 0; i < 6; ++i)
            temp += zeichen[QRandomGenerator::global()->bounded(int(sizeof zeichen - 1))];
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modus);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        *grund = systemgrund(errno);
        return false;
    }
    int fehler = 0;
    if (vorhanden)
        ::fchmod(fd, modus); // the umask must not narrow what the player had
    qint64 laenge = 0;
    if (kopieVon.isEmpty()) {
        laenge = inhalt.size();
        fehler = allesSchreiben(fd, inhalt);
    } else {
        fehler = kopieren(fd, kopieVon, &laenge);
    }
    if (!fehler && ::fsync(fd) != 0)
        fehler = errno;
    struct stat neu;
    if (!fehler && (::fstat(fd, &neu) != 0 || neu.st_size != laenge))
        fehler = EIO;
    if (::close(fd) != 0 && !fehler)
        fehler = errno;
    QString eingegriffen;
    if (!fehler)
        eingegriffen = eingreifen(ziel, Schreibschritt::VorDemUmbenennen);
    if (!fehler && eingegriffen.isEmpty() && ::rename(temp.constData(), zielname.constData()) != 0)
        fehler = errno;
    if (fehler || !eingegriffen.isEmpty()) {
        ::unlink(temp.constData());
        *grund = fehler ? systemgrund(fehler) : eingegriffen;
        return false;
    }
    // The rename itself reaches the disk with its folder.
    const int ordner = ::open(QFile::encodeName(QFileInfo(ziel).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordner >= 0) {
        ::fsync(ordner);
        ::close(ordner);
    }
    eingreifen(ziel, Schreibschritt::NachDemUmbenennen);
    return true;
}
#else
bool schreibeUndErsetze(const QString &ziel, const QByteArray &inhalt, QString *grund,
                        const QString &kopieVon = {})
{
    QSaveFile f(ziel);
    if (!f.open(QIODevice::WriteOnly)) {
        *grund = f.errorString();
        return false;
    }
    QFile von(kopieVon);
    if (!kopieVon.isEmpty() && !von.open(QIODevice::ReadOnly)) {
        *grund = von.errorString();
        f.cancelWriting();
        return false;
    }
    bool geschrieben = kopieVon.isEmpty() && f.write(inhalt) == inhalt.size();
    while (!kopieVon.isEmpty()) {
        const QByteArray block = von.read(1 << 20);
        geschrieben = von.error() == QFileDevice::NoError && f.write(block) == block.size();
        if (!geschrieben || block.isEmpty())
            break;
    }
    // commit() may swallow the error of its own flush; the flush is checked first.
    if (!geschrieben || !f.flush() || f.error() != QFileDevice::NoError) {
        *grund = f.error() != QFileDevice::NoError ? f.errorString() : von.errorString();
        f.cancelWriting();
        return false;
    }
    const QString eingegriffen = eingreifen(ziel, Schreibschritt::VorDemUmbenennen);
    if (!eingegriffen.isEmpty()) {
        *grund = eingegriffen;
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        *grund = f.errorString();
        return false;
    }
    eingreifen(ziel, Schreibschritt::NachDemUmbenennen);
    return true;
}
#endif

// The entry a write really reaches: every link on the way followed hop by hop, each folder resolved by
// the system, also when the last target does not exist yet. *verwiesen tells whether the file itself
// was a link. Nothing (with *fehler set) for a loop, a missing folder or a name that is a folder.
#ifdef Q_OS_UNIX
std::optional<QString> aufgeloest(const QString &datei, bool *verwiesen, QString *fehler)
{
    constexpr int HoechstensSpruenge = 40; // as the system allows
    QByteArray p = QFile::encodeName(QFileInfo(datei).absoluteFilePath());
    for (int sprung = 0; sprung <= HoechstensSpruenge; ++sprung) {
        const qsizetype schnitt = p.lastIndexOf('/');
        const QByteArray name = p.mid(schnitt + 1);
        if (name.isEmpty() || name == "." || name == "..") {
            *fehler = meldungstext(Meldung::IstOrdner);
            return std::nullopt;
        }
        char *echt = ::realpath(schnitt > 0 ? p.left(schnitt).constData() : "/", nullptr);
        if (!echt) {
            *fehler = systemgrund(errno);
            return std::nullopt;
        }
        QByteArray ordner(echt);
        std::free(echt);
        if (ordner.endsWith('/'))
            ordner.chop(1);
        const QByteArray eintrag = ordner + '/' + name;
        struct stat st;
        if (::lstat(eintrag.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return QFile::decodeName(eintrag);
        *verwiesen = true;
        QByteArray ziel(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlink(eintrag.constData(), ziel.data(), size_t(ziel.size()));
        if (n < 0 || n >= ziel.size()) {
            *fehler = systemgrund(n < 0 ? errno : ENAMETOOLONG);
            return std::nullopt;
        }
        ziel.truncate(n);
        p = ziel.startsWith('/') ? ziel : ordner + '/' + ziel;
    }
    *fehler = systemgrund(ELOOP);
    return std::nullopt;
}
#else
std::optional<QString> aufgeloest(const QString &datei, bool *verwiesen, QString *)
{
    QString p = QFileInfo(datei).absoluteFilePath();
    for (int sprung = 0; sprung < 40 && QFileInfo(p).isSymLink(); ++sprung) {
        *verwiesen = true;
        p = QFileInfo(p).symLinkTarget();
    }
    const QFileInfo info(p);
    const QString ordner = QFileInfo(info.absolutePath()).canonicalFilePath();
    return ordner.isEmpty() ? p : ordner + QLatin1Char('/') + info.fileName();
}
#endif

// The file a write really goes to, judged by where it ends up: a link (of any length of chain) only
// into the data folder, and a file of the data folder never out of it through a linked folder. A
// folder in the file's place or a link leading out fails with its reason.
std::optional<QString> schreibziel(const QString &datei, QString *grund)
{
    bool verwiesen = false;
    const auto ziel = aufgeloest(datei, &verwiesen, grund);
    if (!ziel)
        return std::nullopt;
    const QString lexikalisch = QDir::cleanPath(QFileInfo(datei).absoluteFilePath());
    const bool imDatenordner = !datenordner().isEmpty() &&
                               (liegtIn(lexikalisch, datenordner()) || liegtIn(lexikalisch, datenordnerWieGegeben()));
    if (verwiesen || imDatenordner) {
        const QString erlaubt = datenordner().isEmpty()
                                    ? QFileInfo(QFileInfo(lexikalisch).absolutePath()).canonicalFilePath()
                                    : datenordner();
        if (!liegtIn(*ziel, erlaubt)) {
            *grund = meldungstext(Meldung::VerweisNachAussen);
            return std::nullopt;
        }
    }
    if (QFileInfo(*ziel).isDir()) {
        *grund = meldungstext(Meldung::IstOrdner);
        return std::nullopt;
    }
    return ziel;
}

} // namespace

bool bytesSchreiben(const QString &datei, const QByteArray &inhalt, QString *grund)
{
    QString warum;
    const auto ziel = schreibziel(datei, &warum);
    const bool ok = ziel && schreibeUndErsetze(*ziel, inhalt, &warum);
    if (!ok && grund)
        *grund = meldungstext(Meldung::NichtGespeichert) + QLatin1Char('\n') + warum;
    return ok;
}

bool dateiLeeren(const QString &datei, QString *grund)
{
    QString warum;
    const auto ziel = schreibziel(datei, &warum);
    if (ziel && QFileInfo(*ziel).isFile()) {
#ifdef Q_OS_UNIX
        const int fd = ::open(QFile::encodeName(*ziel).constData(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0 && ::close(fd) == 0)
            return true;
#else
        QFile f(*ziel);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return true;
#endif
    }
    return bytesSchreiben(datei, {}, grund);
}

bool zeilenSchreiben(const QString &datei, const QStringList &zeilen, QString *grund)
{
    QByteArray inhalt;
    for (const QString &z : zeilen) {
        inhalt += nachCp1252(z);
        inhalt += "\r\n";
    }
    return bytesSchreiben(datei, inhalt, grund);
}

void setzeDatenordner(const QString &ordner)
{
    datenordner() = ordner.isEmpty() ? QString() : QFileInfo(ordner).canonicalFilePath();
    datenordnerWieGegeben() = ordner.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(ordner).absoluteFilePath());
}

namespace {

#ifdef Q_OS_UNIX
// The data folder holds hundreds of pictures and, nearly always, no leftover: the walk reads names
// only and leaves every other question to the few files whose names contain the writer's mark.
void sammleKandidaten(const QByteArray &ordner, const QByteArray &kennung, QStringList &funde)
{
    DIR *d = opendir(ordner.constData());
    if (!d)
        return;
    while (const dirent *e = readdir(d)) {
        const char *name = e->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        const QByteArray pfad = ordner + '/' + name;
        unsigned char typ = e->d_type;
        if (typ == DT_UNKNOWN) {
            struct stat st {};
            if (lstat(pfad.constData(), &st) != 0)
                continue;
            typ = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        // Linked folders are not followed: what they hold is not the game's to clear.
        if (typ == DT_DIR)
            sammleKandidaten(pfad, kennung, funde);
        else if (typ == DT_REG && std::strstr(name, kennung.constData()))
            funde.append(QFile::decodeName(pfad));
    }
    closedir(d);
}
#endif

QStringList kandidaten(const QString &ordner)
{
    QStringList funde;
#ifdef Q_OS_UNIX
    sammleKandidaten(QFile::encodeName(ordner), QFile::encodeName(Restkennung), funde);
#else
    QDirIterator it(ordner, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        funde.append(it.next());
#endif
    return funde;
}

} // namespace

int restdateienEntfernen(const QString &ordner, const QDateTime &aelterAls)
{
    int entfernt = 0;
    // Only names this file's writer makes: "<file>.speichern~" and six letters or digits.
    const auto istRest = [](const QString &name) {
        constexpr qsizetype Zufall = 6;
        if (name.size() < Restkennung.size() + Zufall ||
            !QStringView(name).chopped(Zufall).endsWith(Restkennung))
            return false;
        for (const QChar c : QStringView(name).right(Zufall)) {
            if (c.unicode() > 0x7f || !c.isLetterOrNumber())
                return false;
        }
        return true;
    };
    for (const QString &datei : kandidaten(ordner)) {
        const QFileInfo info(datei);
        if (!istRest(info.fileName()) || info.isSymLink() || !info.isFile())
            continue;
        if (aelterAls.isValid() && info.lastModified() >= aelterAls)
            continue;
        if (QFile::remove(datei))
            ++entfernt;
    }
    return entfernt;
}

void restdateienImHintergrundEntfernen(const QString &ordner)
{
    // Room for file systems that keep the time in steps of seconds and for a clock set back a little.
    constexpr int Sicherheitsabstand = 10;
    static std::future<int> vorgang;
    if (vorgang.valid())
        vorgang.wait();
    const QDateTime grenze = QDateTime::currentDateTimeUtc().addSecs(-Sicherheitsabstand);
    vorgang = std::async(std::launch::async, [ordner, grenze] { return restdateienEntfernen(ordner, grenze); });
}

std::optional<QString> beschaedigtAblegen(const QString &datei, QString *grund)
{
    // Copied, not read: damage of any size is kept, not only what fits the game's read limit.
    const QString kopie = datei + Kopieendung;
    QString warum;
    const auto ziel = schreibziel(kopie, &warum);
    if (!ziel || !schreibeUndErsetze(*ziel, {}, &warum, datei)) {
        if (grund)
            *grund = warum;
        return std::nullopt;
    }
    return kopie;
}

QString beschaedigtAblegenMitHinweis(const QString &datei)
{
    QString grund;
    const auto kopie = beschaedigtAblegen(datei, &grund);
    return QStringLiteral("\n\n") +
           (kopie ? meldungstext(Meldung::KopieAbgelegt) + QLatin1Char('\n') + QDir::toNativeSeparators(*kopie)
                  : meldungstext(Meldung::KopieFehlt) + QLatin1Char('\n') + grund);
}

void setzeMeldungstexte(Meldungstexte t)
{
    texte() = std::move(t);
}

QString meldungstext(Meldung m)
{
    if (texte()) {
        const QString t = texte()(m);
        if (!t.isEmpty())
            return t;
    }
    switch (m) {
    case Meldung::NichtGespeichert:
        return QStringLiteral("Die Datei konnte nicht gespeichert werden; die bisherige Fassung bleibt erhalten.");
    case Meldung::DatentraegerVoll:
        return QStringLiteral("Der Datenträger ist voll.");
    case Meldung::Schreibgeschuetzt:
        return QStringLiteral("Die Datei oder ihr Ordner ist schreibgeschützt.");
    case Meldung::IstOrdner:
        return QStringLiteral("An der Stelle der Datei liegt ein Ordner.");
    case Meldung::VerweisNachAussen:
        return QStringLiteral("Die Datei ist ein Verweis auf eine Datei außerhalb des Datenordners; er bleibt, "
                              "wie er ist.");
    case Meldung::ZuGross:
        return QStringLiteral("Die Datei ist zu groß für eine Datei des Spiels.");
    case Meldung::KopieAbgelegt:
        return QStringLiteral("Eine Kopie der beschädigten Datei liegt hier:");
    case Meldung::KopieFehlt:
        return QStringLiteral("Von der beschädigten Datei ließ sich keine Kopie ablegen; sie wird beim nächsten "
                              "Speichern ersetzt. Der Grund:");
    case Meldung::UnlesbarBehalten:
        return QStringLiteral("Die Datei ließ sich beim Start nicht lesen und bleibt, wie sie ist; dein neuer "
                              "Eintrag wird nicht gespeichert.");
    }
    return QString();
}

void setzeSchreibeingriff(Schreibeingriff e)
{
    eingriff() = std::move(e);
}

void setzeFehlerbericht(Fehlerbericht bericht)
{
    aktuellerBericht() = bericht ? std::move(bericht) : Fehlerbericht(aufStderr);
}

void meldeDateifehler(const QString &datei, const QString &grund)
{
    aktuellerBericht()(QDir::toNativeSeparators(datei), grund);
}

namespace {
Fehlerbericht &medienbericht()
{
    static Fehlerbericht bericht;
    return bericht;
}
} // namespace

void setzeMedienbericht(Fehlerbericht bericht)
{
    medienbericht() = std::move(bericht);
}

void meldeDefektesMedium(const QString &datei, const QString &grund)
{
    if (medienbericht())
        medienbericht()(QDir::toNativeSeparators(datei), grund);
    else
        meldeDateifehler(datei, grund);
}

std::optional<QStringList> zeilenLesenOderMelden(const QString &datei)
{
    QString grund;
    auto zeilen = zeilenLesen(datei, &grund);
    if (!zeilen)
        meldeDateifehler(datei, grund);
    return zeilen;
}

bool zeilenSchreibenOderMelden(const QString &datei, const QStringList &zeilen)
{
    QString grund;
    const bool ok = zeilenSchreiben(datei, zeilen, &grund);
    if (!ok)
        meldeDateifehler(datei, grund);
    return ok;
}

bool bytesSchreibenOderMelden(const QString &datei, const QByteArray &inhalt)
{
    QString grund;
    const bool ok = bytesSchreiben(datei, inhalt, &grund);
    if (!ok)
        meldeDateifehler(datei, grund);
    return ok;
}

namespace {

#ifdef Q_OS_UNIX
bool anEndeSchreiben(const QString &ziel, const QByteArray &kopfzeile, QByteArray inhalt, QString *grund)
{
    // The target was judged with every link on the way; one put there since is not followed.
    const int fd = ::open(QFile::encodeName(ziel).constData(),
                          O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        *grund = systemgrund(errno);
        return false;
    }
    int fehler = 0;
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        fehler = errno;
    } else if (info.st_size == 0) {
        if (!kopfzeile.isEmpty())
            inhalt.prepend(kopfzeile + '\n');
    } else {
        char letztes = '\n';
        if (::pread(fd, &letztes, 1, info.st_size - 1) == 1 && letztes != '\n')
            inhalt.prepend('\n');
    }
    if (!fehler) {
        fehler = allesSchreiben(fd, inhalt);
        // A line cut off by a full disk goes again: the file is as it was, as the message says.
        if (fehler)
            (void)::ftruncate(fd, info.st_size);
    }
    if (::close(fd) != 0 && !fehler)
        fehler = errno;
    if (fehler)
        *grund = systemgrund(fehler);
    return !fehler;
}
#else
bool anEndeSchreiben(const QString &ziel, const QByteArray &kopfzeile, QByteArray inhalt, QString *grund)
{
    QFile f(ziel);
    if (!f.open(QIODevice::ReadWrite | QIODevice::Append)) {
        *grund = f.errorString();
        return false;
    }
    const qint64 alt = f.size();
    if (alt == 0) {
        if (!kopfzeile.isEmpty())
            inhalt.prepend(kopfzeile + '\n');
    } else {
        char letztes = '\n';
        if (f.seek(alt - 1) && f.getChar(&letztes) && letztes != '\n')
            inhalt.prepend('\n');
    }
    if (f.write(inhalt) != inhalt.size() || !f.flush()) {
        *grund = f.errorString();
        f.resize(alt);
        return false;
    }
    return true;
}
#endif

} // namespace

bool zeilenAnhaengen(const QString &datei, const QByteArray &kopfzeile, const QList<QByteArray> &zeilen,
                     QString *grund)
{
    QByteArray inhalt;
    for (const QByteArray &z : zeilen)
        inhalt += z + '\n';
    QString warum;
    const auto ziel = schreibziel(datei, &warum);
    const bool ok = ziel && anEndeSchreiben(*ziel, kopfzeile, inhalt, &warum);
    if (!ok && grund)
        *grund = meldungstext(Meldung::NichtGespeichert) + QLatin1Char('\n') + warum;
    return ok;
}

bool zeilenAnhaengenOderMelden(const QString &datei, const QByteArray &kopfzeile, const QList<QByteArray> &zeilen)
{
    QString grund;
    const bool ok = zeilenAnhaengen(datei, kopfzeile, zeilen, &grund);
    if (!ok)
        meldeDateifehler(datei, grund);
    return ok;
}

bool dateiEntfernen(const QString &datei, QString *grund)
{
    const QFileInfo info(datei);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isDir() && !info.isSymLink()) {
        if (grund)
            *grund = meldungstext(Meldung::IstOrdner);
        return false;
    }
    QFile f(datei);
    if (f.remove())
        return true;
    if (grund)
        *grund = f.errorString();
    return false;
}

} // namespace daten
