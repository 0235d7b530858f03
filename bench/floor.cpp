// The floor that the game's start-up and memory are measured against: a bare
// Qt 6 Widgets program that opens one empty window of the game's size. With
// --text it also shows one line of text, which brings in the fonts, as any
// window with a menu bar must.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    if (QCoreApplication::arguments().contains(QStringLiteral("--text"))) {
        // Away from the centre and corners, where the measurement looks for the first paint.
        auto* label = new QLabel(QStringLiteral("File Help"), &window);
        label->move(40, 100);
    }
    window.setWindowTitle(QStringLiteral("Panelflip floor"));
    window.setFixedSize(321, 300);
    window.show();
    return QApplication::exec();
}
