// The window's keys and focus, as the dialog manager gives them: the first
// activation focuses the button, the focused button is the default one and
// Enter presses it, the arrow keys on it move to the picker, Escape does
// nothing, and a later activation returns to the control that had the
// focus.
#include "TestWindows.h"

#include <gtest/gtest.h>

namespace {

bool IsDefault(HWND Button)
{
    return (SendMessageW(Button, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0;
}

class KeyboardTest : public testing::Test {
protected:
    void SetUp() override
    {
        Form = ShowMainWindow();
        Form->Button1->OnClick = [this](TObject *) { ++Presses; };
    }

    void Focus(const TControl &Control)
    {
        SendMessageW(WindowOf(*Form), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(WindowOf(Control)), TRUE);
        PumpPending();
    }

    std::unique_ptr<TF1> Form;
    int Presses = 0;
};

TEST_F(KeyboardTest, FirstActivationFocusesTheButtonAsTheDefaultOne)
{
    EXPECT_EQ(GetFocus(), WindowOf(*Form->Button1));
    EXPECT_TRUE(IsDefault(WindowOf(*Form->Button1)));
}

TEST_F(KeyboardTest, EnterPressesTheFocusedButtonOnlyWithoutShiftOrCtrl)
{
    struct TCase {
        const char *Name;
        std::initializer_list<BYTE> Modifiers;
        int Presses;
    };
    for (const TCase &Case :
        {TCase {"Enter", {}, 1}, TCase {"Shift+Enter", {VK_SHIFT}, 0}, TCase {"Ctrl+Enter", {VK_CONTROL}, 0}}) {
        SCOPED_TRACE(Case.Name);
        Presses = 0;
        PressKey(*Form, VK_RETURN, Case.Modifiers);
        EXPECT_EQ(Presses, Case.Presses);
    }
}

TEST_F(KeyboardTest, SpacePressesTheFocusedButton)
{
    PressKey(*Form, VK_SPACE);
    EXPECT_EQ(Presses, 1);
}

TEST_F(KeyboardTest, WithThePickerFocusedNoButtonIsDefaultAndEnterDoesNothing)
{
    PressKey(*Form, VK_TAB);
    ASSERT_EQ(GetFocus(), WindowOf(*Form->DateTimePicker1));
    EXPECT_FALSE(IsDefault(WindowOf(*Form->Button1)));
    PressKey(*Form, VK_RETURN);
    EXPECT_EQ(Presses, 0);
    // Tab again brings the focus back to the button, default once more.
    PressKey(*Form, VK_TAB);
    EXPECT_EQ(GetFocus(), WindowOf(*Form->Button1));
    EXPECT_TRUE(IsDefault(WindowOf(*Form->Button1)));
    // Shift+Tab goes the other way, to the same control.
    PressKey(*Form, VK_TAB, {VK_SHIFT});
    EXPECT_EQ(GetFocus(), WindowOf(*Form->DateTimePicker1));
}

TEST_F(KeyboardTest, ArrowKeysOnTheButtonMoveTheFocusToThePicker)
{
    for (const WPARAM Key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) {
        SCOPED_TRACE(Key);
        Focus(*Form->Button1);
        ASSERT_EQ(GetFocus(), WindowOf(*Form->Button1));
        PressKey(*Form, Key);
        EXPECT_EQ(GetFocus(), WindowOf(*Form->DateTimePicker1));
    }
    EXPECT_EQ(Presses, 0);
}

TEST_F(KeyboardTest, EscapeDoesNothing)
{
    PressKey(*Form, VK_ESCAPE);
    EXPECT_EQ(Presses, 0);
    EXPECT_TRUE(IsWindowVisible(WindowOf(*Form)));
    MSG Quit;
    EXPECT_FALSE(PeekMessageW(&Quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

TEST_F(KeyboardTest, ALaterActivationReturnsToTheControlThatHadTheFocus)
{
    Focus(*Form->DateTimePicker1);
    // Another window of the program takes the activation, then gives it
    // back.
    HWND Other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE | WS_CAPTION, 0, 0, 100, 100, nullptr,
        nullptr, GetModuleHandleW(nullptr), nullptr);
    SetActiveWindow(Other);
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == Other; }));
    SetActiveWindow(WindowOf(*Form));
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == WindowOf(*Form); }));
    EXPECT_EQ(GetFocus(), WindowOf(*Form->DateTimePicker1));
    EXPECT_FALSE(IsDefault(WindowOf(*Form->Button1)));
    DestroyWindow(Other);
}

TEST_F(KeyboardTest, AClickOnTheButtonPressesIt)
{
    Focus(*Form->DateTimePicker1);
    HWND Button = WindowOf(*Form->Button1);
    SendMessageW(Button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(Button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    PumpPending();
    EXPECT_EQ(Presses, 1);
    EXPECT_EQ(GetFocus(), Button);
}

} // namespace
