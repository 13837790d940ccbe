#include "TForm8.h"

#include "Forms.h"
#include "MessageDialog.h"
#include "NewsBrowser.h"
#include "OnlinePolicy.h"
#include "TForm1.h"
#include "TForm3.h"
#include "UpdateCheck.h"
#include "UpdateRules.h"

#include <QShowEvent>

TForm8::TForm8(QWidget *parent) : Nebenfenster("Form8", QStringLiteral("Talerjagd News"), parent)
{
    WebBrowser1 = new Nachrichtenbrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setAccessibleName(QStringLiteral("Talerjagd News"));
    connect(WebBrowser1, &QTextBrowser::anchorClicked, this, &TForm8::WebBrowser1BeforeNavigate2);
    connect(WebBrowser1, &Nachrichtenbrowser::dokumentFertig, this, [this](online::Ergebnis e) {
        if (e != online::Ergebnis::Ok && Form1)
            WebBrowser1->setPlainText(Form1->text(aktualisierung::grundtext(e)));
        WebBrowser1DocumentComplete();
    });

    // The splash window must come back to the front, not close, while the main window appears.
    const int splashZustand = Form3 ? Form3->Zustand : 0;
    if (Form3)
        Form3->Zustand = 2;
    Eigennavigation = true;
    erzeugt(8);
    if (Form1) {
        Form1->Uebersetzen();
        // Laid out for good: its pictures are made while it is shown and its other controls paint.
        Form1->bereiteBilderVor();
        Form1->showMaximized();
    }
    if (Form3)
        Form3->Zustand = splashZustand;
    if (Form1)
        Form1->Startabgeschlossen = true;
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
    const online::Einstellungen einstellungen = Form1 ? Form1->Onlineeinstellungen : online::standard();
    WebBrowser1->navigieren(online::adresse(einstellungen.webadresse, QStringLiteral("/newsfenster.html")));
}

void TForm8::resizeEvent(QResizeEvent *e)
{
    Nebenfenster::resizeEvent(e);
    WebBrowser1->setGeometry(rect());
}

void TForm8::ResizeForm()
{
    if (Form1)
        setGeometry(aktualisierung::newsfenster(Form1->geometry()));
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
    if (Form1)
        Form1->oeffneAmDesktop(*adresse, 157, this);
}

void TForm8::WebBrowser1DocumentComplete()
{
    if (!Eigennavigation)
        Eigennavigation = true;
    // A page that sends the reader on once it has loaded sends them to the system browser.
    if (!WebBrowser1->weiterleitung().isEmpty())
        WebBrowser1BeforeNavigate2(QUrl(WebBrowser1->weiterleitung()));
}
