#include "formcompiler/FormSource.h"

#include "formcompiler/FormDescription.h"
#include "formcompiler/LineError.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;

constexpr std::string_view FontPrefix = "Font.";
// The styles a font's Style set may hold, each as "fs" and its member of
// TFontStyle, in the order TFontStyle declares them.
constexpr std::array<std::string_view, 4> FontStyles = {"Bold", "Italic", "Underline", "StrikeOut"};

bool IsIdentifierStart(char Character)
{
    return (Character >= 'a' && Character <= 'z') || (Character >= 'A' && Character <= 'Z') || Character == '_';
}

bool IsAsciiDigit(char Character)
{
    return Character >= '0' && Character <= '9';
}

bool IsIdentifier(std::string_view Text)
{
    return !Text.empty() && IsIdentifierStart(Text.front())
        && std::all_of(Text.begin(), Text.end(), [](char C) { return IsIdentifierStart(C) || IsAsciiDigit(C); });
}

// A decimal as a C++ floating literal reads it: an optional minus, digits,
// an optional fraction, an optional exponent.
bool IsDecimal(std::string_view Text)
{
    size_t At = 0;
    const auto Digits = [&] {
        const size_t Start = At;
        while (At < Text.size() && IsAsciiDigit(Text[At]))
            ++At;
        return At > Start;
    };
    if (At < Text.size() && Text[At] == '-')
        ++At;
    if (!Digits())
        return false;
    if (At < Text.size() && Text[At] == '.' && (++At, !Digits()))
        return false;
    if (At < Text.size() && (Text[At] == 'e' || Text[At] == 'E')) {
        ++At;
        if (At < Text.size() && (Text[At] == '-' || Text[At] == '+'))
            ++At;
        if (!Digits())
            return false;
    }
    return At == Text.size();
}

// A string literal of Text: bytes beyond ASCII and control characters in
// octal, which ends after three digits, unlike a hexadecimal escape.
std::string StringLiteral(std::string_view Text)
{
    std::string Literal = "\"";
    for (const char Character : Text) {
        const auto Byte = static_cast<unsigned char>(Character);
        if (Byte == '"' || Byte == '\\') {
            Literal += '\\';
            Literal += Character;
        } else if (Byte < 0x20 || Byte >= 0x7F) {
            const char Octal[] = {'\\', static_cast<char>('0' + (Byte >> 6)),
                static_cast<char>('0' + ((Byte >> 3) & 7)), static_cast<char>('0' + (Byte & 7)), '\0'};
            Literal += Octal;
        } else {
            Literal += Character;
        }
    }
    return Literal + '"';
}

std::string Number(int Value)
{
    return std::to_string(Value);
}

// Texts one after the other, a comma and a blank between two.
std::string Joined(const std::vector<std::string> &Texts)
{
    std::string Text;
    for (const std::string &Each : Texts)
        Text += (Text.empty() ? "" : ", ") + Each;
    return Text;
}

// A colour's red, green and blue as TColor's initializer.
std::string ColorInitializer(const std::array<int, 4> &Components)
{
    return "TColor {"s + Number(Components[0]) + ", "s + Number(Components[1]) + ", "s + Number(Components[2]) + "}";
}

// The font a widget's "Font." settings make, part by part as they come.
struct TDescribedFont {
    std::optional<std::string> Name;
    std::optional<int> Height;
    std::optional<std::vector<std::string>> Styles;
    std::optional<int> Charset;
    std::optional<std::array<int, 4>> Color;

    bool Given() const { return Name || Height || Styles || Charset || Color; }

    // As a designated initializer of TFont: the members given, in the
    // order TFont declares them; the others keep TFont's defaults.
    std::string Initializer() const
    {
        std::vector<std::string> Members;
        if (Name)
            Members.push_back(".Name = "s + StringLiteral(*Name));
        if (Height)
            Members.push_back(".Height = "s + Number(*Height));
        if (Styles) {
            std::vector<std::string> Flags;
            for (const std::string_view Style : FontStyles)
                if (std::find(Styles->begin(), Styles->end(), "fs"s + std::string(Style)) != Styles->end())
                    Flags.push_back("."s.append(Style).append(" = true"));
            Members.push_back(".Style = {"s.append(Joined(Flags)).append("}"));
        }
        if (Charset)
            Members.push_back(".Charset = "s + Number(*Charset));
        if (Color)
            Members.push_back(".Color = "s + ColorInitializer(*Color));
        return "{"s.append(Joined(Members)).append("}");
    }
};

class TSourceWriter {
public:
    explicit TSourceWriter(const TFormDescription &Description)
        : m_description(Description)
    {
    }

    std::string Write(std::string_view FormHeader)
    {
        const TDescribedWidget &Form = m_description.Form();
        m_formClass = m_description.ClassName();
        if (!IsIdentifier(m_formClass))
            FailAtLine(Form.Line, "the form's class "s + m_formClass + " is no C++ name");
        if (Form.ClassName != m_formClass)
            FailAtLine(Form.Line, "the form is a "s + Form.ClassName + ", not a "s + m_formClass);

        Line("// Written by the form compiler from the form description of "s + m_formClass + "; edit that,");
        Line("// not this file.");
        Line("#include \""s + std::string(FormHeader) + "\"");
        Line("");
        Line("void "s + m_formClass + "::ApplyDescription()");
        Line("{");
        Statement("SetName("s + StringLiteral(Form.Name) + ")");
        WriteWidget(Form, "", m_formClass);
        WriteTabOrder();
        Line("}");
        return m_source;
    }

private:
    // Target is how the code reaches the component: empty for the form
    // itself, "Label1->" for a control.
    void WriteWidget(const TDescribedWidget &Widget, const std::string &Target, const std::string &ClassName)
    {
        TDescribedFont Font;
        const auto ApplyFont = [&] {
            if (Font.Given())
                Statement(Target + "SetFont(" + Font.Initializer() + ")");
            Font = {};
        };
        for (const TDescribedSetting &Setting : Widget.Settings) {
            if (Setting.Name.starts_with(FontPrefix))
                ReadFontSetting(Setting, Font);
            else
                WriteSetting(Setting, Target, ClassName);
        }
        for (const TDescribedWidget &Control : Widget.Controls) {
            ApplyFont();
            WriteControl(Control, Target.empty() ? "this" : Target.substr(0, Target.size() - 2));
        }
        ApplyFont();
    }

    void WriteControl(const TDescribedWidget &Control, const std::string &Owner)
    {
        if (!IsIdentifier(Control.ClassName) || !IsIdentifier(Control.Name))
            FailAtLine(Control.Line, Control.ClassName + ' ' + Control.Name + " is no C++ class and name");
        // A second control of the name would take the first one's field,
        // which the C++ compiler cannot see.
        if (std::find(m_controlNames.begin(), m_controlNames.end(), Control.Name) != m_controlNames.end())
            FailAtLine(Control.Line, "a second control named "s + Control.Name);
        m_controlNames.push_back(Control.Name);
        Statement(Control.Name + " = new "s + Control.ClassName + "(" + Owner + ")");
        Statement(Control.Name + "->SetName("s + StringLiteral(Control.Name) + ")");
        WriteWidget(Control, Control.Name + "->", Control.ClassName);
    }

    void WriteSetting(const TDescribedSetting &Setting, const std::string &Target, const std::string &ClassName)
    {
        const std::string &Name = Setting.Name;
        const TDescribedValue &Value = Setting.Value;
        if (!IsIdentifier(Name) || !(Name.front() >= 'A' && Name.front() <= 'Z'))
            FailAtLine(Setting.Line, "unknown setting "s + Name);
        if (Name == "TabOrder") {
            int Order = 0;
            if (Value.Kind != TDescribedValue::Number || Target.empty())
                FailAtLine(Setting.Line, "TabOrder is a control's number");
            Order = std::stoi(Value.Text);
            m_tabOrder.emplace_back(Order, Target.substr(0, Target.size() - 2));
            return;
        }
        // An event names the form's handler for it.
        if (Name.size() > 2 && Name.starts_with("On") && Name[2] >= 'A' && Name[2] <= 'Z') {
            if (Value.Kind != TDescribedValue::String || !IsIdentifier(Value.Text))
                FailAtLine(Setting.Line, Name + " names no handler");
            Statement(Target + Name + " = NotifyEvent(this, &"s + m_formClass + "::"s + Value.Text + ")");
            return;
        }
        Statement(Target + "Set"s + Name + "(" + Arguments(Setting, ClassName) + ")");
    }

    void ReadFontSetting(const TDescribedSetting &Setting, TDescribedFont &Font)
    {
        const std::string_view Member = std::string_view(Setting.Name).substr(FontPrefix.size());
        const TDescribedValue &Value = Setting.Value;
        const auto Expect = [&](TDescribedValue::TKind Kind) {
            if (Value.Kind != Kind)
                FailAtLine(Setting.Line, "wrong kind of value for "s + Setting.Name);
        };
        if (Member == "Name") {
            Expect(TDescribedValue::String);
            Font.Name = Value.Text;
        } else if (Member == "Height") {
            Expect(TDescribedValue::Number);
            Font.Height = std::stoi(Value.Text);
            if (*Font.Height == 0)
                FailAtLine(Setting.Line, "font height 0");
        } else if (Member == "Style") {
            Expect(TDescribedValue::Set);
            std::vector<std::string> Styles;
            std::string_view Rest = Value.Text;
            while (!Rest.empty()) {
                const size_t Bar = Rest.find('|');
                const std::string_view Style = Rest.substr(0, Bar);
                if (!Style.empty()) {
                    if (!Style.starts_with("fs")
                        || std::find(FontStyles.begin(), FontStyles.end(), Style.substr(2)) == FontStyles.end())
                        FailAtLine(Setting.Line, "unknown font style "s + std::string(Style));
                    Styles.emplace_back(Style);
                }
                Rest = Bar == std::string_view::npos ? std::string_view() : Rest.substr(Bar + 1);
            }
            Font.Styles = std::move(Styles);
        } else if (Member == "Charset") {
            Expect(TDescribedValue::Number);
            const int Charset = std::stoi(Value.Text);
            if (Charset < 0 || Charset > 255)
                FailAtLine(Setting.Line, "no character set "s + Value.Text);
            Font.Charset = Charset;
        } else if (Member == "Color") {
            Expect(TDescribedValue::Color);
            CheckColor(Setting);
            Font.Color = Value.Components;
        } else {
            FailAtLine(Setting.Line, "unknown font setting "s + Setting.Name);
        }
    }

    // The value as the arguments of its setter; enumerators are the
    // component class's.
    std::string Arguments(const TDescribedSetting &Setting, const std::string &ClassName) const
    {
        const TDescribedValue &Value = Setting.Value;
        switch (Value.Kind) {
        case TDescribedValue::Number:
            return Number(std::stoi(Value.Text));
        case TDescribedValue::Double: {
            // Written as stored, so that the compiler rounds the decimal to
            // the nearest double as the stored value means.
            if (!IsDecimal(Value.Text))
                FailAtLine(Setting.Line, "bad double value "s + Value.Text);
            return Value.Text.find_first_of(".eE") != std::string::npos ? Value.Text : Value.Text + ".0";
        }
        case TDescribedValue::Bool:
            return Value.Text;
        case TDescribedValue::String:
            return StringLiteral(Value.Text);
        case TDescribedValue::Enum:
            if (!IsIdentifier(Value.Text))
                FailAtLine(Setting.Line, "bad enum value "s + Value.Text);
            return ClassName + "::"s + Value.Text;
        case TDescribedValue::Set:
            break;
        case TDescribedValue::Color:
            CheckColor(Setting);
            return ColorInitializer(Value.Components);
        case TDescribedValue::Rect:
            return Number(Value.Components[0]) + ", "s + Number(Value.Components[1]) + ", "s
                + Number(Value.Components[2]) + ", " + Number(Value.Components[3]);
        }
        FailAtLine(Setting.Line, "a set is a font's style only, not "s + Setting.Name);
    }

    static void CheckColor(const TDescribedSetting &Setting)
    {
        for (const int Component :
            {Setting.Value.Components[0], Setting.Value.Components[1], Setting.Value.Components[2]})
            if (Component < 0 || Component > 255)
                FailAtLine(Setting.Line, "a colour's parts run from 0 to 255, not "s + Number(Component));
    }

    void WriteTabOrder()
    {
        if (m_tabOrder.empty())
            return;
        std::stable_sort(m_tabOrder.begin(), m_tabOrder.end(),
            [](const auto &First, const auto &Second) { return First.first < Second.first; });
        std::vector<std::string> Controls;
        for (const auto &[Order, Control] : m_tabOrder)
            Controls.push_back(Control);
        Statement("SetTabOrder({" + Joined(Controls) + "})");
    }

    void Statement(const std::string &Code) { Line("    " + Code + ';'); }
    void Line(const std::string &Code) { m_source += Code + '\n'; }

    const TFormDescription &m_description;
    std::string m_formClass;
    std::string m_source;
    std::vector<std::string> m_controlNames;
    // The controls' TabOrder and the fields that hold them.
    std::vector<std::pair<int, std::string>> m_tabOrder;
};

} // namespace

std::string FormSource(const TFormDescription &Description, std::string_view FormHeader)
{
    return TSourceWriter(Description).Write(FormHeader);
}
