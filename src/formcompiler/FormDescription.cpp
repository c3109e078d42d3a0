#include "formcompiler/FormDescription.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

class TDescriptionReader {
public:
    explicit TDescriptionReader(QIODevice &Source)
        : m_xml(&Source)
    {
    }

    // The <class> element and the form's widget; anything else Designer
    // writes at the top (resources, connections) is passed over.
    void Read(QString &ClassName, TDescribedWidget &Form)
    {
        if (!m_xml.readNextStartElement() || m_xml.name() != u"ui")
            Fail(QStringLiteral("not a .ui description"));
        bool FormRead = false;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"class") {
                ClassName = m_xml.readElementText();
            } else if (m_xml.name() == u"widget" && !FormRead) {
                Form = ReadWidget();
                FormRead = true;
            } else {
                m_xml.skipCurrentElement();
            }
        }
        if (m_xml.hasError())
            Fail(m_xml.errorString());
        if (!FormRead)
            Fail(QStringLiteral("no form"));
        if (ClassName.isEmpty())
            ClassName = Form.ClassName;
    }

private:
    TDescribedWidget ReadWidget()
    {
        TDescribedWidget Widget;
        Widget.Line = m_xml.lineNumber();
        Widget.ClassName = m_xml.attributes().value(QLatin1StringView("class")).toString();
        Widget.Name = m_xml.attributes().value(QLatin1StringView("name")).toString();
        if (Widget.ClassName.isEmpty() || Widget.Name.isEmpty())
            Fail(QStringLiteral("a widget without class or name"));
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"property")
                Widget.Settings.push_back(ReadSetting());
            else if (m_xml.name() == u"widget")
                Widget.Controls.push_back(ReadWidget());
            else
                m_xml.skipCurrentElement();
        }
        return Widget;
    }

    TDescribedSetting ReadSetting()
    {
        TDescribedSetting Setting;
        Setting.Line = m_xml.lineNumber();
        Setting.Name = m_xml.attributes().value(QLatin1StringView("name")).toString();
        if (!m_xml.readNextStartElement())
            Fail(QStringLiteral("property ") + Setting.Name + QStringLiteral(" has no value"));
        Setting.Value = ReadValue();
        m_xml.skipCurrentElement();
        return Setting;
    }

    TDescribedValue ReadValue()
    {
        const QString Type = m_xml.name().toString();
        TDescribedValue Value;
        if (Type == u"color") {
            Value.Kind = TDescribedValue::Color;
            ReadParts(Value, {u"red", u"green", u"blue"});
            return Value;
        }
        if (Type == u"rect") {
            Value.Kind = TDescribedValue::Rect;
            ReadParts(Value, {u"x", u"y", u"width", u"height"});
            return Value;
        }
        const std::pair<QStringView, TDescribedValue::TKind> Kinds[] = {{u"number", TDescribedValue::Number},
            {u"double", TDescribedValue::Double}, {u"bool", TDescribedValue::Bool},
            {u"string", TDescribedValue::String}, {u"enum", TDescribedValue::Enum}, {u"set", TDescribedValue::Set}};
        const auto Kind = std::find_if(
            std::begin(Kinds), std::end(Kinds), [&](const auto &Candidate) { return Candidate.first == Type; });
        if (Kind == std::end(Kinds))
            Fail(QStringLiteral("unknown value type ") + Type);
        Value.Kind = Kind->second;
        Value.Text = m_xml.readElementText();
        bool Valid = true;
        if (Value.Kind == TDescribedValue::Number)
            Value.Text.toInt(&Valid);
        else if (Value.Kind == TDescribedValue::Double)
            Value.Text.toDouble(&Valid);
        else if (Value.Kind == TDescribedValue::Bool)
            Valid = Value.Text == u"true" || Value.Text == u"false";
        if (!Valid)
            Fail(QStringLiteral("bad ") + Type + QStringLiteral(" value ") + Value.Text);
        return Value;
    }

    // The parts of a colour or a rectangle, each a whole number, given in
    // any order; a part not given is 0.
    void ReadParts(TDescribedValue &Value, std::initializer_list<QStringView> Names)
    {
        while (m_xml.readNextStartElement()) {
            const QString Part = m_xml.name().toString();
            const QString Text = m_xml.readElementText();
            bool Valid = false;
            const int Number = Text.toInt(&Valid);
            qsizetype Index = 0;
            for (const QStringView Name : Names) {
                if (Name == Part)
                    break;
                ++Index;
            }
            if (!Valid || Index == static_cast<qsizetype>(Names.size()))
                Fail(QStringLiteral("bad part ") + Part + QStringLiteral(" ") + Text);
            Value.Parts[static_cast<size_t>(Index)] = Number;
        }
    }

    // A file that is not well-formed is reported as such, wherever the
    // reading stopped.
    [[noreturn]] void Fail(const QString &Why) const
    {
        const QString Reason = m_xml.hasError() ? m_xml.errorString() : Why;
        throw std::runtime_error("line " + std::to_string(m_xml.lineNumber()) + ": " + Reason.toStdString());
    }

    QXmlStreamReader m_xml;
};

} // namespace

TFormDescription TFormDescription::Read(QIODevice &Source)
{
    TFormDescription Description;
    TDescriptionReader(Source).Read(Description.m_className, Description.m_form);
    return Description;
}
