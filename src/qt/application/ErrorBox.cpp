#include "qt/application/ErrorBox.h"

#include "qt/base/CodePage1254Text.h"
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

std::string ErrorBoxText(std::string_view Message)
{
    std::string Text(Message);
    if (!Text.empty() && static_cast<unsigned char>(Text.back()) > '.')
        Text += '.';
    return Text;
}

void ShowErrorBox(const QString &Title, std::string_view Message)
{
    QMessageBox Box(QMessageBox::Critical, Title, TextFromCodePage1254(ErrorBoxText(Message)), QMessageBox::Ok);
    Box.setTextFormat(Qt::PlainText);
    FitIconToScreen(Box);
    ShowModal(Box);
}

void ShowErrorBox(const QString &Title, std::exception_ptr Failure)
{
    try {
        std::rethrow_exception(Failure);
    } catch (const std::exception &Caught) {
        ShowErrorBox(Title, Caught.what());
    } catch (...) {
        ShowErrorBox(Title, "Unknown failure");
    }
}
