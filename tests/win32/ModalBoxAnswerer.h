// Answers the dialog boxes this thread opens while it lives (message boxes
// and dialogs made from templates, class #32770): each is read once it has
// handled WM_INITDIALOG, then closed by Closing, as a user would.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

struct TAnsweredBox {
    std::wstring Caption;
    std::vector<std::wstring> Texts;   // the static controls' texts
    std::vector<std::wstring> Buttons; // the buttons' captions
    bool DefaultButtonIsOk = false;
    bool HasIcon = false; // a static showing an icon
    RECT Bounds {};
    HWND Owner = nullptr;
    // Which of the program's windows were enabled while the box was open.
    std::vector<bool> OthersEnabled;
};

class TModalBoxAnswerer {
public:
    // Closing closes the box (by default: a click on OK). Others are the
    // windows whose enabled state is read while the box is open.
    explicit TModalBoxAnswerer(std::function<void(HWND Box)> Closing = nullptr, std::vector<HWND> Others = {});
    TModalBoxAnswerer(const TModalBoxAnswerer &) = delete;
    TModalBoxAnswerer &operator=(const TModalBoxAnswerer &) = delete;
    ~TModalBoxAnswerer();

    const std::vector<TAnsweredBox> &Boxes() const { return m_boxes; }

private:
    static LRESULT CALLBACK Hook(int Code, WPARAM WParam, LPARAM LParam);
    void Answer(HWND Box);

    std::function<void(HWND)> m_closing;
    std::vector<HWND> m_others;
    std::vector<TAnsweredBox> m_boxes;
    std::vector<HWND> m_answered;
    HHOOK m_hook = nullptr;
};
