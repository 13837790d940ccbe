// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "online/TForm8.h"

#include "localisation/MessageDialog.h"
#include "online/NewsBrowser.h"
#include "online/rules/OnlinePolicy.h"
#include "online/rules/UpdateCheck.h"
#include "online/rules/UpdateRules.h"

#include <QShowEvent>

TForm8::TForm8(Newsbezug bezug, QWidget *parent)
    : Nebenfenster("Form8", QStringLiteral("Talerjagd News"), parent), m_bezug(std::move(bezug))
{
    WebBrowser1 = new Nachrichtenbrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setAccessibleName(QStringLiteral("Talerjagd News"));
    connect(WebBrowser1, &QTextBrowser::anchorClicked, this, &TForm8::WebBrowser1BeforeNavigate2);
    connect(WebBrowser1, &Nachrichtenbrowser::dokumentFertig, this, [this](online::Ergebnis e) {
        if (e != online::Ergebnis::Ok && m_bezug.text)
            WebBrowser1->setPlainText(m_bezug.text(aktualisierung::grundtext(e)));
        WebBrowser1DocumentComplete();
    });

    Eigennavigation = true;
    erzeugt(8);
    if (m_bezug.startAbschliessen)
        m_bezug.startAbschliessen();
}

void TForm8::setVisible(bool sichtbar)
{
    const bool erscheint = sichtbar && !isVisible();
    if (erscheint)
        ResizeForm();
    Nebenfenster::setVisible(sichtbar);
    // Once more now that the platform has placed the new window, which may have moved it.
    if (erscheint)
        ResizeForm();
}

void TForm8::showEvent(QShowEvent *e)
{
    Nebenfenster::showEvent(e);
    if (e->spontaneous())
        return;
    Eigennavigation = false;
    const online::Einstellungen einstellungen = m_bezug.online.aktuell();
    WebBrowser1->navigieren(online::adresse(einstellungen.webadresse, QStringLiteral("/newsfenster.html")));
}

void TForm8::resizeEvent(QResizeEvent *e)
{
    Nebenfenster::resizeEvent(e);
    WebBrowser1->setGeometry(rect());
}

void TForm8::ResizeForm()
{
    if (const QWidget *haupt = hauptfenster())
        setGeometry(aktualisierung::newsfenster(haupt->geometry()));
    WebBrowser1->setGeometry(rect());
}

void TForm8::WebBrowser1BeforeNavigate2(const QUrl &ziel)
{
    // The page is never left: while it loads nothing else happens, afterwards web addresses go
    // to the system browser and everything else (files, programs) nowhere.
    if (!Eigennavigation)
        return;
    const std::optional<QUrl> adresse = online::browserziel(WebBrowser1->seite(), ziel.toString());
    if (!adresse)
        return;
    if (m_bezug.online.oeffneAmDesktop)
        m_bezug.online.oeffneAmDesktop(*adresse, 157, this, {});
}

void TForm8::WebBrowser1DocumentComplete()
{
    if (!Eigennavigation)
        Eigennavigation = true;
    // A page that sends the reader on once it has loaded sends them to the system browser.
    if (!WebBrowser1->weiterleitung().isEmpty())
        WebBrowser1BeforeNavigate2(QUrl(WebBrowser1->weiterleitung()));
}
