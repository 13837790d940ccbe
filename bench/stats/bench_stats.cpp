// Years of play must load at once: times reading an answer log of 1 000 000 lines and computing every
// figure of the statistics window and the practice set, against reading a highscore file of 100 000
// entries in the same run. Also reports how much the first load raises the peak memory.

#include "HighscoreFile.h"
#include "MessageDialog.h"
#include "Statistics.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

using namespace statistik;

namespace {

class KeineMeldungen : public Meldungsanzeige
{
public:
    int anzeigen(const QString &, Meldungsart, Knoepfe) override { return ergebnis::OK; }
};

// Written in blocks, so making the file does not already set the peak that the load is measured by.
bool logSchreiben(const QString &datei, int zeilen)
{
    static const char *laender[] = {"DE", "AT", "FR", "IT", "SK", "SI", "MT", "SM", "ES", "PT"};
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly) || f.write(Kopfzeile + "\r\n") < 0)
        return false;
    QByteArray b;
    for (int i = 0; i < zeilen; ++i) {
        const QString land = QString::fromLatin1(laender[i % 10]);
        const QString gegeben = QString::fromLatin1(laender[(i * 7 / 3) % 10]);
        const Antwort a{45000.0 + i / 300.0,
                        1 + i % 9,
                        QStringLiteral("Land%1/%2.emf").arg(i % 10).arg(i % 1500),
                        land,
                        i % 13 ? gegeben : QString(),
                        gegeben == land && i % 13,
                        i % 30000};
        b += zeile(a) + "\r\n";
        if (b.size() > (1 << 20) || i + 1 == zeilen) {
            if (f.write(b) != b.size())
                return false;
            b.clear();
        }
    }
    return true;
}

// A run's figures; the window benchmarks' shared helpers would pull in the whole game.
struct Werte
{
    QList<double> v;
    void operator<<(double x) { v << x; }
    double min() const { return *std::min_element(v.begin(), v.end()); }
    double max() const { return *std::max_element(v.begin(), v.end()); }
    double median() const
    {
        QList<double> s = v;
        std::sort(s.begin(), s.end());
        return s[s.size() / 2];
    }
};

template <typename F> double ms(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

// Resident memory in kB: the peak since the last reset and now. Resetting the peak (Linux) keeps
// what the file generation and earlier rounds used out of the figure; elsewhere the peak is the
// process's and the difference a lower bound.
long statusKb(const char *feld)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &z : f.readAll().split('\n'))
        if (z.startsWith(feld))
            return z.mid(qsizetype(std::strlen(feld))).trimmed().split(' ').value(0).toLong();
    return -1;
}

long spitzeZuruecksetzen()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
    const long jetzt = statusKb("VmRSS:");
    if (jetzt >= 0)
        return jetzt;
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

long spitzeKb()
{
    const long hwm = statusKb("VmHWM:");
    if (hwm >= 0)
        return hwm;
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

// What the statistics window shows on opening, over every answer.
qsizetype allesAuswerten(const Log &log)
{
    const Filter alle;
    return quoteProLand(log.antworten, alle).size() + quoteProWoche(log.antworten, alle).size() +
           verwechslungen(log.antworten, alle, 10).size() + meistVerfehlt(log.antworten, alle, 20).size() +
           uebungsmenge(log.antworten, 46000, [](const QString &) { return true; }).size() +
           verschiedeneVerfehlte(log.antworten);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KeineMeldungen still;
    setzeMeldungsanzeige(&still);
    QTemporaryDir dir;
    const QString logDatei = dir.filePath(QStringLiteral("Statistik.csv"));
    const QString hsDatei = dir.filePath(QStringLiteral("euro.hgs"));
    if (!logSchreiben(logDatei, 1000000))
        return 1;
    {
        highscore::Tabellen t = highscore::standardTabellen(QStringLiteral("namenlos"));
        for (int i = 0; i < 100000; ++i)
            t[std::size_t(i % 4)].append(
                highscore::neuerEintrag(i % 4, 1 + i % 10, 10, i % 3, 20.0 + i * 0.01,
                                        QStringLiteral("Spieler %1").arg(i), QChar(',')));
        highscore::HSschreiben(hsDatei, t);
    }

    // Two ways in: the whole file into memory and then its lines (lesen), or block by block
    // (dateiLesen). The peaks are those of each way's first round, read and figures together.
    Werte datei, zerlegen, bloecke, auswerten, hs;
    long spitzeGanz = 0, spitzeBloecke = 0;
    const auto pruefen = [](const Log &log) {
        if (log.antworten.size() != 1000000 || log.verworfen != 0)
            std::printf("read %lld answers, skipped %d lines\n", (long long)log.antworten.size(),
                        log.verworfen);
    };
    for (int runde = 0; runde < 9; ++runde) {
        volatile qsizetype n = 0;
        {
            const long vorher = runde == 0 ? spitzeZuruecksetzen() : 0;
            QByteArray inhalt;
            datei << ms([&] {
                QFile f(logDatei);
                if (f.open(QIODevice::ReadOnly))
                    inhalt = f.readAll();
            });
            Log log;
            zerlegen << ms([&] { log = lesen(inhalt); });
            inhalt = QByteArray();
            auswerten << ms([&] { n = allesAuswerten(log); });
            if (runde == 0) {
                spitzeGanz = spitzeKb() - vorher;
                pruefen(log);
            }
        }
        {
            const long vorher = runde == 0 ? spitzeZuruecksetzen() : 0;
            Log log;
            bloecke << ms([&] { log = dateiLesen(logDatei).value_or(Log()); });
            n = allesAuswerten(log);
            if (runde == 0) {
                spitzeBloecke = spitzeKb() - vorher;
                pruefen(log);
            }
        }
        hs << ms([&] { highscore::HSeinlesen(hsDatei, [](int) { return QString(); }); });
    }
    const auto zeige = [](const char *was, const Werte &w) {
        std::printf("%-48s min %8.1f  median %8.1f  max %8.1f ms\n", was, w.min(), w.median(), w.max());
    };
    Werte ganz, gesamt, gesamtBloecke;
    for (qsizetype i = 0; i < datei.v.size(); ++i) {
        ganz << datei.v[i] + zerlegen.v[i];
        gesamt << datei.v[i] + zerlegen.v[i] + auswerten.v[i];
        gesamtBloecke << bloecke.v[i] + auswerten.v[i];
    }
    zeige("answer log, 1 000 000 lines: file into memory", datei);
    zeige("  its lines into answers (lesen)", zerlegen);
    zeige("  read in all", ganz);
    zeige("answer log read in blocks (dateiLesen)", bloecke);
    zeige("every figure and the practice set", auswerten);
    zeige("highscore file, 100 000 entries: read", hs);
    zeige("whole file, lines and every figure", gesamt);
    zeige("in blocks and every figure", gesamtBloecke);
    std::printf("ratio to the highscore read: whole file %.2f, in blocks %.2f (goal: both under 500 ms)\n",
                gesamt.median() / hs.median(), gesamtBloecke.median() / hs.median());
    std::printf("peak memory of the first read and figures: whole file +%.1f MB, in blocks +%.1f MB\n",
                spitzeGanz / 1024.0, spitzeBloecke / 1024.0);
    return 0;
}
