// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "memory/CoverDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace deckblattwahl {

namespace {
Auswahl &hook()
{
    static Auswahl h;
    return h;
}
} // namespace

QString qtFilter(const QString &filter)
{
    const QStringList teile = filter.split(QLatin1Char('|'));
    QStringList filter_;
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        // The description may name the pattern already; Qt reads the pattern from the parentheses.
        QString beschreibung = teile[i];
        beschreibung.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
        filter_.append(beschreibung + QStringLiteral(" (") +
                       QString(teile[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return filter_.isEmpty() ? filter : filter_.join(QStringLiteral(";;"));
}

std::optional<QString> waehle(QWidget *parent, const QString &datei, const QString &filter)
{
    if (hook())
        return hook()(parent, datei, filter);
    QFileDialog dialog(parent, QString(), QFileInfo(datei).path(), qtFilter(filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's own dialog matches the pattern without regard to case, as the data folder's names need.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.selectFile(QFileInfo(datei).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

void setzeAuswahl(Auswahl auswahl)
{
    hook() = std::move(auswahl);
}

} // namespace deckblattwahl
