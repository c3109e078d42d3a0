// What the date field shows and how the keyboard changes it: three sections
// in the locale's order, one of them current, typed into digit by digit.
//
// A section being typed shows the digits as typed; it is taken when it is
// full (two digits of a day or month, four of a year, or one digit that no
// second digit could follow), when a separator is typed, or when the user
// moves on. Taking a year of one or two digits widens it to the most recent
// such year that is not after today (with today in 2026, 90 is 1990, 26 is
// 2026, 27 is 1927).
//
// The sections hold numbers as typed, whether or not together they make a
// real date: 31 typed before an April month stays 31, so that typing 29,
// 02, 2020 in that order gives 29 February 2020 whatever the field showed
// before. Date() tells whether the field shows a real date.
//
// A whole date can also be given as free text (typed over a selection, or
// pasted): it is read when it is taken, in the locale's order or as ISO
// 8601 (1990-04-03), with any of the usual separators.
#pragma once

#include "age/Calendar.h"
#include "components/datefield/DateFormat.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

class TDateEntry {
public:
    // ReferenceYear gives the year that one- and two-digit years are widened
    // towards, today's; it is asked only when such a year is taken.
    TDateEntry(const TDateFormat &Format, std::function<int()> ReferenceYear);

    const TDateFormat &Format() const { return m_format; }

    // Shows Date in every section; nothing is being typed, the current
    // section stays.
    void Show(const TCalendarDate &Date);

    void TypeDigit(int Digit);
    // Takes the section being typed and moves on to the next one. Right
    // after a section was filled, when the field has already moved on, a
    // separator does nothing.
    void TypeSeparator();
    // Backspace: the last digit typed, or the whole section when it was not
    // being typed.
    void EraseBackward();
    // Delete: the whole section when it was not being typed; nothing after
    // the last digit typed.
    void EraseForward();
    // Up and Down: the current section by Steps, wrapping around its range
    // (the day within its month); a month or year step cuts back a day that
    // the new month cannot hold.
    void Step(int Steps);
    void SelectSection(int Index);

    // Replaces what the field shows with Text, read when it is taken.
    void SetFreeText(const QString &Text);
    // Takes what is being typed: the current section, or the free text.
    void Take();

    QString Text() const;
    int CurrentSection() const { return m_current; }
    // A section is being typed: the field shows a caret after its digits.
    bool Typing() const { return m_typing; }
    bool HoldsFreeText() const { return m_free; }

    // Start and length of section Index in Text(); only while there is no
    // free text.
    int SectionStart(int Index) const;
    int SectionLength(int Index) const;
    // The section that position Position of Text() belongs to.
    int SectionAt(int Position) const;

    // The date the field shows, when nothing is being typed and the three
    // sections make a real date of the years 1 to 9999.
    std::optional<TCalendarDate> Date() const;

private:
    using TNumbers = std::array<std::optional<int>, TDateFormat::SectionCount>;

    std::optional<int> &Number(TDateFormat::TSectionKind Kind);
    const std::optional<int> &Number(TDateFormat::TSectionKind Kind) const;
    QString SectionDisplay(int Index) const;
    bool SectionFull() const;
    int WidenedYear(int Typed, qsizetype Digits) const;
    std::optional<TNumbers> ParseFreeText() const;
    int DaysInShownMonth() const;

    TDateFormat m_format;
    TNumbers m_numbers {};
    int m_current = 0;
    bool m_typing = false;
    QString m_typed;
    bool m_free = false;
    QString m_freeText;
    std::function<int()> m_referenceYear;
};
