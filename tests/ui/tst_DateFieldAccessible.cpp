// The date picker through Qt's accessibility interfaces, as a screen reader's
// bridge asks them: what the field says, what an assistive tool's edits do to
// it, and what the reader is told as its text changes. The calendar's days
// are tst_DayGridAccessible's; the AT-SPI side runs in tests/e2e
// (date_field_atspi.py, calendar_atspi.py, orca_speech.py).

#include "qt/accessibility/AccessibleInterfaces.h"
#include "qt/datefield/DateTimePicker.h"

#include "AccessibilityEvents.h"
#include "DateFieldTesting.h"
#include "FixedToday.h"
#include "KeyPlayer.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using namespace DateFieldTesting;

namespace {

void Hold(TDateTimePickerWidget &Picker, double Value)
{
    Picker.SetTime(Value);
    Picker.SetDate(Value);
}

// One call of an assistive tool on the field's editable text, as Qt's bridge
// to AT-SPI makes it: setting the contents replaces the whole text; a cut
// copies the text and deletes it, a paste inserts the clipboard's text.
struct TEdit {
    // Which fields count depends on the kind: Set uses Text alone, Insert and Paste use Start and
    // Text, Delete and Cut use Start and End, Replace uses all three. End is the offset after the
    // last character meant, so 6 to 10 is the year in 23.01.2017.
    enum TKind { Set, Insert, Delete, Replace, Cut, Paste } Kind;
    int Start = 0;
    int End = 0;
    QString Text;

    // Goes through the accessibility interface alone and never touches the picker. It reports
    // nothing back, so a test sees a refusal only by the field staying as it was.
    void ApplyTo(QAccessibleInterface *Field) const
    {
        QAccessibleEditableTextInterface *Editable = Field->editableTextInterface();
        switch (Kind) {
        case Set:
            // The length is read when the edit is applied, so the whole text is covered even after
            // earlier edits in the same row have changed it.
            Editable->replaceText(0, Field->textInterface()->characterCount(), Text);
            break;
        case Insert:
            Editable->insertText(Start, Text);
            break;
        case Delete:
            Editable->deleteText(Start, End);
            break;
        case Replace:
            Editable->replaceText(Start, End, Text);
            break;
        case Cut:
            // Copied first, as the text can no longer be read from the field once it is deleted.
            QGuiApplication::clipboard()->setText(Field->textInterface()->text(Start, End));
            Editable->deleteText(Start, End);
            break;
        case Paste:
            // Replaces whatever an earlier Cut left on the clipboard: the row that cuts 23.01.2017
            // and then pastes puts in 1990-04-03. The field gets the same insertText call as for
            // Insert, and the one difference made here is that the clipboard holds the inserted
            // text. Nothing clears it between rows, so an Insert of that same text later on looks
            // just like a paste.
            QGuiApplication::clipboard()->setText(Text);
            Editable->insertText(Start, QGuiApplication::clipboard()->text());
            break;
        }
    }
};

// This and the next five functions let a data row read as a list of steps. Their offsets refer to
// the text as the steps before have left it.
TEdit Set(const QString &Text)
{
    return {TEdit::Set, 0, 0, Text};
}

// End is set to the same place as Start, since an insertion takes no range.
TEdit Insert(int At, const QString &Text)
{
    return {TEdit::Insert, At, At, Text};
}

TEdit Delete(int Start, int End)
{
    return {TEdit::Delete, Start, End, QString()};
}

TEdit Replace(int Start, int End, const QString &Text)
{
    return {TEdit::Replace, Start, End, Text};
}

TEdit Cut(int Start, int End)
{
    return {TEdit::Cut, Start, End, QString()};
}

TEdit Paste(int At, const QString &Clipboard)
{
    return {TEdit::Paste, At, At, Clipboard};
}

// One call of an assistive tool on the field's selection, as AT-SPI's text
// interface makes it: a selection added, removed or set anew.
struct TSelectionChange {
    enum TKind { Add, Remove, Set } Kind;
    int Start = 0;
    int End = 0;

    void ApplyTo(QAccessibleTextInterface *Text) const
    {
        switch (Kind) {
        case Add:
            Text->addSelection(Start, End);
            break;
        case Remove:
            Text->removeSelection(0);
            break;
        case Set:
            Text->setSelection(0, Start, End);
            break;
        }
    }
};

} // namespace

Q_DECLARE_METATYPE(QList<TEdit>)
Q_DECLARE_METATYPE(QList<TSelectionChange>)

class TestDateFieldAccessible : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fieldSaysTheDateShown();
    void textIsReadWhereItIsShown();
    void stepsAsUpAndDown();
    void selectionsFromOutsideAreTypedOver_data();
    void selectionsFromOutsideAreTypedOver();
    void editsDoWhatTheySay_data();
    void editsDoWhatTheySay();
    void readOnlyRefusesEdits();
    void eachChangeOfTextIsToldOnce_data();
    void eachChangeOfTextIsToldOnce();
    void calendarIsFoundAndNamed();

private:
    // Asks Qt for the interface at each call. Qt keeps and owns it for as long as the picker
    // exists, so callers do not delete it and must not hold it beyond cleanup().
    QAccessibleInterface *Field() const { return QAccessible::queryAccessibleInterface(m_picker); }

    TDateTimePickerWidget *m_picker = nullptr;
    TFixedToday m_today {Today};
};

void TestDateFieldAccessible::init()
{
    m_picker = new TDateTimePickerWidget;
    m_picker->setLocale(QLocale(QStringLiteral("tr_TR")));
    m_picker->setAccessibleName(QStringLiteral("Doğum tarihi"));
    Hold(*m_picker, StoredValue);
    m_picker->resize(305, 34);
    m_picker->show();
    m_picker->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_picker));
}

void TestDateFieldAccessible::cleanup()
{
    delete m_picker;
    m_picker = nullptr;
}

void TestDateFieldAccessible::fieldSaysTheDateShown()
{
    // The local variable hides the method of the same name, hence the explicit this.
    QAccessibleInterface *Field = this->Field();
    QVERIFY(Field);
    QCOMPARE(Field->role(), QAccessible::SpinBox);
    QCOMPARE(Field->text(QAccessible::Name), QStringLiteral("Doğum tarihi"));
    QCOMPARE(Field->text(QAccessible::Value), QStringLiteral("23.01.2017"));
    QCOMPARE(Field->textInterface()->characterCount(), 10);
    QCOMPARE(Field->textInterface()->text(0, 10), QStringLiteral("23.01.2017"));
    QCOMPARE(Field->textInterface()->text(6, 10), QStringLiteral("2017"));
    // A day count is no value a person can use; the text is the value.
    QCOMPARE(Field->valueInterface(), nullptr);
    // The embedded line edit is not exposed: editing it would bypass the
    // field.
    QCOMPARE(Field->childCount(), 0);

    // Tab selects the day, as the screen shows it.
    m_picker->setFocus(Qt::TabFocusReason);
    int Start = -1;
    int End = -1;
    QCOMPARE(Field->textInterface()->selectionCount(), 1);
    Field->textInterface()->selection(0, &Start, &End);
    QCOMPARE(std::pair(Start, End), std::pair(0, 2));
    // Selected from outside, through the field: a click on the year selects
    // the year.
    Field->textInterface()->setCursorPosition(7);
    // Offset 7 lies within the year, so the whole section from 6 to 10 is marked and not just a
    // cursor placed between two digits.
    Field->textInterface()->selection(0, &Start, &End);
    QCOMPARE(std::pair(Start, End), std::pair(6, 10));
    // Sections count from 0 in the order shown, so 2 is the year. The picker's own entry must have
    // moved along, or the next key typed would go to another section than the one marked.
    QCOMPARE(m_picker->Entry().CurrentSection(), 2);
}

void TestDateFieldAccessible::textIsReadWhereItIsShown()
{
    QAccessibleTextInterface *Text = Field()->textInterface();
    const QRect Bounds = Field()->rect();
    for (int Offset = 0; Offset < Text->characterCount(); ++Offset) {
        const QRect Character = Text->characterRect(Offset);
        // Both rectangles are in screen coordinates, so each character has to lie within the field
        // as it stands on the screen.
        QVERIFY2(Bounds.contains(Character), qPrintable(QStringLiteral("character %1").arg(Offset)));
        QVERIFY(Character.width() > 0);
        // The way back: the middle of a character's rectangle must lead to that same character, so
        // a tool that points and one that reads agree on the place.
        QCOMPARE(Text->offsetAtPoint(Character.center()), Offset);
        // The first character has no neighbour on its left. The others must each start further
        // right than the one before.
        if (Offset > 0)
            QVERIFY(Character.left() > Text->characterRect(Offset - 1).left());
    }
}

void TestDateFieldAccessible::stepsAsUpAndDown()
{
    QAccessibleActionInterface *Actions = Field()->actionInterface();
    QVERIFY(Actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    m_picker->setFocus();
    TKeyPlayer(m_picker).Play(QStringLiteral("{Right}"));

    // The month is the current section.
    Actions->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(m_picker->text(), QStringLiteral("23.02.2017"));
    Actions->doAction(QAccessibleActionInterface::decreaseAction());
    Actions->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(m_picker->text(), QStringLiteral("23.12.2017"));
    COMPARE_BITS(m_picker->Commit(), TypedValue(QDate(2017, 12, 23)));
}

void TestDateFieldAccessible::selectionsFromOutsideAreTypedOver_data()
{
    QTest::addColumn<QList<TSelectionChange>>("changes");
    // The field's selection afterwards, its cursor position, and what it shows
    // once the user types 9.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed");

    const TSelectionChange Remove {TSelectionChange::Remove};
    // Over more than one section the field is a line edit: the 9 replaces the
    // selection.
    QTest::newRow("day and month selected")
        << QList {TSelectionChange {TSelectionChange::Add, 0, 5}} << 0 << 5 << 5 << "9.2017";
    QTest::newRow("month and year selected")
        << QList {TSelectionChange {TSelectionChange::Add, 3, 10}} << 3 << 10 << 10 << "23.9";
    QTest::newRow("day and month set as the selection")
        << QList {TSelectionChange {TSelectionChange::Set, 0, 5}} << 0 << 5 << 5 << "9.2017";
    // No selection any more: the cursor stays where the selection ended, and
    // the field selects the section there, as after a click.
    QTest::newRow("day and month selected, then deselected")
        << QList {TSelectionChange {TSelectionChange::Add, 0, 5}, Remove} << 3 << 5 << 5 << "23.09.2017";
    QTest::newRow("month and year selected, then deselected")
        << QList {TSelectionChange {TSelectionChange::Add, 3, 10}, Remove} << 6 << 10 << 10 << "23.01.9";
}

void TestDateFieldAccessible::selectionsFromOutsideAreTypedOver()
{
    QFETCH(QList<TSelectionChange>, changes);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, cursor);
    QFETCH(QString, typed);

    m_picker->setFocus(Qt::TabFocusReason);
    QAccessibleTextInterface *Text = Field()->textInterface();
    for (const TSelectionChange &Change : changes)
        Change.ApplyTo(Text);

    int Start = -1;
    int End = -1;
    QCOMPARE(Text->selectionCount(), 1);
    Text->selection(0, &Start, &End);
    const int Cursor = Text->cursorPosition();
    TKeyPlayer(m_picker).Play(QStringLiteral("9"));
    // All three at once: a wrong selection shows with what it makes of the 9.
    const auto Seen = [](int From, int To, int At, const QString &Typed) {
        return QStringLiteral("selected %1 to %2, cursor at %3, 9 typed: %4").arg(From).arg(To).arg(At).arg(Typed);
    };
    QCOMPARE(Seen(Start, End, Cursor, m_picker->text()), Seen(start, end, cursor, typed));
}

void TestDateFieldAccessible::editsDoWhatTheySay_data()
{
    QTest::addColumn<QList<TEdit>>("edits");
    // What the field shows afterwards, and the date Hesapla reads; none where
    // it gives the date message. A rejected edit leaves the field as it was,
    // selection and all.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QDate>("read");

    const QDate Held(2017, 1, 23);
    const QDate April3(1990, 4, 3);
    // The day loses its leading zero when the field shows a date, while the month keeps two
    // digits. That is why 03.04.1990 is expected back as 3.04.1990.
    QTest::newRow("text set") << QList {Set("03.04.1990")} << "3.04.1990" << April3;
    QTest::newRow("ISO text set") << QList {Set("1990-04-03")} << "3.04.1990" << April3;
    QTest::newRow("31 April set: shown as set, no date") << QList {Set("31.04.1990")} << "31.04.1990" << QDate();
    QTest::newRow("words set: refused") << QList {Set("dün")} << "23.01.2017" << Held;
    QTest::newRow("nothing set: refused") << QList {Set("")} << "23.01.2017" << Held;
    QTest::newRow("all deleted, then a date inserted")
        << QList {Delete(0, 10), Insert(0, "03.04.1990")} << "3.04.1990" << April3;
    // Digits without dots run on from section to section: 0 and 3 fill the day, and 041990 then
    // gives month 04 and year 1990.
    QTest::newRow("all deleted, then typed in pieces")
        << QList {Delete(0, 10), Insert(0, "0"), Insert(1, "3"), Insert(2, "041990")} << "3.04.1990" << April3;
    QTest::newRow("all deleted: no date") << QList {Delete(0, 10)} << "" << QDate();
    // The dot after the month stays, so the field shows an unfinished date and gives none.
    QTest::newRow("the year deleted: no date") << QList {Delete(6, 10)} << "23.01." << QDate();
    QTest::newRow("the year deleted, another inserted")
        << QList {Delete(6, 10), Insert(6, "1990")} << "23.01.1990" << QDate(1990, 1, 23);
    // An insertion within a section replaces that section and does not squeeze in between its
    // digits: 1985 at offset 7 gives the year 1985, as 9 at offset 0 below gives the day 9 and not
    // 923.
    QTest::newRow("a year inserted over the year") << QList {Insert(7, "1985")} << "23.01.1985" << QDate(1985, 1, 23);
    QTest::newRow("two digits of a year, widened") << QList {Insert(6, "90")} << "23.01.1990" << QDate(1990, 1, 23);
    QTest::newRow("a digit over the day") << QList {Insert(0, "9")} << "9.01.2017" << QDate(2017, 1, 9);
    QTest::newRow("the month replaced") << QList {Replace(3, 5, "06")} << "23.06.2017" << QDate(2017, 6, 23);
    // A complete date takes the place of the whole text, wherever it is put in. It is read day
    // first, so 3/4/90 is 3 April, and its two-digit year becomes 1990.
    QTest::newRow("a date typed in as written") << QList {Insert(0, "3/4/90")} << "3.04.1990" << April3;
    QTest::newRow("a date pasted at the year") << QList {Paste(7, "1990-04-03")} << "3.04.1990" << April3;
    QTest::newRow("words pasted: refused") << QList {Paste(0, "dün")} << "23.01.2017" << Held;
    // The same four digits are taken when inserted after the year was deleted, as in a row above,
    // but a paste has to bring a complete date.
    QTest::newRow("a year pasted: no date, refused") << QList {Paste(6, "1990")} << "23.01.2017" << Held;
    QTest::newRow("all cut, then a date pasted") << QList {Cut(0, 10), Paste(0, "1990-04-03")} << "3.04.1990" << April3;
    QTest::newRow("letters inserted: refused") << QList {Insert(0, "abc")} << "23.01.2017" << Held;
    QTest::newRow("nothing inserted: refused") << QList {Insert(3, "")} << "23.01.2017" << Held;
    QTest::newRow("nothing deleted: refused") << QList {Delete(3, 3)} << "23.01.2017" << Held;
    QTest::newRow("the same day typed: nothing changes") << QList {Insert(0, "23")} << "23.01.2017" << Held;
}

void TestDateFieldAccessible::editsDoWhatTheySay()
{
    QFETCH(QList<TEdit>, edits);
    QFETCH(QString, shown);
    QFETCH(QDate, read);

    // Noted before the edits, to be compared where the text ends up as it began. That covers the
    // refused edits and also the row that types the same day again.
    const int Anchor = m_picker->Entry().Anchor();
    const int Position = m_picker->Entry().Position();
    for (const TEdit &Edit : edits)
        Edit.ApplyTo(Field());

    QCOMPARE(m_picker->text(), shown);
    QCOMPARE(Field()->text(QAccessible::Value), shown);
    // The widget, the accessible value and the accessible text are three ways to the same content,
    // and a reader may use either of the last two.
    QCOMPARE(Field()->textInterface()->text(0, Field()->textInterface()->characterCount()), shown);
    if (shown == QStringLiteral("23.01.2017")) {
        QCOMPARE(m_picker->Entry().Anchor(), Anchor);
        QCOMPARE(m_picker->Entry().Position(), Position);
    }
    // A row without a date expects Commit() to throw. A refused edit is no such case: the field
    // still holds 23 January 2017 and must give it.
    if (read.isValid())
        COMPARE_BITS(m_picker->Commit(), TypedValue(read));
    else
        QVERIFY_THROWS_EXCEPTION(EConvertError, m_picker->Commit());
}

void TestDateFieldAccessible::readOnlyRefusesEdits()
{
    m_picker->setReadOnly(true);
    // Cut and Paste need no turn of their own, since they change the field through the same
    // deleteText and insertText calls.
    for (const TEdit &Edit : {Set("03.04.1990"), Delete(0, 10), Insert(6, "1990"), Replace(3, 5, "06")})
        Edit.ApplyTo(Field());
    Field()->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(m_picker->text(), QStringLiteral("23.01.2017"));
    // Two separate flags in Qt's state, so one could be right and the other wrong.
    QVERIFY(Field()->state().readOnly);
    QVERIFY(!Field()->state().editable);
}

void TestDateFieldAccessible::eachChangeOfTextIsToldOnce_data()
{
    QTest::addColumn<QList<TEdit>>("edits");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("told");

    // Each entry gives the offset, the text taken away and the text put in. A change is told as
    // the whole text replaced from offset 0, even where a single digit differs, and as one event,
    // not a removal followed by an insertion.
    QTest::newRow("typed") << QList<TEdit> {} << "5" << QStringList {"@0 -23.01.2017 +5.01.2017"};
    QTest::newRow("stepped") << QList<TEdit> {} << "{Up}" << QStringList {"@0 -23.01.2017 +24.01.2017"};
    QTest::newRow("erased") << QList<TEdit> {} << "{Backspace}" << QStringList {"@0 -23.01.2017 +.01.2017"};
    QTest::newRow("set from outside") << QList {Set("03.04.1990")} << "" << QStringList {"@0 -23.01.2017 +3.04.1990"};
    QTest::newRow("deleted from outside") << QList {Delete(6, 10)} << "" << QStringList {"@0 -23.01.2017 +23.01."};
    QTest::newRow("refused: nothing told") << QList {Set("dün")} << "" << QStringList {};
    QTest::newRow("moved on: nothing told") << QList<TEdit> {} << "{Right}" << QStringList {};
}

void TestDateFieldAccessible::eachChangeOfTextIsToldOnce()
{
    QFETCH(QList<TEdit>, edits);
    QFETCH(QString, key);
    QFETCH(QStringList, told);

    // Comes before the recorder is made, so nothing told on gaining the focus is counted. Coming
    // in by Tab also marks the day, which is where the keys of the rows act: 5 turns 23.01.2017
    // into 5.01.2017.
    m_picker->setFocus(Qt::TabFocusReason);
    TAccessibilityEvents Events;
    for (const TEdit &Edit : edits)
        Edit.ApplyTo(Field());
    // A row fills in either the edits or the key and leaves the other empty, so just one cause
    // stands behind what is told.
    TKeyPlayer(m_picker).Play(key);
    // Sent as the field's own events, as a screen reader knows the field and
    // not the line edit inside it.
    QCOMPARE(Events.TextChanges(m_picker), told);
    QCOMPARE(Events.TextChanges(m_picker->findChild<QLineEdit *>()), QStringList());
}

void TestDateFieldAccessible::calendarIsFoundAndNamed()
{
    QAccessibleInterface *Application = QAccessible::queryAccessibleInterface(qApp);
    // Counted, not assumed, and used below as the index of the calendar too: with one window
    // before, the count becomes 2 and the calendar is child 1.
    const int WindowsBefore = Application->childCount();
    m_picker->setFocus();
    TKeyPlayer(m_picker).Play(QStringLiteral("{F4}"));
    QTRY_VERIFY(m_picker->DroppedDown());

    // The open calendar is one of the application's windows.
    QCOMPARE(Application->childCount(), WindowsBefore + 1);
    QAccessibleInterface *Popup = Application->child(WindowsBefore);
    QCOMPARE(Popup->object(), m_picker->CalendarWidget()->window());
    // Child and index must agree in both directions, as a bridge goes down the tree and also asks
    // a window for its place in it.
    QCOMPARE(Application->indexOfChild(Popup), WindowsBefore);
    QCOMPARE(Popup->text(QAccessible::Name), QStringLiteral("Takvim"));

    const auto Name = [this](const char *Button) {
        // These are the object names QCalendarWidget gives its own buttons. It offers no public
        // access to them, so the strings have to match Qt's.
        auto *Found = m_picker->CalendarWidget()->findChild<QToolButton *>(QLatin1StringView(Button));
        return QAccessible::queryAccessibleInterface(Found)->text(QAccessible::Name);
    };
    QCOMPARE(Name("qt_calendar_prevmonth"), QStringLiteral("Önceki ay"));
    QCOMPARE(Name("qt_calendar_nextmonth"), QStringLiteral("Sonraki ay"));

    TKeyPlayer(m_picker).Play(QStringLiteral("{Escape}"));
    QTRY_VERIFY(!m_picker->DroppedDown());
    // A closed calendar must leave the list of windows again, or a reader would still find it
    // there. Escape also leaves the date as it was.
    QCOMPARE(Application->childCount(), WindowsBefore);
    QCOMPARE(m_picker->text(), QStringLiteral("23.01.2017"));
}

// Written out in place of QTEST_MAIN, which would create the application before the platform is
// chosen and the interfaces are installed.
int main(int argc, char **argv)
{
    // Only a default: a platform already set in the environment is kept, so the same tests can
    // also run on a real display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program does: before the QApplication is constructed, so that Qt
    // makes every accessible interface through it.
    InstallAccessibleInterfaces();
    QApplication Application(argc, argv);
    // Made after the application and so destroyed before it. The result of qExec, nonzero when a
    // test failed, becomes the exit code.
    TestDateFieldAccessible Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_DateFieldAccessible.moc"
