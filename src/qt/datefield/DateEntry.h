// The date field's whole state: the text it shows, its selection and the date
// being typed. The widget turns each key event, paste and mouse event into one
// call here and then shows Text() with its selection; nothing else holds what
// the field shows.
//
// The field edits three sections in the locale's order, one of them current,
// typed into digit by digit. A section being typed shows the digits as typed;
// it is committed when it is full (two digits of a day or month, four of a
// year, or one digit that no second digit could follow), when a separator is
// typed, or when the user moves to another section. Committing a year of one
// or two digits widens it to the most recent such year that is not after today
// (with today in 2026, 90 is 1990, 26 is 2026, 27 is 1927).
//
// The sections hold numbers as typed, whether or not together they make a
// valid date: 31 typed before an April month stays 31, so that typing 29, 02,
// 2020 in that order gives 29 February 2020 whatever the field showed before.
// Date() tells whether the field shows a valid date.
//
// Over a selection of more than one section (Select All, a drag, a
// double-click) the field is a plain line edit of digits and separators:
// typing replaces the selection, and the text is parsed as a whole date when
// it is committed, in the locale's order or as ISO 8601 (1990-04-03). A paste
// is parsed at once and rejected when it is not a date.
//
//   TDateEntry Entry(TDateFormat::FromPattern("dd.MM.yyyy"), [] { return 2026; });
//   Entry.Show({2017, 1, 23});     // "23.01.2017", the day selected
//   Entry.Type("3.4.90");          // "3.04.90", the year being typed
//   Entry.Take();                  // "3.04.1990"
//   Entry.Paste("yesterday");      // false: still "3.04.1990"
#pragma once

#include "age/Calendar.h"
#include "qt/datefield/DateFormat.h"

#include <QString>

#include <array>
#include <optional>
#include <variant>

class TDateEntry {
public:
    // Text longer than this is not a date: the field accepts no more, typed or
    // pasted.
    static constexpr int LongestText = 64;

    enum TMove { Left, Right, Home, End };

    // ReferenceYear gives the year that one- and two-digit years are widened
    // towards, the current year; it is called only when such a year is
    // committed.
    TDateEntry(const TDateFormat &Format, TDateFormat::TReferenceYear ReferenceYear);

    const TDateFormat &Format() const { return m_format; }
    // Another section order, as for another locale: the typing is committed,
    // and each section keeps its number, shown in its new place; free text
    // that is not a date stays as typed.
    void SetFormat(const TDateFormat &Format);

    // Shows Date in every section, with no typing in progress; the current
    // section stays and is selected.
    void Show(const TCalendarDate &Date);

    // Characters as typed on the keyboard: digits and separators; anything
    // else is ignored.
    void Type(const QString &Text);
    // Backspace: the last digit typed, or the whole section when it was not
    // being typed; in free text the selection or the character before the
    // cursor.
    void EraseBackward();
    // Delete: the whole section when it was not being typed, nothing after the
    // last digit typed; in free text the selection or the character after the
    // cursor.
    void EraseForward();
    // Up and Down: commits the typing, then steps the current section by
    // Steps, wrapping within its range (the day within its month); an empty
    // section starts from its minimum stepping up and its maximum stepping
    // down. A month or year step clamps a day that the new month cannot hold.
    void Step(int Steps);
    // Left and Right move from section to section, Home and End to the first
    // and last. In free text they move the cursor, Extend extending the
    // selection as Shift does.
    void Move(TMove Where, bool Extend);
    void SelectSection(int Index);
    // The whole text, to be typed or pasted over.
    void SelectAll();
    // A click (Anchor == Position) or a drag: the section under it, or, over
    // more than one section, the text between the two.
    void Select(int Anchor, int Position);

    // Replaces the whole date with the first line of Text, parsed at once.
    // Text that is not a date changes nothing and returns false.
    bool Paste(const QString &Text);
    // Commits the typing in progress: the current section, or the free text.
    void Take();

    QString Text() const;
    // The selection: from Anchor() to Position(), the cursor at Position(). No
    // selection where both are equal.
    int Anchor() const { return m_anchor; }
    int Position() const { return m_position; }
    QString SelectedText() const;

    int CurrentSection() const { return m_current; }
    // A section is being typed: the field shows a cursor after its digits.
    bool Typing() const;
    bool HoldsFreeText() const { return std::holds_alternative<TFreeText>(m_mode); }
    // The number section Kind shows, when it shows one and is not being
    // typed.
    std::optional<int> Number(TDateFormat::TSectionKind Kind) const;

    // The date the field shows, when no typing is in progress and the three
    // sections make a valid date of the years 1 to 9999.
    std::optional<TCalendarDate> Date() const;
    // The date the field would show once the typing is committed.
    std::optional<TCalendarDate> DateOnceTaken() const;
    // The valid date nearest to what the field shows, for the calendar popup
    // to open on: the month and year shown, with the day shown clamped to the
    // month (Held's day where the day is empty); Held where the field shows no
    // month and year.
    TCalendarDate NearestDate(const TCalendarDate &Held) const;

private:
    using TNumbers = std::array<std::optional<int>, TDateFormat::SectionCount>;

    // The field as its three sections in the format's order. Each shows its
    // number, or nothing once emptied; the current one, while it is typed,
    // the digits typed so far instead.
    struct TSections {
        TNumbers Numbers;
        std::optional<QString> Typed;
    };
    // Text typed over a selection of more than one section: digits and
    // separators as they come, parsed as a whole date when committed.
    struct TFreeText {
        QString Text;
    };

    void ShowNumbers(const TDateFormat::TNumbers &Numbers);
    void TypeIntoSection(TSections &Sections, QChar Character);
    void StepSection(TSections &Sections, int Steps);
    void TakeSection(TSections &Sections);
    QString SectionsText(const TSections &Sections) const;
    QString SectionDisplay(const TSections &Sections, int Index) const;
    int SectionStart(const TSections &Sections, int Index) const;
    int SectionLength(const TSections &Sections, int Index) const;
    int SectionAt(const TSections &Sections, int Position) const;
    bool WideSelection(const TSections &Sections) const;
    void MarkSection(const TSections &Sections);
    // In free text or over a wide selection: the selection, or the character
    // next to the cursor on the side Backward says, erased.
    void EraseText(bool Backward);
    void MoveCaret(TMove Where, bool Extend);
    void ReplaceSelection(const QString &Inserted);
    // Days in the month and year shown, where they make a valid month.
    std::optional<int> DaysInShownMonth() const;

    TDateFormat m_format;
    std::variant<TSections, TFreeText> m_mode;
    // The current section; in free text, the one that becomes current once the
    // text is parsed.
    int m_current = 0;
    int m_anchor = 0;
    int m_position = 0;
    TDateFormat::TReferenceYear m_referenceYear;
};
