// Reads a window description, a Qt Designer .ui file, into a form: creates
// the controls by class name and applies each stored setting in stored order
// through Qt's property system.
//
// Beyond Designer's value types it understands the settings of a control's
// font, stored one by one as "Font.Name", "Font.Height" (negative: the
// character height in pixels), "Font.Style" (a set of fsBold, fsItalic,
// fsUnderline, fsStrikeOut), "Font.Color" and "Font.Charset"; "TabOrder";
// and event properties of type TNotifyEvent, whose stored value names a slot
// "Name(QObject *)" of the form.
#pragma once

#include <QFont>
#include <QVariant>
#include <QXmlStreamReader>

#include <utility>
#include <vector>

class QIODevice;
class QWidget;
class TControlClasses;

class TFormReader {
public:
    // Creates the controls of the classes given, and no other.
    TFormReader(QWidget &Root, const TControlClasses &Classes);

    // Throws std::runtime_error when the description cannot be read.
    void Read(QIODevice &Source);

private:
    void ReadWidget(QWidget &Widget);
    QWidget *CreateControl(QWidget &Parent);
    void ReadProperty(QWidget &Widget, QFont &PendingFont, bool &FontChanged);
    QVariant ReadValue();
    void ApplyFontSetting(QWidget &Widget, QStringView Setting, const QVariant &Value, QFont &PendingFont);
    void SetProperty(QWidget &Widget, const QString &Name, const QVariant &Value);
    void BindEvent(QWidget &Widget, const QString &Name, const QString &HandlerName);
    void ApplyTabOrder();
    [[noreturn]] void Fail(const QString &Why) const;

    QWidget &m_root;
    const TControlClasses &m_classes;
    QXmlStreamReader m_xml;
    std::vector<std::pair<int, QWidget *>> m_tabOrder;
};
