// A form description as the form compiler reads it: a Qt Designer .ui file
// whose widgets carry the properties of our components. The description names
// the form's class and holds a tree of widgets, the form at its root, each
// with its properties in stored order.
//
//   <ui version="4.0">
//    <class>TF1</class>
//    <widget class="TF1" name="F1">
//     <property name="Left"><number>310</number></property>
//     <widget class="TButton" name="Button1">
//      <property name="OnClick"><string>Button1Click</string></property>
//     </widget>
//    </widget>
//   </ui>
//
// Names and texts are UTF-8. Reading checks the form of the file and of each
// value (a number is a number, a colour has its channels); what a property
// means is for the code written from it (FormSource.h), and whether a control
// has the property is for the C++ compiler.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// One stored property value, of the types Qt Designer writes.
struct TDescribedValue {
    enum TKind { Number, Double, Bool, String, Enum, Set, Color, Rect };

    TKind Kind = Number;
    // As stored: the text of a number, a double, a string, an enumerator or
    // a set ("fsBold|fsItalic").
    std::string Text;
    // Red, green and blue of a colour; x, y, width and height of a rectangle.
    std::array<int, 4> Components {};
};

struct TDescribedSetting {
    std::string Name;
    TDescribedValue Value;
    long Line = 0;
};

struct TDescribedWidget {
    std::string ClassName;
    std::string Name;
    long Line = 0;
    std::vector<TDescribedSetting> Settings;
    std::vector<TDescribedWidget> Controls;
};

class TFormDescription {
public:
    // Throws std::runtime_error, naming the line, for a file that is no
    // description or holds a value of the wrong form.
    static TFormDescription Read(std::string_view Source);

    // The class the description belongs to, as its <class> element names
    // it.
    const std::string &ClassName() const { return m_className; }
    const TDescribedWidget &Form() const { return m_form; }

private:
    std::string m_className;
    TDescribedWidget m_form;
};
