#include "components/form/FormReader.h"

#include "components/base/FontFaces.h"
#include "components/base/NotifyEvent.h"
#include "components/form/ControlClasses.h"

#include <QApplication>
#include <QColor>
#include <QIODevice>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace {

const QLatin1StringView FontPrefix("Font.");

// Gives the application its default font back when the reading ends, read
// or failed: boxes and popups outside the window keep the desktop's font.
class TApplicationFontKeeper {
public:
    TApplicationFontKeeper()
        : m_font(QApplication::font())
    {
    }
    ~TApplicationFontKeeper() { QApplication::setFont(m_font); }
    TApplicationFontKeeper(const TApplicationFontKeeper &) = delete;
    TApplicationFontKeeper &operator=(const TApplicationFontKeeper &) = delete;

private:
    QFont m_font;
};

} // namespace

TFormReader::TFormReader(QWidget &Root, const TControlClasses &Classes)
    : m_root(Root)
    , m_classes(Classes)
{
}

void TFormReader::Read(QIODevice &Source)
{
    const TApplicationFontKeeper ApplicationFont;
    m_xml.setDevice(&Source);
    if (!m_xml.readNextStartElement() || m_xml.name() != u"ui")
        Fail(QStringLiteral("not a .ui description"));
    bool FormRead = false;
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == u"widget" && !FormRead) {
            const QString Name = m_xml.attributes().value(QLatin1StringView("name")).toString();
            m_root.setObjectName(Name);
            ReadWidget(m_root);
            FormRead = true;
        } else {
            m_xml.skipCurrentElement();
        }
    }
    if (m_xml.hasError())
        Fail(m_xml.errorString());
    if (!FormRead)
        Fail(QStringLiteral("no form"));
    ApplyTabOrder();
}

void TFormReader::ReadWidget(QWidget &Widget)
{
    // A font's settings come one by one; the control gets the finished font
    // once, so that it measures itself once.
    QFont PendingFont = Widget.font();
    bool FontChanged = false;
    const auto ApplyFont = [&] {
        if (FontChanged) {
            Widget.setFont(PendingFont);
            // The controls are born with the window's font as the
            // application's default: a control that lays out text while it
            // is being made (the date field's line edit lays out its empty
            // text before it takes its parent's font) then uses a face the
            // window loads anyway, not one that is never shown.
            if (&Widget == &m_root)
                QApplication::setFont(PendingFont);
        }
        FontChanged = false;
    };
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == u"property") {
            ReadProperty(Widget, PendingFont, FontChanged);
        } else if (m_xml.name() == u"widget") {
            ApplyFont();
            ReadWidget(*CreateControl(Widget));
        } else {
            m_xml.skipCurrentElement();
        }
    }
    ApplyFont();
}

QWidget *TFormReader::CreateControl(QWidget &Parent)
{
    const QString ClassName = m_xml.attributes().value(QLatin1StringView("class")).toString();
    QWidget *Control = m_classes.Create(ClassName, Parent);
    if (!Control)
        Fail(QStringLiteral("unknown class ") + ClassName);
    const QString Name = m_xml.attributes().value(QLatin1StringView("name")).toString();
    Control->setObjectName(Name);
    // The form's field of the same name, if it has one, refers to the
    // control from now on.
    const int Field = m_root.metaObject()->indexOfProperty(Name.toLatin1().constData());
    if (Field >= 0 && !m_root.metaObject()->property(Field).write(&m_root, QVariant::fromValue<QObject *>(Control)))
        Fail(QStringLiteral("the form's field ") + Name + QStringLiteral(" does not take a ") + ClassName);
    return Control;
}

void TFormReader::ReadProperty(QWidget &Widget, QFont &PendingFont, bool &FontChanged)
{
    const QString Name = m_xml.attributes().value(QLatin1StringView("name")).toString();
    if (!m_xml.readNextStartElement())
        Fail(QStringLiteral("property ") + Name + QStringLiteral(" has no value"));
    const QVariant Value = ReadValue();
    m_xml.skipCurrentElement();

    if (Name.startsWith(FontPrefix)) {
        ApplyFontSetting(Widget, QStringView(Name).mid(FontPrefix.size()), Value, PendingFont);
        FontChanged = true;
    } else if (Name == u"TabOrder") {
        m_tabOrder.emplace_back(Value.toInt(), &Widget);
    } else {
        SetProperty(Widget, Name, Value);
    }
}

QVariant TFormReader::ReadValue()
{
    const QString Type = m_xml.name().toString();
    if (Type == u"color") {
        QColor Color(Qt::black);
        while (m_xml.readNextStartElement()) {
            const QString Channel = m_xml.name().toString();
            const int Level = m_xml.readElementText().toInt();
            if (Channel == u"red")
                Color.setRed(Level);
            else if (Channel == u"green")
                Color.setGreen(Level);
            else if (Channel == u"blue")
                Color.setBlue(Level);
        }
        return Color;
    }
    if (Type == u"rect") {
        QRect Bounds;
        while (m_xml.readNextStartElement()) {
            const QString Edge = m_xml.name().toString();
            const int Pixels = m_xml.readElementText().toInt();
            if (Edge == u"x")
                Bounds.moveLeft(Pixels);
            else if (Edge == u"y")
                Bounds.moveTop(Pixels);
            else if (Edge == u"width")
                Bounds.setWidth(Pixels);
            else if (Edge == u"height")
                Bounds.setHeight(Pixels);
        }
        return Bounds;
    }
    const QString Text = m_xml.readElementText();
    bool Valid = true;
    QVariant Value;
    if (Type == u"number")
        Value = Text.toInt(&Valid);
    else if (Type == u"double")
        // The nearest double to the stored decimal.
        Value = Text.toDouble(&Valid);
    else if (Type == u"bool")
        Value = Text == u"true";
    else if (Type == u"string" || Type == u"enum" || Type == u"set" || Type == u"cstring")
        Value = Text;
    else
        Fail(QStringLiteral("unknown value type ") + Type);
    if (!Valid)
        Fail(QStringLiteral("bad ") + Type + QStringLiteral(" value ") + Text);
    return Value;
}

void TFormReader::ApplyFontSetting(QWidget &Widget, QStringView Setting, const QVariant &Value, QFont &PendingFont)
{
    if (Setting == u"Name") {
        PendingFont.setFamily(MeasuredFontFace(Value.toString()));
    } else if (Setting == u"Height") {
        // Negative: the character height without internal leading, which is
        // Qt's pixel size. The program stores no positive heights.
        const int Height = Value.toInt();
        if (Height == 0)
            Fail(QStringLiteral("font height 0"));
        PendingFont.setPixelSize(Height < 0 ? -Height : Height);
    } else if (Setting == u"Style") {
        const QStringList Styles = Value.toString().split(u'|', Qt::SkipEmptyParts);
        PendingFont.setBold(Styles.contains(u"fsBold"));
        PendingFont.setItalic(Styles.contains(u"fsItalic"));
        PendingFont.setUnderline(Styles.contains(u"fsUnderline"));
        PendingFont.setStrikeOut(Styles.contains(u"fsStrikeOut"));
    } else if (Setting == u"Color") {
        SetProperty(Widget, QStringLiteral("FontColor"), Value);
    } else if (Setting == u"Charset") {
        // Qt's fonts cover Unicode; the character set chooses nothing. The
        // texts are brought to Unicode where they are set.
    } else {
        Fail(QStringLiteral("unknown font setting ") + Setting.toString());
    }
}

void TFormReader::SetProperty(QWidget &Widget, const QString &Name, const QVariant &Value)
{
    const QMetaObject *Meta = Widget.metaObject();
    const int Index = Meta->indexOfProperty(Name.toLatin1().constData());
    if (Index < 0)
        Fail(QLatin1StringView(Meta->className()) + QStringLiteral(" has no property ") + Name);
    const QMetaProperty Property = Meta->property(Index);
    if (Property.metaType() == QMetaType::fromType<TNotifyEvent>()) {
        BindEvent(Widget, Name, Value.toString());
        return;
    }
    if (!Property.write(&Widget, Value))
        Fail(QStringLiteral("bad value for ") + Name);
}

void TFormReader::BindEvent(QWidget &Widget, const QString &Name, const QString &HandlerName)
{
    // Handlers are the form's published methods, found by name.
    const QByteArray Signature = HandlerName.toLatin1() + "(QObject*)";
    const int Index = m_root.metaObject()->indexOfMethod(Signature.constData());
    if (Index < 0)
        Fail(QStringLiteral("the form has no handler ") + HandlerName);
    const QMetaMethod Handler = m_root.metaObject()->method(Index);
    QWidget *Form = &m_root;
    const TNotifyEvent Event = [Form, Handler](QObject *Sender) {
        Handler.invoke(Form, Qt::DirectConnection, Q_ARG(QObject *, Sender));
    };
    Widget.setProperty(Name.toLatin1().constData(), QVariant::fromValue(Event));
}

void TFormReader::ApplyTabOrder()
{
    std::stable_sort(m_tabOrder.begin(), m_tabOrder.end(),
        [](const auto &First, const auto &Second) { return First.first < Second.first; });
    for (size_t At = 1; At < m_tabOrder.size(); ++At)
        QWidget::setTabOrder(m_tabOrder[At - 1].second, m_tabOrder[At].second);
}

void TFormReader::Fail(const QString &Why) const
{
    throw std::runtime_error(
        "Window description, line " + std::to_string(m_xml.lineNumber()) + ": " + Why.toStdString());
}
