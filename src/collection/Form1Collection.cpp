// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's door to the collection window.

#include "collection/TForm6.h"
#include "localisation/MessageDialog.h"
#include "shell/Forms.h"
#include "shell/TForm1.h"

#include <QAction>

void TForm1::Muenzenueberblick1Click()
{
    // The window covers the main window; a game would run on unseen.
    if (Spiellaeuft) {
        if (ZeigeMeldung(text(sammlungstext::SpielfrageText), Meldungsart::Bestaetigung, JaNein) != ergebnis::Ja)
            return;
        Spielabbrechen1Click();
    }
    if (Form6)
        Form6->oeffnen();
}

void TForm1::verbindeSammlung()
{
    connect(Muenzenueberblick1, &QAction::triggered, this, &TForm1::Muenzenueberblick1Click);
}
