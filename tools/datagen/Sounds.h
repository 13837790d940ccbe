// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Synthesises the game's sound effects and encodes them as MP3.

#include <QByteArray>
#include <QList>
#include <QVector>

namespace datagen {

constexpr int kSampleRate = 22050;

// Mono samples in -1..1 at kSampleRate.
QVector<float> synthesiseSound(int number);
QByteArray encodeMp3(const QVector<float> &samples, QString *error);

// The numbers of the effects the game plays ("Sounds/<n>.rsm").
QList<int> soundNumbers();

} // namespace datagen
