// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Sound effects: MP3 files under a disguised extension, decoded once and played one at a time per
// player. The audio back end sits behind a small interface so tests can listen in.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace ton {

// A decoded sound, kept for the rest of the run.
struct Klang
{
    virtual ~Klang() = default;
    virtual qint64 laengeMs() const = 0;
};

class Tonsystem
{
public:
    virtual ~Tonsystem() = default;
    // Decodes a file (format by content, not by name); nullptr and *grund on failure.
    virtual std::shared_ptr<Klang> laden(const QString &datei, QString *grund) = 0;
    // Starts decoding a file in the background, so that a later laden() finds it ready.
    virtual void vorladen(const QString &) {}
    virtual void spielen(int kanal, const std::shared_ptr<Klang> &klang) = 0;
    virtual void stoppen(int kanal) = 0;
    virtual bool spielt(int kanal) const = 0;
    // Called on the UI thread when a sound on kanal has played to its end.
    std::function<void(int kanal)> fertig;
};

// SDL_mixer on four channels; without an audio device it stays silent and says so once through the
// notice handler. The device closes while nothing plays and opens again for the next sound.
std::unique_ptr<Tonsystem> sdlTonsystem();

Tonsystem &system();
// Starts opening the audio device on a helper thread, so start-up does not wait for it; the real
// system takes the device over when it is first used. Nothing happens once a system exists.
void oeffneGeraetImVoraus();
// Start-up: the device is to open only once the main window stands (oeffneGeraetImVoraus() then),
// since connecting to the sound server beside the window's construction slows it down. Until then,
// and while the device opens, wennBereit() holds back what needs it.
void oeffneGeraetSpaeter();
// Runs `auftrag` now, or, while the device is still to open, on the UI thread once it has opened
// (or failed to); dropped when `kontext` is gone by then.
void wennBereit(QObject *kontext, std::function<void()> auftrag);
// Tests install their own; nullptr restores the real one (created on first use).
void setzeSystem(std::unique_ptr<Tonsystem> s);
// Where the one-time "no audio device" notice goes.
void setzeHinweis(std::function<void()> hinweis);
void meldeKeinGeraet();
// "SDL <version> · SDL_mixer <version>": what the game plays its sounds with.
QString bibliotheksversion();

} // namespace ton

// A media player with one sound open at a time: the main window and the splash window own one each.
class Medienspieler : public QObject
{
    Q_OBJECT
public:
    explicit Medienspieler(int kanal, QObject *parent = nullptr);
    ~Medienspieler() override;

    // Opens a sound without playing it; closes the one open before. False when it cannot be decoded.
    bool oeffnen(const QString &datei, QString *grund = nullptr);
    void schliessen();
    void spielen();
    void stoppen();
    void zurueckspulen();

    bool offen() const { return bool(m_klang); }
    bool spielt() const;
    qint64 positionMs() const;
    qint64 laengeMs() const;
    const QString &datei() const { return m_datei; }

signals:
    void fertig();

private:
    int m_kanal;
    QString m_datei;
    std::shared_ptr<ton::Klang> m_klang;
    qint64 m_startMs = -1;
    qint64 m_positionMs = 0;
};

// Plays sound effect n ("Sounds\<n>.rsm") on the main window's player. Callers check "Sound" first.
// A sound that cannot be opened goes to the general error report.
void SpieleSound(Medienspieler &spieler, const QString &programmordner, int n);
// Opens sound n without playing it, so the first real start is quick.
void BereiteSoundVor(Medienspieler &spieler, const QString &programmordner, int n);
