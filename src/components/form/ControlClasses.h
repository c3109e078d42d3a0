// The control classes a window description may name, given by the form that
// reads it: the form layer knows no control, each window lists the ones it
// uses.
//
//   ReadDescription(TControlClasses().Add<TLabel>().Add<TButton>());
#pragma once

#include <QStringView>

#include <vector>

class QWidget;

class TControlClasses {
public:
    // TControl is made by its constructor from a parent, and named in the
    // description by its class name.
    template <class TControl> TControlClasses &Add()
    {
        m_classes.push_back({TControl::staticMetaObject.className(), &CreateControl<TControl>});
        return *this;
    }

    // A new control of the class named, owned by Parent; nullptr when the
    // class is not among these.
    QWidget *Create(QStringView ClassName, QWidget &Parent) const;

private:
    template <class TControl> static QWidget *CreateControl(QWidget &Parent) { return new TControl(&Parent); }

    struct TControlClass {
        const char *Name;
        QWidget *(*Create)(QWidget &Parent);
    };
    std::vector<TControlClass> m_classes;
};
