// The form compiler: the C++ that the settings of a window description
// become, and the descriptions it refuses, naming the line. Whether the C++
// builds is the compiler's to say (the window's own description, the
// fixture form and its faulty copies in CMakeLists.txt).

#include "formcompiler/FormDescription.h"
#include "formcompiler/FormSource.h"

#include <QBuffer>
#include <QTest>

#include <stdexcept>

namespace {

// Takes a description through both halves of the compiler, reading and writing. The header's name
// is the one the written source includes. A faulty description leaves as an exception, which
// faultyDescriptionsAreRefused catches.
QByteArray Compile(const QByteArray &Description)
{
    QBuffer Source;
    // The data goes in before the buffer is opened, as QBuffer does not accept setData while it is
    // open.
    Source.setData(Description);
    Source.open(QIODevice::ReadOnly);
    return FormSource(TFormDescription::Read(Source), QStringLiteral("Form1.h"));
}

// A description of TForm1 whose form holds Body, which starts on line 4.
QByteArray Described(const QByteArray &Body)
{
    return "<ui version=\"4.0\">\n<class>TForm1</class>\n<widget class=\"TForm1\" name=\"Form1\">\n" + Body
        + "\n</widget>\n</ui>\n";
}

// Value is the typed element with its tags, put in unescaped, so a row can write character
// references or malformed values as they would stand in the file.
QByteArray Property(const QByteArray &Name, const QByteArray &Value)
{
    return "<property name=\"" + Name + "\">" + Value + "</property>";
}

// Body may be empty, or hold properties and further controls, which is how the rows nest a button
// in a panel.
QByteArray Control(const QByteArray &ClassName, const QByteArray &Name, const QByteArray &Body)
{
    return "<widget class=\"" + ClassName + "\" name=\"" + Name + "\">" + Body + "</widget>";
}

} // namespace

// The single settings are looked for anywhere in the written source. Where order matters, for
// fonts and the tab chain, the tests compare the source's end instead.
class TFormCompilerTest : public QObject {
    Q_OBJECT

private slots:
    void settingsBecomeCalls_data();
    void settingsBecomeCalls();
    void fontIsGivenOnceInStoredOrder();
    void tabChainFollowsTabOrder();
    void faultyDescriptionsAreRefused_data();
    void faultyDescriptionsAreRefused();
};

// Each statement is given with its indent of four spaces, as it stands in the body of
// ApplyDescription.
void TFormCompilerTest::settingsBecomeCalls_data()
{
    QTest::addColumn<QByteArray>("Body");
    QTest::addColumn<QByteArray>("Statement");

    QTest::newRow("number") << Property("Left", "<number>310</number>") << QByteArray("    SetLeft(310);");
    // A name with a small first letter becomes Qt's own setter, setGeometry, where a capital one
    // such as Left becomes SetLeft.
    QTest::newRow("Designer's own, as Qt names it")
        << Property("geometry", "<rect><x>16</x><y>104</y><width>7</width><height>33</height></rect>")
        << QByteArray("    setGeometry(QRect(16, 104, 7, 33));");
    // The enumerator is qualified with the class of the widget that has the setting, here the
    // form's.
    QTest::newRow("enumerator of the widget's class")
        << Property("BorderStyle", "<enum>bsDialog</enum>") << QByteArray("    SetBorderStyle(TForm1::bsDialog);");
    // Parts are taken by their element's name and not by position, and one that is missing, here
    // green, counts as 0.
    QTest::newRow("colour, parts in any order") << Property("Color", "<color><blue>3</blue><red>128</red></color>")
                                                << QByteArray("    SetColor(QColor(128, 0, 3));");
    QTest::newRow("bool") << Property("AutoSize", "<bool>false</bool>") << QByteArray("    SetAutoSize(false);");
    // Doubles keep their decimal, which the C++ compiler rounds to the
    // nearest double as the stored value means.
    QTest::newRow("double as stored") << Property("Date", "<double>42758.6182867477</double>")
                                      << QByteArray("    SetDate(42758.6182867477);");
    // The added ".0" keeps the literal a double; a bare -2 would be an int in C++.
    QTest::newRow("whole double") << Property("Date", "<double>-2</double>") << QByteArray("    SetDate(-2.0);");
    // An exponent already makes the literal a double, so nothing is added.
    QTest::newRow("double with exponent")
        << Property("Date", "<double>4.2e4</double>") << QByteArray("    SetDate(4.2e4);");
    // The line break is character 13, octal 015, and the text's own 2 follows it: "\0152". An
    // octal escape ends after three digits, so the 2 stays text, where a hexadecimal one would
    // swallow it. The break is written as a reference because XML turns a bare carriage return
    // into a line feed.
    QTest::newRow("string beyond ASCII, quoted, with a line break")
        << Property("Caption", QString::fromUtf8("<string>Yaş \"1\" \\ &#13;2 \U0001F600</string>").toUtf8())
        << QByteArray(R"(    SetCaption(QStringLiteral("Ya\u015f \"1\" \\ \0152 \U0001f600"));)");
    // A control directly on the form gets the form as its parent, and its name serves both as the
    // member and as the object name.
    QTest::newRow("control") << Control("TButton", "Button1", {})
                             << QByteArray("    Button1 = new TButton(this);\n"
                                           "    Button1->setObjectName(QStringLiteral(\"Button1\"));");
    QTest::newRow("control's setting") << Control("TButton", "Button1", Property("Caption", "<string>Hesapla</string>"))
                                       << QByteArray("    Button1->SetCaption(QStringLiteral(\"Hesapla\"));");
    // The parent is the enclosing control, which must have been made by then.
    QTest::newRow("control in a control") << Control("TPanel", "Panel1", Control("TButton", "Button1", {}))
                                          << QByteArray("    Button1 = new TButton(Panel1);");
    QTest::newRow("event bound to the form's method")
        << Control("TButton", "Button1", Property("OnClick", "<string>Button1Click</string>"))
        << QByteArray("    Button1->OnClick = NotifyEvent(this, &TForm1::Button1Click);");
}

void TFormCompilerTest::settingsBecomeCalls()
{
    QFETCH(QByteArray, Body);
    QFETCH(QByteArray, Statement);

    const QByteArray Source = Compile(Described(Body));
    // A failure shows the whole written source, since the statement alone would not tell what came
    // in its place.
    QVERIFY2(Source.contains(Statement), Source.constData());
    QVERIFY(Source.startsWith("// Written by the form compiler"));
    QVERIFY(Source.contains("#include \"Form1.h\"\n"));
    // Whatever the body holds, the form's object name is set first.
    QVERIFY(Source.contains("void TForm1::ApplyDescription()\n{\n    setObjectName(QStringLiteral(\"Form1\"));\n"));
}

void TFormCompilerTest::fontIsGivenOnceInStoredOrder()
{
    // The form's font is finished before its first control is made, a
    // control's after its last setting; the colour is a setting of its own.
    const QByteArray Source = Compile(Described(Property("Font.Height", "<number>-11</number>")
        + Property("Font.Name", "<string>MS Sans Serif</string>")
        + Control("TLabel", "Label1",
            Property("Font.Style", "<set>fsBold|fsItalic</set>") + Property("Font.Charset", "<number>162</number>")
                + Property("Font.Color", "<color><red>255</red></color>")
                + Property("Font.Height", "<number>13</number>"))));
    // Heights lose their sign: -11 becomes 11 pixels, and 13 stays 13. The label's font starts
    // from the one it has, so the styles missing from its set are switched off in so many words.
    // Charset leaves no line, and the colour is set before the block although it stands between
    // two font settings.
    const QByteArray Expected = "    {\n"
                                "        QFont Font = font();\n"
                                "        Font.setPixelSize(11);\n"
                                "        Font.setFamily(MeasuredFontFace(QStringLiteral(\"MS Sans Serif\")));\n"
                                "        setFont(Font);\n"
                                "    }\n"
                                "    Label1 = new TLabel(this);\n"
                                "    Label1->setObjectName(QStringLiteral(\"Label1\"));\n"
                                "    Label1->SetFontColor(QColor(255, 0, 0));\n"
                                "    {\n"
                                "        QFont Font = Label1->font();\n"
                                "        Font.setBold(true);\n"
                                "        Font.setItalic(true);\n"
                                "        Font.setUnderline(false);\n"
                                "        Font.setStrikeOut(false);\n"
                                "        Font.setPixelSize(13);\n"
                                "        Label1->setFont(Font);\n"
                                "    }\n"
                                "}\n";
    // Comparing the end also makes sure that nothing but the closing brace follows the label's
    // font.
    QVERIFY2(Source.endsWith(Expected), Source.constData());
}

void TFormCompilerTest::tabChainFollowsTabOrder()
{
    // The buttons are described in the order 2, 0, 1, so a chain that followed the description
    // instead of TabOrder would show.
    const QByteArray Source =
        Compile(Described(Control("TButton", "Button2", Property("TabOrder", "<number>2</number>"))
            + Control("TButton", "Button0", Property("TabOrder", "<number>0</number>"))
            + Control("TButton", "Button1", Property("TabOrder", "<number>1</number>"))));
    // Three controls need two calls, each putting the second after the first. They come last
    // because every button must exist before it is linked.
    QVERIFY2(Source.endsWith("    setTabOrder(Button0, Button1);\n    setTabOrder(Button1, Button2);\n}\n"),
        Source.constData());
}

// A reason is the start of the expected message, with the line on which the fault is noticed.
void TFormCompilerTest::faultyDescriptionsAreRefused_data()
{
    QTest::addColumn<QByteArray>("Description");
    QTest::addColumn<QString>("Reason");

    QTest::newRow("not a .ui") << QByteArray("<form/>") << "line 1: not a .ui description";
    QTest::newRow("no form") << QByteArray("<ui version=\"4.0\">\n<class>TForm1</class>\n</ui>") << "line 3: no form";
    QTest::newRow("broken XML") << QByteArray("<ui version=\"4.0\">\n<widget class=\"TForm1\" name=\"Form1\">\n")
                                << "line 3: Premature end of document";
    QTest::newRow("form of another class")
        << QByteArray("<ui version=\"4.0\">\n<class>TForm1</class>\n<widget class=\"TForm2\" name=\"Form1\"/>\n</ui>")
        << "line 3: the form is a TForm2, not a TForm1";
    QTest::newRow("widget without a name")
        << Described("<widget class=\"TLabel\"/>") << "line 4: a widget without class or name";
    QTest::newRow("class that is no C++ name")
        << Described(Control("T-Label", "Label1", {})) << "line 4: T-Label Label1 is no C++ class and name";
    QTest::newRow("unknown value type") << Described(Property("Left", "<point><x>1</x></point>"))
                                        << "line 4: unknown value type point";
    QTest::newRow("bad number") << Described(Property("Font.Height", "<number>-1x</number>"))
                                << "line 4: bad number value -1x";
    // Doubles are written into the C++ as they are stored, and there inf would be a name and not a
    // number.
    QTest::newRow("double that C++ would read otherwise")
        << Described(Property("Date", "<double>inf</double>")) << "line 4: bad double value inf";
    QTest::newRow("bad colour part") << Described(Property("Color", "<color><red>30x</red></color>"))
                                     << "line 4: bad part red 30x";
    QTest::newRow("value-less property") << Described("<property name=\"Left\"/>")
                                         << "line 4: property Left has no value";
    // Qt accepts only pixel sizes above 0, so a height of 0 has no call to become.
    QTest::newRow("font height 0") << Described(Property("Font.Height", "<number>0</number>"))
                                   << "line 4: font height 0";
    QTest::newRow("unknown font style") << Described(Property("Font.Style", "<set>fsBold|fsBlink</set>"))
                                        << "line 4: unknown font style fsBlink";
    QTest::newRow("unknown font setting")
        << Described(Property("Font.Pitch", "<number>1</number>")) << "line 4: unknown font setting Font.Pitch";
    // The element decides the kind of a value: 11 as a string is not a number, though its digits
    // are.
    QTest::newRow("font setting of the wrong kind")
        << Described(Property("Font.Height", "<string>11</string>")) << "line 4: wrong kind of value for Font.Height";
    QTest::newRow("set that is no font style")
        << Described(Property("Anchors", "<set>akLeft</set>")) << "line 4: a set is a font's style only, not Anchors";
    // The name becomes part of a method's name, which cannot hold a space.
    QTest::newRow("setting that is no C++ name")
        << Described(Property("Tab Order", "<number>1</number>")) << "line 4: unknown setting Tab Order";
    QTest::newRow("the form in the tab chain")
        << Described(Property("TabOrder", "<number>0</number>")) << "line 4: TabOrder is a control's number";
    // The handler is written after &TForm1:: as a method's bare name; with the parentheses it
    // would no longer name the method.
    QTest::newRow("event naming no method")
        << Described(Control("TButton", "Button1", Property("OnClick", "<string>Button1Click()</string>")))
        << "line 4: OnClick names no handler";
}

void TFormCompilerTest::faultyDescriptionsAreRefused()
{
    QFETCH(QByteArray, Description);
    QFETCH(QString, Reason);

    try {
        // The written source is of no interest here, only that an exception comes instead of it.
        Compile(Description);
        QFAIL("the description was compiled");
    } catch (const std::runtime_error &Failure) {
        // Only the beginning is compared, so a message may say more, as the XML reader's own may;
        // a failure prints it in full.
        QVERIFY2(QString::fromUtf8(Failure.what()).startsWith(Reason), Failure.what());
    }
}

// No application object is needed: descriptions are read and source is written as text, and the
// fonts and widgets in it are never created.
QTEST_APPLESS_MAIN(TFormCompilerTest)
#include "tst_FormCompiler.moc"
