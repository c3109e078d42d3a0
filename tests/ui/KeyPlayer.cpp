#include "KeyPlayer.h"

#include "KeyScript.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

TKeyPlayer::TKeyPlayer(QAbstractSpinBox *Field)
    : m_field(Field)
{
}

void TKeyPlayer::Play(const QString &Keys) const
{
    static const QHash<QString, Qt::Key> Named {{QStringLiteral("Tab"), Qt::Key_Tab},
        {QStringLiteral("Enter"), Qt::Key_Return}, {QStringLiteral("Escape"), Qt::Key_Escape},
        {QStringLiteral("Left"), Qt::Key_Left}, {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Home"), Qt::Key_Home}, {QStringLiteral("End"), Qt::Key_End},
        {QStringLiteral("Up"), Qt::Key_Up}, {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Backspace"), Qt::Key_Backspace}, {QStringLiteral("Delete"), Qt::Key_Delete},
        {QStringLiteral("PageUp"), Qt::Key_PageUp}, {QStringLiteral("PageDown"), Qt::Key_PageDown},
        {QStringLiteral("F4"), Qt::Key_F4}};
    for (const TKeyStep &Step : KeySteps(Keys)) {
        QWidget *Focused = QApplication::focusWidget();
        QVERIFY2(Focused, "no widget has the focus to take the keys");
        const bool ForField = Step.Name.startsWith(u"Click") || Step.Name == u"Drag" || Step.Name == u"DoubleClick";
        QVERIFY2(!ForField || m_field, qPrintable(Step.Name + QStringLiteral(" needs a field")));
        if (!Step.Typed.isNull()) {
            QTest::keyClick(Focused, Step.Typed.toLatin1());
        } else if (Named.contains(Step.Name)) {
            QTest::keyClick(Focused, Named.value(Step.Name));
        } else if (Step.Name == u"Ctrl+A") {
            QTest::keyClick(Focused, Qt::Key_A, Qt::ControlModifier);
        } else if (Step.Name == u"Alt+Down") {
            QTest::keyClick(Focused, Qt::Key_Down, Qt::AltModifier);
        } else if (Step.Name == u"Paste") {
            QGuiApplication::clipboard()->setText(Step.Argument);
            QTest::keyClick(Focused, Qt::Key_V, Qt::ControlModifier);
        } else if (Step.Name == u"Click") {
            ClickSection(Step.Argument.toInt());
        } else if (Step.Name == u"ClickAt") {
            QTest::mouseClick(Edit(), Qt::LeftButton, {}, FieldPoint(Step.Argument.toInt()));
        } else if (Step.Name == u"Drag") {
            const auto End = static_cast<int>(Edit()->text().size());
            QTest::mousePress(Edit(), Qt::LeftButton, {}, FieldPoint(0));
            QTest::mouseMove(Edit(), FieldPoint(End));
            QTest::mouseRelease(Edit(), Qt::LeftButton, {}, FieldPoint(End));
        } else if (Step.Name == u"DoubleClick") {
            QTest::mouseDClick(Edit(), Qt::LeftButton, {}, (FieldPoint(0) + FieldPoint(1)) / 2);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown key or action ") + Step.Name));
        }
    }
}

QPoint TKeyPlayer::FieldPoint(int Position) const
{
    // Measured from where the line edit shows its cursor, so that its margins
    // and any scrolling are its own.
    const QLineEdit *Text = Edit();
    const QFontMetrics Metrics(Text->font());
    const QString Shown = Text->text();
    // The x of position 0: with the caret at 40 and 36 pixels of text before it, Left is 4. It
    // goes negative once the text has scrolled.
    const int Left = Text->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x()
        - Metrics.horizontalAdvance(Shown.left(Text->cursorPosition()));
    // A Position past the end gives the end, since left() then returns the whole text.
    return QPoint(Left + Metrics.horizontalAdvance(Shown.left(Position)), Text->height() / 2);
}

void TKeyPlayer::ClickSection(int Index) const
{
    QRegularExpressionMatchIterator Runs = QRegularExpression(QStringLiteral("\\d+")).globalMatch(Edit()->text());
    // Index counts from 0 and must be below the number of runs.
    for (int Skipped = 0; Skipped < Index; ++Skipped)
        Runs.next();
    const QRegularExpressionMatch Run = Runs.next();
    // In "23.01.2017" run 2 starts at 6 with length 4, so Middle is 8 and the click falls on the
    // "1" between positions 8 and 9.
    const auto Middle = static_cast<int>(Run.capturedStart() + Run.capturedLength() / 2);
    QTest::mouseClick(Edit(), Qt::LeftButton, {}, (FieldPoint(Middle) + FieldPoint(Middle + 1)) / 2);
}

QLineEdit *TKeyPlayer::Edit() const
{
    // Looked up on each call, so a line edit the field has exchanged is still found.
    return m_field->findChild<QLineEdit *>();
}
