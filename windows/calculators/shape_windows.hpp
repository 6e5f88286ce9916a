#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shapes/catalogue.hpp"

namespace corecalc {

// The seven shape calculator windows, in the order of their rows below.
enum class ShapeWindow { Form3, Form4, Form5, Form6, Form7, Form8, Form9 };

// Where a shape calculator window puts its frame, in twips.
struct ShapeWindowLayout {
    int client_width, client_height;
    int ae_row_caption_y, ae_row_value_y;  // Ae and Ve: captions y / values y
    int le_caption_y, le_row_value_y;      // Le caption y / C1 caption and both values y
    int right_caption_x, right_value_x;    // Ve and C1 captions x / values x
    int calculate_x, calculate_y;
    int return_x, return_y;
    int first_column_shift, second_column_shift;  // of the dimension block
};

// One shape calculator window: everything that tells its frame from the
// others (each window class adds its own controls; app/calculator_windows
// makes them).
struct ShapeWindowRow {
    ShapeWindow window;  // equals the row's position
    const char* id;      // objectName
    // The caption before a shape is set up, and the two parts a shape's
    // caption adds to the shape's own names: "<chooser caption><chinese>(<english name> <english>)".
    std::string_view initial_caption;
    std::string_view chinese_suffix, english_suffix;
    ShapeWindowLayout layout;
};

// Every shape calculator window, in ShapeWindow order.
std::span<const ShapeWindowRow> ShapeWindows();
const ShapeWindowRow& ShapeWindowOf(ShapeWindow window);

// Window caption of a shape calculator for a shape, such as
// "EE,EF型磁芯等效参数(EE,EF core equivalent parameter)".
std::string WindowCaption(ShapeWindow window, CoreShape shape);

}  // namespace corecalc
