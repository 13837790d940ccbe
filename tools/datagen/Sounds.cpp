// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Sounds.h"

#include <lame/lame.h>

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace datagen {

namespace {

enum class Timbre
{
    Marimba,
    Bell,
    Soft,
    Clink
};

struct Note
{
    double start; // seconds
    int pitch;    // MIDI note number; for Clink the base frequency in Hz
    double length;
    double gain;
    Timbre timbre;
    double glide = 0.0; // relative pitch change over the note (-0.03 = slides down 3 %)
};

double frequency(int midi)
{
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

struct Partial
{
    double ratio, amplitude, decay;
};

QVector<Partial> partials(Timbre t)
{
    switch (t) {
    case Timbre::Marimba:
        return {{1.0, 1.0, 7.0}, {3.93, 0.25, 22.0}, {9.2, 0.06, 40.0}};
    case Timbre::Bell:
        return {{1.0, 1.0, 3.0}, {2.0, 0.45, 4.5}, {3.0, 0.2, 6.0}, {4.16, 0.12, 9.0}, {5.43, 0.05, 12.0}};
    case Timbre::Soft:
        return {{1.0, 1.0, 5.0}, {2.0, 0.35, 8.0}, {3.0, 0.12, 12.0}};
    case Timbre::Clink:
        return {{1.0, 1.0, 28.0}, {1.62, 0.7, 34.0}, {2.31, 0.45, 40.0}, {3.07, 0.3, 48.0}};
    }
    return {};
}

QVector<float> render(const QVector<Note> &notes)
{
    double end = 0;
    for (const Note &n : notes)
        end = std::max(end, n.start + n.length);
    const int total = int((end + 0.08) * kSampleRate);
    QVector<double> mix(total, 0.0);
    for (const Note &n : notes) {
        const double f0 = n.timbre == Timbre::Clink ? double(n.pitch) : frequency(n.pitch);
        const QVector<Partial> ps = partials(n.timbre);
        const int first = int(n.start * kSampleRate);
        const int count = int(n.length * kSampleRate);
        const double attack = n.timbre == Timbre::Soft ? 0.012 : 0.003;
        const double release = std::min(0.04, n.length / 4);
        double phase[8] = {};
        for (int i = 0; i < count && first + i < total; ++i) {
            const double t = double(i) / kSampleRate;
            double env = std::min(1.0, t / attack);
            if (t > n.length - release)
                env *= std::max(0.0, (n.length - t) / release);
            const double bend = 1.0 + n.glide * (t / n.length);
            double v = 0;
            for (int k = 0; k < ps.size() && k < 8; ++k) {
                const double f = f0 * ps[k].ratio * bend;
                if (f >= kSampleRate / 2.0)
                    continue;
                phase[k] += 2 * std::numbers::pi * f / kSampleRate;
                v += ps[k].amplitude * std::exp(-ps[k].decay * t) * std::sin(phase[k]);
            }
            mix[first + i] += n.gain * env * v;
        }
    }
    // A quiet, even level for all effects: peaks at about -10 dB full scale.
    double peak = 1e-9;
    for (double v : mix)
        peak = std::max(peak, std::abs(v));
    const double k = 0.32 / peak;
    QVector<float> out(total);
    for (int i = 0; i < total; ++i)
        out[i] = float(mix[i] * k);
    return out;
}

void clink(QVector<Note> &notes, double at, double gain)
{
    notes.append({at, 2350, 0.25, gain, Timbre::Clink});
    notes.append({at + 0.055, 2830, 0.2, gain * 0.55, Timbre::Clink});
}

} // namespace

QList<int> soundNumbers()
{
    return {2, 3, 4, 5, 6, 9, 11, 12};
}

QVector<float> synthesiseSound(int number)
{
    QVector<Note> n;
    switch (number) {
    case 2: // right: a bright upward step
        n = {{0.0, 84, 0.32, 0.8, Timbre::Marimba},
             {0.08, 91, 0.4, 0.9, Timbre::Marimba},
             {0.08, 96, 0.35, 0.15, Timbre::Bell}};
        break;
    case 3: // wrong: two soft low notes falling
        n = {{0.0, 63, 0.22, 0.8, Timbre::Soft}, {0.16, 59, 0.38, 0.85, Timbre::Soft, -0.03}};
        break;
    case 4: // joker: a quick sparkle
        for (int i = 0; i < 5; ++i)
            n.append({0.045 * i, std::array{84, 88, 91, 96, 100}[i], 0.4, 0.55, Timbre::Bell});
        break;
    case 5: // game end: a short fanfare onto a held chord
        n = {{0.0, 72, 0.2, 0.7, Timbre::Marimba},
             {0.12, 76, 0.2, 0.7, Timbre::Marimba},
             {0.24, 79, 0.2, 0.7, Timbre::Marimba}};
        for (int p : {72, 76, 79, 84})
            n.append({0.38, p, 1.0, 0.45, Timbre::Bell});
        break;
    case 6: // abort: falling steps
        n = {{0.0, 79, 0.2, 0.7, Timbre::Marimba},
             {0.1, 76, 0.2, 0.7, Timbre::Marimba},
             {0.2, 72, 0.3, 0.75, Timbre::Marimba},
             {0.2, 48, 0.35, 0.5, Timbre::Soft}};
        break;
    case 9: // pause: a gentle two-tone chime
        n = {{0.0, 88, 0.5, 0.7, Timbre::Bell}, {0.18, 84, 0.55, 0.7, Timbre::Bell}};
        break;
    case 11: { // intro jingle
        const double b = 0.18;
        const int melody[] = {79, 84, 88, 91, 88, 84, 86, 89, 88, 86, 84};
        for (int i = 0; i < 11; ++i)
            n.append({b * i, melody[i], b * 1.6, 0.7, Timbre::Marimba});
        const int bass[] = {48, 53, 55};
        for (int i = 0; i < 3; ++i)
            n.append({b * 4 * i, bass[i], b * 4, 0.45, Timbre::Soft});
        for (int p : {72, 76, 79, 84})
            n.append({b * 12, p, 1.3, 0.4, Timbre::Bell});
        n.append({b * 12, 48, 1.3, 0.45, Timbre::Soft});
        clink(n, 0.0, 0.35);
        clink(n, b * 12, 0.4);
        break;
    }
    case 12: // game start: quick rise and a coin
        for (int i = 0; i < 4; ++i)
            n.append({0.06 * i, std::array{79, 84, 88, 91}[i], 0.3, 0.7, Timbre::Marimba});
        clink(n, 0.26, 0.45);
        break;
    default:
        n = {{0.0, 81, 0.2, 0.5, Timbre::Soft}};
        break;
    }
    return render(n);
}

QByteArray encodeMp3(const QVector<float> &samples, QString *error)
{
    lame_t lame = lame_init();
    if (!lame) {
        *error = QStringLiteral("LAME cannot start");
        return {};
    }
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_brate(lame, 64);
    lame_set_quality(lame, 2);
    // No tag frame: it carries nothing a short effect needs and keeps the stream a plain frame sequence.
    lame_set_bWriteVbrTag(lame, 0);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        *error = QStringLiteral("LAME refuses the parameters");
        return {};
    }
    QByteArray out;
    QByteArray buffer(int(1.25 * samples.size() + 7200), '\0');
    const int n =
        lame_encode_buffer_ieee_float(lame, samples.constData(), samples.constData(), int(samples.size()),
                                      reinterpret_cast<unsigned char *>(buffer.data()), int(buffer.size()));
    if (n < 0) {
        lame_close(lame);
        *error = QStringLiteral("LAME encoding failed (%1)").arg(n);
        return {};
    }
    out.append(buffer.constData(), n);
    const int m =
        lame_encode_flush(lame, reinterpret_cast<unsigned char *>(buffer.data()), int(buffer.size()));
    if (m > 0)
        out.append(buffer.constData(), m);
    lame_close(lame);
    return out;
}

} // namespace datagen
