#include "FuzzSupport.h"

#include "MessageDialog.h"

#include <QCoreApplication>

namespace fuzz {

void starteQt()
{
    static int argc = 1;
    static char name[] = "tj_fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    Q_UNUSED(app);
}

} // namespace fuzz

// The readers report damage through the message dialog; here every message is answered at once.
int ZeigeMeldung(const QString &, Meldungsart, Knoepfe, int)
{
    return ergebnis::OK;
}
