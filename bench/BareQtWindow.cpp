// The floor of the toolkit for the start-up benchmark: a Qt Widgets
// program that shows one empty window and does nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);
    QWidget Window;
    Window.show();
    return Application.exec();
}
