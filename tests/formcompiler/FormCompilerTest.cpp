// The form compiler: the calls of the component interface that the settings
// of a form description become, and the descriptions it refuses, naming
// the line. Whether the calls build is the C++ compiler's to say (the
// window's own description, and the fixture form and its faulty copies in
// tests/ui/CMakeLists.txt).

#include "formcompiler/FormDescription.h"
#include "formcompiler/FormSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

std::string Compile(std::string_view Description)
{
    return FormSource(TFormDescription::Read(Description), "Form1.h");
}

// A description of TForm1 whose form holds Body, which starts on line 4.
std::string Described(std::string_view Body)
{
    return "<ui version=\"4.0\">\n<class>TForm1</class>\n<widget class=\"TForm1\" name=\"Form1\">\n" + std::string(Body)
        + "\n</widget>\n</ui>\n";
}

std::string Property(std::string_view Name, std::string_view Value)
{
    return "<property name=\"" + std::string(Name) + "\">" + std::string(Value) + "</property>";
}

std::string Control(std::string_view ClassName, std::string_view Name, std::string_view Body)
{
    return "<widget class=\"" + std::string(ClassName) + "\" name=\"" + std::string(Name) + "\">" + std::string(Body)
        + "</widget>";
}

// The statements of ApplyDescription() after the form's own SetName().
std::string Body(const std::string &Source)
{
    const std::string Start = "void TForm1::ApplyDescription()\n{\n    SetName(\"Form1\");\n";
    const size_t At = Source.find(Start);
    if (At == std::string::npos || !Source.ends_with("}\n"))
        return "not a definition of TForm1::ApplyDescription():\n" + Source;
    return Source.substr(At + Start.size(), Source.size() - At - Start.size() - 2);
}

// The one SetFont() call of Source, as it is written.
std::string FontCall(const std::string &Source)
{
    const size_t At = Source.find("SetFont(");
    if (At == std::string::npos || Source.find("SetFont(", At + 1) != std::string::npos)
        return "not one SetFont() in:\n" + Source;
    return Source.substr(At, Source.find('\n', At) - At);
}

TEST(FormCompiler, WritesTheDefinitionOfApplyDescription)
{
    const std::string Source = Compile(Described(""));
    EXPECT_TRUE(Source.starts_with("// Written by the form compiler")) << Source;
    EXPECT_NE(Source.find("\n#include \"Form1.h\"\n"), std::string::npos) << Source;
    EXPECT_EQ(Body(Source), "") << Source;
}

struct TSettingCase {
    const char *Name;
    std::string Body;
    std::string Statements;
};

std::ostream &operator<<(std::ostream &Out, const TSettingCase &Case)
{
    return Out << Case.Name;
}

class Settings : public testing::TestWithParam<TSettingCase> { };

TEST_P(Settings, BecomeCallsOfTheComponentInterface)
{
    const std::string Source = Compile(Described(GetParam().Body));
    EXPECT_EQ(Body(Source), GetParam().Statements);
}

INSTANTIATE_TEST_SUITE_P(FormCompiler, Settings,
    testing::Values(TSettingCase {"number", Property("Left", "<number>310</number>"), "    SetLeft(310);\n"},
        TSettingCase {"negative number", Property("Top", "<number>-8</number>"), "    SetTop(-8);\n"},
        TSettingCase {"rectangle",
            Property("Bounds", "<rect><x>16</x><y>104</y><width>7</width><height>33</height></rect>"),
            "    SetBounds(16, 104, 7, 33);\n"},
        TSettingCase {"rectangle, parts in any order",
            Property("Bounds", "<rect><height>4</height><x>1</x><width>3</width></rect>"),
            "    SetBounds(1, 0, 3, 4);\n"},
        TSettingCase {"enumerator of the widget's class", Property("BorderStyle", "<enum>bsDialog</enum>"),
            "    SetBorderStyle(TForm1::bsDialog);\n"},
        TSettingCase {"colour", Property("Color", "<color><red>128</red><green>128</green><blue>128</blue></color>"),
            "    SetColor(TColor {128, 128, 128});\n"},
        TSettingCase {"colour, parts in any order", Property("Color", "<color><blue>3</blue><red>128</red></color>"),
            "    SetColor(TColor {128, 0, 3});\n"},
        TSettingCase {"bool", Property("AutoSize", "<bool>false</bool>"), "    SetAutoSize(false);\n"},
        // Doubles keep their decimal, which the C++ compiler rounds to the
        // nearest double as the stored value means.
        TSettingCase {"double as stored", Property("Date", "<double>42758.6182867477</double>"),
            "    SetDate(42758.6182867477);\n"},
        TSettingCase {"whole double", Property("Date", "<double>-2</double>"), "    SetDate(-2.0);\n"},
        TSettingCase {"double with exponent", Property("Date", "<double>4.2e4</double>"), "    SetDate(4.2e4);\n"},
        TSettingCase {"space around a value", Property("Left", "<number> 7\n</number>"), "    SetLeft(7);\n"},
        // UTF-8, every byte beyond ASCII and every control character in
        // octal, which ends after three digits as a hexadecimal escape would
        // not: "\0152" is a carriage return and a 2.
        TSettingCase {"string beyond ASCII, quoted, with a line break",
            Property("Caption", "<string>Yaş \"1\" \\ &#13;2 \U0001F600</string>"),
            "    SetCaption(\"Ya\\305\\237 \\\"1\\\" \\\\ \\0152 \\360\\237\\230\\200\");\n"},
        TSettingCase {"string with a tab and a delete", Property("Caption", "<string>a&#9;b&#127;c</string>"),
            "    SetCaption(\"a\\011b\\177c\");\n"},
        TSettingCase {
            "string kept with its spaces", Property("Caption", "<string> a </string>"), "    SetCaption(\" a \");\n"},
        TSettingCase {"empty string", Property("Caption", "<string></string>"), "    SetCaption(\"\");\n"},
        TSettingCase {"control", Control("TButton", "Button1", ""),
            "    Button1 = new TButton(this);\n"
            "    Button1->SetName(\"Button1\");\n"},
        TSettingCase {"control's setting",
            Control("TButton", "Button1", Property("Caption", "<string>Hesapla</string>")),
            "    Button1 = new TButton(this);\n"
            "    Button1->SetName(\"Button1\");\n"
            "    Button1->SetCaption(\"Hesapla\");\n"},
        TSettingCase {"control's enumerator",
            Control("TLabel", "Label1", Property("Alignment", "<enum>taCenter</enum>")),
            "    Label1 = new TLabel(this);\n"
            "    Label1->SetName(\"Label1\");\n"
            "    Label1->SetAlignment(TLabel::taCenter);\n"},
        TSettingCase {"control in a control", Control("TPanel", "Panel1", Control("TButton", "Button1", "")),
            "    Panel1 = new TPanel(this);\n"
            "    Panel1->SetName(\"Panel1\");\n"
            "    Button1 = new TButton(Panel1);\n"
            "    Button1->SetName(\"Button1\");\n"},
        TSettingCase {"event bound to the form's method",
            Control("TButton", "Button1", Property("OnClick", "<string>Button1Click</string>")),
            "    Button1 = new TButton(this);\n"
            "    Button1->SetName(\"Button1\");\n"
            "    Button1->OnClick = NotifyEvent(this, &TForm1::Button1Click);\n"},
        // Only a capital after "On" makes an event.
        TSettingCase {"setting that starts with On", Property("Only", "<string>x</string>"), "    SetOnly(\"x\");\n"}));

TEST(FormCompiler, GivesTheFontOnceBeforeTheFirstControlOrAfterTheLastSetting)
{
    // The form's font is finished before its first control is made, a
    // control's after its last setting, wherever its parts lie among the
    // others.
    const std::string Source = Compile(Described(Property("Font.Height", "<number>-11</number>")
        + Property("Left", "<number>310</number>") + Property("Font.Name", "<string>MS Sans Serif</string>")
        + Control("TLabel", "Label1",
            Property("Font.Style", "<set>fsBold|fsItalic</set>") + Property("Font.Charset", "<number>162</number>")
                + Property("Caption", "<string>A</string>") + Property("Font.Color", "<color><red>255</red></color>")
                + Property("Font.Height", "<number>13</number>"))
        + Control("TLabel", "Label2", Property("Caption", "<string>B</string>"))));
    EXPECT_EQ(Body(Source),
        "    SetLeft(310);\n"
        "    SetFont({.Name = \"MS Sans Serif\", .Height = -11});\n"
        "    Label1 = new TLabel(this);\n"
        "    Label1->SetName(\"Label1\");\n"
        "    Label1->SetCaption(\"A\");\n"
        "    Label1->SetFont({.Height = 13, .Style = {.Bold = true, .Italic = true}, .Charset = 162, .Color = TColor "
        "{255, 0, 0}});\n"
        "    Label2 = new TLabel(this);\n"
        "    Label2->SetName(\"Label2\");\n"
        "    Label2->SetCaption(\"B\");\n");
}

TEST(FormCompiler, GivesAFormWithNoControlsItsFontAfterItsLastSetting)
{
    const std::string Source =
        Compile(Described(Property("Font.Name", "<string>Tahoma</string>") + Property("Left", "<number>1</number>")));
    EXPECT_EQ(Body(Source), "    SetLeft(1);\n    SetFont({.Name = \"Tahoma\"});\n");
}

TEST(FormCompiler, WritesTheFontsMembersInTheOrderTheFontDeclaresThem)
{
    // Designated initialisers must follow TFont's members, whatever order
    // the description stores the font's settings in: every order of the
    // five.
    std::array<std::string, 5> Settings {Property("Font.Name", "<string>Times New Roman</string>"),
        Property("Font.Height", "<number>-29</number>"), Property("Font.Style", "<set>fsBold|fsItalic</set>"),
        Property("Font.Charset", "<number>162</number>"),
        Property("Font.Color", "<color><red>0</red><green>0</green><blue>128</blue></color>")};
    std::sort(Settings.begin(), Settings.end());
    int Orders = 0;
    do {
        std::string Stored;
        for (const std::string &Setting : Settings)
            Stored += Setting;
        ASSERT_EQ(FontCall(Compile(Described(Control("TLabel", "Label1", Stored)))),
            "SetFont({.Name = \"Times New Roman\", .Height = -29, .Style = {.Bold = true, .Italic = true}, .Charset = "
            "162, .Color = TColor {0, 0, 128}});")
            << Stored;
        ++Orders;
    } while (std::next_permutation(Settings.begin(), Settings.end()));
    EXPECT_EQ(Orders, 120);
}

struct TStyleCase {
    const char *Styles;
    const char *Initializer;
};

std::ostream &operator<<(std::ostream &Out, const TStyleCase &Case)
{
    return Out << '"' << Case.Styles << '"';
}

class FontStyle : public testing::TestWithParam<TStyleCase> { };

TEST_P(FontStyle, SetsEachFlagAsItself)
{
    const std::string Source =
        Compile(Described(Property("Font.Style", "<set>" + std::string(GetParam().Styles) + "</set>")));
    EXPECT_EQ(FontCall(Source), "SetFont({.Style = " + std::string(GetParam().Initializer) + "});");
}

INSTANTIATE_TEST_SUITE_P(FormCompiler, FontStyle,
    testing::Values(TStyleCase {"fsBold", "{.Bold = true}"}, TStyleCase {"fsItalic", "{.Italic = true}"},
        TStyleCase {"fsUnderline", "{.Underline = true}"}, TStyleCase {"fsStrikeOut", "{.StrikeOut = true}"},
        TStyleCase {"", "{}"}, TStyleCase {"fsStrikeOut|fsBold", "{.Bold = true, .StrikeOut = true}"},
        TStyleCase {"fsUnderline|fsItalic|fsStrikeOut|fsBold",
            "{.Bold = true, .Italic = true, .Underline = true, .StrikeOut = true}"}));

TEST(FormCompiler, KeepsTheFontsCharacterSet)
{
    for (const char *Charset : {"0", "1", "162", "255"})
        EXPECT_EQ(
            FontCall(Compile(Described(Property("Font.Charset", "<number>" + std::string(Charset) + "</number>")))),
            "SetFont({.Charset = " + std::string(Charset) + "});");
}

TEST(FormCompiler, ChainsTheTabOrderAfterTheControls)
{
    // In TabOrder's order, not the stored one; a control without one is not
    // in the chain.
    const std::string Source = Compile(Described(
        Control("TButton", "Button2", Property("TabOrder", "<number>2</number>")) + Control("TLabel", "Label1", "")
        + Control("TButton", "Button0", Property("TabOrder", "<number>0</number>"))
        + Control("TButton", "Button1", Property("TabOrder", "<number>1</number>"))));
    EXPECT_TRUE(
        Source.ends_with("    Button1->SetName(\"Button1\");\n    SetTabOrder({Button0, Button1, Button2});\n}\n"))
        << Source;
    EXPECT_EQ(Source.find("TabOrder"), Source.rfind("TabOrder")) << Source;

    EXPECT_EQ(Compile(Described(Control("TButton", "Button1", ""))).find("TabOrder"), std::string::npos);
}

TEST(FormCompiler, ReadsXmlAsXmlIsWritten)
{
    // The XML declaration, comments, attributes in single quotes, the five
    // entities and character references, decimal and hexadecimal: the same
    // settings as the plain description.
    const std::string Plain = Compile(Described(Control("TLabel", "Label1",
        Property("Caption", "<string>&lt;Yaş &amp; \"ı\" 'x'&gt;</string>") + Property("Left", "<number>3</number>"))));
    const std::string Written = Compile("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<!-- A form description -->\n"
                                        "<ui version='4.0'>\n"
                                        " <class>TForm1</class>\n"
                                        " <widget class='TForm1' name=\"Form1\">\n"
                                        "  <!-- <widget class=\"TButton\" name=\"Button1\"/> -->\n"
                                        "  <widget class = 'TLabel' name = 'Label1' >\n"
                                        "   <property name='Caption'><string>&lt;Ya&#351; &amp; &quot;&#x131;&quot; "
                                        "&apos;x&apos;&gt;</string></property>\n"
                                        "   <?designer passed over?>\n"
                                        "   <property name=\"Left\"><number>&#51;</number></property>\n"
                                        "  </widget>\n"
                                        " </widget>\n"
                                        "</ui>\n"
                                        "<!-- the end -->\n");
    EXPECT_EQ(Written, Plain);
    EXPECT_NE(Plain.find("SetCaption(\"<Ya\\305\\237 & \\\"\\304\\261\\\" 'x'>\")"), std::string::npos) << Plain;

    // Entities and references in attributes, too.
    EXPECT_NE(Compile(Described("<property name=\"&#67;aption\"><string/></property>")).find("SetCaption(\"\")"),
        std::string::npos);
}

TEST(FormCompiler, ReadsCrLfLineEndsAsLineFeeds)
{
    // A description checked out with Windows line ends compiles to the same
    // calls, a text across lines included, and counts its lines alike; a
    // carriage return of the text's own is a reference.
    const std::string Plain = Described(Control("TLabel", "Label1",
        Property("Left", "<number>3</number>") + "\n" + Property("Caption", "<string>two\nlines&#13;</string>")));
    std::string WithCrLf;
    for (const char Character : Plain)
        WithCrLf += Character == '\n' ? std::string("\r\n") : std::string(1, Character);
    const std::string Source = Compile(Plain);
    EXPECT_NE(Source.find("SetCaption(\"two\\012lines\\015\");"), std::string::npos) << Source;
    EXPECT_EQ(Compile(WithCrLf), Source);

    try {
        Compile("<ui version=\"4.0\">\r\n<class>TForm1</class>\r\n<widget class=\"TForm1\" name=\"Form1\">\r\n\r\n"
                "<property name=\"Left\"><number>x</number></property>\r\n</widget>\r\n</ui>\r\n");
        FAIL() << "the description was compiled";
    } catch (const std::runtime_error &Failure) {
        EXPECT_STREQ(Failure.what(), "line 5: bad number value x");
    }
}

TEST(FormCompiler, ReadsADescriptionThatStartsWithAByteOrderMark)
{
    // As editors on Windows save UTF-8.
    const std::string Plain = Described(Property("Caption", "<string>Yaş</string>"));
    EXPECT_EQ(Compile("\xEF\xBB\xBF" + Plain), Compile(Plain));
    EXPECT_EQ(Compile("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + Plain), Compile(Plain));
}

struct TRefusalCase {
    const char *Name;
    std::string Description;
    // The start of the message: the line, then the reason.
    std::string Reason;
};

std::ostream &operator<<(std::ostream &Out, const TRefusalCase &Case)
{
    return Out << Case.Name;
}

class FaultyDescription : public testing::TestWithParam<TRefusalCase> { };

TEST_P(FaultyDescription, IsRefusedNamingTheLine)
{
    const TRefusalCase &Case = GetParam();
    try {
        const std::string Source = Compile(Case.Description);
        FAIL() << "the description was compiled:\n" << Source;
    } catch (const std::runtime_error &Failure) {
        EXPECT_TRUE(std::string_view(Failure.what()).starts_with(Case.Reason)) << Failure.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Descriptions, FaultyDescription,
    testing::Values(TRefusalCase {"not a .ui", "<form/>", "line 1: not a .ui description"},
        TRefusalCase {"no form", "<ui version=\"4.0\">\n<class>TForm1</class>\n</ui>", "line 1: no form"},
        TRefusalCase {"form of another class",
            "<ui version=\"4.0\">\n<class>TForm1</class>\n<widget class=\"TForm2\" name=\"Form1\"/>\n</ui>",
            "line 3: the form is a TForm2, not a TForm1"},
        TRefusalCase {"form class that is no C++ name",
            "<ui version=\"4.0\">\n<class>TForm-1</class>\n<widget class=\"TForm-1\" name=\"Form1\"/>\n</ui>",
            "line 3: the form's class TForm-1 is no C++ name"},
        TRefusalCase {
            "widget without a name", Described("<widget class=\"TLabel\"/>"), "line 4: a widget without class or name"},
        TRefusalCase {"class that is no C++ name", Described(Control("T-Label", "Label1", "")),
            "line 4: T-Label Label1 is no C++ class and name"},
        TRefusalCase {"name that is no C++ name", Described(Control("TLabel", "Label 1", "")),
            "line 4: TLabel Label 1 is no C++ class and name"},
        TRefusalCase {"unknown value type", Described(Property("Left", "<point><x>1</x></point>")),
            "line 4: unknown value type point"},
        TRefusalCase {
            "bad number", Described(Property("Font.Height", "<number>-1x</number>")), "line 4: bad number value -1x"},
        TRefusalCase {"number too large", Described(Property("Left", "<number>2147483648</number>")),
            "line 4: bad number value 2147483648"},
        TRefusalCase {"bad bool", Described(Property("AutoSize", "<bool>yes</bool>")), "line 4: bad bool value yes"},
        TRefusalCase {"double that C++ would read otherwise", Described(Property("Date", "<double>inf</double>")),
            "line 4: bad double value inf"},
        TRefusalCase {"double with a trailing full stop", Described(Property("Date", "<double>1.</double>")),
            "line 4: bad double value 1."},
        TRefusalCase {"bad enumerator", Described(Property("BorderStyle", "<enum>bs::Dialog</enum>")),
            "line 4: bad enum value bs::Dialog"},
        TRefusalCase {"bad colour part", Described(Property("Color", "<color><red>30x</red></color>")),
            "line 4: bad part red 30x"},
        TRefusalCase {"unknown colour part", Described(Property("Color", "<color><alpha>3</alpha></color>")),
            "line 4: bad part alpha 3"},
        TRefusalCase {"colour part out of range", Described(Property("Color", "<color><green>256</green></color>")),
            "line 4: a colour's parts run from 0 to 255, not 256"},
        TRefusalCase {"font colour part out of range",
            Described(Property("Font.Color", "<color><blue>-1</blue></color>")),
            "line 4: a colour's parts run from 0 to 255, not -1"},
        TRefusalCase {
            "bad rectangle part", Described(Property("Bounds", "<rect><z>1</z></rect>")), "line 4: bad part z 1"},
        TRefusalCase {
            "value-less property", Described("<property name=\"Left\"/>"), "line 4: property Left has no value"},
        TRefusalCase {
            "font height 0", Described(Property("Font.Height", "<number>0</number>")), "line 4: font height 0"},
        TRefusalCase {"unknown font style", Described(Property("Font.Style", "<set>fsBold|fsBlink</set>")),
            "line 4: unknown font style fsBlink"},
        TRefusalCase {"character set below 0", Described(Property("Font.Charset", "<number>-1</number>")),
            "line 4: no character set -1"},
        TRefusalCase {"character set beyond 255", Described(Property("Font.Charset", "<number>256</number>")),
            "line 4: no character set 256"},
        TRefusalCase {"unknown font setting", Described(Property("Font.Pitch", "<number>1</number>")),
            "line 4: unknown font setting Font.Pitch"},
        TRefusalCase {"font setting of the wrong kind", Described(Property("Font.Height", "<string>11</string>")),
            "line 4: wrong kind of value for Font.Height"},
        TRefusalCase {"set that is no font style", Described(Property("Anchors", "<set>akLeft</set>")),
            "line 4: a set is a font's style only, not Anchors"},
        TRefusalCase {"setting that is no C++ name", Described(Property("Tab Order", "<number>1</number>")),
            "line 4: unknown setting Tab Order"},
        TRefusalCase {"setting in lower case, as Qt names them",
            Described(Property("geometry", "<rect><x>16</x><y>104</y><width>7</width><height>33</height></rect>")),
            "line 4: unknown setting geometry"},
        TRefusalCase {"the form in the tab chain", Described(Property("TabOrder", "<number>0</number>")),
            "line 4: TabOrder is a control's number"},
        TRefusalCase {"tab order that is no number",
            Described(Control("TButton", "Button1", Property("TabOrder", "<string>1</string>"))),
            "line 4: TabOrder is a control's number"},
        TRefusalCase {"event naming no method",
            Described(Control("TButton", "Button1", Property("OnClick", "<string>Button1Click()</string>"))),
            "line 4: OnClick names no handler"},
        TRefusalCase {"two controls of one name",
            Described(
                Control("TLabel", "Label1", "") + "\n" + Control("TPanel", "Panel1", Control("TButton", "Label1", ""))),
            "line 5: a second control named Label1"},
        TRefusalCase {"a fault further down",
            Described(Control("TLabel", "Label1",
                "\n" + Property("Left", "<number>1</number>") + "\n\n" + Property("Top", "<number>y</number>"))),
            "line 7: bad number value y"}));

INSTANTIATE_TEST_SUITE_P(Xml, FaultyDescription,
    testing::Values(
        TRefusalCase {"document cut short", "<ui version=\"4.0\">\n<widget class=\"TForm1\" name=\"Form1\">\n",
            "line 3: the document ends inside widget"},
        TRefusalCase {"empty document", "", "line 1: no element"},
        TRefusalCase {"end tag of another element", Described("<property name=\"Left\"><number>1</enum></property>"),
            "line 4: the end tag does not match number"},
        TRefusalCase {"attribute without quotes", Described("<widget class=TLabel name=\"Label1\"/>"),
            "line 4: an attribute value without quotes"},
        TRefusalCase {"attributes run together", Described("<widget class=\"TLabel\"name=\"Label1\"/>"),
            "line 4: a malformed tag"},
        TRefusalCase {"'<' in an attribute", Described("<widget class=\"T<\" name=\"Label1\"/>"),
            "line 4: '<' in an attribute value"},
        TRefusalCase {"unknown entity", Described(Property("Caption", "<string>&nbsp;</string>")),
            "line 4: an unknown entity &nbsp;"},
        TRefusalCase {"unfinished reference", Described(Property("Caption", "<string>a & b</string>")),
            "line 4: an unfinished reference"},
        TRefusalCase {"reference to character 0", Described(Property("Caption", "<string>&#0;</string>")),
            "line 4: a bad character reference &#0;"},
        TRefusalCase {"reference to a surrogate", Described(Property("Caption", "<string>&#xD800;</string>")),
            "line 4: a bad character reference &#xD800;"},
        TRefusalCase {"reference past Unicode", Described(Property("Caption", "<string>&#x110000;</string>")),
            "line 4: a bad character reference &#x110000;"},
        TRefusalCase {"reference without digits", Described(Property("Caption", "<string>&#x;</string>")),
            "line 4: a bad character reference &#x;"},
        TRefusalCase {"CDATA", Described(Property("Caption", "<string><![CDATA[a]]></string>")),
            "line 4: a declaration or CDATA section"},
        TRefusalCase {"document type", "<!DOCTYPE ui>\n<ui/>", "line 1: a declaration"},
        TRefusalCase {"comment never closed", "<ui>\n<!-- open\n", "line 3: the document ends inside a comment"},
        TRefusalCase {
            "second element", "<ui version=\"4.0\">\n</ui>\n<ui/>", "line 3: content after the document's element"},
        // Saved in code page 1254: Yaş with ş as the byte FE.
        TRefusalCase {"text in another encoding", Described("\n" + Property("Caption", "<string>Ya\xFE</string>")),
            "line 5: text that is not UTF-8"},
        TRefusalCase {"UTF-8 cut short", Described(Property("Caption", "<string>Ya\xC5</string>")),
            "line 4: text that is not UTF-8"},
        TRefusalCase {"overlong UTF-8", Described(Property("Caption", "<string>\xC0\xAF</string>")),
            "line 4: text that is not UTF-8"},
        TRefusalCase {"surrogate in UTF-8", Described(Property("Caption", "<string>\xED\xA0\x80</string>")),
            "line 4: text that is not UTF-8"},
        TRefusalCase {"past U+10FFFF", Described(Property("Caption", "<string>\xF4\x90\x80\x80</string>")),
            "line 4: text that is not UTF-8"},
        TRefusalCase {"name in another encoding",
            "<ui version=\"4.0\">\r\n<class>TForm1</class>\r\n<widget class=\"TForm1\" name=\"F\xFD\"/>\r\n</ui>",
            "line 3: text that is not UTF-8"}));

} // namespace
