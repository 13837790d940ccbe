// Start-up time of the game against a minimal Qt program, side by side in one run, on the given data
// folder and on a large one made from it (100 countries, 60 coins of every kind each), with the peak
// memory of each; and how soon the splash window is on screen.
// Usage (under an X server, e.g. xvfb-run -a): bench_startup DATA_DIR [RUNS]

#include "DataFiles.h"
#include "InstallCheck.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

struct Lauf
{
    double ms = -1;
    double spitzeMb = 0;
};

Lauf einLauf(const QString &programm, const QString &ordner)
{
    QProcess p;
    p.setWorkingDirectory(ordner);
    // No sound card must not mean a start-up that waits on the no-device message.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    if (umgebung.value(QStringLiteral("SDL_AUDIODRIVER")).isEmpty())
        umgebung.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    p.setProcessEnvironment(umgebung);
    QElapsedTimer t;
    t.start();
    p.start(programm, {});
    QByteArray ausgabe;
    while (t.elapsed() < 120000) {
        p.waitForReadyRead(10);
        ausgabe += p.readAllStandardOutput();
        const qsizetype i = ausgabe.indexOf("mapped");
        if (i >= 0 && ausgabe.indexOf('\n', i) > i) {
            const Lauf l{double(t.nsecsElapsed()) / 1e6, ausgabe.mid(i + 7).trimmed().toDouble() / 1024.0};
            p.waitForFinished(5000);
            return l;
        }
        if (p.state() == QProcess::NotRunning)
            break;
    }
    std::fprintf(stderr, "%s did not map a window: %s\n", qPrintable(programm), p.readAllStandardError().constData());
    p.kill();
    p.waitForFinished();
    return {};
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

// A copy with the first-start files, so no message waits for a click.
void kopiere(const QString &von, const QString &nach)
{
    QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), von + QStringLiteral("/."), nach});
    daten::zeilenSchreiben(nach + QStringLiteral("/Einstellungen.set"), einstellungen::standardDatei());
    daten::bytesSchreiben(nach + QStringLiteral("/Info.vd"),
                          installation::Verschleiern(daten::nachCp1252(installation::StandardVersion)) + "\r\n");
}

// 100 countries with 60 coins of every kind, made of copies of one flag and one coin picture.
void vergroessere(const QString &ordner)
{
    QDir flaggen(ordner + QStringLiteral("/Flaggen"));
    const QStringList vorhanden = flaggen.entryList({QStringLiteral("*.rpb")}, QDir::Files, QDir::Name);
    const QByteArray flagge = *daten::bytesLesen(flaggen.filePath(vorhanden.value(0)));
    const QByteArray muenze = *daten::bytesLesen(ordner + QStringLiteral("/Muenzen/Vorderseiten/2e.emf"));
    for (const QString &f : vorhanden) {
        flaggen.remove(f);
        QDir(ordner + QStringLiteral("/Muenzen/") + f.chopped(7)).removeRecursively();
    }
    const char *praefixe[] = {"1c", "2c", "5c", "10c", "20c", "50c", "1e", "2e", "S", "G", "v", "b"};
    for (int c = 0; c < 100; ++c) {
        const QString name = QStringLiteral("Land%1").arg(c, 3, 10, QLatin1Char('0'));
        const QString kuerzel = QString(QChar('A' + c / 26)) + QChar('A' + c % 26);
        daten::bytesSchreiben(flaggen.filePath(name + QLatin1Char('_') + kuerzel + QStringLiteral(".rpb")), flagge);
        const QString land = ordner + QStringLiteral("/Muenzen/") + name;
        QDir().mkpath(land);
        for (const char *p : praefixe) {
            for (int i = 0; i < 60; ++i) {
                QFile f(land + QStringLiteral("/%1_%2.emf").arg(QLatin1String(p)).arg(i));
                if (f.open(QIODevice::WriteOnly))
                    f.write(muenze);
            }
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_startup DATA_DIR [RUNS]\n");
        return 2;
    }
    const int runs = args.size() > 2 ? std::max(5, args[2].toInt()) : 7;
    const QString bin = QCoreApplication::applicationDirPath();
    const QString minimal = bin + QStringLiteral("/bench_minimal_qt");
    const QString spiel = bin + QStringLiteral("/bench_game_probe");
    const QString splash = bin + QStringLiteral("/bench_splash_probe");

    QTemporaryDir normal, gross;
    kopiere(args[1], normal.path());
    kopiere(args[1], gross.path());
    vergroessere(gross.path());

    // Interleaved rounds, so all three see the same machine load.
    QList<double> m, s, g, f, mMb, sMb, gMb;
    for (int i = 0; i < runs; ++i) {
        const Lauf a = einLauf(minimal, normal.path());
        const Lauf b = einLauf(spiel, normal.path());
        const Lauf c = einLauf(spiel, gross.path());
        const Lauf d = einLauf(splash, normal.path());
        if (a.ms < 0 || b.ms < 0 || c.ms < 0 || d.ms < 0)
            return 1;
        m << a.ms;
        s << b.ms;
        g << c.ms;
        f << d.ms;
        mMb << a.spitzeMb;
        sMb << b.spitzeMb;
        gMb << c.spitzeMb;
    }
    std::printf("start-up to main window mapped, median of %d runs (peak RSS)\n", runs);
    std::printf("  minimal Qt program:        %8.1f ms  %6.1f MB\n", median(m), median(mMb));
    std::printf("  Talerjagd, default folder: %8.1f ms  %6.1f MB\n", median(s), median(sMb));
    std::printf("  Talerjagd, 100 x 720 coins:%8.1f ms  %6.1f MB\n", median(g), median(gMb));
    std::printf("  splash window, default:    %8.1f ms  (min %.1f, max %.1f)\n", median(f),
                *std::min_element(f.begin(), f.end()), *std::max_element(f.begin(), f.end()));
    std::printf("  minimal Qt program:        (min %.1f, max %.1f)\n", *std::min_element(m.begin(), m.end()),
                *std::max_element(m.begin(), m.end()));
    std::printf("  Talerjagd, default folder: (min %.1f, max %.1f)\n", *std::min_element(s.begin(), s.end()),
                *std::max_element(s.begin(), s.end()));
    std::printf("  ratio game / minimal:      %8.2f      %6.2f\n", median(s) / median(m), median(sMb) / median(mMb));
    std::printf("  ratio splash / minimal:    %8.2f\n", median(f) / median(m));
    std::printf("  ratio large / default:     %8.2f\n", median(g) / median(s));
    return 0;
}
