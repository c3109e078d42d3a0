// The program's one window: a birth date, the "Hesapla" button and the
// three result lines.
#pragma once

#include "components/Button.h"
#include "components/DateTimePicker.h"
#include "components/Form.h"
#include "components/Label.h"

class TF1 : public TForm {
public:
    TF1();

    // The controls of the form description (Unit1.ui), each created into the
    // member of its name.
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label4 = nullptr;
    TButton *Button1 = nullptr;
    TDateTimePicker *DateTimePicker1 = nullptr;

    // The Calculate button's handler, bound to Button1's OnClick.
    void Button1Click(TObject *Sender);

private:
    // Written from Unit1.ui by the form compiler.
    void ApplyDescription();
    // Has a screen reader speak the result lines.
    void AnnounceResults();
    // Empties the three result lines.
    void ClearResults();
    // The message for a birth date that cannot be used; no result stays on the
    // form beside it.
    void ShowDateMessage();
};

extern TF1 *F1;
