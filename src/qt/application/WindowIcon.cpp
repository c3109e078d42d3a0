#include "qt/application/WindowIcon.h"

#include <QApplication>
#include <QImageReader>
#include <QPixmap>

#include <utility>

namespace {

// The window system gets the icon's images up to this size, which covers
// what taskbars and window switchers draw. The 256-pixel image is for file
// managers, which take it from the installed icon theme.
constexpr int LargestWindowIconSize = 128;

} // namespace

QIcon WindowIconFromResource(const QString &Name)
{
    // Given the bare resource name, QIcon would look the format up in the
    // MIME database and hold on to about 1 MB more; decoding the 256-pixel
    // image, stored as PNG, would load every image format plugin in search
    // of a decoder (about 0.6 MB more).
    QImageReader Reader(Name, "ico");
    Reader.setAutoDetectImageFormat(false);
    QIcon Icon;
    do {
        if (Reader.size().width() > LargestWindowIconSize)
            continue;
        QImage Image = Reader.read();
        if (Image.isNull())
            break;
        // Converted in place: no second copy of the pixels.
        Icon.addPixmap(QPixmap::fromImage(std::move(Image)));
    } while (Reader.jumpToNextImage());
    return Icon;
}

void SetWindowIconOnceShown(const QString &Name)
{
    QMetaObject::invokeMethod(
        qApp, [Name] { QApplication::setWindowIcon(WindowIconFromResource(Name)); }, Qt::QueuedConnection);
}
