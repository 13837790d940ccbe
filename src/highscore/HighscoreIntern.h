#pragma once
// What reading and writing the highscore file share inside src/highscore: the separators, the
// Windows-1252 code page, name cleaning and the plain number and time syntax.

#include "HighscoreFile.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>
#include <vector>

namespace highscore::intern {

constexpr char Trenner = '$';
constexpr char Tabellenende = '\xA7'; // "§" in Windows-1252

// One Windows-1252 codec pair for a whole file, so long tables do not open a converter per field;
// opened only for the few texts Latin-1 does not cover.
class Codepage
{
public:
    QString text(QByteArrayView bytes)
    {
        if (wieLatin1(bytes))
            return QString::fromLatin1(bytes);
        if (!m_decoder)
            m_decoder.emplace("windows-1252");
        if (!m_decoder->isValid())
            return QString::fromLatin1(bytes);
        return m_decoder->decode(bytes);
    }

    // The fields of long tables repeat the same short texts ("0", "99", "100", scores and times that
    // recur); they share one string each instead of one allocation per cell. A fixed table where a
    // newcomer takes the slot of what was there, so a file of distinct values costs no more memory.
    QString kurztext(QByteArrayView bytes)
    {
        if (bytes.size() > 7)
            return text(bytes);
        quint64 schluessel = quint64(bytes.size()) << 56;
        for (qsizetype i = 0; i < bytes.size(); ++i)
            schluessel |= quint64(uchar(bytes[i])) << (8 * i);
        if (m_kurz.empty())
            m_kurz.resize(Kurzplaetze);
        Kurzplatz &platz = m_kurz[std::size_t((schluessel * 0x9E3779B97F4A7C15ull) >> (64 - Kurzbits))];
        if (!platz.belegt || platz.schluessel != schluessel)
            platz = {schluessel, text(bytes), true};
        return platz.text;
    }

    QByteArray bytes(const QString &text)
    {
        if (!m_encoder)
            m_encoder.emplace("windows-1252");
        if (!m_encoder->isValid())
            return text.toLatin1();
        return m_encoder->encode(text);
    }

    // The converter substitutes 0x1A for a character it cannot hold, and 0x1A scrambles to LF, so
    // every such character is replaced by "?" before it reaches the encoder.
    bool darstellbar(char32_t codepunkt)
    {
        if (codepunkt < 0x80)
            return true;
        // Names repeat their letters: each character of the basic plane is asked once per file.
        if (codepunkt <= 0xFFFF) {
            if (m_darstellbar.empty())
                m_darstellbar.resize(0x10000);
            qint8 &bekannt = m_darstellbar[codepunkt];
            if (bekannt == 0)
                bekannt = umwandelbar(codepunkt) ? 1 : -1;
            return bekannt > 0;
        }
        return umwandelbar(codepunkt);
    }

private:
    bool umwandelbar(char32_t codepunkt)
    {
        const QString zeichen = QString::fromUcs4(&codepunkt, 1);
        const QByteArray b = bytes(zeichen);
        return b.size() == 1 && text(b) == zeichen;
    }

    // Windows-1252 differs from Latin-1 only in the codes 0x80 to 0x9F.
    static bool wieLatin1(QByteArrayView bytes)
    {
        for (const char c : bytes) {
            if (uchar(c) >= 0x80 && uchar(c) < 0xA0)
                return false;
        }
        return true;
    }

    struct Kurzplatz
    {
        quint64 schluessel = 0;
        QString text;
        bool belegt = false;
    };
    static constexpr int Kurzbits = 12;
    static constexpr std::size_t Kurzplaetze = std::size_t(1) << Kurzbits;

    std::optional<QStringDecoder> m_decoder;
    std::optional<QStringEncoder> m_encoder;
    std::vector<Kurzplatz> m_kurz;
    std::vector<qint8> m_darstellbar; // per code of the basic plane: 0 not yet asked, 1 yes, -1 no
};

// Whether a text is stored as it is: printable ASCII without "$".
bool passtUnveraendert(const QString &text);
// The text as the file stores it (see nameBereinigen).
QString bereinigen(const QString &text, Codepage &cp);
// A plain decimal integer with an optional minus sign that fits in 32 bits.
std::optional<qint32> ganzzahl(QByteArrayView text);
std::optional<qint32> ganzzahl(const QString &text);
// The time syntax on Windows-1252 bytes (see zeitLesen).
std::optional<double> zeitAusBytes(QByteArrayView s, int *fehlerstelle);

} // namespace highscore::intern
