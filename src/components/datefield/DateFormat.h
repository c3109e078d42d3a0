// The short date format of the user's locale, reduced to what the date
// field edits: three numeric sections (day, month, year) in the locale's
// order, the literal text around and between them, and the width each
// section is padded to.
#pragma once

#include <QString>

#include <array>

class QLocale;

class TDateFormat {
public:
    enum TSectionKind { Day, Month, Year };

    struct TSection {
        TSectionKind Kind;
        // Shown with at least this many digits: 1 or 2 for the day and the
        // month, always 4 for the year, so that every year from 1 to 9999
        // reads unambiguously.
        int MinDigits;
    };

    static constexpr int SectionCount = 3;

    // The locale's short date format. A format that does not name each of
    // day, month and year exactly once gives the ISO order, yyyy-MM-dd.
    static TDateFormat FromLocale(const QLocale &Locale);
    // The same, from a format string in Qt's date format notation. Month and
    // day names become numbers; a weekday is left out.
    static TDateFormat FromPattern(const QString &Pattern);

    const TSection &Section(int Index) const { return m_sections[static_cast<size_t>(Index)]; }
    // The position of the section of Kind.
    int IndexOf(TSectionKind Kind) const;

    // The text before the first section, between sections (Index 1 and 2:
    // before that section) and after the last (Index 3).
    const QString &Literal(int Index) const { return m_literals[static_cast<size_t>(Index)]; }

    // The pattern of the sections, e.g. "d.MM.yyyy", as Qt writes it.
    QString Pattern() const;

    // Number as Section shows it.
    QString SectionText(int Index, int Number) const;

    // Characters that end a typed section: the locale's own separators, the
    // ones people write dates with anywhere (. / - and a blank), and the
    // comma of the numeric keypad.
    bool IsSeparator(QChar Character) const;

private:
    std::array<TSection, SectionCount> m_sections {};
    std::array<QString, SectionCount + 1> m_literals {};
};
