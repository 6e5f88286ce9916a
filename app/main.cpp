#include <QApplication>

#include "calculators/form3.hpp"
#include "calculators/shape_choice.hpp"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // No application display name: window titles must read exactly as captioned.
    app.setQuitOnLastWindowClosed(true);

    // Until the chooser is in place the program opens on the EE,EF core.
    static const corecalc::FixedShapeChoice ee_core(1);
    auto* window = new corecalc::Form3(ee_core);
    window->show();
    return app.exec();
}
