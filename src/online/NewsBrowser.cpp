// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "online/NewsBrowser.h"

#include "online/rules/OnlinePolicy.h"
#include "online/rules/Transfer.h"

#include <QStringDecoder>
#include <QTextDocument>

Nachrichtenbrowser::Nachrichtenbrowser(QWidget *parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

void Nachrichtenbrowser::navigieren(const QUrl &url)
{
    delete m_laden;
    m_seite = url;
    m_weiterleitung.clear();
    const online::Grenzen &g = online::grenzen();
    m_laden = new online::Uebertragung(url, online::Uebertragung::Art::Laden, g.seiteBytes, g.kurzMs, this);
    connect(m_laden, &online::Uebertragung::fertig, this, [this](online::Ergebnis e, const QByteArray &daten) {
        m_seite = m_laden->ziel();
        m_laden->deleteLater();
        m_laden = nullptr;
        m_bilder.clear();
        m_angefragt.clear();
        document()->setBaseUrl(m_seite);
        if (e == online::Ergebnis::Ok) {
            QStringDecoder decoder = QStringDecoder::decoderForHtml(daten);
            const QString html = decoder.isValid() ? decoder.decode(daten) : QString::fromUtf8(daten);
            m_weiterleitung = online::metaWeiterleitung(html).value_or(QString());
            setHtml(html);
        }
        emit dokumentFertig(e);
    });
}

QVariant Nachrichtenbrowser::loadResource(int type, const QUrl &name)
{
    // Pictures only, and only over https: no style sheet, no local file, nothing else.
    if (type != QTextDocument::ImageResource)
        return {};
    const QUrl url = m_seite.resolved(name);
    if (const auto bild = m_bilder.constFind(url); bild != m_bilder.constEnd())
        return *bild;
    if (!online::sichereAdresse(url) || m_angefragt.contains(url) ||
        m_angefragt.size() >= online::grenzen().bilderProSeite)
        return {};
    m_angefragt.insert(url);
    const online::Grenzen &g = online::grenzen();
    auto *t = new online::Uebertragung(url, online::Uebertragung::Art::Laden, g.bildBytes, g.kurzMs, this);
    connect(t, &online::Uebertragung::fertig, this, [this, t, url](online::Ergebnis e, const QByteArray &daten) {
        t->deleteLater();
        QImage bild;
        if (e != online::Ergebnis::Ok || !bild.loadFromData(daten) || !m_angefragt.contains(url))
            return;
        m_bilder.insert(url, bild);
        document()->addResource(QTextDocument::ImageResource, url, bild);
        // Lays the page out again, now with the picture's real size.
        document()->markContentsDirty(0, document()->characterCount());
        emit bildGeladen(url);
    });
    return {};
}
