// The application on Win32: its title from the program file's name, the
// two message boxes under it, failures caught where Windows calls the
// program, and the program's end with exit code 0 however its window closes.
#include "ModalBoxAnswerer.h"
#include "TestWindows.h"

#include "age/Calendar.h"
#include "components/Application.h"
#include "components/Dialogs.h"
#include "shared/DateTimeRecord.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

namespace {

std::wstring ThisProgram()
{
    wchar_t Path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, Path, MAX_PATH);
    return Path;
}

std::wstring TemporaryFolder()
{
    wchar_t Base[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, Base);
    wchar_t Folder[MAX_PATH] = {};
    GetTempFileNameW(Base, L"yas", 0, Folder);
    DeleteFileW(Folder);
    CreateDirectoryW(Folder, nullptr);
    return Folder;
}

// Runs Program with Arguments; its exit code.
DWORD RunProcess(const std::wstring &Program, const std::wstring &Arguments,
    const std::function<void(DWORD ProcessId)> &WhileRunning = nullptr)
{
    std::wstring CommandLine = L"\"" + Program + L"\" " + Arguments;
    STARTUPINFOW Startup {};
    Startup.cb = sizeof Startup;
    PROCESS_INFORMATION Process {};
    if (!CreateProcessW(
            Program.c_str(), CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &Startup, &Process))
        return static_cast<DWORD>(-1);
    if (WhileRunning)
        WhileRunning(Process.dwProcessId);
    WaitForSingleObject(Process.hProcess, 60000);
    DWORD Code = static_cast<DWORD>(-1);
    GetExitCodeProcess(Process.hProcess, &Code);
    CloseHandle(Process.hThread);
    CloseHandle(Process.hProcess);
    return Code;
}

TEST(ApplicationTest, TitleIsTheProgramFilesNameUpToItsFirstFullStop)
{
    struct TCase {
        const wchar_t *FileName;
        const char *Title;
    };
    const std::wstring Folder = TemporaryFolder();
    for (const TCase &Case :
        {TCase {L"YasHesapla.exe", "Yashesapla"}, TCase {L"OKUL.YAS.EXE", "Okul"}, TCase {L"ŞİMDİ.EXE", "Şimdi"}}) {
        SCOPED_TRACE(Case.Title);
        const std::wstring Copy = Folder + L"\\" + Case.FileName;
        ASSERT_TRUE(CopyFileW(ThisProgram().c_str(), Copy.c_str(), FALSE));
        const std::wstring Output = Folder + L"\\title.txt";
        ASSERT_EQ(RunProcess(Copy, L"--write-title \"" + Output + L"\""), 0u);
        FILE *Written = _wfopen(Output.c_str(), L"rb");
        ASSERT_NE(Written, nullptr);
        char Title[256] = {};
        Title[std::fread(Title, 1, sizeof Title - 1, Written)] = '\0';
        std::fclose(Written);
        EXPECT_STREQ(Title, Case.Title);
        DeleteFileW(Output.c_str());
        DeleteFileW(Copy.c_str());
    }
    RemoveDirectoryW(Folder.c_str());
}

TEST(ApplicationTest, ErrorBoxShowsTheFailureUnderTheTitleWithEveryWindowDisabled)
{
    TF1 &Form = ShownF1();
    HWND Taskbar = GetWindow(WindowOf(Form), GW_OWNER);
    TModalBoxAnswerer Answerer(nullptr, {WindowOf(Form), Taskbar});
    Application->Dispatch(nullptr, [](TObject *) { throw EConvertError(); });
    ASSERT_EQ(Answerer.Boxes().size(), 1u);
    const TAnsweredBox &Box = Answerer.Boxes().front();
    EXPECT_EQ(Utf8(Box.Caption), Application->Title());
    EXPECT_EQ(Box.Texts, std::vector<std::wstring> {L"Invalid argument to date encode."});
    // Windows' own "OK", in the language of its user interface.
    EXPECT_EQ(Box.Buttons.size(), 1u);
    EXPECT_TRUE(Box.DefaultButtonIsOk);
    EXPECT_TRUE(Box.HasIcon);
    EXPECT_EQ(Box.OthersEnabled, (std::vector<bool> {false, false}));
    // The program goes on: its windows are enabled again.
    EXPECT_TRUE(IsWindowEnabled(WindowOf(Form)));
}

TEST(ApplicationTest, AFailureInAWindowProcedureIsReportedThere)
{
    TF1 Form;
    const TDateTime Before = Form.DateTimePicker1->Date();
    TModalBoxAnswerer Answerer;
    // A change the control could never report: no date to take.
    TellChanged(Form, SYSTEMTIME {2017, 13, 0, 40, 0, 0, 0, 0});
    ASSERT_EQ(Answerer.Boxes().size(), 1u);
    EXPECT_EQ(Utf8(Answerer.Boxes().front().Caption), Application->Title());
    EXPECT_EQ(Form.DateTimePicker1->Date(), Before);
}

TEST(ApplicationTest, MessageDialogIsCentredUnderTheTitleWithOneButtonForEnterAndEscape)
{
    struct TCase {
        const char *Name;
        std::function<void(HWND)> Closing;
    };
    const TCase Cases[] = {
        {"OK", nullptr},
        {"Escape", [](HWND Box) { PostMessageW(Box, WM_COMMAND, IDCANCEL, 0); }},
        {"close box", [](HWND Box) { PostMessageW(Box, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    TF1 &Form = ShownF1();
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TModalBoxAnswerer Answerer(Case.Closing, {WindowOf(Form)});
        ShowMessage(Cp1254("Lütfen TARİHİ doğru girin..."));
        ASSERT_EQ(Answerer.Boxes().size(), 1u);
        const TAnsweredBox &Box = Answerer.Boxes().front();
        EXPECT_EQ(Utf8(Box.Caption), Application->Title());
        EXPECT_EQ(Box.Texts, std::vector<std::wstring> {L"Lütfen TARİHİ doğru girin..."});
        EXPECT_EQ(Box.Buttons, std::vector<std::wstring> {L"OK"});
        EXPECT_TRUE(Box.DefaultButtonIsOk);
        EXPECT_FALSE(Box.HasIcon);
        EXPECT_EQ(Box.Owner, WindowOf(Form));
        EXPECT_EQ(Box.OthersEnabled, std::vector<bool> {false});
        const int CentreX = (Box.Bounds.left + Box.Bounds.right) / 2;
        const int CentreY = (Box.Bounds.top + Box.Bounds.bottom) / 2;
        EXPECT_NEAR(CentreX, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
        EXPECT_NEAR(CentreY, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
        EXPECT_TRUE(IsWindowEnabled(WindowOf(Form)));
    }
}

// The picker set as the control reports a change, and the button pressed.
void PressWithBirthDate(TF1 &Form, const SYSTEMTIME &Birth)
{
    TellChanged(Form, Birth);
    SendMessageW(WindowOf(*Form.Button1), BM_CLICK, 0, 0);
}

TEST(ApplicationTest, EveryDayThePickerOffersGivesAnAgeOrTheDateMessage)
{
    TF1 &Form = ShownF1();
    {
        // The first day it offers: an age, no box.
        TModalBoxAnswerer Answerer;
        PressWithBirthDate(Form, SYSTEMTIME {1753, 1, 1, 1, 14, 50, 19, 975});
        EXPECT_TRUE(Answerer.Boxes().empty());
        EXPECT_FALSE(Form.Label1->ShownText().empty());
        EXPECT_FALSE(Form.Label4->ShownText().empty());
    }
    {
        // The last one lies after today: the date message, no result.
        TModalBoxAnswerer Answerer;
        PressWithBirthDate(Form, SYSTEMTIME {9999, 12, 5, 31, 14, 50, 19, 975});
        ASSERT_EQ(Answerer.Boxes().size(), 1u);
        EXPECT_EQ(Answerer.Boxes().front().Texts, std::vector<std::wstring> {L"Lütfen TARİHİ doğru girin..."});
        EXPECT_TRUE(Form.Label1->ShownText().empty());
        EXPECT_TRUE(Form.Label4->ShownText().empty());
    }
}

// The top-level window of class ClassName that process ProcessId shows.
HWND WindowOfProcess(DWORD ProcessId, const wchar_t *ClassName)
{
    struct TSearch {
        DWORD ProcessId;
        const wchar_t *ClassName;
        HWND Found;
    } Search {ProcessId, ClassName, nullptr};
    EnumWindows(
        [](HWND Window, LPARAM Parameter) -> BOOL {
            auto &Wanted = *reinterpret_cast<TSearch *>(Parameter);
            DWORD Owner = 0;
            GetWindowThreadProcessId(Window, &Owner);
            wchar_t Name[64] = {};
            GetClassNameW(Window, Name, 64);
            if (Owner == Wanted.ProcessId && wcscmp(Name, Wanted.ClassName) == 0 && IsWindowVisible(Window)) {
                Wanted.Found = Window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&Search));
    return Search.Found;
}

TEST(ApplicationTest, TheProgramEndsWithExitCodeZeroHoweverItsWindowCloses)
{
    struct TCase {
        const char *Name;
        std::function<void(HWND Form, HWND Taskbar)> Close;
    };
    const TCase Cases[] = {
        {"the window's close box", [](HWND Form, HWND) { PostMessageW(Form, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"Close on the taskbar entry", [](HWND, HWND Taskbar) { PostMessageW(Taskbar, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"the end of the session",
            [](HWND, HWND Taskbar) {
                DWORD_PTR Answer = 0;
                SendMessageTimeoutW(Taskbar, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_BLOCK, 10000, &Answer);
                EXPECT_EQ(Answer, static_cast<DWORD_PTR>(TRUE));
                SendMessageTimeoutW(Taskbar, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_BLOCK, 10000, &Answer);
            }},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const DWORD Code = RunProcess(ThisProgram(), L"--program", [&](DWORD ProcessId) {
            HWND Form = nullptr;
            ASSERT_TRUE(PumpUntil([&] { return (Form = WindowOfProcess(ProcessId, L"YasHesapla.Form")) != nullptr; }));
            HWND Taskbar = GetWindow(Form, GW_OWNER);
            wchar_t Title[64] = {};
            GetWindowTextW(Taskbar, Title, 64);
            EXPECT_EQ(Utf8(Title), Application->Title());
            Case.Close(Form, Taskbar);
        });
        EXPECT_EQ(Code, 0u);
    }
}

} // namespace
