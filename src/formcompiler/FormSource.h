// The C++ that builds a form as its form description says, written by the form
// compiler at build time: the definition of the form class's
// ApplyDescription(), which creates each control into the form's member of the
// same name and applies every property in stored order, as plain calls of the
// component interface (src/components/) that the C++ compiler checks and every
// platform carries out. A control whose class is unknown, a property a control
// does not have, a member of another type or a handler the form does not have
// fail the build; nothing is looked up by name at run time.
//
// A property becomes a setter call on its component:
//
//   Left 310                    SetLeft(310)
//   Bounds (a rectangle)        SetBounds(16, 104, 7, 33)
//   BorderStyle bsDialog        SetBorderStyle(TF1::bsDialog)
//   Color (red, green, blue)    SetColor(TColor {128, 128, 128})
//   Caption "Hesapla"           SetCaption("Hesapla")
//   OnClick "Button1Click"      OnClick = NotifyEvent(this, &TF1::Button1Click)
//   TabOrder 0                  the controls' place in SetTabOrder({...})
//
// Property names begin with a capital, as the component interface's setters
// do. Strings are UTF-8, written with every byte beyond ASCII escaped, so that
// the source does not depend on how a compiler reads it.
//
// The font's properties come one by one: "Font.Name", "Font.Height" (negative:
// the character height in pixels), "Font.Style" (a set of fsBold, fsItalic,
// fsUnderline and fsStrikeOut), "Font.Charset" (a Windows charset value) and
// "Font.Color". The component gets the finished font once, before its first
// control or after its last property, so that it measures itself once:
//
//   SetFont({.Name = "Times New Roman", .Height = -29, .Style = {.Bold = true, .Italic = true},
//       .Charset = 162, .Color = TColor {0, 0, 128}});
#pragma once

#include <string>
#include <string_view>

class TFormDescription;

// Includes FormHeader, which declares the form's class. Throws
// std::runtime_error, naming the line, for a property whose value does not fit
// it.
std::string FormSource(const TFormDescription &Description, std::string_view FormHeader);
