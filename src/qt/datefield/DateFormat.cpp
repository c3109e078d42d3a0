#include "qt/datefield/DateFormat.h"

#include "age/Calendar.h"

#include <QLocale>

namespace {

constexpr int YearDigits = 4;
constexpr int YearsPerCentury = 100;

struct TToken {
    QChar Letter; // d, M or y; null for literal text
    qsizetype Run;
    QString Literal;
};

// Splits Pattern into runs of d, M and y and the literal text between them,
// with quoted text ('...', '' for a quote) taken literally.
QList<TToken> Tokenize(const QString &Pattern)
{
    QList<TToken> Tokens;
    const auto AddLiteral = [&Tokens](QChar Character) {
        if (Tokens.isEmpty() || !Tokens.last().Letter.isNull())
            Tokens.append({QChar(), 0, QString()});
        Tokens.last().Literal += Character;
    };
    qsizetype At = 0;
    while (At < Pattern.size()) {
        const QChar Character = Pattern.at(At);
        if (Character == u'\'') {
            if (At + 1 < Pattern.size() && Pattern.at(At + 1) == u'\'') {
                AddLiteral(Character);
                At += 2;
                continue;
            }
            ++At;
            while (At < Pattern.size()) {
                if (Pattern.at(At) == u'\'') {
                    if (At + 1 < Pattern.size() && Pattern.at(At + 1) == u'\'') {
                        AddLiteral(Pattern.at(At));
                        At += 2;
                        continue;
                    }
                    break;
                }
                AddLiteral(Pattern.at(At++));
            }
            ++At;
            continue;
        }
        if (Character == u'd' || Character == u'M' || Character == u'y') {
            qsizetype Run = 1;
            while (At + Run < Pattern.size() && Pattern.at(At + Run) == Character)
                ++Run;
            Tokens.append({Character, Run, QString()});
            At += Run;
            continue;
        }
        AddLiteral(Character);
        ++At;
    }
    return Tokens;
}

} // namespace

TDateFormat TDateFormat::FromLocale(const QLocale &Locale)
{
    return FromPattern(Locale.dateFormat(QLocale::ShortFormat));
}

TDateFormat TDateFormat::FromPattern(const QString &Pattern)
{
    TDateFormat Format;
    int Found = 0;
    bool Seen[SectionCount] = {};
    bool SkipNextLiteral = false;
    for (const TToken &Token : Tokenize(Pattern)) {
        if (Token.Letter.isNull()) {
            // The text after a weekday name belongs to the weekday.
            if (!SkipNextLiteral && Found <= SectionCount)
                Format.m_literals[static_cast<size_t>(Found)] += Token.Literal;
            SkipNextLiteral = false;
            continue;
        }
        if (Token.Letter == u'd' && Token.Run > 2) {
            SkipNextLiteral = true;
            continue;
        }
        const TSectionKind Kind = Token.Letter == u'd' ? Day : Token.Letter == u'M' ? Month : Year;
        if (Found == SectionCount || Seen[Kind])
            return FromPattern(QStringLiteral("yyyy-MM-dd"));
        Seen[Kind] = true;
        const int MinDigits = Kind == Year ? YearDigits : Token.Run == 1 ? 1 : 2;
        Format.m_sections[static_cast<size_t>(Found++)] = {Kind, MinDigits};
    }
    if (Found != SectionCount)
        return FromPattern(QStringLiteral("yyyy-MM-dd"));
    return Format;
}

int TDateFormat::IndexOf(TSectionKind Kind) const
{
    for (int Index = 0; Index < SectionCount; ++Index)
        if (Section(Index).Kind == Kind)
            return Index;
    return 0;
}

QString TDateFormat::Pattern() const
{
    // Letters in literal text are quoted, so that Qt does not read them as
    // fields.
    const auto Quoted = [](const QString &Literal) {
        QString Result;
        bool InQuote = false;
        for (const QChar Character : Literal) {
            const bool Quote = Character.isLetter() || Character == u'\'';
            if (Quote != InQuote)
                Result += u'\'';
            InQuote = Quote;
            Result += Character == u'\'' ? QStringLiteral("''") : QString(Character);
        }
        if (InQuote)
            Result += u'\'';
        return Result;
    };
    QString Result = Quoted(Literal(0));
    for (int Index = 0; Index < SectionCount; ++Index) {
        const TSection &Each = Section(Index);
        const QChar Letter = Each.Kind == Day ? u'd' : Each.Kind == Month ? u'M' : u'y';
        Result += QString(Each.MinDigits, Letter) + Quoted(Literal(Index + 1));
    }
    return Result;
}

QString TDateFormat::SectionText(int Index, int Number) const
{
    return QStringLiteral("%1").arg(Number, Section(Index).MinDigits, 10, QLatin1Char('0'));
}

bool TDateFormat::IsSeparator(QChar Character) const
{
    // The comma is what the numeric keypad's decimal key types in many
    // locales, Turkish among them.
    if (Character == u'.' || Character == u'/' || Character == u'-' || Character == u',' || Character.isSpace())
        return true;
    for (const QString &Literal : m_literals)
        if (Literal.contains(Character) && !Character.isLetterOrNumber())
            return true;
    return false;
}

int TDateFormat::YearOf(const QString &Digits, const TReferenceYear &ReferenceYear)
{
    const int Written = Digits.toInt();
    if (Digits.size() > 2)
        return Written;
    const int Today = ReferenceYear();
    const int Century = Today - Today % YearsPerCentury;
    int Year = Century + Written;
    if (Year > Today)
        Year -= YearsPerCentury;
    return Year >= MinEncodableYear ? Year : Written;
}

std::optional<TDateFormat::TNumbers> TDateFormat::Read(const QString &Text, const TReferenceYear &ReferenceYear) const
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
        } else if (IsSeparator(Character)) {
            InGroup = false;
        } else {
            return std::nullopt;
        }
    }

    // Eight or six digits in a row: the sections' widths in this format's
    // order, with a four- or two-digit year.
    if (Groups.size() == 1 && (Groups[0].size() == 8 || Groups[0].size() == 6)) {
        const QString Digits = Groups.takeFirst();
        const qsizetype YearWidth = Digits.size() - 4;
        qsizetype At = 0;
        for (const TSection &Each : m_sections) {
            const qsizetype Width = Each.Kind == Year ? YearWidth : 2;
            Groups.append(Digits.mid(At, Width));
            At += Width;
        }
    }
    if (Groups.size() != SectionCount)
        return std::nullopt;

    // A first group of three or four digits is a year: ISO 8601 order, year,
    // month, day, whatever this format's order.
    constexpr std::array<TSectionKind, SectionCount> IsoOrder {Year, Month, Day};
    const bool YearFirst = Groups[0].size() > 2;
    TNumbers Numbers {};
    for (int Index = 0; Index < SectionCount; ++Index) {
        const QString &Group = Groups[Index];
        const TSectionKind Kind = YearFirst ? IsoOrder[static_cast<size_t>(Index)] : Section(Index).Kind;
        if (Group.size() > MaxDigits(Kind))
            return std::nullopt;
        Numbers[static_cast<size_t>(IndexOf(Kind))] = Kind == Year ? YearOf(Group, ReferenceYear) : Group.toInt();
    }
    return Numbers;
}
