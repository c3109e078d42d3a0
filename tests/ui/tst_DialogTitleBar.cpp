// The dialog title bar that the program draws on Wayland: where a point
// lands, what the frame paints, on surfaces of the main window's size and of
// a narrow box, and what presses and releases on it do; and the Qt releases
// the program uses it with.
#include "qt/linux/WaylandTitleBar.h"
#include "qt/linux/titlebar/DialogTitleBar.h"
#include "qt/linux/titlebar/TitleBarPointer.h"

#include <QPainter>
#include <QtTest>

using TPart = TDialogTitleBar::TPart;
using TAction = TTitleBarPointer::TAction;
// QFETCH and addColumn carry the part in a QVariant, so the type has to be known to Qt's meta-type
// system before the first data table uses it.
Q_DECLARE_METATYPE(TPart)

// One pointer event: the part under the pointer and the buttons held after it.
struct TPointerStep {
    TPart Part;
    // This is a state, not a change: a press shows as a button that the step before did not hold,
    // and a release as one that is gone. A plain click therefore takes two steps.
    Qt::MouseButtons Buttons;
};
Q_DECLARE_METATYPE(QList<TPointerStep>)
Q_DECLARE_METATYPE(QList<TAction>)
Q_DECLARE_METATYPE(QList<bool>)

namespace {

// The main window's content with the frame around it.
const QSize MainSurface = QSize(483, 215).grownBy(TDialogTitleBar::Margins());

// The font is the application's, so this may be called only while the application object exists,
// as it does inside a test. What is not set here keeps the look's own defaults.
TDialogTitleBar::TLook LookWithTitle(const QString &Title)
{
    TDialogTitleBar::TLook Look;
    Look.Title = Title;
    Look.Font = QGuiApplication::font();
    return Look;
}

// Paints the frame alone, without a window, on an image of the surface's size.
QImage Painted(QSize Surface, const TDialogTitleBar::TLook &Look)
{
    QImage Image(Surface, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds whatever was in its memory. Cleared first, a pixel that Paint leaves
    // alone reads as fully transparent, which is how the tests tell painted from unpainted.
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    TDialogTitleBar::Paint(Painter, Surface, Look);
    return Image;
}

// The distinct colours within Area.
QSet<QRgb> ColoursIn(const QImage &Image, const QRect &Area)
{
    // Area has to lie within the image, as QImage gives no defined colour outside it. QRect's
    // bottom() and right() are the last row and column inside, hence the <= in both loops; an
    // empty area gives an empty set.
    QSet<QRgb> Colours;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        for (int X = Area.left(); X <= Area.right(); ++X)
            Colours.insert(Image.pixel(X, Y));
    return Colours;
}

} // namespace

class TDialogTitleBarTest : public QObject {
    Q_OBJECT

private slots:
    void partUnderPoint_data();
    void partUnderPoint();
    void paintsTheFrameAndLeavesTheContent();
    void closeIsTheOnlyButton();
    void longTitleStopsBeforeTheCloseButton();
    void pressAndRelease_data();
    void pressAndRelease();
    void pointerKeptOnlyWhileCloseIsHeld_data();
    void pointerKeptOnlyWhileCloseIsHeld();
    void pluginFitsTheRunningQt_data();
    void pluginFitsTheRunningQt();
};

// The points are worked out from the margins and the button's own rectangle, so the rows still
// mean the same places if the frame's measures change.
void TDialogTitleBarTest::partUnderPoint_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<TPart>("part");
    const QRectF Close = TDialogTitleBar::CloseButtonRect(MainSurface);
    const QMargins Frame = TDialogTitleBar::Margins();
    // The last pixel column, counted from 0; Bottom is the last row likewise.
    const int Right = MainSurface.width() - 1;
    const int Bottom = MainSurface.height() - 1;

    QTest::newRow("top left corner") << QPointF(0, 0) << TPart::Border;
    QTest::newRow("left edge") << QPointF(0, 100) << TPart::Border;
    QTest::newRow("bottom right corner") << QPointF(Right, Bottom) << TPart::Border;
    // The row of pixels just above the content, in the first column past the left border: the
    // caption reaches that far down and left.
    QTest::newRow("caption's left end") << QPointF(Frame.left(), Frame.top() - 1) << TPart::Caption;
    QTest::newRow("caption's middle") << QPointF(MainSurface.width() / 2.0, Frame.top() / 2.0) << TPart::Caption;
    QTest::newRow("close button's centre") << Close.center() << TPart::CloseButton;
    QTest::newRow("close button's top left") << Close.topLeft() << TPart::CloseButton;
    // Pointer positions are fractional. The button's left edge is still the button, as the row
    // above has it, and half a pixel further left is already caption.
    QTest::newRow("just left of close") << Close.topLeft() - QPointF(0.5, 0) << TPart::Caption;
    QTest::newRow("content's first pixel") << QPointF(Frame.left(), Frame.top()) << TPart::Content;
    // The surface is 483 wide plus both side margins, so this x is the left margin + 482, the last
    // of the content's 483 columns; y is the top margin + 214 in the same way.
    QTest::newRow("content's last pixel") << QPointF(Right - Frame.right(), Bottom - Frame.bottom()) << TPart::Content;
    // A point off the surface counts as content, not as the border it lies nearest to.
    QTest::newRow("outside the surface") << QPointF(-1, -1) << TPart::Content;
}

void TDialogTitleBarTest::partUnderPoint()
{
    QFETCH(QPointF, point);
    QFETCH(TPart, part);
    QCOMPARE(TDialogTitleBar::PartAt(MainSurface, point), part);
}

void TDialogTitleBarTest::paintsTheFrameAndLeavesTheContent()
{
    const QImage Image = Painted(MainSurface, LookWithTitle(QStringLiteral("Yaş")));
    // Taking the margins off again undoes the grownBy in MainSurface, leaving a rectangle of 483
    // by 215 at the content's place.
    const QRect Content = QRect(QPoint(), MainSurface).marginsRemoved(TDialogTitleBar::Margins());
    QCOMPARE(ColoursIn(Image, Content), QSet<QRgb> {qRgba(0, 0, 0, 0)});
    // Every pixel of the frame is covered, opaquely.
    for (int Y = 0; Y < MainSurface.height(); ++Y)
        for (int X = 0; X < MainSurface.width(); ++X)
            if (!Content.contains(X, Y) && qAlpha(Image.pixel(X, Y)) != 255)
                QFAIL(qPrintable(QStringLiteral("frame pixel %1,%2 not painted").arg(X).arg(Y)));
}

void TDialogTitleBarTest::closeIsTheOnlyButton()
{
    // Between the title, centred, and the close button lies plain caption
    // where other title bars put minimise and maximise.
    const QImage Image = Painted(MainSurface, LookWithTitle(QStringLiteral("Yaş")));
    const QRectF Title = TDialogTitleBar::TitleRect(MainSurface);
    const QRect Close = TDialogTitleBar::CloseButtonRect(MainSurface).toAlignedRect();
    // Starts 40 pixels right of the title's centre, past half of the short "Yaş", and ends one
    // pixel before the button. A test title wider than 80 pixels would run into the gap and bring
    // its own colours.
    const QRect Gap(QPoint(int(Title.center().x()) + 40, Close.top()), QPoint(Close.left() - 1, Close.bottom()));
    // Exactly one colour: a button drawn here would add more, and an empty gap would give none and
    // fail too.
    QCOMPARE(ColoursIn(Image, Gap).size(), 1);
    // The close button shows its cross.
    QVERIFY(ColoursIn(Image, Close).size() > 1);
}

void TDialogTitleBarTest::longTitleStopsBeforeTheCloseButton()
{
    // A box can be narrower than its title; the title is cut short, and the
    // close button stays whole and free.
    const QSize Narrow(160, 80);
    // Two pixels more on the left, so the title has to end before the button and not right at its
    // edge.
    const QRect Close = TDialogTitleBar::CloseButtonRect(Narrow).toAlignedRect().adjusted(-2, 0, 0, 0);
    const QImage Untitled = Painted(Narrow, LookWithTitle(QString()));
    const QImage Titled = Painted(Narrow, LookWithTitle(QString(60, u'W')));
    // Without this the next comparison would also pass if no title were drawn at all.
    QVERIFY(Titled != Untitled);
    QCOMPARE(Titled.copy(Close), Untitled.copy(Close));
}

// The actions list what the whole sequence asks for, in order, with the steps that ask for nothing
// left out.
void TDialogTitleBarTest::pressAndRelease_data()
{
    QTest::addColumn<QList<TPointerStep>>("steps");
    QTest::addColumn<QList<TAction>>("actions");
    const Qt::MouseButtons Left = Qt::LeftButton;
    const Qt::MouseButtons Right = Qt::RightButton;
    const Qt::MouseButtons None = Qt::NoButton;
    const TPart Close = TPart::CloseButton;
    const TPart Caption = TPart::Caption;

    QTest::newRow("click on close") << QList<TPointerStep> {{Close, Left}, {Close, None}} << QList {TAction::Close};
    // Sliding off does not give up the press; what counts is where the button is let go.
    QTest::newRow("pressed on close, slid off and back")
        << QList<TPointerStep> {{Close, Left}, {Caption, Left}, {Close, Left}, {Close, None}} << QList {TAction::Close};
    // The release on the caption ends the press, so coming back over the button with nothing held
    // closes nothing. It also shows that the press alone does not close.
    QTest::newRow("pressed on close, let go on the caption")
        << QList<TPointerStep> {{Close, Left}, {Caption, Left}, {Caption, None}, {Close, None}} << QList<TAction> {};
    // A press belongs to the part it began on, and the close button does not take over one that
    // slides onto it.
    QTest::newRow("pressed in the content, let go on close")
        << QList<TPointerStep> {{TPart::Content, Left}, {Close, Left}, {Close, None}} << QList<TAction> {};
    QTest::newRow("pressed on the border, let go on close")
        << QList<TPointerStep> {{TPart::Border, Left}, {Close, Left}, {Close, None}} << QList<TAction> {};
    QTest::newRow("right click on close") << QList<TPointerStep> {{Close, Right}, {Close, None}} << QList<TAction> {};
    // Right stays held throughout, so the left button's press and release must be read from its
    // own bit; waiting for no buttons at all would miss this click.
    QTest::newRow("right held, left click on close")
        << QList<TPointerStep> {{Close, Right}, {Close, Right | Left}, {Close, Right}} << QList {TAction::Close};
    // Asked for at the press, without waiting for a release.
    QTest::newRow("press on the caption") << QList<TPointerStep> {{Caption, Left}} << QList {TAction::Move};
    // The compositor takes a move's release; a touch's next press is a press.
    QTest::newRow("pressed again after a move")
        << QList<TPointerStep> {{Caption, Left}, {Caption, Left}} << QList {TAction::Move, TAction::Move};
    QTest::newRow("right press on the caption")
        << QList<TPointerStep> {{Caption, Right}} << QList {TAction::WindowMenu};
    QTest::newRow("right press on close") << QList<TPointerStep> {{Close, Right}} << QList<TAction> {};
}

void TDialogTitleBarTest::pressAndRelease()
{
    QFETCH(QList<TPointerStep>, steps);
    QFETCH(QList<TAction>, actions);
    // A new pointer for each row, so that no press is carried over from the row before.
    TTitleBarPointer Pointer;
    QList<TAction> Done;
    for (const TPointerStep &Step : steps) {
        // Every step is passed on, in order, since a press or release shows only against the
        // buttons held before it.
        const TAction Action = Pointer.Update(Step.Part, Step.Buttons);
        if (Action != TAction::None)
            Done << Action;
        // The button looks pressed only while a press that began on it is
        // held over it.
        QCOMPARE(Pointer.CloseHovered(), Step.Part == TPart::CloseButton);
    }
    QCOMPARE(Done, actions);
}

void TDialogTitleBarTest::pointerKeptOnlyWhileCloseIsHeld_data()
{
    QTest::addColumn<QList<TPointerStep>>("steps");
    // After each step: whether the frame keeps the pointer, so that the
    // next event over the content is the frame's and not the window's.
    QTest::addColumn<QList<bool>>("kept");
    const Qt::MouseButtons Left = Qt::LeftButton;
    const Qt::MouseButtons Right = Qt::RightButton;
    const Qt::MouseButtons None = Qt::NoButton;
    const TPart Close = TPart::CloseButton;
    const TPart Content = TPart::Content;

    QTest::newRow("let go on close") << QList<TPointerStep> {{Close, Left}, {Close, None}} << QList {true, false};
    QTest::newRow("slid off into the content, let go there, then a click there") << QList<TPointerStep> {{Close, Left},
        {Content, Left}, {Content, None}, {Content, Left}, {Content, None}} << QList {true, true, false, false, false};
    QTest::newRow("slid off onto the caption, let go there, then a click in the content") << QList<TPointerStep> {
        {Close, Left}, {TPart::Caption, Left}, {TPart::Caption, None}, {Content, Left},
        {Content, None}} << QList {true, true, false, false, false};
    QTest::newRow("right held, left let go in the content")
        << QList<TPointerStep> {{Close, Right}, {Close, Right | Left}, {Content, Right | Left}, {Content, Right}}
        << QList {false, true, true, false};
    QTest::newRow("right press on close")
        << QList<TPointerStep> {{Close, Right}, {Content, Right}, {Content, None}} << QList {false, false, false};
    QTest::newRow("pressed in the content, slid onto close")
        << QList<TPointerStep> {{Content, Left}, {Close, Left}, {Close, None}} << QList {false, false, false};
}

void TDialogTitleBarTest::pointerKeptOnlyWhileCloseIsHeld()
{
    // The frame keeps the pointer while ClosePressed() holds (see
    // DialogDecoration.cpp): a press that began on close, until let go
    // anywhere.
    QFETCH(QList<TPointerStep>, steps);
    QFETCH(QList<bool>, kept);
    TTitleBarPointer Pointer;
    QList<bool> Seen;
    for (const TPointerStep &Step : steps) {
        Pointer.Update(Step.Part, Step.Buttons);
        Seen << Pointer.ClosePressed();
    }
    QCOMPARE(Seen, kept);
}

// Taken together, the rows let 6.4 and 6.8 stand in for each other either way, ask for the same
// minor release from 6.9 on, and refuse 6.3. The running version's third number makes no
// difference in them.
void TDialogTitleBarTest::pluginFitsTheRunningQt_data()
{
    QTest::addColumn<QVersionNumber>("running");
    QTest::addColumn<QVersionNumber>("built");
    QTest::addColumn<bool>("fits");
    QTest::newRow("Debian 12's own") << QVersionNumber(6, 4, 2) << QVersionNumber(6, 4) << true;
    QTest::newRow("Debian 13's own") << QVersionNumber(6, 8, 2) << QVersionNumber(6, 8) << true;
    QTest::newRow("built on 12, run on 13") << QVersionNumber(6, 8, 2) << QVersionNumber(6, 4) << true;
    QTest::newRow("built on 13, run on 12") << QVersionNumber(6, 4, 2) << QVersionNumber(6, 8) << true;
    QTest::newRow("a later release's own") << QVersionNumber(6, 9, 0) << QVersionNumber(6, 9) << true;
    QTest::newRow("built on 13, run on a later") << QVersionNumber(6, 9, 1) << QVersionNumber(6, 8) << false;
    QTest::newRow("built on a later, run on 13") << QVersionNumber(6, 8, 2) << QVersionNumber(6, 9) << false;
    // Minor numbers compare as numbers: 10 comes after 9, though as text "6.10" would sort before
    // "6.9".
    QTest::newRow("built on 6.9, run on 6.10") << QVersionNumber(6, 10) << QVersionNumber(6, 9) << false;
    QTest::newRow("before the interface settled") << QVersionNumber(6, 3, 2) << QVersionNumber(6, 4) << false;
}

void TDialogTitleBarTest::pluginFitsTheRunningQt()
{
    QFETCH(QVersionNumber, running);
    QFETCH(QVersionNumber, built);
    QFETCH(bool, fits);
    // Running first, built second; both are of one type, so the compiler would not notice them
    // swapped.
    QCOMPARE(TitleBarPluginFits(running, built), fits);
}

// Creates the application object before the tests run; the font in LookWithTitle and the drawing
// of text need it.
QTEST_MAIN(TDialogTitleBarTest)
#include "tst_DialogTitleBar.moc"
