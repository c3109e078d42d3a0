#include "components/datefield/DateEntry.h"

#include <QList>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr int MonthsPerYear = 12;
constexpr int LongestMonth = 31;
constexpr int YearsPerCentury = 100;
constexpr int Radix = 10;

// The most digits a section takes, and the largest number a real date has
// in it.
constexpr int MaxDigits(TDateFormat::TSectionKind Kind)
{
    return Kind == TDateFormat::Year ? 4 : 2;
}

// The largest number a section of Kind holds in a real date.
constexpr int Largest(TDateFormat::TSectionKind Kind)
{
    // For a day this is the longest month's length; StepSection narrows it to the month shown.
    return Kind == TDateFormat::Day ? LongestMonth : Kind == TDateFormat::Month ? MonthsPerYear : MaxEncodableYear;
}

// Value moved by Steps within 1 to Last, wrapping around. A value outside
// that range steps as if from just beyond the end it lies past.
int Wrapped(int Value, int Steps, int Last)
{
    // With Last 31, a 39 steps up to 1 and down to 31; a 0 also steps up to 1 and down to 31.
    if (Value > Last)
        Value = Steps > 0 ? Last : Last + 1;
    else if (Value < 1)
        Value = Steps > 0 ? 0 : 1;
    // Counts from zero. The remainder of Steps can be negative, and adding Last keeps the sum from
    // falling below zero: 1 stepped by -1 gives (0 - 1 + 31) % 31 = 30, hence 31.
    const int Zero = (Value - 1 + Steps % Last + Last) % Last;
    return Zero + 1;
}

} // namespace

TDateEntry::TDateEntry(const TDateFormat &Format, std::function<int()> ReferenceYear)
    : m_format(Format)
    , m_referenceYear(std::move(ReferenceYear))
{
    MarkSection();
}

void TDateEntry::Show(const TCalendarDate &Date)
{
    NumberOf(TDateFormat::Day) = Date.Day;
    NumberOf(TDateFormat::Month) = Date.Month;
    NumberOf(TDateFormat::Year) = Date.Year;
    m_typing = false;
    m_typed.clear();
    m_free = false;
    m_freeText.clear();
    MarkSection();
}

void TDateEntry::Type(const QString &Text)
{
    for (const QChar Character : Text) {
        if (Character.isDigit())
            TypeCharacter(QChar(u'0' + Character.digitValue()));
        else if (m_format.IsSeparator(Character))
            TypeCharacter(Character);
    }
}

void TDateEntry::TypeCharacter(QChar Character)
{
    if (m_free || WideSelection()) {
        ReplaceSelection(QString(Character));
        return;
    }
    if (Character.isDigit()) {
        if (!m_typing) {
            m_typing = true;
            m_typed.clear();
        }
        m_typed += Character;
        if (!SectionFull()) {
            MarkSection();
            return;
        }
    } else if (!m_typing) {
        // Right after a section was filled the field has already moved on.
        return;
    }
    Take();
    if (m_current + 1 < TDateFormat::SectionCount)
        ++m_current;
    MarkSection();
}

void TDateEntry::EraseBackward()
{
    if (m_free || WideSelection()) {
        if (m_anchor == m_position && m_position > 0)
            --m_anchor;
        ReplaceSelection(QString());
        return;
    }
    if (m_typing)
        m_typed.chop(1);
    else
        m_typed.clear();
    m_typing = true;
    MarkSection();
}

void TDateEntry::EraseForward()
{
    if (m_free || WideSelection()) {
        if (m_anchor == m_position && m_position < Text().size())
            ++m_anchor;
        ReplaceSelection(QString());
        return;
    }
    if (m_typing)
        return;
    m_typed.clear();
    m_typing = true;
    MarkSection();
}

void TDateEntry::Step(int Steps)
{
    Take();
    if (m_free)
        return;
    const TDateFormat::TSectionKind Kind = m_format.Section(m_current).Kind;
    std::optional<int> &Stepped = NumberOf(Kind);
    const int Last = Kind == TDateFormat::Day ? DaysInShownMonth() : Largest(Kind);
    // An empty section starts from its first value going up, from its last
    // going down.
    Stepped = Wrapped(Stepped.value_or(Steps > 0 ? 0 : Last + 1), Steps, Last);
    if (Kind != TDateFormat::Day) {
        std::optional<int> &Day = NumberOf(TDateFormat::Day);
        if (Day && *Day >= 1)
            Day = std::min(*Day, DaysInShownMonth());
    }
    MarkSection();
}

void TDateEntry::Move(TMove Where, bool Extend)
{
    const int First = std::min(m_anchor, m_position);
    const int Last = std::max(m_anchor, m_position);
    if (m_free || (WideSelection() && Extend)) {
        const bool Marked = m_anchor != m_position && !Extend;
        int Position = m_position;
        switch (Where) {
        case Left:
            Position = Marked ? First : std::max(0, Position - 1);
            break;
        case Right:
            Position = Marked ? Last : std::min(static_cast<int>(Text().size()), Position + 1);
            break;
        case Home:
            Position = 0;
            break;
        case End:
            Position = static_cast<int>(Text().size());
            break;
        }
        m_position = Position;
        if (!Extend)
            m_anchor = Position;
        return;
    }
    if (WideSelection()) {
        // A selection of several sections given up: the section at the end
        // the caret goes to is the one in hand.
        if (Where == Left || Where == Right) {
            SelectSection(SectionAt(Where == Left ? First : Last));
            return;
        }
    }
    switch (Where) {
    case Left:
    case Right:
        SelectSection(m_current + (Where == Right ? 1 : -1));
        break;
    case Home:
        SelectSection(0);
        break;
    case End:
        SelectSection(TDateFormat::SectionCount - 1);
        break;
    }
}

void TDateEntry::SelectSection(int Index)
{
    Take();
    m_current = std::clamp(Index, 0, TDateFormat::SectionCount - 1);
    if (m_free)
        SelectAll();
    else
        MarkSection();
}

void TDateEntry::SelectAll()
{
    Take();
    m_anchor = 0;
    // Measured after Take, which can change the length of the text.
    m_position = static_cast<int>(Text().size());
}

void TDateEntry::Select(int Anchor, int Position)
{
    const auto Length = static_cast<int>(Text().size());
    Anchor = std::clamp(Anchor, 0, Length);
    Position = std::clamp(Position, 0, Length);
    if (m_free) {
        m_anchor = Anchor;
        m_position = Position;
        return;
    }
    Take();
    if (m_free)
        return;
    const int First = SectionAt(std::min(Anchor, Position));
    const int Last = SectionAt(std::max(Anchor, Position));
    if (First == Last) {
        SelectSection(SectionAt(Position));
        return;
    }
    m_anchor = Anchor;
    m_position = Position;
}

bool TDateEntry::Paste(const QString &Text)
{
    qsizetype LineEnd = Text.indexOf(u'\n');
    const qsizetype Return = Text.indexOf(u'\r');
    if (Return >= 0 && (LineEnd < 0 || Return < LineEnd))
        LineEnd = Return;
    const QString Line = Text.left(LineEnd < 0 ? Text.size() : LineEnd).left(LongestText);
    const std::optional<TNumbers> Parsed = Parse(Line);
    if (!Parsed)
        return false;
    m_numbers = *Parsed;
    m_typing = false;
    m_typed.clear();
    m_free = false;
    m_freeText.clear();
    MarkSection();
    return true;
}

void TDateEntry::Take()
{
    if (m_free) {
        if (const std::optional<TNumbers> Parsed = Parse(m_freeText)) {
            m_numbers = *Parsed;
            m_free = false;
            m_freeText.clear();
            MarkSection();
        }
        return;
    }
    if (!m_typing)
        return;
    const TDateFormat::TSectionKind Kind = m_format.Section(m_current).Kind;
    std::optional<int> &Taken = NumberOf(Kind);
    if (m_typed.isEmpty()) {
        Taken.reset();
    } else {
        const int Typed = m_typed.toInt();
        Taken = Kind == TDateFormat::Year ? WidenedYear(Typed, m_typed.size()) : Typed;
    }
    m_typing = false;
    m_typed.clear();
    MarkSection();
}

QString TDateEntry::Text() const
{
    if (m_free)
        return m_freeText;
    QString Result = m_format.Literal(0);
    for (int Index = 0; Index < TDateFormat::SectionCount; ++Index)
        Result += SectionDisplay(Index) + m_format.Literal(Index + 1);
    return Result;
}

QString TDateEntry::SelectedText() const
{
    return Text().mid(std::min(m_anchor, m_position), std::abs(m_position - m_anchor));
}

std::optional<int> TDateEntry::Number(TDateFormat::TSectionKind Kind) const
{
    if (m_free || (m_typing && m_format.Section(m_current).Kind == Kind))
        return std::nullopt;
    return m_numbers[static_cast<size_t>(m_format.IndexOf(Kind))];
}

std::optional<TCalendarDate> TDateEntry::Date() const
{
    const std::optional<int> Day = Number(TDateFormat::Day);
    const std::optional<int> Month = Number(TDateFormat::Month);
    const std::optional<int> Year = Number(TDateFormat::Year);
    if (m_typing || !Day || !Month || !Year)
        return std::nullopt;
    // Each number fits 16 bits: a section takes at most four digits.
    const TCalendarDate Shown {
        static_cast<uint16_t>(*Year), static_cast<uint16_t>(*Month), static_cast<uint16_t>(*Day)};
    if (!IsValidDate(Shown))
        return std::nullopt;
    return Shown;
}

std::optional<TCalendarDate> TDateEntry::DateOnceTaken() const
{
    // Works on a copy, so the digits being typed and the selection stay as they are.
    TDateEntry Taken = *this;
    Taken.Take();
    return Taken.Date();
}

TCalendarDate TDateEntry::NearestDate(const TCalendarDate &Held) const
{
    const std::optional<int> Month = Number(TDateFormat::Month);
    const std::optional<int> Year = Number(TDateFormat::Year);
    if (!Month || !Year || *Month < 1 || *Month > MonthsPerYear || *Year < MinEncodableYear || *Year > MaxEncodableYear)
        return Held;
    const int Last = DaysInMonth(static_cast<uint32_t>(*Year), static_cast<uint32_t>(*Month));
    const int Day = std::clamp(Number(TDateFormat::Day).value_or(Held.Day), 1, Last);
    return {static_cast<uint16_t>(*Year), static_cast<uint16_t>(*Month), static_cast<uint16_t>(Day)};
}

std::optional<int> &TDateEntry::NumberOf(TDateFormat::TSectionKind Kind)
{
    return m_numbers[static_cast<size_t>(m_format.IndexOf(Kind))];
}

const std::optional<int> &TDateEntry::NumberOf(TDateFormat::TSectionKind Kind) const
{
    return m_numbers[static_cast<size_t>(m_format.IndexOf(Kind))];
}

QString TDateEntry::SectionDisplay(int Index) const
{
    if (m_typing && Index == m_current)
        return m_typed;
    const std::optional<int> &Shown = m_numbers[static_cast<size_t>(Index)];
    return Shown ? m_format.SectionText(Index, *Shown) : QString();
}

int TDateEntry::SectionStart(int Index) const
{
    int Start = static_cast<int>(m_format.Literal(0).size());
    for (int Before = 0; Before < Index; ++Before)
        Start += SectionLength(Before) + static_cast<int>(m_format.Literal(Before + 1).size());
    return Start;
}

int TDateEntry::SectionLength(int Index) const
{
    return static_cast<int>(SectionDisplay(Index).size());
}

int TDateEntry::SectionAt(int Position) const
{
    // A position on a separator belongs to the section before it.
    for (int Index = 0; Index < TDateFormat::SectionCount - 1; ++Index)
        if (Position <= SectionStart(Index) + SectionLength(Index))
            return Index;
    return TDateFormat::SectionCount - 1;
}

bool TDateEntry::SectionFull() const
{
    const TDateFormat::TSectionKind Kind = m_format.Section(m_current).Kind;
    if (m_typed.size() >= MaxDigits(Kind))
        return true;
    // A day of 4 or a month of 2 cannot take a second digit.
    return Kind != TDateFormat::Year && m_typed.toInt() * Radix > Largest(Kind);
}

bool TDateEntry::WideSelection() const
{
    if (m_free || m_typing || m_anchor == m_position)
        return false;
    return std::min(m_anchor, m_position) != SectionStart(m_current)
        || std::abs(m_position - m_anchor) != SectionLength(m_current);
}

void TDateEntry::MarkSection()
{
    if (m_free)
        return;
    const int Start = SectionStart(m_current);
    const int Length = SectionLength(m_current);
    m_anchor = m_typing ? Start + Length : Start;
    m_position = Start + Length;
}

void TDateEntry::ReplaceSelection(const QString &Inserted)
{
    const QString Before = Text();
    const int Start = std::min(m_anchor, m_position);
    const int End = std::max(m_anchor, m_position);
    // As a text field with a length limit: what does not fit is dropped.
    const qsizetype Room = LongestText - (Before.size() - (End - Start));
    const QString Kept = Inserted.left(std::max<qsizetype>(0, Room));
    m_freeText = Before.left(Start) + Kept + Before.mid(End);
    m_free = true;
    m_typing = false;
    m_typed.clear();
    m_anchor = m_position = Start + static_cast<int>(Kept.size());
}

int TDateEntry::WidenedYear(int Typed, qsizetype Digits) const
{
    if (Digits > 2)
        return Typed;
    const int Today = m_referenceYear();
    const int Century = Today - Today % YearsPerCentury;
    int Year = Century + Typed;
    if (Year > Today)
        Year -= YearsPerCentury;
    return Year >= MinEncodableYear ? Year : Typed;
}

std::optional<TDateEntry::TNumbers> TDateEntry::Parse(const QString &Text) const
{
    // Runs of digits, with nothing but separators around and between them.
    QList<QString> Groups;
    bool InGroup = false;
    for (const QChar Character : Text.trimmed()) {
        if (Character.isDigit()) {
            if (!InGroup)
                Groups.append(QString());
            Groups.last() += QChar(u'0' + Character.digitValue());
            InGroup = true;
        } else if (m_format.IsSeparator(Character)) {
            InGroup = false;
        } else {
            return std::nullopt;
        }
    }

    // Eight or six digits in a row: the sections' widths in the field's
    // order, with a two- or four-digit year.
    if (Groups.size() == 1 && (Groups[0].size() == 8 || Groups[0].size() == 6)) {
        const QString Digits = Groups.takeFirst();
        const qsizetype YearWidth = Digits.size() - 4;
        qsizetype At = 0;
        for (int Index = 0; Index < TDateFormat::SectionCount; ++Index) {
            const qsizetype Width = m_format.Section(Index).Kind == TDateFormat::Year ? YearWidth : 2;
            Groups.append(Digits.mid(At, Width));
            At += Width;
        }
    }
    if (Groups.size() != TDateFormat::SectionCount)
        return std::nullopt;

    // A first group of three or four digits is a year: ISO 8601 order, year,
    // month, day, whatever the locale's order.
    std::array<TDateFormat::TSectionKind, TDateFormat::SectionCount> Kinds {};
    const bool YearFirst = Groups[0].size() > 2;
    for (int Index = 0; Index < TDateFormat::SectionCount; ++Index)
        Kinds[static_cast<size_t>(Index)] = YearFirst
            ? std::array {TDateFormat::Year, TDateFormat::Month, TDateFormat::Day}[static_cast<size_t>(Index)]
            : m_format.Section(Index).Kind;

    TNumbers Numbers {};
    for (int Index = 0; Index < TDateFormat::SectionCount; ++Index) {
        const QString &Group = Groups[Index];
        const TDateFormat::TSectionKind Kind = Kinds[static_cast<size_t>(Index)];
        if (Group.size() > MaxDigits(Kind))
            return std::nullopt;
        const int Number = Group.toInt();
        Numbers[static_cast<size_t>(m_format.IndexOf(Kind))] =
            Kind == TDateFormat::Year ? WidenedYear(Number, Group.size()) : Number;
    }
    return Numbers;
}

int TDateEntry::DaysInShownMonth() const
{
    const std::optional<int> &Month = NumberOf(TDateFormat::Month);
    const std::optional<int> &Year = NumberOf(TDateFormat::Year);
    if (!Month || !Year || *Month < 1 || *Month > MonthsPerYear || *Year < MinEncodableYear || *Year > MaxEncodableYear)
        return LongestMonth;
    return DaysInMonth(static_cast<uint32_t>(*Year), static_cast<uint32_t>(*Month));
}
