// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The game's clock and random numbers, each behind one small interface so tests can fix them.

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <random>

class QObject;
class QUrl;

namespace seams {

// Points in time are day counts with a fraction, days since 30 December 1899 (local time).
class Uhr
{
public:
    virtual ~Uhr() = default;
    virtual double jetzt() const = 0;
};

class Zufall
{
public:
    virtual ~Zufall() = default;
    // Uniform integer in 0 .. n-1; 0 when n <= 0.
    virtual int random(int n) = 0;
    virtual void seed(unsigned wert) = 0;
};

// One generator for the whole game, seeded from the clock at start-up.
class StandardZufall : public Zufall
{
public:
    int random(int n) override;
    void seed(unsigned wert) override { m_gen.seed(wert); }

private:
    std::mt19937 m_gen{5489u};
};

class SystemUhr : public Uhr
{
public:
    double jetzt() const override;
};

// What became of a request to open a document or an address.
enum class Oeffnung {
    Geoeffnet,    // a program took it
    KeinProgramm, // the desktop found no program that would open it
    KeinOeffner,  // the desktop's opener itself is missing
};
using Oeffnungsantwort = std::function<void(Oeffnung)>;

// The desktop's "open" for a document or an address. The answer comes once the desktop has given it,
// later through the event loop or at once, and never after `fuer` is gone.
class Shell
{
public:
    virtual ~Shell() = default;
    virtual void oeffnen(const QUrl &ziel, QObject *fuer, Oeffnungsantwort antwort) = 0;
};

// The desktop's opener run as a program of its own, the target its one argument (no shell in
// between); its exit status is the answer. An opener still running after `geduld` is showing the
// target itself (some wait for the program they started) and counts as having opened it.
class Programmshell : public Shell
{
public:
    explicit Programmshell(QString programm = QStringLiteral("xdg-open"),
                           std::chrono::milliseconds geduld = std::chrono::seconds(5));
    void oeffnen(const QUrl &ziel, QObject *fuer, Oeffnungsantwort antwort) override;

private:
    QString m_programm;
    std::chrono::milliseconds m_geduld;
};

// The project web site, set by the build; a setting of the program.
inline const QString Webadresse = QStringLiteral(TJ_WEBADRESSE);

Uhr &uhr();
Shell &shell();
Zufall &zufall();
// Tests install their own; passing nullptr restores the real one.
void setzeUhr(std::unique_ptr<Uhr> u);
void setzeZufall(std::unique_ptr<Zufall> z);
void setzeShell(std::unique_ptr<Shell> s);

} // namespace seams
