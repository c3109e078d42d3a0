// The application object on Win32: the hidden application window, which has
// the program's taskbar button; the message loop with its forms' dialog
// keyboard handling (IsDialogMessage); and program exit when the main form
// closes or the session ends.
#include "components/Application.h"

#include "shared/ApplicationTitle.h"
#include "win32/accessibility/Com.h"
#include "win32/base/ApplicationWindow.h"
#include "win32/base/Text.h"
#include "win32/form/FormPeer.h"

#include <commctrl.h>
#include <windows.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

constexpr wchar_t ApplicationClassName[] = L"YasHesapla.Application";
// Posted to the application window: the foremost form is to be activated.
constexpr UINT ActivateFormMessage = WM_APP;
// Posted to the application window: the taskbar button is due.
constexpr UINT ShowEntryMessage = WM_APP + 1;

// The executable's path (GetModuleFileNameW), however long.
std::wstring ModuleFileName()
{
    std::wstring Path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD Length = GetModuleFileNameW(nullptr, Path.data(), static_cast<DWORD>(Path.size()));
        if (Length == 0)
            return {};
        if (Length < Path.size()) {
            Path.resize(Length);
            return Path;
        }
        Path.resize(Path.size() * 2);
    }
}

} // namespace

class TApplicationPeer {
public:
    TApplicationPeer() { Instance = this; }
    // The single instance.
    static inline TApplicationPeer *Instance = nullptr;

    // Initialises the common controls and creates the application window,
    // once.
    void Open();
    HWND Window() const { return m_window; }
    void Close();

    std::wstring m_title;
    // What Run does after the message loop ends, for WM_ENDSESSION, after
    // which no message loop runs again.
    std::function<void()> m_destroyForms;

private:
    static LRESULT CALLBACK Procedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
    LRESULT Handle(UINT Message, WPARAM WParam, LPARAM LParam);
    void CloseMainForm();
    void EndSession();

    void SetIcons();
    void DestroyIcons();

    HWND m_window = nullptr;
    // The window's icons (WM_SETICON), which the window uses but does not own:
    // loaded without LR_SHARED, they are destroyed once it is gone.
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;
};

TApplication *Application = new TApplication;

HWND ApplicationWindow()
{
    Application->Initialize();
    return TApplicationPeer::Instance->Window();
}

void TApplicationPeer::Open()
{
    if (m_window)
        return;
    const INITCOMMONCONTROLSEX Classes {sizeof(INITCOMMONCONTROLSEX), ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&Classes);

    const HINSTANCE Instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW Class {};
    Class.cbSize = sizeof Class;
    Class.lpfnWndProc = &TApplicationPeer::Procedure;
    Class.hInstance = Instance;
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.lpszClassName = ApplicationClassName;
    RegisterClassExW(&Class);
    // Zero size, centred on the screen; a popup with a caption and a system
    // menu, so that the taskbar button's menu offers Minimize and Close.
    m_window = CreateWindowExW(0, ApplicationClassName, m_title.c_str(),
        WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, GetSystemMetrics(SM_CXSCREEN) / 2,
        GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr, nullptr, Instance, this);
}

void TApplicationPeer::Close()
{
    if (m_window) {
        DestroyWindow(m_window);
        m_window = nullptr;
    }
    EndCom();
}

LRESULT CALLBACK TApplicationPeer::Procedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message == WM_NCCREATE)
        SetWindowLongPtrW(Window, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<const CREATESTRUCTW *>(LParam)->lpCreateParams));
    auto *Peer = reinterpret_cast<TApplicationPeer *>(GetWindowLongPtrW(Window, GWLP_USERDATA));
    if (!Peer)
        return DefWindowProcW(Window, Message, WParam, LParam);
    try {
        if (!Peer->m_window)
            Peer->m_window = Window;
        return Peer->Handle(Message, WParam, LParam);
    } catch (...) {
        Application->HandleException(nullptr);
        return 0;
    }
}

LRESULT TApplicationPeer::Handle(UINT Message, WPARAM WParam, LPARAM LParam)
{
    switch (Message) {
    case WM_CLOSE:
        // Close from the taskbar button closes the main form.
        CloseMainForm();
        return 0;
    case WM_ACTIVATE:
        // A click on the taskbar button activates this window; the foremost
        // form (the last active popup) is the one to activate.
        if (LOWORD(WParam) != WA_INACTIVE)
            if (TForm *Main = Application->MainForm())
                if (IsWindowVisible(Main->Peer().Window()))
                    PostMessageW(m_window, ActivateFormMessage, 0, 0);
        return 0;
    case ActivateFormMessage:
        if (TForm *Main = Application->MainForm())
            SetActiveWindow(GetLastActivePopup(Main->Peer().Window()));
        return 0;
    case ShowEntryMessage:
        SetIcons();
        SetWindowPos(
            m_window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        return 0;
    case WM_QUERYENDSESSION:
        // Nothing to save: the session may end.
        return TRUE;
    case WM_ENDSESSION:
        if (WParam)
            EndSession();
        return 0;
    case WM_NCDESTROY: {
        // The last message the window gets: the peer lets go of it, and the
        // window's own clean-up follows; then its icons may go.
        HWND Window = m_window;
        SetWindowLongPtrW(Window, GWLP_USERDATA, 0);
        m_window = nullptr;
        const LRESULT Result = DefWindowProcW(Window, Message, WParam, LParam);
        DestroyIcons();
        return Result;
    }
    default:
        return DefWindowProcW(m_window, Message, WParam, LParam);
    }
}

void TApplicationPeer::SetIcons()
{
    // The taskbar button's icons, large and small, from MAINICON's images
    // nearest the sizes the system metrics give. Not LR_SHARED: a shared
    // image is found in the cache by its resource name whatever the size
    // asked for, so the small icon would be the large one.
    const HINSTANCE Instance = GetModuleHandleW(nullptr);
    const auto Icon = [Instance](int Width, int Height) {
        return static_cast<HICON>(LoadImageW(
            Instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(Width), GetSystemMetrics(Height), LR_DEFAULTCOLOR));
    };
    const HICON Big = Icon(SM_CXICON, SM_CYICON);
    const HICON Small = Icon(SM_CXSMICON, SM_CYSMICON);
    SendMessageW(m_window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Big));
    SendMessageW(m_window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Small));
    // Icons set before are no longer in use.
    DestroyIcons();
    m_bigIcon = Big;
    m_smallIcon = Small;
}

void TApplicationPeer::DestroyIcons()
{
    for (HICON *Icon : {&m_bigIcon, &m_smallIcon})
        if (*Icon) {
            DestroyIcon(*Icon);
            *Icon = nullptr;
        }
}

void TApplicationPeer::CloseMainForm()
{
    TForm *Main = Application->MainForm();
    // A disabled main form has a modal message box over it, which is to be
    // closed first.
    if (Main && IsWindowEnabled(Main->Peer().Window()))
        PostMessageW(Main->Peer().Window(), WM_CLOSE, 0, 0);
}

void TApplicationPeer::EndSession()
{
    // Windows may terminate the process as soon as WM_ENDSESSION returns: the
    // program ends here, as Run would end it, with exit code 0.
    if (m_destroyForms)
        m_destroyForms();
    Close();
    std::exit(EXIT_SUCCESS);
}

TApplication::TApplication()
    : m_peer(std::make_unique<TApplicationPeer>())
{
    m_title = ApplicationTitleFromPath(Utf8Text(ModuleFileName()));
    m_peer->m_title = WideText(m_title);
}

void TApplication::Initialize()
{
    m_peer->Open();
}

void TApplication::Run()
{
    m_peer->m_destroyForms = [this] { m_forms.clear(); };
    if (TForm *Main = MainForm()) {
        // Laid out for its DPI, at the latest, as it is shown.
        auto &Form = static_cast<TFormPeer &>(Main->Peer());
        if (!Form.LaidOut())
            Form.ScaleTo(Form.DpiWhereShown());
        ShowWindow(Main->Peer().Window(), SW_SHOWNORMAL);
        UpdateWindow(Main->Peer().Window());
        // The taskbar button, shown while a form is visible, with its icons,
        // once the main form is shown: showing another window and loading
        // MAINICON's images would delay it.
        PostMessageW(m_peer->Window(), ShowEntryMessage, 0, 0);
    }
    MSG Message;
    while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
        TFormPeer *Form = TFormPeer::OfForm(GetAncestor(Message.hwnd, GA_ROOT));
        if (Form && Form->TranslateDialogKeys(Message))
            continue;
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
    // Destroyed in order: the forms, then the application window and COM, all
    // before main returns.
    m_peer->m_destroyForms = nullptr;
    m_forms.clear();
    m_peer->Close();
}
