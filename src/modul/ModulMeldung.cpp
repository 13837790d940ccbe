#include "ModulMeldung.h"

#include "Forms.h"
#include "MessageDialog.h"
#include "Modul.h"
#include "TForm1.h"

namespace modul {

void melden(const QString &fehler)
{
    const QString text = Form1 ? Form1->text(FehlerText) : QStringLiteral("Talerjagd");
    ZeigeMeldung(text + QLatin1Char('\n') + fehler, Meldungsart::Fehler, NurOK);
}

} // namespace modul
