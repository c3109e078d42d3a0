#include "qt/controls/MessageDialog.h"

#include "components/Application.h"
#include "components/Dialogs.h"
#include "qt/base/CodePage1254Text.h"
#include "qt/base/ControlPeer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TMessageDialog::TMessageDialog(const QString &Title, const QString &Text, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(Title);

    // Word wrap at half the screen width at most; the label is as wide as its
    // wrapped lines need.
    auto *Message = new QLabel(this);
    Message->setTextFormat(Qt::PlainText);
    Message->setWordWrap(true);
    Message->setText(Text);
    const QScreen *Screen = QGuiApplication::primaryScreen();
    const int MaximumWidth = Screen ? Screen->geometry().width() / 2 : 400;
    Message->setFixedSize(
        Message->fontMetrics().boundingRect(QRect(0, 0, MaximumWidth, 0), Qt::TextWordWrap, Text).size());

    // Enter clicks the default button; Esc and the close button reject the
    // dialog, which the caller does not tell apart from "OK".
    auto *Ok = new QPushButton(QStringLiteral("OK"), this);
    Ok->setDefault(true);
    connect(Ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *Layout = new QVBoxLayout(this);
    Layout->setSizeConstraint(QLayout::SetFixedSize);
    Layout->addWidget(Message);
    Layout->addWidget(Ok, 0, Qt::AlignHCenter);
}

void ShowModal(QDialog &Dialog)
{
    // The window that was active when the dialog opened is activated again
    // once it closes, with its focus widget as before, as an owner window
    // would be.
    const QPointer<QWidget> Owner = QApplication::activeWindow();
    Dialog.exec();
    // At the end of a session the owner may already be closed.
    if (Owner && Owner->isVisible())
        Owner->activateWindow();
}

void ShowMessage(const std::string &Text)
{
    // Without a parent the dialog centres itself on the screen.
    TMessageDialog Dialog(QtText(Application->Title()), TextFromCodePage1254(Text));
    ShowModal(Dialog);
}
