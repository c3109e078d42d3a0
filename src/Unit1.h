// The program's one window: a birth date, the "Hesapla" button and the
// three result lines.
#pragma once

#include "qt/accessibility/Announcer.h"
#include "qt/controls/Button.h"
#include "qt/controls/Label.h"
#include "qt/datefield/DateTimePicker.h"
#include "qt/form/Form.h"

class TF1 : public TForm {
    Q_OBJECT

public:
    explicit TF1(QWidget *parent = nullptr);

    // The controls of the window description (Unit1.ui), each made into the
    // field of its name.
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label4 = nullptr;
    TButton *Button1 = nullptr;
    TDateTimePicker *DateTimePicker1 = nullptr;

    // The Calculate command, bound to Button1's OnClick.
    void Button1Click(QObject *Sender);

private:
    // Written from Unit1.ui by the form compiler.
    void ApplyDescription();
    // Has a screen reader speak the result lines.
    void AnnounceResults();
    // Empties the three result lines.
    void ClearResults();
    // The message for a birth date that cannot be used; no result stays on
    // screen beside it.
    void ShowDateMessage();

    // Speaks the results for a screen reader, whatever has the focus.
    TAnnouncer *m_announcer;
};

extern TF1 *F1;
