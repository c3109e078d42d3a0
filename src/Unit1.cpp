#include "Unit1.h"

#include "age/AgeCalculation.h"
#include "age/ResultTexts.h"
#include "components/LocalClock.h"
#include "components/MessageDialog.h"

#include <string>

TF1 *F1 = nullptr;

TF1::TF1(QWidget *parent)
    : TForm(parent)
{
    ReadDescription();
}

void TF1::Button1Click(QObject *)
{
    Label2->SetCaption(std::string());

    TDateTime BirthDate = 0;
    TDateTime ReferenceDate = 0;
    try {
        BirthDate = DateTimePicker1->Date();
        ReferenceDate = ReferenceDateFor(TLocalClock::Today());
    } catch (...) {
        // Computing from a date that could not be read would show a wrong
        // age, so the command ends with the message.
        ShowMessage(QStringLiteral("Lütfen TARİHİ doğru girin..."));
        return;
    }

    // A failure from here on reaches the application's error box.
    const TAgeBreakdown Age = CalculateAge(BirthDate, ReferenceDate);
    Label1->SetCaption(FormatAgeText(Age));
    Label4->SetCaption(FormatYearOfAgeText(Age.Years));
    const std::string Guidance = FormatGuidanceText(Age.TotalMonths);
    if (!Guidance.empty())
        Label2->SetCaption(Guidance);
}
