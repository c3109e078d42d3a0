// The simple message dialog: a text and one "OK" button, under the
// application's title.
#pragma once

#include <QDialog>

#include <string>

class TMessageDialog : public QDialog {
    Q_OBJECT

public:
    explicit TMessageDialog(const QString &Text, QWidget *parent = nullptr);
};

// Shows Text in a modal message dialog and returns when it is closed. Text is
// in code page 1254, as the program holds its texts.
void ShowMessage(const std::string &Text);
