// The simple message dialog behind ShowMessage (components/Dialogs.h): a
// text and one "OK" button under a title, which is the application's.
#pragma once

#include <QDialog>

class TMessageDialog : public QDialog {
    Q_OBJECT

public:
    TMessageDialog(const QString &Title, const QString &Text, QWidget *parent = nullptr);
};

// Runs Dialog modally; afterwards the window that was active before it is
// active again.
void ShowModal(QDialog &Dialog);
