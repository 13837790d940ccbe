#pragma once
// The game's clock and random numbers, each behind one small interface so tests can fix them.

#include <QString>
#include <memory>

class QUrl;
#include <random>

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

// The desktop's "open" for a document or an address.
class Shell
{
public:
    virtual ~Shell() = default;
    virtual bool oeffnen(const QUrl &ziel) = 0;
};

// The project web site; a setting of the program.
inline const QString Webadresse = QStringLiteral("https://talerjagd.example.org");

Uhr &uhr();
Shell &shell();
Zufall &zufall();
// Tests install their own; passing nullptr restores the real one.
void setzeUhr(std::unique_ptr<Uhr> u);
void setzeZufall(std::unique_ptr<Zufall> z);
void setzeShell(std::unique_ptr<Shell> s);

} // namespace seams
