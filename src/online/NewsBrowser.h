// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The news window's browser: shows one page of the project site, fetched through the network with
// its pictures. It follows no link itself: every link the player activates is only reported.

#include <QHash>
#include <QImage>
#include <QSet>
#include <QTextBrowser>
#include <QUrl>

#include "online/rules/Transfer.h"

class Nachrichtenbrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit Nachrichtenbrowser(QWidget *parent = nullptr);

    // Loads the page; `dokumentFertig` follows once it shows, or with the reason it could not come.
    void navigieren(const QUrl &url);
    // The page as shown, after any redirects while it loaded.
    QUrl seite() const { return m_seite; }
    // The target of a refresh the page asks for once it has loaded, if any.
    QString weiterleitung() const { return m_weiterleitung; }

signals:
    void dokumentFertig(online::Ergebnis ergebnis);
    void bildGeladen(const QUrl &url);

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    online::Uebertragung *m_laden = nullptr;
    QUrl m_seite;
    QString m_weiterleitung;
    QHash<QUrl, QImage> m_bilder;
    QSet<QUrl> m_angefragt;
};
