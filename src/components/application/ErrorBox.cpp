#include "components/application/ErrorBox.h"

#include "components/base/CodePage1254Text.h"
#include "components/controls/MessageDialog.h"

#include <QMessageBox>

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
