#include "Unit1.h"

#include "age/AgeCalculation.h"
#include "age/ResultTexts.h"
#include "qt/base/LocalClock.h"
#include "qt/controls/MessageDialog.h"

#include <QGuiApplication>

#include <cmath>
#include <string>

TF1 *F1 = nullptr;

TF1::TF1(QWidget *parent)
    : TForm(parent)
    , m_announcer(new TAnnouncer(this))
{
    ApplyDescription();
    ScaleToScreen();
}

void TF1::Button1Click(QObject *)
{
    Label2->SetCaption(std::string());

    TDateTime BirthDate = 0;
    TDateTime ReferenceDate = 0;
    try {
        BirthDate = DateTimePicker1->Commit();
        ReferenceDate = ReferenceDateFor(TLocalClock::Today());
    } catch (...) {
        // Computing from a date that could not be read would show a wrong
        // age, so the command ends with the message.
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
        // The application's error box reports the failure; no earlier answer
        // stays beside the date it does not belong to.
        ClearResults();
        throw;
    }
}

void TF1::AnnounceResults()
{
    // Heard as the window is read, from the top down; a screen reader
    // presents new text only in the control it is on.
    QStringList Lines;
    for (const TLabel *Label : {Label4, Label1, Label2})
        if (!Label->ShownText().isEmpty())
            Lines.append(Label->ShownText());
    m_announcer->Announce(Lines.join(u'\n'));
}

void TF1::ClearResults()
{
    Label1->SetCaption(std::string());
    Label4->SetCaption(std::string());
    Label2->SetCaption(std::string());
    m_announcer->Withdraw();
}

void TF1::ShowDateMessage()
{
    ClearResults();
    // Titled, as every box of the program, with the application's name.
    ShowMessage(QGuiApplication::applicationDisplayName(), QStringLiteral("Lütfen TARİHİ doğru girin..."));
}
