#include <QApplication>

#include "app/artwork.hpp"
#include "app/banner.hpp"
#include "app/navigator.hpp"
#include "app/questions.hpp"
#if defined(__linux__)
#include "app/startup_report.hpp"
#endif
#include "windows/base/data_error_box.hpp"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // No application display name: window titles must read exactly as captioned.
    // The program ends with the main window, not with the last visible one.
    app.setQuitOnLastWindowClosed(false);
    // The desktop matches the windows to the installed desktop entry by its
    // name.
    QGuiApplication::setDesktopFileName(QStringLiteral(CORECALC_APP_ID));

    corecalc::MessageBoxQuestions questions;
    corecalc::Navigator navigator(questions, corecalc::DataErrorBox);
    corecalc::Form1* main_window = navigator.MainWindow();
    // Start-up measurement (bench/startup.sh): with CORECALC_REPORT_STARTUP
    // set, one line on standard output at the first paint. Connected ahead of
    // the banner so that the report does not wait for the banner to load.
#if defined(__linux__)
    if (qEnvironmentVariableIsSet("CORECALC_REPORT_STARTUP")) {
        QObject::connect(main_window, &corecalc::Form1::FirstPainted, main_window, &corecalc::ReportFirstPaint);
    }
#endif
    QObject::connect(main_window, &corecalc::Form1::FirstPainted, main_window, [main_window] {
        // Every window shows the program's mark. Set once the main window is
        // on the screen: the window system takes the mark at each of its
        // sizes, painted fresh, and the main window takes it up at once.
        QGuiApplication::setWindowIcon(corecalc::ProgramIcon());
        corecalc::StartBanner(main_window->BannerArea(), QStringLiteral(CORECALC_BANNER_URL));
    });
    navigator.Start();
    return app.exec();
}
