// The start-up baseline: a bare Qt window of test20's size with one button.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(753, 233);
    QPushButton button(QStringLiteral("Начать Тест"), &window);
    button.setGeometry(264, 32, 209, 129);
    window.show();
    return app.exec();
}
