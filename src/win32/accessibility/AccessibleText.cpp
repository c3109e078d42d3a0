#include "win32/accessibility/AccessibleText.h"

#include "win32/accessibility/Com.h"
#include "win32/accessibility/SystemFunction.h"

#include <oleacc.h>

namespace {

struct TOleAcc {
    decltype(&CreateStdAccessibleObject) CreateStandard = nullptr;
    decltype(&LresultFromObject) Result = nullptr;
};

const TOleAcc &OleAcc()
{
    static const TOleAcc Loaded {
        SystemFunction<decltype(CreateStdAccessibleObject)>(L"oleacc.dll", "CreateStdAccessibleObject"),
        SystemFunction<decltype(LresultFromObject)>(L"oleacc.dll", "LresultFromObject")};
    return Loaded;
}

bool IsSelf(const VARIANT &Child)
{
    return Child.vt == VT_I4 && Child.lVal == CHILDID_SELF;
}

// The standard accessible object for a control, to which every call is
// delegated but those for the control's own name and description, where the
// form description gives them.
class TNamedAccessible final : public IAccessible {
public:
    TNamedAccessible(IAccessible *Proxy, const TAccessibleText &Text)
        : m_proxy(Proxy)
        , m_text(Text)
    {
    }
    TNamedAccessible(const TNamedAccessible &) = delete;
    TNamedAccessible &operator=(const TNamedAccessible &) = delete;

    // IUnknown: IUnknown, IDispatch and IAccessible are this object's; any
    // other interface of the proxy (IOleWindow, IEnumVARIANT) is the proxy's.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Interface, void **Object) override
    {
        if (!Object)
            return E_POINTER;
        if (IsEqualIID(Interface, IID_IUnknown) || IsEqualIID(Interface, IID_IDispatch)
            || IsEqualIID(Interface, IID_IAccessible)) {
            *Object = static_cast<IAccessible *>(this);
            AddRef();
            return S_OK;
        }
        return m_proxy->QueryInterface(Interface, Object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&m_references)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG Left = InterlockedDecrement(&m_references);
        if (Left == 0)
            delete this;
        return static_cast<ULONG>(Left);
    }

    // IDispatch: delegated to the proxy.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *Count) override { return m_proxy->GetTypeInfoCount(Count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT Index, LCID Locale, ITypeInfo **Info) override
    {
        return m_proxy->GetTypeInfo(Index, Locale, Info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(
        REFIID Interface, LPOLESTR *Names, UINT Count, LCID Locale, DISPID *Ids) override
    {
        return m_proxy->GetIDsOfNames(Interface, Names, Count, Locale, Ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID Member, REFIID Interface, LCID Locale, WORD Flags, DISPPARAMS *Parameters,
        VARIANT *Result, EXCEPINFO *Exception, UINT *ArgumentError) override
    {
        return m_proxy->Invoke(Member, Interface, Locale, Flags, Parameters, Result, Exception, ArgumentError);
    }

    // IAccessible: the control's own name and description (CHILDID_SELF) are
    // the form description's; the rest is the proxy's.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT Child, BSTR *Name) override
    {
        if (IsSelf(Child) && !m_text.Name.empty())
            return Answer(m_text.Name, Name);
        return m_proxy->get_accName(Child, Name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT Child, BSTR *Description) override
    {
        if (IsSelf(Child) && !m_text.Description.empty())
            return Answer(m_text.Description, Description);
        return m_proxy->get_accDescription(Child, Description);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **Parent) override { return m_proxy->get_accParent(Parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long *Count) override { return m_proxy->get_accChildCount(Count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT Child, IDispatch **Object) override
    {
        return m_proxy->get_accChild(Child, Object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT Child, BSTR *Value) override
    {
        return m_proxy->get_accValue(Child, Value);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT Child, VARIANT *Role) override
    {
        return m_proxy->get_accRole(Child, Role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT Child, VARIANT *State) override
    {
        return m_proxy->get_accState(Child, State);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT Child, BSTR *Help) override
    {
        return m_proxy->get_accHelp(Child, Help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *File, VARIANT Child, long *Topic) override
    {
        return m_proxy->get_accHelpTopic(File, Child, Topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT Child, BSTR *Shortcut) override
    {
        return m_proxy->get_accKeyboardShortcut(Child, Shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *Focused) override { return m_proxy->get_accFocus(Focused); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *Selected) override
    {
        return m_proxy->get_accSelection(Selected);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT Child, BSTR *Action) override
    {
        return m_proxy->get_accDefaultAction(Child, Action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long How, VARIANT Child) override { return m_proxy->accSelect(How, Child); }
    HRESULT STDMETHODCALLTYPE accLocation(long *Left, long *Top, long *Width, long *Height, VARIANT Child) override
    {
        return m_proxy->accLocation(Left, Top, Width, Height, Child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long Direction, VARIANT Start, VARIANT *End) override
    {
        return m_proxy->accNavigate(Direction, Start, End);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long Left, long Top, VARIANT *Child) override
    {
        return m_proxy->accHitTest(Left, Top, Child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT Child) override { return m_proxy->accDoDefaultAction(Child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT Child, BSTR Name) override
    {
        return m_proxy->put_accName(Child, Name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT Child, BSTR Value) override
    {
        return m_proxy->put_accValue(Child, Value);
    }

private:
    ~TNamedAccessible() { m_proxy->Release(); }

    static HRESULT Answer(const std::wstring &Text, BSTR *Result)
    {
        if (!Result)
            return E_POINTER;
        *Result = AllocateBstr(Text.data(), static_cast<UINT>(Text.size()));
        return *Result ? S_OK : E_OUTOFMEMORY;
    }

    LONG m_references = 1;
    IAccessible *m_proxy;
    const TAccessibleText m_text;
};

} // namespace

bool AnswerGetObject(HWND Window, WPARAM WParam, LPARAM LParam, const TAccessibleText &Text, LRESULT &Answer)
{
    if (static_cast<LONG>(LParam) != static_cast<LONG>(OBJID_CLIENT) || Text.Empty())
        return false;
    const TOleAcc &Runtime = OleAcc();
    if (!Runtime.CreateStandard || !Runtime.Result || !StartCom())
        return false;
    IAccessible *Proxy = nullptr;
    if (FAILED(Runtime.CreateStandard(Window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void **>(&Proxy)))
        || !Proxy)
        return false;
    auto *Named = new TNamedAccessible(Proxy, Text);
    // LresultFromObject gives the client its own reference.
    Answer = Runtime.Result(IID_IAccessible, WParam, static_cast<IAccessible *>(Named));
    Named->Release();
    return true;
}
