// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "localisation/MessageDialog.h"

#include <QApplication>
#include <QPointer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <cmath>

namespace {

const QStringList &deutscheDialogtexte()
{
    static const QStringList texte{
        QStringLiteral("Warnung"),     QStringLiteral("Fehler"),      QStringLiteral("Information"),
        QStringLiteral("Best\u00e4tigung"), QStringLiteral("&Ja"),   QStringLiteral("&Nein"),
        QStringLiteral("OK"),          QStringLiteral("Abbrechen"),   QStringLiteral("&Hilfe"),
        QStringLiteral("Keine Hilfe verf\u00fcgbar"), QStringLiteral("Hilfe"), QStringLiteral("&Abbrechen"),
        QStringLiteral("&Wiederholen"), QStringLiteral("&Ignorieren"), QStringLiteral("&Alle"),
        QStringLiteral("&Alle Nein"),  QStringLiteral("A&lle Ja")};
    return texte;
}

QStringList &aktuelleDialogtexte()
{
    static QStringList texte = deutscheDialogtexte();
    return texte;
}

Meldungsanzeige *&anzeigeSlot()
{
    static Meldungsanzeige *anzeige = nullptr;
    return anzeige;
}

constexpr std::array<Knopf, Knopfanzahl> alleKnoepfe{Knopf::Ja,         Knopf::Nein,       Knopf::OK,
                                                     Knopf::Abbrechen,  Knopf::Abbruch,    Knopf::Wiederholen,
                                                     Knopf::Ignorieren, Knopf::Alle,       Knopf::NeinAlle,
                                                     Knopf::JaAlle,     Knopf::Hilfe};

int captionZeile(Knopf k)
{
    switch (k) {
    case Knopf::Ja: return 4;
    case Knopf::Nein: return 5;
    case Knopf::OK: return 6;
    case Knopf::Abbrechen: return 7;
    case Knopf::Abbruch: return 11;
    case Knopf::Wiederholen: return 12;
    case Knopf::Ignorieren: return 13;
    case Knopf::Alle: return 14;
    case Knopf::NeinAlle: return 15;
    case Knopf::JaAlle: return 16;
    case Knopf::Hilfe: return 8;
    }
    return 6;
}

const char *knopfName(Knopf k)
{
    switch (k) {
    case Knopf::Ja: return "Yes";
    case Knopf::Nein: return "No";
    case Knopf::OK: return "OK";
    case Knopf::Abbrechen: return "Cancel";
    case Knopf::Abbruch: return "Abort";
    case Knopf::Wiederholen: return "Retry";
    case Knopf::Ignorieren: return "Ignore";
    case Knopf::Alle: return "All";
    case Knopf::NeinAlle: return "NoToAll";
    case Knopf::JaAlle: return "YesToAll";
    case Knopf::Hilfe: return "Help";
    }
    return "OK";
}

int mulDiv(int a, int b, int c)
{
    return int(std::lround(double(a) * b / c));
}

// Minimum widths already measured, per button and caption: a caption measured once is not measured
// again, and a longer caption of a later language still gets room.
QHash<QString, int> &breitenCache()
{
    static QHash<QString, int> cache;
    return cache;
}
int &messungen()
{
    static int n = 0;
    return n;
}

int knopfMindestbreite(Knopf k, const QString &caption, const QFontMetrics &fm)
{
    const QString schluessel = QString::number(int(k)) + QLatin1Char('\n') + caption;
    auto it = breitenCache().constFind(schluessel);
    if (it != breitenCache().constEnd())
        return *it;
    ++messungen();
    const int breite = fm.horizontalAdvance(ohneAkzeleratoren(caption)) + 8;
    breitenCache().insert(schluessel, breite);
    return breite;
}

QString titelFuer(Meldungsart art)
{
    switch (art) {
    case Meldungsart::Warnung: return dialogtexte::zeile(0);
    case Meldungsart::Fehler: return dialogtexte::zeile(1);
    case Meldungsart::Information: return dialogtexte::zeile(2);
    case Meldungsart::Bestaetigung: return dialogtexte::zeile(3);
    case Meldungsart::Eigene: break;
    }
    return Anwendungstitel;
}

QStyle::StandardPixmap iconFuer(Meldungsart art)
{
    switch (art) {
    case Meldungsart::Warnung: return QStyle::SP_MessageBoxWarning;
    case Meldungsart::Fehler: return QStyle::SP_MessageBoxCritical;
    case Meldungsart::Information: return QStyle::SP_MessageBoxInformation;
    default: return QStyle::SP_MessageBoxQuestion;
    }
}

} // namespace

int knopfErgebnis(Knopf k)
{
    switch (k) {
    case Knopf::Ja: return ergebnis::Ja;
    case Knopf::Nein: return ergebnis::Nein;
    case Knopf::OK: return ergebnis::OK;
    case Knopf::Abbrechen: return ergebnis::Abbrechen;
    case Knopf::Abbruch: return ergebnis::Abbruch;
    case Knopf::Wiederholen: return ergebnis::Wiederholen;
    case Knopf::Ignorieren: return ergebnis::Ignorieren;
    case Knopf::Alle: return ergebnis::Alle;
    case Knopf::NeinAlle: return ergebnis::NeinAlle;
    case Knopf::JaAlle: return ergebnis::JaAlle;
    case Knopf::Hilfe: return 0;
    }
    return 0;
}

namespace dialogtexte {
const QString &zeile(int i)
{
    static const QString leer;
    return (i >= 0 && i < aktuelleDialogtexte().size()) ? aktuelleDialogtexte().at(i) : leer;
}
void setzen(const QStringList &zeilen)
{
    QStringList texte = zeilen.mid(0, Anzahl);
    while (texte.size() < Anzahl)
        texte.append(QString());
    aktuelleDialogtexte() = texte;
}
void zuruecksetzen() { aktuelleDialogtexte() = deutscheDialogtexte(); }
QStringList standard() { return deutscheDialogtexte(); }
} // namespace dialogtexte

void setzeMeldungsanzeige(Meldungsanzeige *anzeige)
{
    anzeigeSlot() = anzeige;
}

int ZeigeMeldung(const QString &text, Meldungsart art, Knoepfe knoepfe, int /*hilfekontext*/)
{
    if (Meldungsanzeige *a = anzeigeSlot())
        return a->anzeigen(text, art, knoepfe);
    // The window the player was in gets the keyboard back, also where no window manager hands it on.
    QPointer<QWidget> vorher = QApplication::activeWindow();
    MeldungsDialog dialog(text, art, knoepfe);
    const int ergebnis = dialog.exec();
    if (vorher && vorher->isVisible() && (!QApplication::activeWindow() || QApplication::activeWindow() == &dialog))
        vorher->activateWindow();
    return ergebnis;
}

void ZeigeHinweis(const QString &text)
{
    ZeigeMeldung(text, Meldungsart::Eigene, NurOK);
}

QString ohneAkzeleratoren(const QString &caption)
{
    QString s;
    s.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&')) {
            s += caption.at(i);
        } else if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
            s += QLatin1Char('&');
            ++i;
        }
    }
    return s;
}

Dialogmasse dialogBerechnen(Dialogeinheiten e, QSize textgroesse, bool mitIcon, int knopfanzahl,
                            int knopfbreite)
{
    const int randH = mulDiv(8, e.x, 4);
    const int randV = mulDiv(8, e.y, 8);
    const int abstandH = mulDiv(10, e.x, 4);
    const int abstandV = mulDiv(10, e.y, 8);
    const int knopfhoehe = mulDiv(14, e.y, 8);
    const int knopfabstand = mulDiv(4, e.x, 4);

    int inhaltBreite = textgroesse.width();
    int inhaltHoehe = textgroesse.height();
    if (mitIcon) {
        inhaltBreite += 32 + abstandH;
        inhaltHoehe = std::max(inhaltHoehe, 32);
    }
    const int reihe = knopfanzahl > 0 ? knopfanzahl * knopfbreite + (knopfanzahl - 1) * knopfabstand : 0;

    Dialogmasse m;
    m.client = QSize(std::max(inhaltBreite, reihe) + 2 * randH,
                     inhaltHoehe + abstandV + knopfhoehe + 2 * randV);
    if (mitIcon)
        m.icon = QRect(randH, randV, 32, 32);
    m.text = QRect(randH + (inhaltBreite - textgroesse.width()), randV, textgroesse.width(),
                   textgroesse.height());
    int links = (m.client.width() - reihe) / 2;
    const int oben = randV + inhaltHoehe + abstandV;
    for (int i = 0; i < knopfanzahl; ++i) {
        m.knoepfe.append(QRect(links, oben, knopfbreite, knopfhoehe));
        links += knopfbreite + knopfabstand;
    }
    return m;
}

int MeldungsDialog::gemesseneKnopfbreiten()
{
    return messungen();
}

MeldungsDialog::MeldungsDialog(const QString &text, Meldungsart art, Knoepfe knoepfe, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("Meldung"));
    const QFont schrift = QApplication::font("QMessageBox");
    setFont(schrift);
    const QFontMetrics fm(schrift);
    static const QString buchstaben = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const Dialogeinheiten e{fm.horizontalAdvance(buchstaben) / 52, fm.height()};

    QList<Knopf> gewaehlt;
    for (Knopf k : alleKnoepfe) {
        if (knoepfe & knopfBit(k))
            gewaehlt.append(k);
    }
    int knopfbreite = mulDiv(50, e.x, 4);
    for (Knopf k : gewaehlt)
        knopfbreite = std::max(knopfbreite, knopfMindestbreite(k, dialogtexte::zeile(captionZeile(k)), fm));

    const QScreen *bildschirm = QGuiApplication::primaryScreen();
    const QRect flaeche = bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect textRahmen = fm.boundingRect(QRect(0, 0, std::max(1, flaeche.width() / 2), 100000),
                                             Qt::TextWordWrap | Qt::TextExpandTabs, text);
    const bool mitIcon = art != Meldungsart::Eigene;
    // A long list (damaged files, say) scrolls inside a dialog that stays on the screen.
    const int hoechstens = std::max(8 * fm.height(), flaeche.height() * 2 / 3);
    const bool rollt = textRahmen.height() > hoechstens;
    const QSize textflaeche =
        rollt ? QSize(textRahmen.width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent), hoechstens)
              : textRahmen.size();
    const Dialogmasse m = dialogBerechnen(e, textflaeche, mitIcon, int(gewaehlt.size()), knopfbreite);
    const bool rechtsNachLinks = QGuiApplication::isRightToLeft();
    auto gespiegelt = [&](QRect r) {
        if (rechtsNachLinks)
            r.moveLeft(m.client.width() - r.right() - 1);
        return r;
    };

    setWindowTitle(titelFuer(art));
    setFixedSize(m.client);
    move(flaeche.center().x() - m.client.width() / 2, flaeche.center().y() - m.client.height() / 2);

    if (mitIcon) {
        auto *icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("Image"));
        icon->setPixmap(style()->standardIcon(iconFuer(art)).pixmap(32, 32));
        icon->setGeometry(gespiegelt(m.icon));
    }
    auto *label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("Message"));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    if (rollt) {
        auto *rolle = new QScrollArea(this);
        rolle->setObjectName(QStringLiteral("MessageScroll"));
        rolle->setFrameShape(QFrame::NoFrame);
        rolle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        rolle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        rolle->setBackgroundRole(QPalette::Window);
        label->resize(textRahmen.size());
        rolle->setWidget(label);
        rolle->setGeometry(gespiegelt(m.text));
    } else {
        label->setGeometry(gespiegelt(m.text));
    }

    for (qsizetype i = 0; i < gewaehlt.size(); ++i) {
        const Knopf k = gewaehlt.at(i);
        auto *b = new QPushButton(dialogtexte::zeile(captionZeile(k)), this);
        b->setObjectName(QString::fromLatin1(knopfName(k)));
        b->setAutoDefault(false);
        b->setGeometry(gespiegelt(m.knoepfe.at(i)));
        const int code = knopfErgebnis(k);
        if (k != Knopf::Hilfe)
            connect(b, &QPushButton::clicked, this, [this, code] { done(code); });
        m_knoepfe.append({k, b});
    }
    m_standard = knopf(Knopf::OK) ? knopf(Knopf::OK) : (knopf(Knopf::Ja) ? knopf(Knopf::Ja) : knopf(Knopf::Wiederholen));
    m_abbruch = knopf(Knopf::Abbrechen) ? knopf(Knopf::Abbrechen)
                                        : (knopf(Knopf::Nein) ? knopf(Knopf::Nein) : knopf(Knopf::OK));
    if (m_standard) {
        m_standard->setDefault(true);
        m_standard->setFocus();
    }
}

QPushButton *MeldungsDialog::knopf(Knopf k) const
{
    for (const auto &[art, b] : m_knoepfe) {
        if (art == k)
            return b;
    }
    return nullptr;
}

void MeldungsDialog::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        if (m_abbruch)
            m_abbruch->click();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // The button the player tabbed to answers, not the default behind it.
        QPushButton *fokus = nullptr;
        for (const auto &[art, b] : std::as_const(m_knoepfe)) {
            if (b->hasFocus())
                fokus = b;
        }
        if (QPushButton *b = fokus ? fokus : m_standard) {
            b->click();
            return;
        }
    }
    QDialog::keyPressEvent(e);
}

void MeldungsDialog::reject()
{
    done(ergebnis::Abbrechen);
}
