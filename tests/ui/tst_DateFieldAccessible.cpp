// The date picker and its calendar through Qt's accessibility interfaces,
// as a screen reader's bridge asks them: what the field says and what an
// assistive tool may do to it, and how the open calendar is found and
// named. The AT-SPI side runs in tests/e2e (date_field_atspi.py,
// calendar_atspi.py).

#include "components/datefield/DateTimePicker.h"

#include "DateFieldTesting.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace DateFieldTesting;

namespace {

TDateTimeRecord FixedNow()
{
    return RecordWithDate(TDateTimeRecord {}, Today.Year, Today.Month, Today.Day);
}

void Hold(TDateTimePicker &Picker, double Value)
{
    Picker.SetTime(Value);
    Picker.SetDate(Value);
}

} // namespace

class TestDateFieldAccessible : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fieldSaysTheDateShown();
    void stepsAsUpAndDown();
    void textFromOutsideIsReadAsAPaste_data();
    void textFromOutsideIsReadAsAPaste();
    void readOnlyRefusesText();
    void calendarIsFoundAndNamed();

private:
    QAccessibleInterface *Field() const { return QAccessible::queryAccessibleInterface(m_picker); }

    TDateTimePicker *m_picker = nullptr;
};

void TestDateFieldAccessible::init()
{
    m_picker = new TDateTimePicker(&FixedNow);
    m_picker->setLocale(QLocale(QStringLiteral("tr_TR")));
    m_picker->setAccessibleName(QStringLiteral("Doğum tarihi"));
    Hold(*m_picker, StoredValue);
    m_picker->resize(305, 34);
    m_picker->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_picker));
}

void TestDateFieldAccessible::cleanup()
{
    delete m_picker;
    m_picker = nullptr;
}

void TestDateFieldAccessible::fieldSaysTheDateShown()
{
    QAccessibleInterface *Field = this->Field();
    QVERIFY(Field);
    QCOMPARE(Field->role(), QAccessible::SpinBox);
    QCOMPARE(Field->text(QAccessible::Name), QStringLiteral("Doğum tarihi"));
    QCOMPARE(Field->text(QAccessible::Value), QStringLiteral("23.01.2017"));
    QCOMPARE(Field->textInterface()->text(0, Field->textInterface()->characterCount()), QStringLiteral("23.01.2017"));
    QCOMPARE(Field->valueInterface()->currentValue().toDouble(), StoredDay);
    // The text field inside is not offered: editing it would bypass the
    // field.
    QCOMPARE(Field->childCount(), 0);
    // Each character lies where the field shows it, left to right.
    for (int Offset = 0; Offset + 1 < Field->textInterface()->characterCount(); ++Offset) {
        const QRect Character = Field->textInterface()->characterRect(Offset);
        QVERIFY(Field->rect().contains(Character));
        QVERIFY(Character.left() < Field->textInterface()->characterRect(Offset + 1).left());
    }
}

void TestDateFieldAccessible::stepsAsUpAndDown()
{
    QAccessibleActionInterface *Actions = Field()->actionInterface();
    QVERIFY(Actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    m_picker->setFocus();
    QTest::keyClick(m_picker, Qt::Key_Right);

    // The month is the section in hand.
    Actions->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(m_picker->text(), QStringLiteral("23.02.2017"));
    Actions->doAction(QAccessibleActionInterface::decreaseAction());
    Actions->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(m_picker->text(), QStringLiteral("23.12.2017"));
    COMPARE_BITS(m_picker->Date(), TypedValue(QDate(2017, 12, 23)));
}

void TestDateFieldAccessible::textFromOutsideIsReadAsAPaste_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    // What the field shows afterwards, and the date Hesapla reads; none
    // where it must give the date message.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QDate>("read");

    QTest::newRow("whole text set") << 0 << 10 << "03.04.1990"
                                    << "3.04.1990" << QDate(1990, 4, 3);
    QTest::newRow("ISO text set") << 0 << 10 << "1990-04-03"
                                  << "3.04.1990" << QDate(1990, 4, 3);
    QTest::newRow("the year replaced") << 6 << 10 << "1990"
                                       << "23.01.1990" << QDate(1990, 1, 23);
    QTest::newRow("31 April set") << 0 << 10 << "31.04.1990"
                                  << "31.04.1990" << QDate();
    QTest::newRow("words: refused") << 0 << 10 << "dün"
                                    << "23.01.2017" << QDate(2017, 1, 23);
    QTest::newRow("all deleted: refused") << 0 << 10 << ""
                                          << "23.01.2017" << QDate(2017, 1, 23);
    QTest::newRow("a digit inserted: refused") << 0 << 0 << "9"
                                               << "23.01.2017" << QDate(2017, 1, 23);
}

void TestDateFieldAccessible::textFromOutsideIsReadAsAPaste()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QDate, read);

    Field()->editableTextInterface()->replaceText(start, end, text);

    QCOMPARE(m_picker->text(), shown);
    QCOMPARE(Field()->text(QAccessible::Value), shown);
    if (read.isValid()) {
        COMPARE_BITS(m_picker->Commit(), TypedValue(read));
        QCOMPARE(Field()->valueInterface()->currentValue().toDouble(), DayNumber(read));
    } else {
        QVERIFY_THROWS_EXCEPTION(EConvertError, m_picker->Commit());
        QVERIFY(!Field()->valueInterface()->currentValue().isValid());
    }
}

void TestDateFieldAccessible::readOnlyRefusesText()
{
    m_picker->setReadOnly(true);
    Field()->editableTextInterface()->replaceText(0, 10, QStringLiteral("03.04.1990"));
    Field()->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    Field()->valueInterface()->setCurrentValue(32966.0);
    QCOMPARE(m_picker->text(), QStringLiteral("23.01.2017"));
    QVERIFY(Field()->state().readOnly);
}

void TestDateFieldAccessible::calendarIsFoundAndNamed()
{
    QAccessibleInterface *Application = QAccessible::queryAccessibleInterface(qApp);
    const int WindowsBefore = Application->childCount();
    m_picker->setFocus();
    QTest::keyClick(m_picker, Qt::Key_F4);
    QTRY_VERIFY(m_picker->DroppedDown());

    // The open calendar is one of the application's windows.
    Application = QAccessible::queryAccessibleInterface(qApp);
    QCOMPARE(Application->childCount(), WindowsBefore + 1);
    QAccessibleInterface *Popup = Application->child(WindowsBefore);
    QCOMPARE(Popup->object(), m_picker->CalendarWidget()->window());
    QCOMPARE(Application->indexOfChild(Popup), WindowsBefore);
    QCOMPARE(Popup->text(QAccessible::Name), QStringLiteral("Takvim"));

    const auto Name = [](QWidget *Widget) {
        return QAccessible::queryAccessibleInterface(Widget)->text(QAccessible::Name);
    };
    QCOMPARE(Name(m_picker->CalendarWidget()->findChild<QToolButton *>(QStringLiteral("qt_calendar_prevmonth"))),
        QStringLiteral("Önceki ay"));
    QCOMPARE(Name(m_picker->CalendarWidget()->findChild<QToolButton *>(QStringLiteral("qt_calendar_nextmonth"))),
        QStringLiteral("Sonraki ay"));

    // The day under the keyboard, by its whole date, before and after the
    // arrow keys cross into February.
    auto *Days = m_picker->CalendarWidget()->findChild<QTableView *>();
    QAccessibleInterface *Table = QAccessible::queryAccessibleInterface(Days);
    QCOMPARE(Table->role(), QAccessible::Table);
    QCOMPARE(Table->focusChild()->text(QAccessible::Name), QStringLiteral("23 Ocak 2017 Pazartesi"));
    QVERIFY(Table->focusChild()->state().focused);
    QTest::keyClick(Days, Qt::Key_Down);
    QTest::keyClick(Days, Qt::Key_Down);
    QCOMPARE(Table->focusChild()->text(QAccessible::Name), QStringLiteral("6 Şubat 2017 Pazartesi"));
    QCOMPARE(Table->indexOfChild(Table->focusChild()),
        Table->indexOfChild(
            Table->childAt(Table->focusChild()->rect().center().x(), Table->focusChild()->rect().center().y())));

    // Every cell of the month shown, days of the months around included.
    QStringList Names;
    for (int Index = 0; Index < Table->childCount(); ++Index)
        if (QAccessibleInterface *Cell = Table->child(Index); Cell && Cell->role() == QAccessible::Cell)
            Names.append(Cell->text(QAccessible::Name));
    QCOMPARE(Names.size(), 42);
    QVERIFY(Names.contains(QStringLiteral("1 Şubat 2017 Çarşamba")));
    QVERIFY(Names.contains(QStringLiteral("28 Şubat 2017 Salı")));
    QVERIFY(Names.contains(QStringLiteral("31 Ocak 2017 Salı")));
    QVERIFY(Names.contains(QStringLiteral("1 Mart 2017 Çarşamba")));
    QCOMPARE(Names.removeDuplicates(), 0);

    QTest::keyClick(Days, Qt::Key_Escape);
    QTRY_VERIFY(!m_picker->DroppedDown());
    QCOMPARE(QAccessible::queryAccessibleInterface(qApp)->childCount(), WindowsBefore);
    QCOMPARE(m_picker->text(), QStringLiteral("23.01.2017"));
}

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    TestDateFieldAccessible Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_DateFieldAccessible.moc"
