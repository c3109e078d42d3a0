// The program's window written plainly in Qt Widgets, for the start-up
// benchmark (scripts/bench-startup): what the window costs without our
// component layer. The same five controls with the same geometry, fonts,
// colours, texts and accessible names as src/Unit1.ui gives them, a date
// field with its drop-down calendar, and the same icon set the same way
// once the window is shown. Nothing is computed; the button does nothing.
#include <QApplication>
#include <QDateEdit>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <utility>

namespace {

QFont TimesBoldItalic(int PixelSize)
{
    QFont Font(QStringLiteral("Times New Roman"));
    Font.setPixelSize(PixelSize);
    Font.setBold(true);
    Font.setItalic(true);
    return Font;
}

void SetColor(QWidget *Widget, QPalette::ColorRole Role, const QColor &Color)
{
    QPalette Palette = Widget->palette();
    Palette.setColor(Role, Color);
    Widget->setPalette(Palette);
}

QLabel *AddLabel(QWidget *Window, const QRect &Geometry, int FontPixels, const QColor &Color, const QString &Name,
    const QString &Description)
{
    auto *Label = new QLabel(Window);
    Label->setGeometry(Geometry);
    Label->setFont(TimesBoldItalic(FontPixels));
    SetColor(Label, QPalette::WindowText, Color);
    Label->setAccessibleName(Name);
    Label->setAccessibleDescription(Description);
    return Label;
}

// The icon's images up to 128 pixels, as the program gives them to the
// window system.
QIcon WindowIcon()
{
    QImageReader Reader(QStringLiteral(":/MAINICON"), "ico");
    Reader.setAutoDetectImageFormat(false);
    QIcon Icon;
    do {
        if (Reader.size().width() > 128)
            continue;
        QImage Image = Reader.read();
        if (Image.isNull())
            break;
        Icon.addPixmap(QPixmap::fromImage(std::move(Image)));
    } while (Reader.jumpToNextImage());
    return Icon;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);

    QWidget Window(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint);
    Window.setWindowTitle(QStringLiteral("Tavrek Yaş Hesaplamaları 1.0"));
    Window.move(310, 344);
    Window.setFixedSize(483, 215);
    Window.setAutoFillBackground(true);
    SetColor(&Window, QPalette::Window, QColor(128, 128, 128));
    QFont WindowFont(QStringLiteral("MS Sans Serif"));
    WindowFont.setPixelSize(11);
    Window.setFont(WindowFont);

    const QColor Navy(0, 0, 128);
    const QColor Yellow(255, 255, 0);
    AddLabel(&Window, QRect(16, 104, 7, 33), 29, Navy, QStringLiteral("Yaşınız"),
        QStringLiteral("Tamamladığınız yıl, ay ve gün olarak yaşınız"));
    AddLabel(&Window, QRect(16, 136, 3, 16), 13, Yellow, QStringLiteral("Okul kaydı rehberliği"),
        QStringLiteral("Ay olarak yaşınıza göre hangi okullara kayıt yaptırabileceğiniz"));
    AddLabel(&Window, QRect(24, 56, 9, 43), 37, Navy, QStringLiteral("Bulunduğunuz yaş"),
        QStringLiteral("Kaçıncı yaşınızın içinde olduğunuz"));

    auto *Button = new QPushButton(QStringLiteral("Hesapla"), &Window);
    Button->setGeometry(320, 16, 153, 34);
    Button->setFont(TimesBoldItalic(19));
    Button->setAutoDefault(false);
    Button->setAccessibleName(QStringLiteral("Hesapla"));
    Button->setAccessibleDescription(QStringLiteral("Seçilen doğum tarihine göre yaşınızı hesaplar"));

    // The user's short date format with four-digit years, over every year
    // from 1 to 9999; the calendar is made when it is first opened.
    auto *Picker = new QDateEdit(&Window);
    Picker->setGeometry(8, 16, 305, 34);
    Picker->setFont(TimesBoldItalic(23));
    SetColor(Picker, QPalette::Base, Yellow);
    SetColor(Picker, QPalette::Text, QColor(128, 128, 128));
    Picker->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    QString Format = QLocale::system().dateFormat(QLocale::ShortFormat);
    if (!Format.contains(QStringLiteral("yyyy")))
        Format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    Picker->setDisplayFormat(Format);
    Picker->setCalendarPopup(true);
    Picker->setDate(QDate(2017, 1, 23));
    Picker->setAccessibleName(QStringLiteral("Doğum tarihi"));
    Picker->setAccessibleDescription(QStringLiteral("Yaşınızın hesaplanacağı doğum tarihi"));

    QWidget::setTabOrder(Button, Picker);

    Window.show();
    const auto SetIcon = [] { QApplication::setWindowIcon(WindowIcon()); };
    QMetaObject::invokeMethod(&Application, SetIcon, Qt::QueuedConnection);
    return Application.exec();
}
