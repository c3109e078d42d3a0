// The short date format of the user's locale, reduced to what the date field
// edits: three numeric sections (day, month, year) in the locale's order, the
// literal text around and between them, and the width each section is padded
// to; and how typed or pasted text is parsed in it.
//
//   const TDateFormat Format = TDateFormat::FromPattern("dd.MM.yyyy");
//   Format.Read("3/4/90", [] { return 2026; });      // {3, 4, 1990}
//   Format.Read("1990-04-03", [] { return 2026; });  // {3, 4, 1990}
//   TDateFormat::YearOf("27", [] { return 2026; });  // 1927
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>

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

    // The numbers of the three sections, in the format's order.
    using TNumbers = std::array<int, SectionCount>;
    // Returns the current year; called only when a year of one or two digits
    // is parsed.
    using TReferenceYear = std::function<int()>;

    // The most digits a section of Kind takes, typed or read.
    static constexpr int MaxDigits(TSectionKind Kind) { return Kind == Year ? 4 : 2; }

    // The year that Digits stand for: one or two digits are the most recent
    // such year that is not after ReferenceYear() (with 2026, 90 is 1990, 26
    // is 2026, 27 is 1927, 5 is 2005), unless that lies before the year 1;
    // three or four digits are the year as written (0090 is the year 90).
    static int YearOf(const QString &Digits, const TReferenceYear &ReferenceYear);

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
    // ones people write dates with anywhere (. / - and a space), and the comma
    // of the numeric keypad.
    bool IsSeparator(QChar Character) const;

    // Text parsed as a whole date: three runs of digits with separators and
    // nothing else around and between them, in this format's order, or in
    // ISO 8601 order (1990-04-03) where the first run has three or four
    // digits; or six or eight digits in a row, the sections' widths in this
    // format's order with a year of two or four digits. Years are read as
    // YearOf says. No value where Text is not a date in this sense; the
    // numbers need not make a valid date (31.04.1990 is parsed).
    std::optional<TNumbers> Read(const QString &Text, const TReferenceYear &ReferenceYear) const;

private:
    std::array<TSection, SectionCount> m_sections {};
    std::array<QString, SectionCount + 1> m_literals {};
};
