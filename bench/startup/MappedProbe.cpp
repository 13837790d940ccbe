#include "MappedProbe.h"

#include <QEvent>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

bool MappedProbe::eventFilter(QObject *obj, QEvent *e)
{
    if (e->type() != QEvent::Expose)
        return false;
    QWidget *fenster = m_fenster();
    if (fenster && obj == fenster->windowHandle() && fenster->windowHandle()->isExposed()) {
        // Peak resident memory so far, for the memory comparison.
        long spitze = 0;
        if (FILE *status = std::fopen("/proc/self/status", "r")) {
            char zeile[256];
            while (std::fgets(zeile, sizeof zeile, status)) {
                if (std::sscanf(zeile, "VmHWM: %ld", &spitze) == 1)
                    break;
            }
            std::fclose(status);
        }
        std::printf("mapped %ld\n", spitze);
        std::fflush(stdout);
        // Teardown is not part of what is measured.
        std::_Exit(0);
    }
    return false;
}
