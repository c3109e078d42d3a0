// The labels as Windows' static controls: sized by their text in their
// font, a line at each carriage return, painted in their own colours, and
// named by their text for assistive technology, in reading order.
#include "TestWindows.h"

#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <vector>

namespace {

struct TMetrics {
    int BlankWidth;
    int LineHeight;
};

// Measured with the label's own font, apart from the layer's measuring.
TMetrics MetricsOf(HWND Label)
{
    HFONT Font = reinterpret_cast<HFONT>(SendMessageW(Label, WM_GETFONT, 0, 0));
    HDC Screen = GetDC(nullptr);
    HGDIOBJ Old = SelectObject(Screen, Font);
    SIZE Blank {};
    GetTextExtentPoint32W(Screen, L" ", 1, &Blank);
    TEXTMETRICW Metrics {};
    GetTextMetricsW(Screen, &Metrics);
    SelectObject(Screen, Old);
    ReleaseDC(nullptr, Screen);
    return {Blank.cx, Metrics.tmHeight};
}

int WidthOf(HWND Label, const std::wstring &Line)
{
    HFONT Font = reinterpret_cast<HFONT>(SendMessageW(Label, WM_GETFONT, 0, 0));
    HDC Screen = GetDC(nullptr);
    HGDIOBJ Old = SelectObject(Screen, Font);
    SIZE Size {};
    GetTextExtentPoint32W(Screen, Line.c_str(), static_cast<int>(Line.size()), &Size);
    SelectObject(Screen, Old);
    ReleaseDC(nullptr, Screen);
    return Size.cx;
}

class LabelTest : public testing::Test {
protected:
    TF1 Form;
};

TEST_F(LabelTest, EmptyIsOneBlankWideAndOneLineHigh)
{
    for (TLabel *Label : {Form.Label1, Form.Label2, Form.Label4}) {
        SCOPED_TRACE(Label->Name());
        const TMetrics Metrics = MetricsOf(WindowOf(*Label));
        EXPECT_EQ(BoundsInParent(WindowOf(*Label)).Width, Metrics.BlankWidth);
        EXPECT_EQ(BoundsInParent(WindowOf(*Label)).Height, Metrics.LineHeight);
    }
}

TEST_F(LabelTest, KeepsItsCornerAndTakesTheSizeOfItsText)
{
    HWND Label = WindowOf(*Form.Label2);
    const TBounds Before = BoundsInParent(Label);
    // Three carriage returns: four lines, the widest one's width, no
    // carriage return drawn.
    Form.Label2->SetCaption(Cp1254("kısa\rbu satır en uzunudur\rorta satır\rson"));
    EXPECT_EQ(BoundsInParent(Label).Height, 4 * MetricsOf(Label).LineHeight);
    EXPECT_EQ(BoundsInParent(Label).Width, WidthOf(Label, L"bu satır en uzunudur"));
    EXPECT_EQ(BoundsInParent(Label).Left, Before.Left);
    EXPECT_EQ(BoundsInParent(Label).Top, Before.Top);

    // Emptied, it shrinks back to one blank.
    Form.Label2->SetCaption(std::string());
    EXPECT_EQ(BoundsInParent(Label).Width, MetricsOf(Label).BlankWidth);
    EXPECT_EQ(BoundsInParent(Label).Height, MetricsOf(Label).LineHeight);
}

TEST_F(LabelTest, NeverWrapsALongLine)
{
    HWND Label = WindowOf(*Form.Label1);
    const std::wstring Long = L"bu satır pencerenin sağ kenarını geçecek kadar uzun bir satırdır";
    Form.Label1->SetCaption(Cp1254(Utf8(Long)));
    EXPECT_EQ(BoundsInParent(Label).Height, MetricsOf(Label).LineHeight);
    EXPECT_EQ(BoundsInParent(Label).Width, WidthOf(Label, Long));
    RECT Client;
    GetClientRect(WindowOf(Form), &Client);
    EXPECT_GT(BoundsInParent(Label).Left + BoundsInParent(Label).Width, Client.right);
}

TEST_F(LabelTest, AmpersandMarksAMnemonic)
{
    HWND Label = WindowOf(*Form.Label4);
    Form.Label4->SetCaption("&Yil && Ay");
    EXPECT_EQ(Form.Label4->ShownText(), "Yil & Ay");
    EXPECT_EQ(BoundsInParent(Label).Width, WidthOf(Label, L"Yil & Ay"));
}

TEST_F(LabelTest, ShowsItsCodePage1254TextInUnicode)
{
    Form.Label4->SetCaption(Cp1254("42 YAŞINDASINIZ.."));
    EXPECT_EQ(WindowText(WindowOf(*Form.Label4)), L"42 YAŞINDASINIZ..");
    Form.Label2->SetCaption(Cp1254("İlkokul\rkaydı"));
    EXPECT_EQ(Form.Label2->ShownText(), "İlkokul\nkaydı");
}

TEST_F(LabelTest, PaintsItsOwnRectangleInTheFormsColourAndItsTextInTheFontsColour)
{
    struct TCase {
        TLabel *Label;
        COLORREF Text;
    };
    for (const TCase &Case : {TCase {Form.Label1, RGB(0, 0, 128)}, TCase {Form.Label2, RGB(255, 255, 0)},
             TCase {Form.Label4, RGB(0, 0, 128)}}) {
        SCOPED_TRACE(Case.Label->Name());
        HDC Context = CreateCompatibleDC(nullptr);
        const auto Brush = reinterpret_cast<HBRUSH>(SendMessageW(WindowOf(Form), WM_CTLCOLORSTATIC,
            reinterpret_cast<WPARAM>(Context), reinterpret_cast<LPARAM>(WindowOf(*Case.Label))));
        LOGBRUSH Fill {};
        ASSERT_TRUE(GetObjectW(Brush, sizeof Fill, &Fill));
        EXPECT_EQ(Fill.lbColor, RGB(128, 128, 128));
        EXPECT_EQ(GetBkColor(Context), RGB(128, 128, 128));
        EXPECT_EQ(GetBkMode(Context), OPAQUE);
        EXPECT_EQ(GetTextColor(Context), Case.Text);
        DeleteDC(Context);
    }
}

// oleacc's functions, looked up as a screen reader's process finds them
// (its import library and the GUID library both define IID_IAccessible).
HRESULT ObjectFromWindow(HWND Window, IAccessible **Object)
{
    using TFunction = HRESULT WINAPI(HWND, DWORD, REFIID, void **);
    static auto *const Function = reinterpret_cast<TFunction *>(
        reinterpret_cast<void *>(GetProcAddress(LoadLibraryW(L"oleacc.dll"), "AccessibleObjectFromWindow")));
    return Function(Window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void **>(Object));
}

HWND WindowOfObject(IAccessible *Object)
{
    using TFunction = HRESULT WINAPI(IAccessible *, HWND *);
    static auto *const Function = reinterpret_cast<TFunction *>(
        reinterpret_cast<void *>(GetProcAddress(LoadLibraryW(L"oleacc.dll"), "WindowFromAccessibleObject")));
    HWND Window = nullptr;
    return SUCCEEDED(Function(Object, &Window)) ? Window : nullptr;
}

HRESULT ChildrenOf(IAccessible *Object, long Count, VARIANT *Children, long *Obtained)
{
    using TFunction = HRESULT WINAPI(IAccessible *, LONG, LONG, VARIANT *, LONG *);
    static auto *const Function = reinterpret_cast<TFunction *>(
        reinterpret_cast<void *>(GetProcAddress(LoadLibraryW(L"oleacc.dll"), "AccessibleChildren")));
    return Function(Object, 0, Count, Children, Obtained);
}

// What MSAA tells of a window: its client object's name, and the names of
// its children in the order it gives them: each child window's client
// object, as a screen reader reads it.
std::wstring AccessibleName(IAccessible *Object, VARIANT Child)
{
    BSTR Name = nullptr;
    std::wstring Result;
    if (SUCCEEDED(Object->get_accName(Child, &Name)) && Name)
        Result = Name;
    SysFreeString(Name);
    return Result;
}

std::vector<std::wstring> ChildNames(HWND Window)
{
    IAccessible *Client = nullptr;
    if (FAILED(ObjectFromWindow(Window, &Client)))
        return {};
    long Count = 0;
    Client->get_accChildCount(&Count);
    std::vector<VARIANT> Children(static_cast<size_t>(Count));
    long Obtained = 0;
    ChildrenOf(Client, Count, Children.data(), &Obtained);
    std::vector<std::wstring> Names;
    for (long At = 0; At < Obtained; ++At) {
        VARIANT &Child = Children[static_cast<size_t>(At)];
        if (Child.vt == VT_DISPATCH && Child.pdispVal) {
            IAccessible *Object = nullptr;
            if (SUCCEEDED(Child.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void **>(&Object)))) {
                IAccessible *ChildClient = nullptr;
                if (SUCCEEDED(ObjectFromWindow(WindowOfObject(Object), &ChildClient))) {
                    VARIANT Self {};
                    Self.vt = VT_I4;
                    Self.lVal = CHILDID_SELF;
                    Names.push_back(AccessibleName(ChildClient, Self));
                    ChildClient->Release();
                }
                Object->Release();
            }
        } else if (Child.vt == VT_I4) {
            Names.push_back(AccessibleName(Client, Child));
        }
        VariantClear(&Child);
    }
    Client->Release();
    return Names;
}

TEST_F(LabelTest, IsNamedByItsTextForAssistiveTechnology)
{
    Form.Label1->SetCaption(Cp1254("9 Yıl 11 Ay 11  Gün Yaşadınız"));
    IAccessible *Object = nullptr;
    ASSERT_HRESULT_SUCCEEDED(ObjectFromWindow(WindowOf(*Form.Label1), &Object));
    VARIANT Self {};
    Self.vt = VT_I4;
    Self.lVal = CHILDID_SELF;
    EXPECT_EQ(AccessibleName(Object, Self), L"9 Yıl 11 Ay 11  Gün Yaşadınız");
    Object->Release();
}

TEST_F(LabelTest, ResultLinesAreMetInReadingOrder)
{
    Form.Label1->SetCaption("age line");
    Form.Label4->SetCaption("year line");
    Form.Label2->SetCaption("guidance");
    const std::vector<std::wstring> Names = ChildNames(WindowOf(Form));
    const auto Position = [&](const wchar_t *Name) {
        return std::find(Names.begin(), Names.end(), Name) - Names.begin();
    };
    ASSERT_LT(Position(L"guidance"), static_cast<long>(Names.size()));
    EXPECT_LT(Position(L"year line"), Position(L"age line"));
    EXPECT_LT(Position(L"age line"), Position(L"guidance"));
    // The controls that take the focus come first, in tab order.
    EXPECT_EQ(GetWindow(WindowOf(Form), GW_CHILD), WindowOf(*Form.Button1));
    EXPECT_EQ(GetWindow(WindowOf(*Form.Button1), GW_HWNDNEXT), WindowOf(*Form.DateTimePicker1));
}

} // namespace
