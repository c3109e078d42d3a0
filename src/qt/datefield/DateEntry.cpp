#include "qt/datefield/DateEntry.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr int MonthsPerYear = 12;
constexpr int LongestMonth = 31;
constexpr int Radix = 10;

// The overload pattern: one visitor of several lambdas, one for each state.
template <typename... TEach> struct TInEachState : TEach... {
    using TEach::operator()...;
};

// The largest number a section of Kind holds in a valid date.
constexpr int Largest(TDateFormat::TSectionKind Kind)
{
    return Kind == TDateFormat::Day ? LongestMonth : Kind == TDateFormat::Month ? MonthsPerYear : MaxEncodableYear;
}

// Value moved by Steps within 1 to Last, wrapping around. A value outside
// that range steps as if from just beyond the end it lies past.
int Wrapped(int Value, int Steps, int Last)
{
    if (Value > Last)
        Value = Steps > 0 ? Last : Last + 1;
    else if (Value < 1)
        Value = Steps > 0 ? 0 : 1;
    const int Zero = (Value - 1 + Steps % Last + Last) % Last;
    return Zero + 1;
}

} // namespace

TDateEntry::TDateEntry(const TDateFormat &Format, TDateFormat::TReferenceYear ReferenceYear)
    : m_format(Format)
    , m_referenceYear(std::move(ReferenceYear))
{
    MarkSection(std::get<TSections>(m_mode));
}

void TDateEntry::SetFormat(const TDateFormat &Format)
{
    Take();
    const TDateFormat::TSectionKind Current = m_format.Section(m_current).Kind;
    if (auto *Sections = std::get_if<TSections>(&m_mode)) {
        TNumbers Moved {};
        for (int Index = 0; Index < TDateFormat::SectionCount; ++Index)
            Moved[static_cast<size_t>(Format.IndexOf(m_format.Section(Index).Kind))] =
                Sections->Numbers[static_cast<size_t>(Index)];
        Sections->Numbers = Moved;
    }
    m_format = Format;
    m_current = m_format.IndexOf(Current);
    if (const auto *Sections = std::get_if<TSections>(&m_mode))
        MarkSection(*Sections);
}

void TDateEntry::Show(const TCalendarDate &Date)
{
    TDateFormat::TNumbers Numbers {};
    Numbers[static_cast<size_t>(m_format.IndexOf(TDateFormat::Day))] = Date.Day;
    Numbers[static_cast<size_t>(m_format.IndexOf(TDateFormat::Month))] = Date.Month;
    Numbers[static_cast<size_t>(m_format.IndexOf(TDateFormat::Year))] = Date.Year;
    ShowNumbers(Numbers);
}

void TDateEntry::Type(const QString &Text)
{
    for (QChar Character : Text) {
        if (Character.isDigit())
            Character = QChar(u'0' + Character.digitValue());
        else if (!m_format.IsSeparator(Character))
            continue;
        std::visit(TInEachState {
                       [&](TSections &Sections) { TypeIntoSection(Sections, Character); },
                       [&](TFreeText &) { ReplaceSelection(QString(Character)); },
                   },
            m_mode);
    }
}

void TDateEntry::EraseBackward()
{
    std::visit(TInEachState {
                   [&](TSections &Sections) {
                       if (WideSelection(Sections)) {
                           EraseText(true);
                       } else {
                           if (Sections.Typed)
                               Sections.Typed->chop(1);
                           else
                               Sections.Typed.emplace();
                           MarkSection(Sections);
                       }
                   },
                   [&](TFreeText &) { EraseText(true); },
               },
        m_mode);
}

void TDateEntry::EraseForward()
{
    std::visit(TInEachState {
                   [&](TSections &Sections) {
                       if (WideSelection(Sections)) {
                           EraseText(false);
                       } else if (!Sections.Typed) {
                           // The whole section; after the digits being typed
                           // there is nothing to erase.
                           Sections.Typed.emplace();
                           MarkSection(Sections);
                       }
                   },
                   [&](TFreeText &) { EraseText(false); },
               },
        m_mode);
}

void TDateEntry::Step(int Steps)
{
    Take();
    // Free text that is not a date has no section to step.
    if (auto *Sections = std::get_if<TSections>(&m_mode))
        StepSection(*Sections, Steps);
}

void TDateEntry::Move(TMove Where, bool Extend)
{
    std::visit(
        TInEachState {
            [&](TSections &Sections) {
                if (!WideSelection(Sections)) {
                    const int Last = TDateFormat::SectionCount - 1;
                    SelectSection(Where == Home ? 0 : Where == End ? Last : m_current + (Where == Right ? 1 : -1));
                } else if (Extend) {
                    MoveCaret(Where, Extend);
                } else if (Where == Left || Where == Right) {
                    // A multi-section selection collapsed: the section at the
                    // end the cursor moves to becomes current.
                    const int Position =
                        Where == Left ? std::min(m_anchor, m_position) : std::max(m_anchor, m_position);
                    SelectSection(SectionAt(Sections, Position));
                } else {
                    SelectSection(Where == Home ? 0 : TDateFormat::SectionCount - 1);
                }
            },
            [&](TFreeText &) { MoveCaret(Where, Extend); },
        },
        m_mode);
}

void TDateEntry::SelectSection(int Index)
{
    Take();
    m_current = std::clamp(Index, 0, TDateFormat::SectionCount - 1);
    std::visit(TInEachState {
                   [&](TSections &Sections) { MarkSection(Sections); },
                   [&](TFreeText &) { SelectAll(); },
               },
        m_mode);
}

void TDateEntry::SelectAll()
{
    Take();
    m_anchor = 0;
    m_position = static_cast<int>(Text().size());
}

void TDateEntry::Select(int Anchor, int Position)
{
    const auto Length = static_cast<int>(Text().size());
    Anchor = std::clamp(Anchor, 0, Length);
    Position = std::clamp(Position, 0, Length);
    std::visit(TInEachState {
                   [&](TSections &Sections) {
                       TakeSection(Sections);
                       const int First = SectionAt(Sections, std::min(Anchor, Position));
                       const int Last = SectionAt(Sections, std::max(Anchor, Position));
                       if (First == Last) {
                           SelectSection(SectionAt(Sections, Position));
                           return;
                       }
                       m_anchor = Anchor;
                       m_position = Position;
                   },
                   [&](TFreeText &) {
                       m_anchor = Anchor;
                       m_position = Position;
                   },
               },
        m_mode);
}

bool TDateEntry::Paste(const QString &Text)
{
    qsizetype LineEnd = Text.indexOf(u'\n');
    const qsizetype Return = Text.indexOf(u'\r');
    if (Return >= 0 && (LineEnd < 0 || Return < LineEnd))
        LineEnd = Return;
    const QString Line = Text.left(LineEnd < 0 ? Text.size() : LineEnd).left(LongestText);
    const std::optional<TDateFormat::TNumbers> Read = m_format.Read(Line, m_referenceYear);
    if (!Read)
        return false;
    ShowNumbers(*Read);
    return true;
}

void TDateEntry::Take()
{
    std::visit(TInEachState {
                   [&](TSections &Sections) { TakeSection(Sections); },
                   [&](TFreeText &Free) {
                       // Free text that is not yet a date stays as typed.
                       if (const std::optional<TDateFormat::TNumbers> Read = m_format.Read(Free.Text, m_referenceYear))
                           ShowNumbers(*Read);
                   },
               },
        m_mode);
}

QString TDateEntry::Text() const
{
    return std::visit(TInEachState {
                          [&](const TSections &Sections) { return SectionsText(Sections); },
                          [](const TFreeText &Free) { return Free.Text; },
                      },
        m_mode);
}

QString TDateEntry::SelectedText() const
{
    return Text().mid(std::min(m_anchor, m_position), std::abs(m_position - m_anchor));
}

bool TDateEntry::Typing() const
{
    const auto *Sections = std::get_if<TSections>(&m_mode);
    return Sections && Sections->Typed;
}

std::optional<int> TDateEntry::Number(TDateFormat::TSectionKind Kind) const
{
    const auto *Sections = std::get_if<TSections>(&m_mode);
    const int Index = m_format.IndexOf(Kind);
    if (!Sections || (Sections->Typed && Index == m_current))
        return std::nullopt;
    return Sections->Numbers[static_cast<size_t>(Index)];
}

std::optional<TCalendarDate> TDateEntry::Date() const
{
    const std::optional<int> Day = Number(TDateFormat::Day);
    const std::optional<int> Month = Number(TDateFormat::Month);
    const std::optional<int> Year = Number(TDateFormat::Year);
    if (Typing() || !Day || !Month || !Year)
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
    TDateEntry Taken = *this;
    Taken.Take();
    return Taken.Date();
}

TCalendarDate TDateEntry::NearestDate(const TCalendarDate &Held) const
{
    const std::optional<int> Days = DaysInShownMonth();
    if (!Days)
        return Held;
    const int Day = std::clamp(Number(TDateFormat::Day).value_or(Held.Day), 1, *Days);
    return {static_cast<uint16_t>(*Number(TDateFormat::Year)), static_cast<uint16_t>(*Number(TDateFormat::Month)),
        static_cast<uint16_t>(Day)};
}

void TDateEntry::ShowNumbers(const TDateFormat::TNumbers &Numbers)
{
    TSections &Sections = m_mode.emplace<TSections>();
    std::copy(Numbers.begin(), Numbers.end(), Sections.Numbers.begin());
    MarkSection(Sections);
}

void TDateEntry::TypeIntoSection(TSections &Sections, QChar Character)
{
    if (WideSelection(Sections)) {
        ReplaceSelection(QString(Character));
        return;
    }
    if (Character.isDigit()) {
        QString &Typed = Sections.Typed ? *Sections.Typed : Sections.Typed.emplace();
        Typed += Character;
        // Full: as many digits as the section takes, or a day of 4 or a
        // month of 2, which no second digit could follow.
        const TDateFormat::TSectionKind Kind = m_format.Section(m_current).Kind;
        const bool Full = Typed.size() >= TDateFormat::MaxDigits(Kind)
            || (Kind != TDateFormat::Year && Typed.toInt() * Radix > Largest(Kind));
        if (!Full) {
            MarkSection(Sections);
            return;
        }
    } else if (!Sections.Typed) {
        // Right after a section was filled the field has already moved to the
        // next section.
        return;
    }
    TakeSection(Sections);
    if (m_current + 1 < TDateFormat::SectionCount)
        ++m_current;
    MarkSection(Sections);
}

void TDateEntry::StepSection(TSections &Sections, int Steps)
{
    const TDateFormat::TSectionKind Kind = m_format.Section(m_current).Kind;
    std::optional<int> &Stepped = Sections.Numbers[static_cast<size_t>(m_current)];
    const int Last = Kind == TDateFormat::Day ? DaysInShownMonth().value_or(LongestMonth) : Largest(Kind);
    // An empty section starts from its minimum stepping up, from its maximum
    // stepping down.
    Stepped = Wrapped(Stepped.value_or(Steps > 0 ? 0 : Last + 1), Steps, Last);
    std::optional<int> &Day = Sections.Numbers[static_cast<size_t>(m_format.IndexOf(TDateFormat::Day))];
    if (Kind != TDateFormat::Day && Day && *Day >= 1)
        Day = std::min(*Day, DaysInShownMonth().value_or(LongestMonth));
    MarkSection(Sections);
}

void TDateEntry::TakeSection(TSections &Sections)
{
    if (!Sections.Typed)
        return;
    const QString &Typed = *Sections.Typed;
    std::optional<int> &Taken = Sections.Numbers[static_cast<size_t>(m_current)];
    if (Typed.isEmpty())
        Taken.reset();
    else if (m_format.Section(m_current).Kind == TDateFormat::Year)
        Taken = TDateFormat::YearOf(Typed, m_referenceYear);
    else
        Taken = Typed.toInt();
    Sections.Typed.reset();
    MarkSection(Sections);
}

QString TDateEntry::SectionsText(const TSections &Sections) const
{
    QString Result = m_format.Literal(0);
    for (int Index = 0; Index < TDateFormat::SectionCount; ++Index)
        Result += SectionDisplay(Sections, Index) + m_format.Literal(Index + 1);
    return Result;
}

QString TDateEntry::SectionDisplay(const TSections &Sections, int Index) const
{
    if (Sections.Typed && Index == m_current)
        return *Sections.Typed;
    const std::optional<int> &Shown = Sections.Numbers[static_cast<size_t>(Index)];
    return Shown ? m_format.SectionText(Index, *Shown) : QString();
}

int TDateEntry::SectionStart(const TSections &Sections, int Index) const
{
    int Start = static_cast<int>(m_format.Literal(0).size());
    for (int Before = 0; Before < Index; ++Before)
        Start += SectionLength(Sections, Before) + static_cast<int>(m_format.Literal(Before + 1).size());
    return Start;
}

int TDateEntry::SectionLength(const TSections &Sections, int Index) const
{
    return static_cast<int>(SectionDisplay(Sections, Index).size());
}

int TDateEntry::SectionAt(const TSections &Sections, int Position) const
{
    // A position on a separator belongs to the section before it.
    for (int Index = 0; Index < TDateFormat::SectionCount - 1; ++Index)
        if (Position <= SectionStart(Sections, Index) + SectionLength(Sections, Index))
            return Index;
    return TDateFormat::SectionCount - 1;
}

bool TDateEntry::WideSelection(const TSections &Sections) const
{
    if (Sections.Typed || m_anchor == m_position)
        return false;
    return std::min(m_anchor, m_position) != SectionStart(Sections, m_current)
        || std::abs(m_position - m_anchor) != SectionLength(Sections, m_current);
}

void TDateEntry::MarkSection(const TSections &Sections)
{
    const int Start = SectionStart(Sections, m_current);
    const int Length = SectionLength(Sections, m_current);
    m_anchor = Sections.Typed ? Start + Length : Start;
    m_position = Start + Length;
}

void TDateEntry::EraseText(bool Backward)
{
    if (m_anchor == m_position) {
        if (Backward && m_position > 0)
            --m_anchor;
        else if (!Backward && m_position < Text().size())
            ++m_anchor;
    }
    ReplaceSelection(QString());
}

void TDateEntry::MoveCaret(TMove Where, bool Extend)
{
    const bool Marked = m_anchor != m_position && !Extend;
    int Position = m_position;
    switch (Where) {
    case Left:
        Position = Marked ? std::min(m_anchor, m_position) : std::max(0, Position - 1);
        break;
    case Right:
        Position = Marked ? std::max(m_anchor, m_position) : std::min(static_cast<int>(Text().size()), Position + 1);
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
}

void TDateEntry::ReplaceSelection(const QString &Inserted)
{
    const QString Before = Text();
    const int Start = std::min(m_anchor, m_position);
    const int End = std::max(m_anchor, m_position);
    // As a QLineEdit with a maxLength: what does not fit is dropped.
    const qsizetype Room = LongestText - (Before.size() - (End - Start));
    const QString Kept = Inserted.left(std::max<qsizetype>(0, Room));
    m_mode = TFreeText {Before.left(Start) + Kept + Before.mid(End)};
    m_anchor = m_position = Start + static_cast<int>(Kept.size());
}

std::optional<int> TDateEntry::DaysInShownMonth() const
{
    const std::optional<int> Month = Number(TDateFormat::Month);
    const std::optional<int> Year = Number(TDateFormat::Year);
    if (!Month || !Year || *Month < 1 || *Month > MonthsPerYear || *Year < MinEncodableYear || *Year > MaxEncodableYear)
        return std::nullopt;
    return DaysInMonth(static_cast<uint32_t>(*Year), static_cast<uint32_t>(*Month));
}
