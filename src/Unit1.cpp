#include "Unit1.h"

#include "age/AgeCalculation.h"
#include "age/CodePage1254.h"
#include "age/ResultTexts.h"
#include "components/Dialogs.h"
#include "shared/LocalClock.h"

#include <cmath>
#include <string>

TF1 *F1 = nullptr;

TF1::TF1()
{
    ApplyDescription();
    ScaleToScreen();
}

void TF1::Button1Click(TObject *)
{
    Label2->SetCaption(std::string());

    TDateTime BirthDate = 0;
    TDateTime ReferenceDate = 0;
    try {
        BirthDate = DateTimePicker1->Date();
        ReferenceDate = ReferenceDateFor(LocalToday());
    } catch (...) {
        // Computing from a date that could not be read would show a wrong age,
        // so the handler ends with the message.
        ShowDateMessage();
        return;
    }
    // Nobody is born after today, whose day ends where the reference date
    // starts: such a date is a typing slip, not an age.
    if (std::trunc(BirthDate) >= ReferenceDate) {
        ShowDateMessage();
        return;
    }

    try {
        const TAgeBreakdown Age = CalculateAge(BirthDate, ReferenceDate);
        Label1->SetCaption(FormatAgeText(Age));
        Label4->SetCaption(FormatYearOfAgeText(Age.Years));
        const std::string Guidance = FormatGuidanceText(Age.TotalMonths);
        if (!Guidance.empty())
            Label2->SetCaption(Guidance);
        AnnounceResults();
    } catch (...) {
        // The application's error box reports the exception; no earlier result
        // stays beside a date it does not belong to.
        ClearResults();
        throw;
    }
}

void TF1::AnnounceResults()
{
    // In the form's reading order, from the top down; a screen reader presents
    // new text only in the focused control.
    std::string Lines;
    for (const TLabel *Label : {Label4, Label1, Label2}) {
        const std::string Shown = Label->ShownText();
        if (!Shown.empty())
            Lines += (Lines.empty() ? "" : "\n") + Shown;
    }
    Announce(Lines);
}

void TF1::ClearResults()
{
    Label1->SetCaption(std::string());
    Label4->SetCaption(std::string());
    Label2->SetCaption(std::string());
    WithdrawAnnouncement();
}

void TF1::ShowDateMessage()
{
    ClearResults();
    ShowMessage(Utf8ToCodePage1254("Lütfen TARİHİ doğru girin..."));
}
