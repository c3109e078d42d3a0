// The default error box on Qt: a message box with the error icon and one
// "OK" button, under the application's title.
#include "components/Application.h"

#include "qt/base/CodePage1254Text.h"
#include "qt/base/ControlPeer.h"
#include "qt/controls/MessageDialog.h"

#include <QMessageBox>
#include <QPixmap>

#include <cmath>

namespace {

// A box's icon is 32 pixels high on a screen of 96 dots per inch and grows
// with the screen's resolution, as the text beside it does. Qt's own error
// icon has no larger picture and would stay at 32; one of the desktop's icon
// theme is drawn at the size the style asks for, which is larger already.
void FitIconToScreen(QMessageBox &Box)
{
    const QPixmap Icon = Box.iconPixmap();
    const int Height = static_cast<int>(std::lround(32 * Box.logicalDpiY() / 96.0));
    if (!Icon.isNull() && Icon.height() < Height)
        Box.setIconPixmap(Icon.scaledToHeight(Height, Qt::SmoothTransformation));
}

} // namespace

void TApplication::ShowErrorBox(const std::string &Text)
{
    QMessageBox Box(QMessageBox::Critical, QtText(m_title), TextFromCodePage1254(Text), QMessageBox::Ok);
    Box.setTextFormat(Qt::PlainText);
    FitIconToScreen(Box);
    ShowModal(Box);
}
