#include "formcompiler/FormDescription.h"

#include "formcompiler/LineError.h"
#include "formcompiler/Xml.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

namespace {

using namespace std::string_literals;

// A whole number as written: an optional minus, then decimal digits.
bool ReadNumber(std::string_view Text, int &Number)
{
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Number);
    return !Text.empty() && Error == std::errc() && End == Text.data() + Text.size();
}

std::string Trimmed(std::string_view Text)
{
    const auto Space = [](char Character) {
        return Character == ' ' || Character == '\t' || Character == '\n' || Character == '\r';
    };
    while (!Text.empty() && Space(Text.front()))
        Text.remove_prefix(1);
    while (!Text.empty() && Space(Text.back()))
        Text.remove_suffix(1);
    return std::string(Text);
}

// The components of a colour or a rectangle, each a whole number, given in
// any order; a component not given is 0.
void ReadComponents(const TXmlElement &Element, TDescribedValue &Value, std::initializer_list<std::string_view> Names)
{
    for (const TXmlElement &Component : Element.Children) {
        const auto Found = std::find(Names.begin(), Names.end(), Component.Name);
        int Number = 0;
        if (Found == Names.end() || !ReadNumber(Trimmed(Component.Text), Number))
            FailAtLine(Component.Line, "bad part "s + Component.Name + " "s + Component.Text);
        Value.Components[static_cast<size_t>(Found - Names.begin())] = Number;
    }
}

TDescribedValue ReadValue(const TXmlElement &Element)
{
    TDescribedValue Value;
    const std::string &Type = Element.Name;
    if (Type == "color") {
        Value.Kind = TDescribedValue::Color;
        ReadComponents(Element, Value, {"red", "green", "blue"});
        return Value;
    }
    if (Type == "rect") {
        Value.Kind = TDescribedValue::Rect;
        ReadComponents(Element, Value, {"x", "y", "width", "height"});
        return Value;
    }
    constexpr std::pair<std::string_view, TDescribedValue::TKind> Kinds[] = {{"number", TDescribedValue::Number},
        {"double", TDescribedValue::Double}, {"bool", TDescribedValue::Bool}, {"string", TDescribedValue::String},
        {"enum", TDescribedValue::Enum}, {"set", TDescribedValue::Set}};
    const auto Kind = std::find_if(
        std::begin(Kinds), std::end(Kinds), [&](const auto &Candidate) { return Candidate.first == Type; });
    if (Kind == std::end(Kinds))
        FailAtLine(Element.Line, "unknown value type "s + Type);
    Value.Kind = Kind->second;
    // A string is as stored; every other value is a word or number, which
    // the space around it does not change.
    Value.Text = Value.Kind == TDescribedValue::String ? Element.Text : Trimmed(Element.Text);
    int Number = 0;
    bool Valid = true;
    if (Value.Kind == TDescribedValue::Number)
        Valid = ReadNumber(Value.Text, Number);
    else if (Value.Kind == TDescribedValue::Bool)
        Valid = Value.Text == "true" || Value.Text == "false";
    if (!Valid)
        FailAtLine(Element.Line, "bad "s + Type + " value "s + Value.Text);
    return Value;
}

TDescribedSetting ReadSetting(const TXmlElement &Element)
{
    TDescribedSetting Setting;
    Setting.Line = Element.Line;
    Setting.Name = Element.Attribute("name");
    if (Element.Children.empty())
        FailAtLine(Element.Line, "property "s + Setting.Name + " has no value");
    Setting.Value = ReadValue(Element.Children.front());
    return Setting;
}

TDescribedWidget ReadWidget(const TXmlElement &Element)
{
    TDescribedWidget Widget;
    Widget.Line = Element.Line;
    Widget.ClassName = Element.Attribute("class");
    Widget.Name = Element.Attribute("name");
    if (Widget.ClassName.empty() || Widget.Name.empty())
        FailAtLine(Element.Line, "a widget without class or name");
    for (const TXmlElement &Child : Element.Children) {
        if (Child.Name == "property")
            Widget.Settings.push_back(ReadSetting(Child));
        else if (Child.Name == "widget")
            Widget.Controls.push_back(ReadWidget(Child));
    }
    return Widget;
}

} // namespace

TFormDescription TFormDescription::Read(std::string_view Source)
{
    const TXmlElement Root = ReadXml(Source);
    if (Root.Name != "ui")
        FailAtLine(Root.Line, "not a .ui description");
    // The <class> element and the form's widget; anything else Designer
    // writes at the top (resources, connections) is passed over.
    TFormDescription Description;
    const TXmlElement *Form = nullptr;
    for (const TXmlElement &Child : Root.Children) {
        if (Child.Name == "class")
            Description.m_className = Trimmed(Child.Text);
        else if (Child.Name == "widget" && !Form)
            Form = &Child;
    }
    if (!Form)
        FailAtLine(Root.Line, "no form");
    Description.m_form = ReadWidget(*Form);
    if (Description.m_className.empty())
        Description.m_className = Description.m_form.ClassName;
    return Description;
}
