#include "TForm1.h"

#include "DataFiles.h"
#include "Forms.h"
#include "InstallCheck.h"
#include "MessageDialog.h"
#include "Seams.h"
#include "TForm3.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Talerjagd"));
    erzeugeMenue();
    erzeugeGruppen();
    FormCreate();
}

TForm1::~TForm1() = default;

QString TForm1::datenpfad(const QString &relativ) const
{
    return daten::pfad(Programmordner, relativ);
}

void TForm1::Logeintrag(const QString &text)
{
    m_log.logeintrag(text);
}

void TForm1::FormCreate()
{
    // 1-3: clock-seeded random numbers, the program folder, a fresh log.
    Startabgeschlossen = false;
    seams::zufall().seed(unsigned(seams::uhr().jetzt() * 86400000.0));
    Programmordner = QDir::currentPath();
    m_log.setDatei(Programmordner + QStringLiteral("/Memo.log"));
    m_log.leeren();
    Sprachoffset = Standardsprachoffset;

    // 4: nothing else may read the folder when the installation is incomplete.
    m_installationOk = installation::DefaultDatein(Programmordner, sprachtexte, m_log, Sprachoffset);
    if (!m_installationOk)
        return;

    // 5: the language list; from here on start-up messages have texts.
    erzeugeSprachmenue();

    spiel.Muenzanzahl = 10;
    spiel.Spielart = 1;
    Spiellaeuft = false;
    for (int k = 1; k <= Muenzartanzahl; ++k)
        MuenzenProLand[std::size_t(k)] = QList<int>(Laenderanzahl, 0);

    Logeintrag(QStringLiteral("Fenster1 erzeugt"));
}

void TForm1::erzeugeSprachmenue()
{
    const QString ordner = datenpfad(QStringLiteral("\\Sprachen"));
    const QStringList dateien = QDir(ordner).entryList({QStringLiteral("*.lan")},
                                                       QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    m_sprachgruppe = new QActionGroup(this);
    m_sprachgruppe->setExclusive(true);
    for (const QString &datei : dateien) {
        auto *item = new QAction(sprachnameAusDatei(datei), this);
        item->setObjectName(QStringLiteral("Sprachmenue_%1").arg(Sprachmenue.size()));
        item->setCheckable(true);
        m_sprachgruppe->addAction(item);
        Sprache1->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { SpracheClick(item); });
        Sprachmenue.append(item);
        if (Sprachmenue.size() == 1) {
            item->setChecked(true);
            const QString pfad = datenpfad(QStringLiteral("\\Sprachen\\") + OhneKuerzel(item->text()) +
                                           QStringLiteral(".lan"));
            QString grund;
            if (!sprachtexte.laden(pfad, &grund))
                daten::meldeDateifehler(pfad, grund);
            // "Nächste" is only a placeholder for the design; the menu holds languages only.
            if (Naechste1) {
                Sprache1->removeAction(Naechste1);
                delete Naechste1;
                Naechste1 = nullptr;
            }
        }
    }
}

void TForm1::SpracheClick(QAction *item)
{
    item->setChecked(true);
    Uebersetzen();
}

void TForm1::Uebersetzen()
{
    for (QAction *item : std::as_const(Sprachmenue)) {
        if (!item->isChecked())
            continue;
        const QString pfad =
            datenpfad(QStringLiteral("\\Sprachen\\") + OhneKuerzel(item->text()) + QStringLiteral(".lan"));
        QString grund;
        if (!sprachtexte.laden(pfad, &grund)) {
            // Nothing changes when the file cannot be read: all captions keep their language.
            daten::meldeDateifehler(pfad, grund);
            return;
        }
    }
    QStringList texte;
    for (int i = 0; i < dialogtexte::Anzahl; ++i)
        texte.append(sprachtexte.textEinfuegen(i));
    dialogtexte::setzen(texte);
    Sprachoffset = Standardsprachoffset;
}

void TForm1::closeEvent(QCloseEvent *e)
{
    FormClose();
    e->accept();
}

void TForm1::FormClose()
{
    if (Startabgeschlossen) {
        // Cleared first, so a second close writes nothing.
        Startabgeschlossen = false;
    }
    if (Form3 && Form3->isVisible())
        Form3->close();
    Logeintrag(QStringLiteral("Beendet"));
}
