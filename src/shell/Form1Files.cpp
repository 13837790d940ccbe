// Saved data: where the game may write, what a cut-short save left behind, and how a file error
// speaks to the player.

#include "DataFiles.h"
#include "LanguageTexts.h"
#include "TForm1.h"

#include <QPointer>

namespace {

// Language texts of the file errors, one per daten::Meldung in its order.
constexpr int ErsterDateitext = 165;

} // namespace

void TForm1::richteDateienEin()
{
    daten::setzeDatenordner(Programmordner);
    daten::restdateienImHintergrundEntfernen(Programmordner);
    daten::setzeMeldungstexte([fenster = QPointer<TForm1>(this)](daten::Meldung m) {
        if (!fenster)
            return QString();
        const QString t = fenster->text(ErsterDateitext + int(m));
        // A language file from before these texts: the built-in wording stands in.
        return t == FehlerText ? QString() : t;
    });
}
