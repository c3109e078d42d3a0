// How a label measures, paints and clips its text, on the main window's
// labels with their stored fonts.
#include "QtWidgets.h"
#include "Unit1.h"
#include "components/Application.h"
#include "qt/base/LineMetrics.h"

#include <QtTest>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The window's background. QColor compares exactly, so a shade one step off counts as different.
const QColor Gray(128, 128, 128);

// The part of the window's picture that Area covers.
QImage WindowArea(QWidget &Window, const QRect &Area)
{
    // The whole window is grabbed, not the label, so the picture also shows what is left where a
    // label no longer reaches. RGB32 has no transparency, which keeps each pixel comparable with
    // an opaque colour.
    return Window.grab().toImage().copy(Area).convertToFormat(QImage::Format_RGB32);
}

// An image without pixels passes as true, so the area asked for must not be empty.
bool AllPixelsAre(const QImage &Image, const QColor &Color)
{
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (Image.pixelColor(X, Y) != Color)
                return false;
    return true;
}

} // namespace

// QtTest runs initTestCase() once, then init() and cleanup() around each test function, and around
// each row where a function of the same name ending in _data supplies rows.
class TLabelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void linesMeasureAsDesigned_data();
    void linesMeasureAsDesigned();
    void takesSizeOfText_data();
    void takesSizeOfText();
    void followsItsFont_data();
    void followsItsFont();
    void sameCaptionChangesNothing();
    void readsCodePage1254();
    void paintsTextOnGrayAndShrinks();
    void underlinesMnemonic();
    void clippedAtWindowEdge();

private:
    // Made anew by init() for each run, so a caption, font or size set in one test cannot reach
    // the next.
    std::unique_ptr<TF1> m_form;
};

void TLabelTest::initTestCase()
{
    Application->Initialize();
}

void TLabelTest::init()
{
    m_form = std::make_unique<TF1>();
    Widget(m_form.get())->show();
    QVERIFY(QTest::qWaitForWindowExposed(Widget(m_form.get())));
}

void TLabelTest::cleanup()
{
    m_form.reset();
}

void TLabelTest::linesMeasureAsDesigned_data()
{
    // Names and types must match the QFETCH lines of the test, and each row streams its values in
    // this order.
    QTest::addColumn<QString>("Family");
    QTest::addColumn<int>("PixelSize");
    QTest::addColumn<int>("TextHeight");
    QTest::addColumn<int>("LineSpacing");

    // The window's fonts, each line as the layout was designed with it. The
    // 13-pixel line is where rounding the sum instead of each part loses a
    // pixel (14.94 -> 15), the 23-pixel text where scaling without the
    // rasteriser's 1/64 pixel does (an ascent of 20.4956 -> 20).
    QTest::newRow("age line") << "Times New Roman" << 29 << 32 << 33;
    QTest::newRow("guidance") << "Times New Roman" << 13 << 15 << 16;
    QTest::newRow("year line") << "Times New Roman" << 37 << 41 << 43;
    QTest::newRow("date field") << "Times New Roman" << 23 << 26 << 27;
    // The two window rows are one font at two resolutions: 11 pixels at 96 dpi are 13.75 at 120,
    // rounded to 14.
    QTest::newRow("window at 96 dpi") << "MS Sans Serif" << 11 << 13 << 13;
    QTest::newRow("window at 120 dpi") << "MS Sans Serif" << 14 << 16 << 16;
}

void TLabelTest::linesMeasureAsDesigned()
{
    QFETCH(QString, Family);
    QFETCH(int, PixelSize);
    QFETCH(int, TextHeight);
    QFETCH(int, LineSpacing);

    QFont Font(Family);
    Font.setPixelSize(PixelSize);
    // The rows have no style column: the family decides it, bold italic for the serif rows and
    // regular for the others.
    const bool Serif = Family == u"Times New Roman";
    Font.setBold(Serif);
    Font.setItalic(Serif);
    const TLineMetrics Line = MeasureLine(Font);
    QCOMPARE(Line.TextHeight(), TextHeight);
    QCOMPARE(Line.LineSpacing(), LineSpacing);
}

void TLabelTest::takesSizeOfText_data()
{
    QTest::addColumn<QString>("Caption");
    QTest::addColumn<QStringList>("ShownLines");

    QTest::newRow("empty: one blank") << "" << QStringList {" "};
    QTest::newRow("one line") << "Hesapla" << QStringList {"Hesapla"};
    QTest::newRow("no wrap at blanks") << "a b c d e f" << QStringList {"a b c d e f"};
    QTest::newRow("widest line counts") << "ab\rcdefgh\rij" << QStringList {"ab", "cdefgh", "ij"};
    QTest::newRow("three returns: four lines") << "a\rb\rc\rd" << QStringList {"a", "b", "c", "d"};
    // One return makes two empty lines: no width, but 32 pixels of height. The blank stands in
    // only for a caption that is wholly empty.
    QTest::newRow("return alone") << "\r" << QStringList {"", ""};
    QTest::newRow("ampersand not shown") << "A&B" << QStringList {"AB"};
    QTest::newRow("double ampersand shows one") << "A&&B" << QStringList {"A&B"};
}

void TLabelTest::takesSizeOfText()
{
    QFETCH(QString, Caption);
    QFETCH(QStringList, ShownLines);

    TLabelWidget *Label = Widget(m_form->Label2);
    const QPoint Corner = Label->pos();
    Label->SetCaption(QStringLiteral("something else"));
    Label->SetCaption(Caption);

    int Widest = 0;
    for (const QString &Line : ShownLines)
        Widest = std::max(Widest, Label->fontMetrics().horizontalAdvance(Line));
    QCOMPARE(Label->size(), QSize(Widest, 16 * static_cast<int>(ShownLines.size())));
    QCOMPARE(Label->pos(), Corner);
}

void TLabelTest::followsItsFont_data()
{
    QTest::addColumn<QString>("Caption");
    QTest::addColumn<QStringList>("ShownLines");

    QTest::newRow("empty: one blank") << "" << QStringList {" "};
    QTest::newRow("one line") << "Hesapla" << QStringList {"Hesapla"};
    QTest::newRow("two lines") << "Hesapla\r5 Yıl" << QStringList {"Hesapla", "5 Yıl"};
}

void TLabelTest::followsItsFont()
{
    QFETCH(QString, Caption);
    QFETCH(QStringList, ShownLines);
    // A shown label, its text measured in its own 13-pixel font.
    TLabelWidget *Label = Widget(m_form->Label2);
    Label->SetCaption(Caption);
    const auto Widest = [&ShownLines](const QFont &Font) {
        int Width = 0;
        for (const QString &Line : ShownLines)
            Width = std::max(Width, QFontMetrics(Font).horizontalAdvance(Line));
        return Width;
    };
    const auto Lines = static_cast<int>(ShownLines.size());

    // Grown to the age line's size, whose line is 33 pixels high, and back.
    QFont Font = Label->font();
    Font.setPixelSize(29);
    Label->setFont(Font);
    QCOMPARE(Label->size(), QSize(Widest(Font), 33 * Lines));
    Font.setPixelSize(13);
    Label->setFont(Font);
    QCOMPARE(Label->size(), QSize(Widest(Font), 16 * Lines));
}

void TLabelTest::sameCaptionChangesNothing()
{
    TLabelWidget *Label = Widget(m_form->Label1);
    Label->SetCaption(QStringLiteral("Hesapla"));
    Label->resize(100, 50);
    Label->SetCaption(QStringLiteral("Hesapla"));
    QCOMPARE(Label->size(), QSize(100, 50));
    Label->SetCaption(QStringLiteral("Hesapla!"));
    QCOMPARE(Label->height(), 33);
}

void TLabelTest::readsCodePage1254()
{
    m_form->Label1->SetCaption(std::string("\xDD\xFD\xDE\xFE\xD0\xF0\xC7\xE7\xD6\xF6\xDC\xFC"));
    QCOMPARE(Widget(m_form->Label1)->ShownText(), QString::fromUtf8("İıŞşĞğÇçÖöÜü"));
    QCOMPARE(m_form->Label1->ShownText(), "İıŞşĞğÇçÖöÜü");
}

void TLabelTest::paintsTextOnGrayAndShrinks()
{
    TLabelWidget *Label = Widget(m_form->Label4);
    Label->SetCaption(QStringLiteral("WWWW"));
    const QRect Covered = Label->geometry();
    QTest::qWait(0);
    const QImage WithText = WindowArea(*Widget(m_form.get()), Covered);
    QCOMPARE(WithText.pixelColor(0, 0), Gray);
    QVERIFY(!AllPixelsAre(WithText, Gray));
    bool TextInFontColour = false;
    for (int Y = 0; Y < WithText.height() && !TextInFontColour; ++Y)
        for (int X = 0; X < WithText.width() && !TextInFontColour; ++X)
            TextInFontColour = WithText.pixelColor(X, Y) == QColor(0, 0, 128);
    QVERIFY(TextInFontColour);

    // Emptied, the label is one blank wide again and the window shows gray
    // where the text was.
    Label->SetCaption(QString());
    QCOMPARE(Label->size(), QSize(9, 43));
    QVERIFY(AllPixelsAre(WindowArea(*Widget(m_form.get()), Covered), Gray));
}

void TLabelTest::underlinesMnemonic()
{
    TLabelWidget *Label = Widget(m_form->Label4);
    Label->SetCaption(QStringLiteral("x"));
    const QImage Plain = Label->grab().toImage();
    Label->SetCaption(QStringLiteral("&x"));
    const QImage Marked = Label->grab().toImage();
    QCOMPARE(Marked.size(), Plain.size());
    QVERIFY(Marked != Plain);
}

void TLabelTest::clippedAtWindowEdge()
{
    TLabelWidget *Label = Widget(m_form->Label1);
    Label->SetCaption(QString(60, u'W'));
    const int Room = Widget(m_form.get())->width() - Label->x();
    QVERIFY(Label->width() > Room);
    QCOMPARE(Label->height(), 33);
    QCOMPARE(Widget(m_form.get())->size(), QSize(483, 215));
    QCOMPARE(Label->visibleRegion().boundingRect(), QRect(0, 0, Room, 33));
}

QTEST_MAIN(TLabelTest)
#include "tst_Label.moc"
