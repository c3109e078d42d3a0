// An in-memory dialog template (DLGTEMPLATE and its DLGITEMTEMPLATEs), as
// CreateDialogIndirectParamW and DialogBoxIndirectParamW take it: every
// entry DWORD-aligned, strings in UTF-16, classes by name or by the atoms of
// the predefined controls.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

class TDialogTemplate {
public:
    // The predefined classes' atoms in a template.
    static constexpr WORD ButtonClass = 0x0080;
    static constexpr WORD StaticClass = 0x0082;

    // A dialog of window class ClassName (empty: the system's dialog class),
    // without a menu and without a font of its own (no DS_SETFONT).
    TDialogTemplate(DWORD Style, DWORD ExStyle, const std::wstring &ClassName, const std::wstring &Title);

    void AddItem(DWORD Style, WORD Id, WORD ClassAtom, const std::wstring &Text);

    const DLGTEMPLATE *Get() const { return reinterpret_cast<const DLGTEMPLATE *>(m_words.data()); }

private:
    void Append(WORD Word) { m_words.push_back(Word); }
    void Append(DWORD Value);
    void Append(const std::wstring &Text);
    void AlignToDword();

    // A vector of DWORDs would align the start; WORDs are what the template
    // is written in, and a vector's buffer is aligned for any scalar type.
    std::vector<WORD> m_words;
    size_t m_countAt = 0;
};
