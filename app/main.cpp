#include <QApplication>

#include "app/banner.hpp"
#include "app/navigator.hpp"
#include "app/questions.hpp"
#include "numbers/data_error_box.hpp"

int main(int argc, char* argv[]) {
    // The banner's browser engine, loaded after start, needs shared contexts
    // from the beginning.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // No application display name: window titles must read exactly as captioned.
    // The program ends with the main window, not with the last visible one.
    app.setQuitOnLastWindowClosed(false);

    corecalc::MessageBoxQuestions questions;
    corecalc::Navigator navigator(questions, corecalc::DataErrorBox);
    corecalc::Form1* main_window = navigator.MainWindow();
    QObject::connect(main_window, &corecalc::Form1::FirstPainted, main_window, [main_window] {
        corecalc::StartBanner(main_window->BannerArea(), QStringLiteral(CORECALC_BANNER_URL));
    });
    navigator.Start();
    return app.exec();
}
