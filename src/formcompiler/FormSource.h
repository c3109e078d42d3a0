// The C++ that builds a form as its window description says, written by the
// form compiler at build time: the definition of the form class's
// ApplyDescription(), which creates each control into the form's field of
// the same name and applies every setting in stored order, as plain calls
// that the C++ compiler checks. A control whose class is unknown, a setting
// a control does not have, a field of another type or a handler the form
// does not have fail the build; nothing is looked up by name at run time.
//
// A setting becomes a call on its widget:
//
//   Left 310                    SetLeft(310)
//   geometry (Designer's own)   setGeometry(QRect(16, 104, 7, 33))
//   BorderStyle bsDialog        SetBorderStyle(TF1::bsDialog)
//   Caption "Hesapla"           SetCaption(QStringLiteral("Hesapla"))
//   OnClick "Button1Click"      OnClick = NotifyEvent(this, &TF1::Button1Click)
//   TabOrder 0                  the controls' tab chain, in TabOrder's order
//
// The font's settings come one by one, "Font.Name" (asked for as
// MeasuredFontFace says), "Font.Height" (negative: the character height in
// pixels, which is Qt's pixel size) and "Font.Style" (a set of fsBold,
// fsItalic, fsUnderline and fsStrikeOut); the widget gets the finished font
// once, before its first control or after its last setting, so that it
// measures itself once. "Font.Color" is the widget's SetFontColor, and
// "Font.Charset" chooses nothing: Qt's fonts cover Unicode.
#pragma once

#include <QByteArray>
#include <QString>

class TFormDescription;

// Includes FormHeader, which declares the form's class. Throws
// std::runtime_error, naming the line, for a setting whose value does not
// fit it.
QByteArray FormSource(const TFormDescription &Description, const QString &FormHeader);
