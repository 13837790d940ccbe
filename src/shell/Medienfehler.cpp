// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Damaged pictures and sounds: one message for all of them, shown when it interrupts nothing.

#include "shell/Medienfehler.h"

#include "core/DataFiles.h"
#include "localisation/MessageDialog.h"
#include "shell/Forms.h"
#include "shell/TForm1.h"
#include "windows/TForm3.h"

#include <QApplication>
#include <QFileInfo>
#include <QList>
#include <QTimer>

namespace medienfehler {

namespace {

// Language texts of the message: its heading, then the reasons a file alone can tell.
constexpr int Ueberschrift = 219, Fehlt = 220, Unlesbar = 221, Beschaedigt = 222;

enum class Befund { Fehlt, IstOrdner, Unlesbar, ZuGross, Beschaedigt };

// A language file from before these texts: the built-in wording stands in.
QString text(int n)
{
    const QString t = Form1->text(n);
    if (t != FehlerText)
        return t;
    switch (n) {
    case Ueberschrift:
        return QStringLiteral("Diese Bilder und Klänge kann das Spiel nicht zeigen oder abspielen; es läuft ohne "
                              "sie weiter:");
    case Fehlt:
        return QStringLiteral("Die Datei fehlt.");
    case Unlesbar:
        return QStringLiteral("Die Datei lässt sich nicht lesen.");
    default:
        return QStringLiteral("Die Datei ist beschädigt oder in keinem Format, das das Spiel kennt.");
    }
}

struct Eintrag
{
    QString datei;
    Befund befund;
};

QList<Eintrag> &offen()
{
    static QList<Eintrag> eintraege;
    return eintraege;
}
bool geplant = false;

Befund befundVon(const QString &datei)
{
    const QFileInfo info(datei);
    if (!info.exists())
        return Befund::Fehlt;
    if (info.isDir())
        return Befund::IstOrdner;
    if (!info.isReadable())
        return Befund::Unlesbar;
    if (info.size() > daten::Lesegrenze)
        return Befund::ZuGross;
    return Befund::Beschaedigt;
}

QString grund(Befund b)
{
    switch (b) {
    case Befund::Fehlt:
        return text(Fehlt);
    case Befund::IstOrdner:
        return daten::meldungstext(daten::Meldung::IstOrdner);
    case Befund::Unlesbar:
        return text(Unlesbar);
    case Befund::ZuGross:
        return daten::meldungstext(daten::Meldung::ZuGross);
    case Befund::Beschaedigt:
        break;
    }
    return text(Beschaedigt);
}

bool ruhig()
{
    // The splash window brings the main window to the front when it goes, over a message then open.
    return Form1 && Form1->Startabgeschlossen && Form1->isVisible() && !Form1->Spiellaeuft &&
           !(Form3 && Form3->isVisible()) && !QApplication::activeModalWidget();
}

void zeigeWennRuhig()
{
    geplant = false;
    if (offen().isEmpty())
        return;
    if (!ruhig()) {
        geplant = true;
        QTimer::singleShot(250, qApp, &zeigeWennRuhig);
        return;
    }
    // Grouped by reason, each file on a line of its own under it.
    const QList<Eintrag> eintraege = std::exchange(offen(), {});
    QString meldung = text(Ueberschrift);
    for (const Befund b : {Befund::Beschaedigt, Befund::Fehlt, Befund::IstOrdner, Befund::Unlesbar, Befund::ZuGross}) {
        QString dateien;
        for (const Eintrag &e : eintraege) {
            if (e.befund == b)
                dateien += QLatin1Char('\n') + e.datei;
        }
        if (!dateien.isEmpty())
            meldung += QStringLiteral("\n\n") + grund(b) + dateien;
    }
    ZeigeMeldung(meldung, Meldungsart::Fehler, NurOK);
}

} // namespace

void melden(const QString &datei)
{
    for (const Eintrag &e : std::as_const(offen())) {
        if (e.datei == datei)
            return;
    }
    offen().append({datei, befundVon(datei)});
    if (!geplant && qApp) {
        geplant = true;
        QTimer::singleShot(0, qApp, &zeigeWennRuhig);
    }
}

void vergessen()
{
    offen().clear();
}

} // namespace medienfehler
