// The main window as it comes up: its description applied, nothing scaled
// by Qt unless the user set Qt's scaling up, the focus on the button, and
// the keys that move the focus.
#include "FixtureForm.h"
#include "QtWidgets.h"
#include "Unit1.h"
#include "components/Application.h"
#include "qt/base/LineMetrics.h"
#include "qt/linux/HighDpiScaling.h"

#include <QRawFont>
#include <QtEndian>
#include <QtTest>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>

namespace {

const QColor Gray(128, 128, 128);
const QColor Navy(0, 0, 128);
const QColor Yellow(255, 255, 0);

// The colour a control shows its text in, where it is its own: a standard
// push button draws its caption in the system's button colours.
QColor ShownFontColor(const QWidget *Control)
{
    if (qobject_cast<const TLabelWidget *>(Control))
        return Control->palette().color(QPalette::WindowText);
    if (qobject_cast<const TDateTimePickerWidget *>(Control))
        return Control->palette().color(QPalette::Text);
    return {};
}

// The height of a line of Font's text, by the window's own rule.
int TextHeight(const QFont &Font)
{
    return MeasureLine(Font).TextHeight();
}

// A string of the naming table ("name") of the face that draws Font, in US
// English on Windows' platform, as fonts carry their own family name (1) and
// version (5): what the face is, whatever fontconfig calls it.
QString FaceName(const QFont &Font, quint16 NameId)
{
    const QByteArray Table = QRawFont::fromFont(Font).fontTable("name");
    const auto Unsigned16 = [&](qsizetype Offset) { return qFromBigEndian<quint16>(Table.constData() + Offset); };
    if (Table.size() < 6)
        return {};
    const qsizetype Count = Unsigned16(2);
    const qsizetype Strings = Unsigned16(4);
    for (qsizetype Record = 6; Record + 12 <= Table.size() && Record < 6 + 12 * Count; Record += 12) {
        // Platform, encoding, language, name, length, offset.
        if (Unsigned16(Record) != 3 || Unsigned16(Record + 4) != 0x409 || Unsigned16(Record + 6) != NameId)
            continue;
        const qsizetype Length = Unsigned16(Record + 8);
        const qsizetype Offset = Strings + Unsigned16(Record + 10);
        if (Offset + Length > Table.size())
            return {};
        QString Text(Length / 2, Qt::Uninitialized);
        for (qsizetype Index = 0; Index < Text.size(); ++Index)
            Text[Index] = QChar(Unsigned16(Offset + 2 * Index));
        return Text;
    }
    return {};
}

// The files of the faces that fontconfig lists under Family.
QStringList FontconfigFiles(const char *Family)
{
    QStringList Files;
    FcPattern *Pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, Family, nullptr);
    FcObjectSet *Objects = FcObjectSetBuild(FC_FILE, nullptr);
    if (FcFontSet *Fonts = FcFontList(nullptr, Pattern, Objects)) {
        for (int Index = 0; Index < Fonts->nfont; ++Index) {
            FcChar8 *File = nullptr;
            if (FcPatternGetString(Fonts->fonts[Index], FC_FILE, 0, &File) == FcResultMatch)
                Files.append(QString::fromUtf8(reinterpret_cast<const char *>(File)));
        }
        FcFontSetDestroy(Fonts);
    }
    FcObjectSetDestroy(Objects);
    FcPatternDestroy(Pattern);
    return Files;
}

// The layout and docs/screenshot.png were made with Liberation 2
// (fonts-liberation2 on Debian 12, fonts-liberation on Debian 13), whose
// glyphs differ from Liberation 1's.
void VerifyLiberationSerif2(const QFont &Font)
{
    QCOMPARE(FaceName(Font, 1), QStringLiteral("Liberation Serif"));
    QVERIFY2(FaceName(Font, 5).startsWith(u"Version 2."), qPrintable(FaceName(Font, 5)));
}

} // namespace

class TMainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowAsDescribed();
    void controlsAsDescribed_data();
    void controlsAsDescribed();
    void pickerHoldsStoredValue();
    void focusStartsOnButton();
    void keysMoveFocus_data();
    void keysMoveFocus();
    void layoutScalesWithFontHeight();
    void windowAtScreenResolution();
    void qtScalesAsTheUserAsked();
    void measuredFacesWhateverTheDesktopPrefers();

private:
    TFormWidget *Window() const { return Widget(m_form.get()); }

    std::unique_ptr<TF1> m_form;
    // As the desktop set it, before any window was made.
    QFont m_applicationFont;
};

void TMainWindowTest::initTestCase()
{
    Application->Initialize();
    m_applicationFont = QApplication::font();
}

void TMainWindowTest::init()
{
    m_form = std::make_unique<TF1>();
    Window()->show();
    QVERIFY(QTest::qWaitForWindowActive(Window()));
}

void TMainWindowTest::cleanup()
{
    m_form.reset();
}

void TMainWindowTest::windowAsDescribed()
{
    QCOMPARE(Window()->windowTitle(), QString::fromUtf8("Tavrek Yaş Hesaplamaları 1.0"));
    QCOMPARE(Window()->frameGeometry().topLeft(), QPoint(310, 344));
    QCOMPARE(Window()->size(), QSize(483, 215));

    // A dialog frame: no resizing, no minimise or maximise button.
    QCOMPARE(Window()->minimumSize(), QSize(483, 215));
    QCOMPARE(Window()->maximumSize(), QSize(483, 215));
    const Qt::WindowFlags Flags = Window()->windowFlags();
    QVERIFY(Flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!Flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!Flags.testFlag(Qt::WindowMaximizeButtonHint));

    // The background, where no control lies.
    QCOMPARE(Window()->grab().toImage().pixelColor(240, 200), Gray);

    // The reference font measures as the layout expects, so nothing was
    // scaled.
    QCOMPARE(Window()->font().pixelSize(), 11);
    QCOMPARE(TextHeight(Window()->font()), 13);

    // The window's fonts are its own: other windows and dialogs keep the
    // desktop's.
    QCOMPARE(QApplication::font(), m_applicationFont);
}

void TMainWindowTest::controlsAsDescribed_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QRect>("Bounds");
    QTest::addColumn<int>("PixelSize");
    QTest::addColumn<QColor>("FontColor");

    // The labels are empty: one blank wide and one line high.
    QTest::newRow("Label1") << "Label1" << QRect(16, 104, 7, 33) << 29 << Navy;
    QTest::newRow("Label2") << "Label2" << QRect(16, 136, 3, 16) << 13 << Yellow;
    QTest::newRow("Label4") << "Label4" << QRect(24, 56, 9, 43) << 37 << Navy;
    QTest::newRow("Button1") << "Button1" << QRect(320, 16, 153, 34) << 19 << QColor();
    QTest::newRow("DateTimePicker1") << "DateTimePicker1" << QRect(8, 16, 305, 34) << 23 << Gray;
}

void TMainWindowTest::controlsAsDescribed()
{
    QFETCH(QString, Name);
    QFETCH(QRect, Bounds);
    QFETCH(int, PixelSize);
    QFETCH(QColor, FontColor);

    // Each control is the form's field of its name.
    const std::pair<QString, QWidget *> Fields[] = {{QStringLiteral("Label1"), Widget(m_form->Label1)},
        {QStringLiteral("Label2"), Widget(m_form->Label2)}, {QStringLiteral("Label4"), Widget(m_form->Label4)},
        {QStringLiteral("Button1"), Widget(m_form->Button1)},
        {QStringLiteral("DateTimePicker1"), Widget(m_form->DateTimePicker1)}};
    const auto Field = std::find_if(
        std::begin(Fields), std::end(Fields), [&](const auto &Candidate) { return Candidate.first == Name; });
    QVERIFY(Field != std::end(Fields));
    const QWidget *Control = Field->second;
    QVERIFY(Control);
    QCOMPARE(Control->objectName(), Name);
    QCOMPARE(Control->parentWidget(), Window());
    QCOMPARE(Control->geometry(), Bounds);
    VerifyLiberationSerif2(Control->font());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Control->font().pixelSize(), PixelSize);
    QVERIFY(Control->font().bold());
    QVERIFY(Control->font().italic());
    QCOMPARE(ShownFontColor(Control), FontColor);

    if (const auto *Label = qobject_cast<const TLabelWidget *>(Control)) {
        QVERIFY(Label->ShownText().isEmpty());
        QCOMPARE(Label->LineHeight(), Bounds.height());
    }
}

void TMainWindowTest::pickerHoldsStoredValue()
{
    QCOMPARE(Widget(m_form->DateTimePicker1)->palette().color(QPalette::Base), Yellow);
    // Bit for bit the double nearest to the stored decimal, whatever the
    // time the picker was created at.
    QCOMPARE(std::bit_cast<uint64_t>(m_form->DateTimePicker1->Date()), std::bit_cast<uint64_t>(42758.6182867477));
}

void TMainWindowTest::focusStartsOnButton()
{
    QCOMPARE(QApplication::focusWidget(), Widget(m_form->Button1));
    QVERIFY(Widget(m_form->Button1)->isDefault());
    // The button's caption keeps the system's button colours.
    QVERIFY(Widget(m_form->Button1)->palette().color(QPalette::ButtonText) != Yellow);
}

void TMainWindowTest::keysMoveFocus_data()
{
    QTest::addColumn<QList<QKeyCombination>>("Keys");
    QTest::addColumn<QString>("Focused");

    const QKeyCombination Tab(Qt::Key_Tab);
    const QKeyCombination BackTab(Qt::ShiftModifier, Qt::Key_Backtab);
    QTest::newRow("Tab") << QList {Tab} << "DateTimePicker1";
    QTest::newRow("Tab Tab") << QList {Tab, Tab} << "Button1";
    QTest::newRow("Shift+Tab") << QList {BackTab} << "DateTimePicker1";
    QTest::newRow("Shift+Tab Shift+Tab") << QList {BackTab, BackTab} << "Button1";
    QTest::newRow("Left") << QList {QKeyCombination(Qt::Key_Left)} << "DateTimePicker1";
    QTest::newRow("Right") << QList {QKeyCombination(Qt::Key_Right)} << "DateTimePicker1";
    QTest::newRow("Up") << QList {QKeyCombination(Qt::Key_Up)} << "DateTimePicker1";
    QTest::newRow("Down") << QList {QKeyCombination(Qt::Key_Down)} << "DateTimePicker1";
    QTest::newRow("Escape") << QList {QKeyCombination(Qt::Key_Escape)} << "Button1";
    QTest::newRow("Tab Escape") << QList {Tab, QKeyCombination(Qt::Key_Escape)} << "DateTimePicker1";
}

void TMainWindowTest::keysMoveFocus()
{
    QFETCH(QList<QKeyCombination>, Keys);
    QFETCH(QString, Focused);

    for (const QKeyCombination Key : Keys)
        QTest::keyClick(QApplication::focusWidget(), Key.key(), Key.keyboardModifiers());

    QVERIFY(Window()->isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), Focused);
    // Only the focused button is the active one.
    QCOMPARE(Widget(m_form->Button1)->isDefault(), Focused == u"Button1");
}

void TMainWindowTest::layoutScalesWithFontHeight()
{
    // A reference font whose line measures 16 pixels on a layout made for
    // 13: every position, size and font grows by 16/13.
    TFixtureForm Scaled;
    QCOMPARE(TextHeight(Widget(&Scaled)->font()), 16);
    QCOMPARE(Widget(&Scaled)->size(), QSize(594, 265));
    // Edges 320, 16, 473, 50 become 394, 20, 582, 62.
    QCOMPARE(Widget(Scaled.Button)->geometry(), QRect(394, 20, 188, 42));
    // 19 pixels are 14 points, which become 17 points: 23 pixels.
    QCOMPARE(Widget(Scaled.Button)->font().pixelSize(), 23);
}

void TMainWindowTest::windowAtScreenResolution()
{
    struct TExpected {
        int PixelsPerInch;
        int ReferencePixels;
        int TextHeight;
        QSize Client;
        QRect Button;
        int Label1Pixels;
        QPoint Label1At;
    };
    const TExpected Screens[] = {
        // The layout's own screen: nothing is scaled.
        {96, 11, 13, QSize(483, 215), QRect(320, 16, 153, 34), 29, QPoint(16, 104)},
        // The reference font grows to 14 pixels, which measure 16: the window
        // is laid out again by 16/13. 29 pixels at 120 per inch are 17
        // points, which become 21 points: 35 pixels.
        {120, 14, 16, QSize(594, 265), QRect(394, 20, 188, 42), 35, QPoint(20, 128)},
        // 16.5 pixels round up to 17, which measure 20. 29 pixels at 144 per
        // inch are 14.5 points, rounded up to 15, which become 23: 46 pixels.
        {144, 17, 20, QSize(743, 331), QRect(492, 25, 236, 52), 46, QPoint(25, 160)},
        // 22 pixels measure 25. 29 pixels at 192 per inch are 10.875 points,
        // so 11, which become 21: 56 pixels.
        {192, 22, 25, QSize(929, 413), QRect(615, 31, 295, 65), 56, QPoint(31, 200)},
    };
    // The resolution the desktop gives the screen (QT_FONT_DPI on the
    // offscreen platform) reaches the form as it is: Qt scales nothing
    // behind its back.
    const int PixelsPerInch =
        qEnvironmentVariableIsSet("QT_FONT_DPI") ? qEnvironmentVariableIntValue("QT_FONT_DPI") : 96;
    QCOMPARE(qRound(Window()->screen()->logicalDotsPerInchY()), PixelsPerInch);
    const auto Expected = std::find_if(std::begin(Screens), std::end(Screens),
        [&](const TExpected &Screen) { return Screen.PixelsPerInch == PixelsPerInch; });
    if (Expected == std::end(Screens))
        QFAIL(qPrintable(QStringLiteral("no layout known for %1 pixels per inch").arg(PixelsPerInch)));

    QCOMPARE(Window()->font().pixelSize(), Expected->ReferencePixels);
    QCOMPARE(TextHeight(Window()->font()), Expected->TextHeight);
    QCOMPARE(Window()->size(), Expected->Client);
    QCOMPARE(Widget(m_form->Button1)->geometry(), Expected->Button);
    QCOMPARE(Widget(m_form->Label1)->font().pixelSize(), Expected->Label1Pixels);
    QCOMPARE(Widget(m_form->Label1)->pos(), Expected->Label1At);
}

void TMainWindowTest::qtScalesAsTheUserAsked()
{
    // A user who has set up Qt's own scaling in its environment variables
    // keeps it: Qt then scales the whole window by the screen's resolution
    // (QT_FONT_DPI on the offscreen platform) over 96, rounded as asked.
    // The scale expected is given in YAS_QT_SCALE; without one, Qt scales
    // nothing and the form fits the window itself.
    const double Expected =
        qEnvironmentVariableIsSet("YAS_QT_SCALE") ? qEnvironmentVariable("YAS_QT_SCALE").toDouble() : 1.0;
    QCOMPARE(Window()->devicePixelRatioF(), Expected);
}

void TMainWindowTest::measuredFacesWhateverTheDesktopPrefers()
{
    // Run once with the desktop's own fonts, once with a fontconfig setup
    // that prefers other faces, named in YAS_DESKTOP_SANS for sans-serif and
    // YAS_DESKTOP_TIMES for "Times New Roman", and once beside another
    // package's faces of the measured families, in the folder
    // YAS_OTHER_FACES.
    const QString DesktopSans = qEnvironmentVariable("YAS_DESKTOP_SANS");
    if (!DesktopSans.isEmpty())
        QCOMPARE(QFontInfo(QFont(QStringLiteral("sans-serif"))).family(), DesktopSans);
    const QString DesktopTimes = qEnvironmentVariable("YAS_DESKTOP_TIMES");
    if (!DesktopTimes.isEmpty())
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Times New Roman"))).family(), DesktopTimes);

    const QString OtherFaces = qEnvironmentVariable("YAS_OTHER_FACES");
    if (!OtherFaces.isEmpty()) {
        for (const char *Family : {"DejaVu Sans", "Liberation Serif"}) {
            const QStringList Files = FontconfigFiles(Family);
            QVERIFY2(std::any_of(Files.cbegin(), Files.cend(),
                         [&](const QString &File) { return File.startsWith(OtherFaces + u'/'); }),
                Family);
        }
    }

    QCOMPARE(FaceName(Window()->font(), 1), QStringLiteral("DejaVu Sans"));
    VerifyLiberationSerif2(Widget(m_form->Label1)->font());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(TextHeight(Window()->font()), 13);
    QCOMPARE(Window()->size(), QSize(483, 215));
    QCOMPARE(Widget(m_form->DateTimePicker1)->height(), 34);
    QCOMPARE(Widget(m_form->Label1)->LineHeight(), 33);
    QCOMPARE(Widget(m_form->Label2)->LineHeight(), 16);
    QCOMPARE(Widget(m_form->Label4)->LineHeight(), 43);
}

// The program's own start, where the form, not Qt, fits the window to the
// screen's resolution.
int main(int argc, char **argv)
{
    LeaveScreenScalingToForms();
    QApplication App(argc, argv);
    TMainWindowTest Test;
    return QTest::qExec(&Test, argc, argv);
}
#include "tst_MainWindow.moc"
