#include "components/datefield/DateFormat.h"

#include <QLocale>

namespace {

constexpr int YearDigits = 4;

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
        // A literal token is begun only at the start or after a field, so quoted and plain text in
        // a row become one token. FromPattern relies on this when it drops the single token after
        // a weekday.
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
            // Steps over the closing quote. Where the quote is never closed, At ends one past the
            // end, which the outer loop's comparison still stops at.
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
    // Counts the sections taken so far, which is also the index of the literal being filled: 0
    // before the first section, 3 after the last.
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
        // Three or more d's are a weekday name. In "dddd, d MMMM yyyy" the comma and blank go with
        // it and literal 0 stays empty; in "d MMMM yyyy dddd" the blank before the weekday stays,
        // as literal 3.
        if (Token.Letter == u'd' && Token.Run > 2) {
            SkipNextLiteral = true;
            continue;
        }
        const TSectionKind Kind = Token.Letter == u'd' ? Day : Token.Letter == u'M' ? Month : Year;
        // The call to itself goes only one level deep, because the ISO pattern passes both this
        // check and the one after the loop.
        if (Found == SectionCount || Seen[Kind])
            return FromPattern(QStringLiteral("yyyy-MM-dd"));
        Seen[Kind] = true;
        // A single d or M is shown unpadded; MM, MMM and MMMM all give two digits, and yy is
        // widened to four.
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
    // Not reached for a format made by FromPattern, which holds each kind once. A default-made
    // format has Day in all its sections, so there Month and Year give 0.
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
            // A quote mark is written wherever the text changes between letters and other
            // characters, so " de " becomes " 'de' ". A quote mark in the text counts as a letter,
            // since it is written doubled inside quotes.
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
        // MinDigits is the number of letters written. It is at most 2 for the month, so Qt reads
        // the result as a number and not as a month name.
        Result += QString(Each.MinDigits, Letter) + Quoted(Literal(Index + 1));
    }
    return Result;
}

QString TDateFormat::SectionText(int Index, int Number) const
{
    // The width only pads: 4 becomes "04" at two digits and "4" at one, and a number that is
    // longer than the width is not cut.
    return QStringLiteral("%1").arg(Number, Section(Index).MinDigits, 10, QLatin1Char('0'));
}

bool TDateFormat::IsSeparator(QChar Character) const
{
    // The comma is what the numeric keypad's decimal key types in many
    // locales, Turkish among them.
    if (Character == u'.' || Character == u'/' || Character == u'-' || Character == u',' || Character.isSpace())
        return true;
    // Letters in a literal separate nothing: with the pattern d 'de' M yyyy, typing d or e ends no
    // section, but the blanks do.
    for (const QString &Literal : m_literals)
        if (Literal.contains(Character) && !Character.isLetterOrNumber())
            return true;
    return false;
}
