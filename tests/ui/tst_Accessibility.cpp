// What a screen reader learns of the main window through Qt's accessibility
// interfaces: each control's role, name and description, the order in which
// they are read, the results the labels show after a press of "Hesapla",
// with today fixed, and the events that announce new results.
#include "AccessibilityEvents.h"
#include "FixedToday.h"
#include "ModalBoxAnswerer.h"
#include "QtWidgets.h"
#include "Unit1.h"
#include "components/Application.h"
#include "qt/accessibility/Announcer.h"
#include "qt/controls/Label.h"
#include "qt/form/Form.h"

#include <QAccessible>
#include <QtTest>

#include <memory>

namespace {

// What a control reported, one line an event: "Label1 inserted 0 <text>".
QString Describe(const TAccessibilityEvents::TEvent &Event)
{
    const QObject *Object = Event.Source;
    QString Source = Object ? Object->objectName() : QStringLiteral("?");
    if (Source.isEmpty() && Object)
        Source = QLatin1StringView(Object->metaObject()->className());
    switch (Event.Type) {
    case QAccessible::TextInserted:
        return QStringLiteral("%1 inserted %2 %3").arg(Source).arg(Event.Position).arg(Event.Inserted);
    case QAccessible::TextRemoved:
        return QStringLiteral("%1 removed %2 %3").arg(Source).arg(Event.Position).arg(Event.Removed);
    case QAccessible::NameChanged:
        return Source + QStringLiteral(" name changed");
    case QAccessible::ObjectShow:
        return QStringLiteral("%1 shown: %2").arg(Source, Event.Name);
    case QAccessible::ObjectHide:
        return Source + QStringLiteral(" hidden");
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    case QAccessible::Announcement:
        return QStringLiteral("%1 announced: %2").arg(Source, Event.Message);
#endif
    default:
        return QStringLiteral("%1 event 0x%2").arg(Source).arg(int(Event.Type), 0, 16);
    }
}

// What the labels and the announcer reported, and any announcement.
QStringList ReportedByResults(const TAccessibilityEvents &Events)
{
    QStringList Reported;
    for (const TAccessibilityEvents::TEvent &Event : Events.All()) {
        bool FromResults = qobject_cast<TLabelWidget *>(Event.Source) || qobject_cast<TAnnouncer *>(Event.Source);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        FromResults = FromResults || Event.Type == QAccessible::Announcement;
#endif
        if (FromResults)
            Reported.append(Describe(Event));
    }
    return Reported;
}

} // namespace

namespace {

// Born on the picker's first date, 23 January 2017, the child is 64 months
// old on 15 June 2022: every label gets a text, the guidance four lines.
const TCalendarDate Today {2022, 6, 15};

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
    void childrenComeInReadingOrder();
    void readingOrderFollowsPlaces();
    void pressAnnouncesNewResults();
    void announcerSpeaksEachMessage_data();
    void announcerSpeaksEachMessage();
    void notificationIsHeardNotSeen();
    void refusedDateWithdrawsResults();
    void captionChangeIsAnnounced_data();
    void captionChangeIsAnnounced();

private:
    QAccessibleInterface *Interface(const QString &ControlName) const;
    // The events of the window's announcer for Message, in the way the
    // program's Qt announces.
    static QStringList Announced(const QString &Message, bool Again = false);

    TFixedToday m_today {Today};
    std::unique_ptr<TF1> m_form;
};

void TAccessibilityTest::initTestCase()
{
    Application->Initialize();
}

void TAccessibilityTest::init()
{
    m_form = std::make_unique<TF1>();
    Widget(m_form.get())->show();
    QVERIFY(QTest::qWaitForWindowExposed(Widget(m_form.get())));
}

void TAccessibilityTest::cleanup()
{
    m_form.reset();
}

QAccessibleInterface *TAccessibilityTest::Interface(const QString &ControlName) const
{
    auto *Control = Widget(m_form.get())->findChild<QWidget *>(ControlName);
    return Control ? QAccessible::queryAccessibleInterface(Control) : nullptr;
}

QStringList TAccessibilityTest::Announced(const QString &Message, bool Again)
{
    if (TAnnouncer::NativeKind == TAnnouncer::TKind::Announcement)
        return {"F1 announced: " + Message};
    if (Again)
        return {"TAnnouncer hidden", "TAnnouncer shown: " + Message};
    return {"TAnnouncer shown: " + Message};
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
    QTest::newRow("guidance") << "Label2" << QAccessible::StaticText << QString::fromUtf8("Okul kaydı rehberliği")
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
    QAccessibleInterface *Window = QAccessible::queryAccessibleInterface(Widget(m_form.get()));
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
    QTest::newRow("guidance, one line each") << "Label2" << QString::fromUtf8("Okul kaydı rehberliği") << GuidanceText;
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

    QTest::mouseClick(Widget(m_form->Button1), Qt::LeftButton);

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
    QTest::mouseClick(Widget(m_form->Button1), Qt::LeftButton);
    QAccessibleInterface *Accessible = Interface(QStringLiteral("Label2"));
    QVERIFY(Accessible && Accessible->textInterface());
    QAccessibleTextInterface *Text = Accessible->textInterface();
    const TLabelWidget *Label = Widget(m_form->Label2);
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

void TAccessibilityTest::childrenComeInReadingOrder()
{
    QAccessibleInterface *Window = QAccessible::queryAccessibleInterface(Widget(m_form.get()));
    QVERIFY(Window);
    QCOMPARE(Window->role(), QAccessible::Window);
    QCOMPARE(Window->text(QAccessible::Name), QString::fromUtf8("Tavrek Yaş Hesaplamaları 1.0"));

    QStringList Read;
    for (int At = 0; At < Window->childCount(); ++At) {
        QAccessibleInterface *Child = Window->child(At);
        QVERIFY(Child);
        QCOMPARE(Window->indexOfChild(Child), At);
        Read.append(Child->role() == QAccessible::Notification ? QStringLiteral("notification")
                                                               : Child->object()->objectName());
    }
    // The date field and the button on the first line, then the result
    // lines from the top down; where results are announced through a
    // notification, it comes last.
    QStringList Expected {"DateTimePicker1", "Button1", "Label4", "Label1", "Label2"};
    if (TAnnouncer::NativeKind == TAnnouncer::TKind::Notification)
        Expected.append(QStringLiteral("notification"));
    QCOMPARE(Read, Expected);

    // Created, and stacked, in the order of the form description.
    QStringList Created;
    for (const QWidget *Control : Widget(m_form.get())->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        Created.append(Control->objectName());
    QCOMPARE(Created, QStringList({"Label1", "Label2", "Label4", "Button1", "DateTimePicker1"}));
}

void TAccessibilityTest::readingOrderFollowsPlaces()
{
    // Created in an order that is no reading order: a line's right end
    // before its left, and the line below before both.
    TForm Places;
    const struct {
        const char *Name;
        QRect Bounds;
    } Controls[] = {
        {"Below", {0, 40, 50, 10}},
        {"Right", {60, 10, 50, 10}},
        {"Left", {0, 10, 50, 30}},
        {"LeftAgain", {0, 10, 50, 10}},
    };
    for (const auto &Control : Controls) {
        auto *Label = new TLabel(&Places);
        Label->SetName(Control.Name);
        Label->SetBounds(Control.Bounds.x(), Control.Bounds.y(), Control.Bounds.width(), Control.Bounds.height());
        Label->SetCaption("x");
    }

    QAccessibleInterface *Window = QAccessible::queryAccessibleInterface(Widget(&Places));
    QVERIFY(Window);
    QStringList Read;
    for (int At = 0; At < Window->childCount(); ++At) {
        const QAccessibleInterface *Child = Window->child(At);
        Read.append(Child->role() == QAccessible::Notification ? QStringLiteral("notification")
                                                               : Child->object()->objectName());
    }
    // Two controls at one place keep the order in which they were made; a
    // form's notification, where results are announced through one, has no
    // place and comes last.
    QStringList Expected({"Left", "LeftAgain", "Right", "Below"});
    if (TAnnouncer::NativeKind == TAnnouncer::TKind::Notification)
        Expected.append(QStringLiteral("notification"));
    QCOMPARE(Read, Expected);
    QCOMPARE(Window->child(Window->childCount()), nullptr);
    QCOMPARE(Window->child(-1), nullptr);
}

void TAccessibilityTest::pressAnnouncesNewResults()
{
    TAccessibilityEvents Events;

    QTest::mouseClick(Widget(m_form->Button1), Qt::LeftButton);
    // In the order the command writes them; the guidance was empty, so
    // clearing it first reports nothing. The labels are named in the window
    // description, so their names stay. Then the three lines are announced
    // once, in reading order.
    const QString Results = YearOfAgeText + u'\n' + AgeText + u'\n' + GuidanceText;
    QCOMPARE(ReportedByResults(Events),
        QStringList(
            {"Label1 inserted 0 " + AgeText, "Label4 inserted 0 " + YearOfAgeText, "Label2 inserted 0 " + GuidanceText})
            + Announced(Results));

    // The same day again: the age lines do not change; the guidance is
    // cleared and written anew, and all three are announced again for the
    // user who pressed to hear them again.
    Events.Clear();
    QTest::mouseClick(Widget(m_form->Button1), Qt::LeftButton);
    QCOMPARE(ReportedByResults(Events),
        QStringList({"Label2 removed 0 " + GuidanceText, "Label2 inserted 0 " + GuidanceText})
            + Announced(Results, true));

    // Without guidance, two lines.
    Events.Clear();
    m_form->DateTimePicker1->SetDate(CalendarToDate(2021, 6, 15));
    QTest::mouseClick(Widget(m_form->Button1), Qt::LeftButton);
    const QStringList Reported = ReportedByResults(Events);
    const QString Younger = QString::fromUtf8("2 YAŞINDASINIZ..\n1 Yıl 0 Ay 0  Gün Yaşadınız");
    QCOMPARE(Reported.mid(Reported.size() - Announced(Younger, true).size()), Announced(Younger, true));
}

void TAccessibilityTest::announcerSpeaksEachMessage_data()
{
    QTest::addColumn<TAnnouncer::TKind>("Kind");
    QTest::addColumn<QStringList>("Reported");

    // Announce "a", "a" again, "b", then withdraw twice.
    QTest::newRow("notification") << TAnnouncer::TKind::Notification
                                  << QStringList {"TAnnouncer shown: a", "TAnnouncer hidden", "TAnnouncer shown: a",
                                         "TAnnouncer hidden", "TAnnouncer shown: b", "TAnnouncer hidden"};
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QTest::newRow("announcement") << TAnnouncer::TKind::Announcement
                                  << QStringList {"Window announced: a", "Window announced: a", "Window announced: b"};
#endif
}

void TAccessibilityTest::announcerSpeaksEachMessage()
{
    QFETCH(TAnnouncer::TKind, Kind);
    QFETCH(QStringList, Reported);

    TFormWidget Window;
    Window.setObjectName(QStringLiteral("Window"));
    TAnnouncer Announcer(&Window, Kind);
    TAccessibilityEvents Events;
    for (const char *Message : {"a", "a", "b"})
        Announcer.Announce(QLatin1StringView(Message));
    Announcer.Withdraw();
    Announcer.Withdraw();
    QCOMPARE(ReportedByResults(Events), Reported);
    QVERIFY(!Announcer.Shown());
}

void TAccessibilityTest::notificationIsHeardNotSeen()
{
    TAnnouncer Announcer(Widget(m_form.get()), TAnnouncer::TKind::Notification);
    QAccessibleInterface *Window = QAccessible::queryAccessibleInterface(Widget(m_form.get()));
    QAccessibleInterface *Notification = QAccessible::queryAccessibleInterface(&Announcer);
    QVERIFY(Window && Notification);
    QCOMPARE(Notification->role(), QAccessible::Notification);
    QCOMPARE(Notification->parent(), Window);
    QVERIFY(Window->indexOfChild(Notification) >= 0);
    QCOMPARE(Window->child(Window->indexOfChild(Notification)), Notification);
    QCOMPARE(Notification->childCount(), 0);
    QCOMPARE(Notification->rect(), QRect());
    QVERIFY(Notification->state().invisible);
    QCOMPARE(Notification->text(QAccessible::Name), QString());

    Announcer.Announce(QStringLiteral("6 YAŞINDASINIZ.."));
    QVERIFY(!Notification->state().invisible);
    QCOMPARE(Notification->text(QAccessible::Name), QStringLiteral("6 YAŞINDASINIZ.."));
    // Nothing a sighted user would see: no widget, no place, and the
    // point where the window is hit still finds its controls.
    QCOMPARE(Widget(m_form.get())->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), 5);
    const QPoint OnButton = Widget(m_form->Button1)->mapToGlobal(Widget(m_form->Button1)->rect().center());
    QCOMPARE(Window->childAt(OnButton.x(), OnButton.y())->object(), Widget(m_form->Button1));

    Announcer.Withdraw();
    QVERIFY(Notification->state().invisible);
    QCOMPARE(Notification->text(QAccessible::Name), QString());
}

void TAccessibilityTest::refusedDateWithdrawsResults()
{
    QTest::mouseClick(Widget(m_form->Button1), Qt::LeftButton);
    auto *Announcer = Widget(m_form.get())->findChild<TAnnouncer *>();
    QVERIFY(Announcer);

    // A birth date after today: the date message, which the screen reader
    // reads as the box appears, and no result left to read.
    m_form->DateTimePicker1->SetDate(CalendarToDate(2030, 1, 1));
    TAccessibilityEvents Events;
    TModalBoxAnswerer Answerer(TModalBoxAnswerer::CloseBox);
    QTest::mouseClick(Widget(m_form->Button1), Qt::LeftButton);
    const QList<TSeenBox> Boxes = Answerer.TakeSeen();
    QCOMPARE(Boxes.size(), 1);
    QCOMPARE(Boxes.first().Text, QString::fromUtf8("Lütfen TARİHİ doğru girin..."));
    QVERIFY(!Announcer->Shown());
    QCOMPARE(Announcer->Message(), QString());
    const QStringList Seen = ReportedByResults(Events);
    if (TAnnouncer::NativeKind == TAnnouncer::TKind::Notification)
        QVERIFY(Seen.contains(QStringLiteral("TAnnouncer hidden")));
    for (const QString &Event : Seen)
        QVERIFY2(!Event.contains(u"shown") && !Event.contains(u"announced"), qPrintable(Event));
}

void TAccessibilityTest::captionChangeIsAnnounced_data()
{
    QTest::addColumn<QString>("AccessibleName");
    QTest::addColumn<QString>("Before");
    QTest::addColumn<QString>("After");
    QTest::addColumn<QStringList>("Reported");

    const QString Named = QStringLiteral("Sonuç");
    QTest::newRow("named, first text") << Named << ""
                                       << "35 Yıl" << QStringList {"Label inserted 0 35 Yıl"};
    QTest::newRow("named, replaced") << Named << "35 Yıl"
                                     << "36 Yıl" << QStringList {"Label removed 0 35 Yıl", "Label inserted 0 36 Yıl"};
    QTest::newRow("named, emptied") << Named << "35 Yıl"
                                    << "" << QStringList {"Label removed 0 35 Yıl"};
    QTest::newRow("named, the same text") << Named << "35 Yıl"
                                          << "35 Yıl" << QStringList {};
    QTest::newRow("lines as read, one line feed between") << Named << ""
                                                          << "a\rb\r\nc" << QStringList {"Label inserted 0 a\nb\nc"};
    QTest::newRow("only the mnemonic mark differs") << Named << "ab"
                                                    << "&ab" << QStringList {};
    // Known by its text, so its name changed with it.
    QTest::newRow("unnamed, first text") << QString() << ""
                                         << "35 Yıl" << QStringList {"Label inserted 0 35 Yıl", "Label name changed"};
    QTest::newRow("unnamed, replaced") << QString() << "35 Yıl"
                                       << "36 Yıl"
                                       << QStringList {"Label removed 0 35 Yıl", "Label inserted 0 36 Yıl",
                                              "Label name changed"};
    QTest::newRow("unnamed, emptied") << QString() << "35 Yıl"
                                      << "" << QStringList {"Label removed 0 35 Yıl", "Label name changed"};
    QTest::newRow("unnamed, the same text") << QString() << "35 Yıl"
                                            << "35 Yıl" << QStringList {};
}

void TAccessibilityTest::captionChangeIsAnnounced()
{
    QFETCH(QString, AccessibleName);
    QFETCH(QString, Before);
    QFETCH(QString, After);
    QFETCH(QStringList, Reported);

    TLabelWidget Label(Widget(m_form.get()));
    Label.setObjectName(QStringLiteral("Label"));
    Label.setAccessibleName(AccessibleName);
    Label.SetCaption(Before);

    TAccessibilityEvents Events;
    Label.SetCaption(After);
    QCOMPARE(ReportedByResults(Events), Reported);
    QCOMPARE(QAccessible::queryAccessibleInterface(&Label)->text(QAccessible::Name),
        AccessibleName.isEmpty() ? Label.ShownText() : AccessibleName);
}

QTEST_MAIN(TAccessibilityTest)
#include "tst_Accessibility.moc"
