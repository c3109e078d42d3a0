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

// A message box icon is 32 pixels at 96 DPI and scales with the logical DPI,
// as the text beside it does. Qt's built-in critical icon has no larger image
// and would stay at 32; an icon theme's is drawn at the style's icon size,
// which is larger already.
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
