// What a screen reader learns of the main window through Qt's accessibility
// interfaces: each control's role, name and description, and the results
// the labels show after a press of "Hesapla", with today fixed.
#include "Unit1.h"
#include "components/Application.h"
#include "components/LocalClock.h"

#include <QAccessible>
#include <QtTest>

#include <memory>

namespace {

// Born on the picker's first date, 23 January 2017, the child is 64 months
// old on 15 June 2022: every label gets a text, the guidance four lines.
const TCalendarDate Today{2022, 6, 15};

const QString AgeText = QString::fromUtf8("5 Yıl 4 Ay 23  Gün Yaşadınız");
const QString YearOfAgeText = QString::fromUtf8("6 YAŞINDASINIZ..");
const QString GuidanceText =
    QString::fromUtf8("64  Aylıksınız..ve du duruma göre : \n"
                      "Velisinin yazılı isteği bulunanlar da ilkokul birinci sınıfa kaydedilir.\n"
                      "Velisinin yazılı isteği yoksa Anaokulu ve Ana sınıflarına\n"
                      "KAYIT yaptırabilir");

} // namespace

class TAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controlsAreNamed_data();
    void controlsAreNamed();
    void labelsReadTheirResults_data();
    void labelsReadTheirResults();
    void guidanceCharactersAreWhereTheyArePainted();

private:
    QAccessibleInterface *Interface(const QString &ControlName) const;

    std::unique_ptr<TF1> Form;
};

void TAccessibilityTest::initTestCase()
{
    Application->Initialize();
}

void TAccessibilityTest::init()
{
    TLocalClock::Source = [] { return Today; };
    Form = std::make_unique<TF1>();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
}

void TAccessibilityTest::cleanup()
{
    Form.reset();
    TLocalClock::Source = &TLocalClock::SystemToday;
}

QAccessibleInterface *TAccessibilityTest::Interface(const QString &ControlName) const
{
    auto *Control = Form->findChild<QWidget *>(ControlName);
    return Control ? QAccessible::queryAccessibleInterface(Control) : nullptr;
}

void TAccessibilityTest::controlsAreNamed_data()
{
    QTest::addColumn<QString>("Control");
    QTest::addColumn<QAccessible::Role>("Role");
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Description");

    QTest::newRow("picker") << "DateTimePicker1" << QAccessible::SpinBox << QString::fromUtf8("Doğum tarihi")
                            << QString::fromUtf8("Yaşınızın hesaplanacağı doğum tarihi");
    QTest::newRow("button") << "Button1" << QAccessible::PushButton << "Hesapla"
                            << QString::fromUtf8("Seçilen doğum tarihine göre yaşınızı hesaplar");
    QTest::newRow("year of age") << "Label4" << QAccessible::StaticText << QString::fromUtf8("Bulunduğunuz yaş")
                                 << QString::fromUtf8("Kaçıncı yaşınızın içinde olduğunuz");
    QTest::newRow("age") << "Label1" << QAccessible::StaticText << QString::fromUtf8("Yaşınız")
                         << QString::fromUtf8("Tamamladığınız yıl, ay ve gün olarak yaşınız");
    QTest::newRow("guidance") << "Label2" << QAccessible::StaticText
                              << QString::fromUtf8("Okul kaydı rehberliği")
                              << QString::fromUtf8("Ay olarak yaşınıza göre hangi okullara kayıt "
                                                   "yaptırabileceğiniz");
}

void TAccessibilityTest::controlsAreNamed()
{
    QFETCH(QString, Control);
    QFETCH(QAccessible::Role, Role);
    QFETCH(QString, Name);
    QFETCH(QString, Description);

    QAccessibleInterface *Accessible = Interface(Control);
    QVERIFY(Accessible && Accessible->isValid());
    QCOMPARE(Accessible->role(), Role);
    QCOMPARE(Accessible->text(QAccessible::Name), Name);
    QCOMPARE(Accessible->text(QAccessible::Description), Description);
    // Reached from the window, as a screen reader walks it.
    QAccessibleInterface *Window = QAccessible::queryAccessibleInterface(Form.get());
    QVERIFY(Window->indexOfChild(Accessible) >= 0);
    QCOMPARE(Accessible->parent(), Window);
    QVERIFY(!Accessible->state().invisible);
}

void TAccessibilityTest::labelsReadTheirResults_data()
{
    QTest::addColumn<QString>("Control");
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Shown");

    QTest::newRow("year of age") << "Label4" << QString::fromUtf8("Bulunduğunuz yaş") << YearOfAgeText;
    QTest::newRow("age") << "Label1" << QString::fromUtf8("Yaşınız") << AgeText;
    QTest::newRow("guidance, one line each") << "Label2" << QString::fromUtf8("Okul kaydı rehberliği")
                                             << GuidanceText;
}

void TAccessibilityTest::labelsReadTheirResults()
{
    QFETCH(QString, Control);
    QFETCH(QString, Name);
    QFETCH(QString, Shown);

    QAccessibleInterface *Accessible = Interface(Control);
    QVERIFY(Accessible);
    QAccessibleTextInterface *Text = Accessible->textInterface();
    QVERIFY(Text);

    // Nothing to read before the first press; the label keeps its name.
    QCOMPARE(Accessible->text(QAccessible::Value), QString());
    QCOMPARE(Text->characterCount(), 0);
    QCOMPARE(Accessible->text(QAccessible::Name), Name);

    QTest::mouseClick(Form->Button1, Qt::LeftButton);

    // The same interface now reads the result, whole and in parts.
    QCOMPARE(Accessible->text(QAccessible::Value), Shown);
    QCOMPARE(Accessible->text(QAccessible::Name), Name);
    QCOMPARE(Text->characterCount(), static_cast<int>(Shown.size()));
    QCOMPARE(Text->text(0, Text->characterCount()), Shown);
    QCOMPARE(Text->text(0, -1), Shown);
    QCOMPARE(Text->text(2, 5), Shown.mid(2, 3));
    QCOMPARE(Text->selectionCount(), 0);
}

void TAccessibilityTest::guidanceCharactersAreWhereTheyArePainted()
{
    QTest::mouseClick(Form->Button1, Qt::LeftButton);
    QAccessibleInterface *Accessible = Interface(QStringLiteral("Label2"));
    QVERIFY(Accessible && Accessible->textInterface());
    QAccessibleTextInterface *Text = Accessible->textInterface();
    const TLabel *Label = Form->Label2;
    const int LineHeight = Label->LineHeight();
    const QPoint LabelOrigin = Label->mapToGlobal(QPoint(0, 0));

    // The first character of each line starts at the label's left edge, one
    // line height below the line before it, and is found again at its middle.
    int LineStart = 0;
    for (int Line = 0; Line < 4; ++Line) {
        const QRect Box = Text->characterRect(LineStart);
        QCOMPARE(Box.topLeft(), LabelOrigin + QPoint(0, Line * LineHeight));
        QCOMPARE(Box.height(), LineHeight);
        QVERIFY(Box.width() > 0);
        QCOMPARE(Text->offsetAtPoint(Box.center()), LineStart);
        LineStart = static_cast<int>(GuidanceText.indexOf(u'\n', LineStart)) + 1;
    }

    // Along a line the characters follow one another without a gap.
    const QRect First = Text->characterRect(0);
    const QRect Second = Text->characterRect(1);
    QCOMPARE(Second.left(), First.left() + First.width());
    QCOMPARE(Second.top(), First.top());

    // Right of the shortest line and below the label there is no character.
    const QRect LastLineEnd = Text->characterRect(static_cast<int>(GuidanceText.size()) - 1);
    QVERIFY(LastLineEnd.right() + 2 < LabelOrigin.x() + Label->width());
    QCOMPARE(Text->offsetAtPoint(QPoint(LastLineEnd.right() + 2, LastLineEnd.center().y())), -1);
    QCOMPARE(Text->offsetAtPoint(LabelOrigin + QPoint(1, 4 * LineHeight + 1)), -1);
    QCOMPARE(Text->characterRect(static_cast<int>(GuidanceText.size())), QRect());
}

QTEST_MAIN(TAccessibilityTest)
#include "tst_Accessibility.moc"
