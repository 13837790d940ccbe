// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/DataFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cstdio>
#include <future>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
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

// The code page is fixed, so each thread keeps one stateless pair instead of looking ICU's up per file.
QStringDecoder &cp1252Leser()
{
    thread_local QStringDecoder leser("windows-1252", QStringConverter::Flag::Stateless);
    return leser;
}

QStringEncoder &cp1252Schreiber()
{
    thread_local QStringEncoder schreiber("windows-1252", QStringConverter::Flag::Stateless);
    return schreiber;
}

// ICU writes the control code SUB for a character the code page lacks; the game's files show "?".
constexpr char Ersatz = '\x1a';

} // namespace

QString vonCp1252(QByteArrayView bytes)
{
    // Most texts hold nothing of 0x80..0x9F, where alone the code page is not Latin-1.
    if (std::none_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80 && uchar(c) < 0xA0; }))
        return QString::fromLatin1(bytes);
    return cp1252Leser().decode(bytes);
}

bool inCp1252(char32_t zeichen)
{
    if (zeichen == char32_t(Ersatz))
        return true;
    const auto z = QChar::fromUcs4(zeichen);
    const QByteArray b = cp1252Schreiber().encode(QStringView(z));
    return b.size() == 1 && b[0] != Ersatz && QString(cp1252Leser().decode(b)) == QStringView(z);
}

QByteArray nachCp1252(const QString &text)
{
    QByteArray bytes = cp1252Schreiber().encode(text);
    if (!bytes.contains(Ersatz))
        return bytes;
    // One visible "?" per missing character, also for one written as two halves or a lone half.
    QByteArray ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype laenge =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView zeichen = QStringView(text).mid(i, laenge);
        i += laenge - 1;
        if (zeichen.size() == 1 && zeichen[0].isSurrogate()) {
            ergebnis += '?';
            continue;
        }
        const QByteArray b = cp1252Schreiber().encode(zeichen);
        ergebnis += b == QByteArrayView(&Ersatz, 1) && zeichen[0] != QChar(Ersatz) ? QByteArray("?") : b;
    }
    return ergebnis;
}

QString mitZeichencodes(const QString &text)
{
    QString form;
    form.reserve(text.size());
    for (const char32_t u : text.toUcs4()) {
        if (u != U'#' && inCp1252(u))
            form += QString::fromUcs4(&u, 1);
        else
            form += QLatin1Char('#') + QString::number(u) + QLatin1Char('#');
    }
    return form;
}

std::optional<QString> ohneZeichencodes(const QString &form)
{
    QString text;
    text.reserve(form.size());
    for (qsizetype i = 0; i < form.size(); ++i) {
        if (form.at(i) != QLatin1Char('#')) {
            text += form.at(i);
            continue;
        }
        const qsizetype ende = form.indexOf(QLatin1Char('#'), i + 1);
        // Seven digits hold every Unicode number.
        if (ende < 0 || ende == i + 1 || ende - i - 1 > 7)
            return std::nullopt;
        char32_t code = 0;
        for (qsizetype k = i + 1; k < ende; ++k) {
            const char16_t z = form.at(k).unicode();
            if (z < u'0' || z > u'9')
                return std::nullopt;
            code = code * 10 + (z - u'0');
        }
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        text += QString::fromUcs4(&code, 1);
        i = ende;
    }
    return text;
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


QStringList kandidaten(const QString &ordner)
{
    // Names only: the few that carry the writer's mark are asked about further. Linked folders are
    // not followed, since what they hold is not the game's to clear.
    QStringList funde;
    QDirIterator it(ordner, {QLatin1Char('*') + Restkennung + QLatin1Char('*')},
                    QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext())
        funde.append(it.next());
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
