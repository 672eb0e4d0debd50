#include "shell/Program.h"
#include "ui/Fonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kymata"));
    ui::installFontSubstitutes();

    shell::Program program;
    program.start();
    return QApplication::exec();
}
