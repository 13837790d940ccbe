// Years of play must load at once: times reading an answer log of 1 000 000 lines and computing every
// figure of the statistics window and the practice set, against reading a highscore file of 100 000
// entries in the same run.

#include "HighscoreFile.h"
#include "MessageDialog.h"
#include "Statistics.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace statistik;

namespace {

class KeineMeldungen : public Meldungsanzeige
{
public:
    int anzeigen(const QString &, Meldungsart, Knoepfe) override { return ergebnis::OK; }
};

QByteArray logMit(int zeilen)
{
    static const char *laender[] = {"DE", "AT", "FR", "IT", "SK", "SI", "MT", "SM", "ES", "PT"};
    QByteArray b = Kopfzeile + "\r\n";
    b.reserve(qsizetype(zeilen) * 64);
    for (int i = 0; i < zeilen; ++i) {
        const QString land = QString::fromLatin1(laender[i % 10]);
        const QString gegeben = QString::fromLatin1(laender[(i * 7 / 3) % 10]);
        const Antwort a{45000.0 + i / 300.0, 1 + i % 9, QStringLiteral("Land%1/%2.emf").arg(i % 10).arg(i % 1500),
                        land, i % 13 ? gegeben : QString(), gegeben == land && i % 13, i % 30000};
        b += zeile(a) + "\r\n";
    }
    return b;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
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
    {
        QFile f(logDatei);
        if (!f.open(QIODevice::WriteOnly) || f.write(logMit(1000000)) < 0)
            return 1;
    }
    highscore::Tabellen t = highscore::standardTabellen(QStringLiteral("namenlos"));
    for (int i = 0; i < 100000; ++i)
        t[std::size_t(i % 4)].append(highscore::neuerEintrag(i % 4, 1 + i % 10, 10, i % 3, 20.0 + i * 0.01,
                                                             QStringLiteral("Spieler %1").arg(i), QChar(',')));
    highscore::HSschreiben(hsDatei, t);

    QList<double> laden, auswerten, hs;
    for (int runde = 0; runde < 5; ++runde) {
        QElapsedTimer uhr;
        uhr.start();
        QFile f(logDatei);
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        const Log log = lesen(f.readAll());
        laden << uhr.nsecsElapsed() / 1e6;
        uhr.restart();
        const Filter alle;
        volatile qsizetype n = quoteProLand(log.antworten, alle).size() + quoteProWoche(log.antworten, alle).size() +
                               verwechslungen(log.antworten, alle, 10).size() +
                               meistVerfehlt(log.antworten, alle, 20).size() +
                               uebungsmenge(log.antworten, 46000, [](const QString &) { return true; }).size();
        (void)n;
        auswerten << uhr.nsecsElapsed() / 1e6;
        uhr.restart();
        highscore::HSeinlesen(hsDatei, [](int) { return QString(); });
        hs << uhr.nsecsElapsed() / 1e6;
    }
    const auto zeige = [](const char *was, QList<double> v) {
        std::sort(v.begin(), v.end());
        std::printf("%-46s min %8.1f  median %8.1f  max %8.1f ms\n", was, v.first(), v[v.size() / 2], v.last());
    };
    zeige("answer log, 1 000 000 lines: read", laden);
    zeige("answer log: every figure and the practice set", auswerten);
    zeige("highscore file, 100 000 entries: read", hs);
    std::printf("ratio (read + figures) / highscore read: %.2f\n",
                (median(laden) + median(auswerten)) / median(hs));
    return 0;
}
