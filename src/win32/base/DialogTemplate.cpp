#include "win32/base/DialogTemplate.h"

TDialogTemplate::TDialogTemplate(DWORD Style, DWORD ExStyle, const std::wstring &ClassName, const std::wstring &Title)
{
    Append(Style);
    Append(ExStyle);
    m_countAt = m_words.size();
    Append(WORD {0}); // cdit
    for (int Coordinate = 0; Coordinate < 4; ++Coordinate)
        Append(WORD {0}); // x, y, cx, cy: the program places the window
    Append(WORD {0});     // no menu
    if (ClassName.empty())
        Append(WORD {0});
    else
        Append(ClassName);
    Append(Title);
}

void TDialogTemplate::AddItem(DWORD Style, WORD Id, WORD ClassAtom, const std::wstring &Text)
{
    AlignToDword();
    Append(Style);
    Append(DWORD {0}); // extended style
    for (int Coordinate = 0; Coordinate < 4; ++Coordinate)
        Append(WORD {0});
    Append(Id);
    Append(WORD {0xFFFF});
    Append(ClassAtom);
    Append(Text);
    Append(WORD {0}); // no creation data
    ++m_words[m_countAt];
}

void TDialogTemplate::Append(DWORD Value)
{
    Append(static_cast<WORD>(Value & 0xFFFF));
    Append(static_cast<WORD>(Value >> 16));
}

void TDialogTemplate::Append(const std::wstring &Text)
{
    for (const wchar_t Character : Text)
        Append(static_cast<WORD>(Character));
    Append(WORD {0});
}

void TDialogTemplate::AlignToDword()
{
    if (m_words.size() % 2 != 0)
        Append(WORD {0});
}
