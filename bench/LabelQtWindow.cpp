// The floor of a window that shows text, for the start-up benchmark: a bare
// Qt Widgets window with one label in the desktop's font. Anything that
// shows text pays what this pays beyond the bare window: the font database,
// one face matched and loaded, the accessibility bridge that the first text
// wakes.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);
    QWidget Window;
    QLabel Label(QStringLiteral("Hesapla"), &Window);
    Window.show();
    return Application.exec();
}
