// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "windows/TForm10.h"

#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

TForm10::TForm10(Handbuchbezug bezug, QWidget *parent)
    : Nebenfenster("Form10", QStringLiteral("Talerjagd"), parent), m_bezug(std::move(bezug))
{
    Handbuchtext = new QTextBrowser(this);
    Handbuchtext->setObjectName(QStringLiteral("Handbuchtext"));
    // A caret the reader can move line by line, which a screen reader follows; links by Tab and Enter.
    Handbuchtext->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    Handbuchtext->setOpenLinks(false);
    Handbuchtext->document()->setDocumentMargin(12);
    connect(Handbuchtext, &QTextBrowser::anchorClicked, this, &TForm10::folgeLink);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Handbuchtext);
    setFocusProxy(Handbuchtext);
    erzeugt(10);
}

void TForm10::laden(const QString &datei)
{
    Handbuchtext->setSource(QUrl::fromLocalFile(QFileInfo(datei).absoluteFilePath()));
    QString titel = Handbuchtext->documentTitle();
    if (titel.isEmpty() && m_bezug.titel)
        titel = m_bezug.titel();
    setWindowTitle(titel);
    Handbuchtext->setAccessibleName(titel);
    Handbuchtext->moveCursor(QTextCursor::Start);
}

void TForm10::zeige(const QString &datei)
{
    laden(datei);
    if (!m_platziert) {
        ResizeForm();
        m_platziert = true;
    }
    show();
    raise();
    activateWindow();
    Handbuchtext->setFocus(Qt::OtherFocusReason);
}

void TForm10::ResizeForm()
{
    // Beside the game as a reader wants it: most of the screen's height, a page's width.
    const QWidget *haupt = hauptfenster();
    const QScreen *bildschirm = haupt ? haupt->screen() : screen();
    if (!bildschirm)
        return;
    const QRect frei = bildschirm->availableGeometry();
    const QSize groesse(std::min(frei.width(), std::max(640, frei.width() / 2)), frei.height() * 4 / 5);
    QRect ziel(QPoint(0, 0), groesse);
    ziel.moveCenter(haupt ? haupt->geometry().center() : frei.center());
    ziel.moveTop(std::max(ziel.top(), frei.top()));
    setGeometry(ziel);
}

void TForm10::folgeLink(const QUrl &link)
{
    const QUrl ziel = Handbuchtext->source().resolved(link);
    const QString schema = ziel.scheme();
    if (ziel.isLocalFile()) {
        // Pages of the manual's own folder only; a place on the same page is a jump within it.
        const QString ordner = QFileInfo(Handbuchtext->source().toLocalFile()).absolutePath();
        const QFileInfo datei(ziel.toLocalFile());
        if (datei.absolutePath() == ordner && datei.suffix().compare(QLatin1String("html"), Qt::CaseInsensitive) == 0)
            Handbuchtext->setSource(ziel);
        return;
    }
    if ((schema == QLatin1String("https") || schema == QLatin1String("http") || schema == QLatin1String("mailto")) &&
        m_bezug.oeffneAmDesktop)
        m_bezug.oeffneAmDesktop(ziel);
}
