#include "formcompiler/FormSource.h"

#include "formcompiler/FormDescription.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

const QLatin1StringView FontPrefix("Font.");
constexpr QLatin1StringView FontStyles[] = {QLatin1StringView("fsBold"), QLatin1StringView("fsItalic"),
    QLatin1StringView("fsUnderline"), QLatin1StringView("fsStrikeOut")};

bool IsAsciiLetter(QChar Character)
{
    return (Character >= u'a' && Character <= u'z') || (Character >= u'A' && Character <= u'Z') || Character == u'_';
}

bool IsAsciiDigit(QChar Character)
{
    return Character >= u'0' && Character <= u'9';
}

bool IsIdentifier(QStringView Text)
{
    return !Text.isEmpty() && IsAsciiLetter(Text.front())
        && std::all_of(Text.begin(), Text.end(), [](QChar C) { return IsAsciiLetter(C) || IsAsciiDigit(C); });
}

// A decimal as a C++ floating literal reads it: an optional minus, digits,
// an optional fraction, an optional exponent.
bool IsDecimal(QStringView Text)
{
    qsizetype At = 0;
    const auto Digits = [&] {
        const qsizetype Start = At;
        while (At < Text.size() && IsAsciiDigit(Text[At]))
            ++At;
        return At > Start;
    };
    if (At < Text.size() && Text[At] == u'-')
        ++At;
    if (!Digits())
        return false;
    if (At < Text.size() && Text[At] == u'.' && (++At, !Digits()))
        return false;
    if (At < Text.size() && (Text[At] == u'e' || Text[At] == u'E')) {
        ++At;
        if (At < Text.size() && (Text[At] == u'-' || Text[At] == u'+'))
            ++At;
        if (!Digits())
            return false;
    }
    return At == Text.size();
}

// A string literal of Text: characters beyond ASCII as universal character
// names, so that the source does not depend on the compiler's reading of
// UTF-8; control characters in octal, which ends after three digits.
QString StringLiteral(const QString &Text)
{
    QString Literal = QStringLiteral("QStringLiteral(\"");
    for (const char32_t Character : Text.toUcs4()) {
        const auto Code = static_cast<uint>(Character);
        if (Code == u'"' || Code == u'\\')
            Literal += QStringLiteral("\\") + QChar(static_cast<char16_t>(Code));
        else if (Code < 0x20 || Code == 0x7f)
            Literal += QStringLiteral("\\%1").arg(Code, 3, 8, QChar(u'0'));
        else if (Code < 0x80)
            Literal += QChar(static_cast<char16_t>(Code));
        else if (Code <= 0xffff)
            Literal += QStringLiteral("\\u%1").arg(Code, 4, 16, QChar(u'0'));
        else
            Literal += QStringLiteral("\\U%1").arg(Code, 8, 16, QChar(u'0'));
    }
    return Literal + QStringLiteral("\")");
}

class TSourceWriter {
public:
    explicit TSourceWriter(const TFormDescription &Description)
        : m_description(Description)
    {
    }

    QByteArray Write(const QString &FormHeader)
    {
        const TDescribedWidget &Form = m_description.Form();
        m_formClass = m_description.ClassName();
        if (!IsIdentifier(m_formClass))
            Fail(Form.Line, QStringLiteral("the form's class ") + m_formClass + QStringLiteral(" is no C++ name"));
        if (Form.ClassName != m_formClass)
            Fail(Form.Line,
                QStringLiteral("the form is a ") + Form.ClassName + QStringLiteral(", not a ") + m_formClass);

        const QString Origin =
            QStringLiteral("// Written by the form compiler from the window description of %1; edit that,");
        Line(Origin.arg(m_formClass));
        Line(QStringLiteral("// not this file."));
        Line(QStringLiteral("#include \"%1\"").arg(FormHeader));
        Line(QString());
        Line(QStringLiteral("#include \"qt/base/FontFaces.h\""));
        Line(QStringLiteral("#include \"qt/base/NotifyEvent.h\""));
        Line(QString());
        Line(QStringLiteral("#include <QColor>"));
        Line(QStringLiteral("#include <QFont>"));
        Line(QStringLiteral("#include <QRect>"));
        Line(QStringLiteral("#include <QString>"));
        Line(QString());
        Line(QStringLiteral("void %1::ApplyDescription()").arg(m_formClass));
        Line(QStringLiteral("{"));
        Statement(QStringLiteral("setObjectName(%1)").arg(StringLiteral(Form.Name)));
        WriteWidget(Form, QString(), m_formClass);
        WriteTabOrder();
        Line(QStringLiteral("}"));
        return m_source.toUtf8();
    }

private:
    // Target is how the code reaches the widget: empty for the form itself,
    // "Label1->" for a control.
    void WriteWidget(const TDescribedWidget &Widget, const QString &Target, const QString &ClassName)
    {
        QStringList FontStatements;
        const auto ApplyFont = [&] {
            if (FontStatements.isEmpty())
                return;
            Line(QStringLiteral("    {"));
            Line(QStringLiteral("        QFont Font = %1font();").arg(Target));
            for (const QString &FontStatement : std::as_const(FontStatements))
                Line(QStringLiteral("        Font.%1;").arg(FontStatement));
            Line(QStringLiteral("        %1setFont(Font);").arg(Target));
            Line(QStringLiteral("    }"));
            FontStatements.clear();
        };
        for (const TDescribedSetting &Setting : Widget.Settings) {
            if (Setting.Name.startsWith(FontPrefix))
                WriteFontSetting(Setting, Target, FontStatements);
            else
                WriteSetting(Setting, Target, ClassName);
        }
        for (const TDescribedWidget &Control : Widget.Controls) {
            ApplyFont();
            WriteControl(Control, Target.isEmpty() ? QStringLiteral("this") : Target.chopped(2));
        }
        ApplyFont();
    }

    void WriteControl(const TDescribedWidget &Control, const QString &Parent)
    {
        if (!IsIdentifier(Control.ClassName) || !IsIdentifier(Control.Name))
            Fail(Control.Line, Control.ClassName + u' ' + Control.Name + QStringLiteral(" is no C++ class and name"));
        Statement(QStringLiteral("%1 = new %2(%3)").arg(Control.Name, Control.ClassName, Parent));
        Statement(QStringLiteral("%1->setObjectName(%2)").arg(Control.Name, StringLiteral(Control.Name)));
        WriteWidget(Control, Control.Name + QStringLiteral("->"), Control.ClassName);
    }

    void WriteSetting(const TDescribedSetting &Setting, const QString &Target, const QString &ClassName)
    {
        const QString &Name = Setting.Name;
        const TDescribedValue &Value = Setting.Value;
        if (!IsIdentifier(Name))
            Fail(Setting.Line, QStringLiteral("unknown setting ") + Name);
        if (Name == u"TabOrder") {
            if (Value.Kind != TDescribedValue::Number || Target.isEmpty())
                Fail(Setting.Line, QStringLiteral("TabOrder is a control's number"));
            m_tabOrder.emplace_back(Value.Text.toInt(), Target.chopped(2));
            return;
        }
        // An event names the form's handler for it.
        if (Name.size() > 2 && Name.startsWith(u"On") && Name.at(2).isUpper()) {
            if (Value.Kind != TDescribedValue::String || !IsIdentifier(Value.Text))
                Fail(Setting.Line, Name + QStringLiteral(" names no handler"));
            Statement(QStringLiteral("%1%2 = NotifyEvent(this, &%3::%4)").arg(Target, Name, m_formClass, Value.Text));
            return;
        }
        // Designer's own settings are Qt's, named as Qt names its setters.
        const QString Setter = Name.at(0).isLower() ? QStringLiteral("set") + Name.at(0).toUpper() + Name.mid(1)
                                                    : QStringLiteral("Set") + Name;
        Statement(QStringLiteral("%1%2(%3)").arg(Target, Setter, Expression(Setting, ClassName)));
    }

    void WriteFontSetting(const TDescribedSetting &Setting, const QString &Target, QStringList &FontStatements)
    {
        const QStringView Part = QStringView(Setting.Name).mid(FontPrefix.size());
        const TDescribedValue &Value = Setting.Value;
        const auto Expect = [&](TDescribedValue::TKind Kind) {
            if (Value.Kind != Kind)
                Fail(Setting.Line, QStringLiteral("wrong kind of value for ") + Setting.Name);
        };
        if (Part == u"Name") {
            Expect(TDescribedValue::String);
            FontStatements.append(QStringLiteral("setFamily(MeasuredFontFace(%1))").arg(StringLiteral(Value.Text)));
        } else if (Part == u"Height") {
            Expect(TDescribedValue::Number);
            const int Height = Value.Text.toInt();
            if (Height == 0)
                Fail(Setting.Line, QStringLiteral("font height 0"));
            FontStatements.append(QStringLiteral("setPixelSize(%1)").arg(Height < 0 ? -Height : Height));
        } else if (Part == u"Style") {
            Expect(TDescribedValue::Set);
            const QStringList Styles = Value.Text.split(u'|', Qt::SkipEmptyParts);
            for (const QString &Style : Styles)
                if (std::find(std::begin(FontStyles), std::end(FontStyles), Style) == std::end(FontStyles))
                    Fail(Setting.Line, QStringLiteral("unknown font style ") + Style);
            const auto Flag = [&](const char *Style) {
                return Styles.contains(QLatin1StringView(Style)) ? QStringLiteral("true") : QStringLiteral("false");
            };
            FontStatements.append(QStringLiteral("setBold(%1)").arg(Flag("fsBold")));
            FontStatements.append(QStringLiteral("setItalic(%1)").arg(Flag("fsItalic")));
            FontStatements.append(QStringLiteral("setUnderline(%1)").arg(Flag("fsUnderline")));
            FontStatements.append(QStringLiteral("setStrikeOut(%1)").arg(Flag("fsStrikeOut")));
        } else if (Part == u"Color") {
            Expect(TDescribedValue::Color);
            Statement(QStringLiteral("%1SetFontColor(%2)").arg(Target, Expression(Setting, QString())));
        } else if (Part == u"Charset") {
            Expect(TDescribedValue::Number);
        } else {
            Fail(Setting.Line, QStringLiteral("unknown font setting ") + Setting.Name);
        }
    }

    // The value as a C++ expression; enumerators are the widget class's.
    QString Expression(const TDescribedSetting &Setting, const QString &ClassName) const
    {
        const TDescribedValue &Value = Setting.Value;
        switch (Value.Kind) {
        case TDescribedValue::Number:
            return QString::number(Value.Text.toInt());
        case TDescribedValue::Double: {
            // Written as stored, so that the compiler rounds the decimal to
            // the nearest double.
            const QString Text = Value.Text.trimmed();
            if (!IsDecimal(Text))
                Fail(Setting.Line, QStringLiteral("bad double value ") + Value.Text);
            return Text.contains(u'.') || Text.contains(u'e') || Text.contains(u'E') ? Text
                                                                                     : Text + QStringLiteral(".0");
        }
        case TDescribedValue::Bool:
            return Value.Text;
        case TDescribedValue::String:
            return StringLiteral(Value.Text);
        case TDescribedValue::Enum:
            if (!IsIdentifier(Value.Text))
                Fail(Setting.Line, QStringLiteral("bad enum value ") + Value.Text);
            return ClassName + QStringLiteral("::") + Value.Text;
        case TDescribedValue::Set:
            break;
        case TDescribedValue::Color:
            return QStringLiteral("QColor(%1, %2, %3)").arg(Value.Parts[0]).arg(Value.Parts[1]).arg(Value.Parts[2]);
        case TDescribedValue::Rect:
            return QStringLiteral("QRect(%1, %2, %3, %4)")
                .arg(Value.Parts[0])
                .arg(Value.Parts[1])
                .arg(Value.Parts[2])
                .arg(Value.Parts[3]);
        }
        Fail(Setting.Line, QStringLiteral("a set is a font's style only, not ") + Setting.Name);
    }

    void WriteTabOrder()
    {
        std::stable_sort(m_tabOrder.begin(), m_tabOrder.end(),
            [](const auto &First, const auto &Second) { return First.first < Second.first; });
        for (size_t At = 1; At < m_tabOrder.size(); ++At)
            Statement(QStringLiteral("setTabOrder(%1, %2)").arg(m_tabOrder[At - 1].second, m_tabOrder[At].second));
    }

    void Statement(const QString &Code) { Line(QStringLiteral("    ") + Code + u';'); }
    void Line(const QString &Code) { m_source += Code + u'\n'; }

    [[noreturn]] static void Fail(qint64 Line, const QString &Why)
    {
        throw std::runtime_error("line " + std::to_string(Line) + ": " + Why.toStdString());
    }

    const TFormDescription &m_description;
    QString m_formClass;
    QString m_source;
    // The controls' TabOrder and the fields that hold them.
    std::vector<std::pair<int, QString>> m_tabOrder;
};

} // namespace

QByteArray FormSource(const TFormDescription &Description, const QString &FormHeader)
{
    return TSourceWriter(Description).Write(FormHeader);
}
