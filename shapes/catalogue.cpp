#include "shapes/catalogue.hpp"

#include <stdexcept>

namespace corecalc {

const std::array<std::string_view, kDimensionFieldCount> kDefaultFieldLetters = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "B1", "B2"};

namespace {

using S = CoreShape;

constexpr std::array<ShapeEntry, kShapeCount> kCatalogue = {{
    {S::EeEf, "EE,EF型", "EE,EF", "ee.jpg", "A B C D E F", EeEfCore},
    {S::UfUu, "UF,UU型", "UF,UU", "uf.jpg", "A B C D E F", UfUuCore},
    {S::Ring, "O型", "O", "o.jpg", "A B C", RingCore},
    {S::Uyf, "UYF型", "UYF", "uyf.jpg", "A B C D E F", UyfCore},
    {S::EcEtd, "EC,ETD型", "EC,ETD", "ec.jpg", "A B C D E F", EcEtdCore},
    {S::EiEif, "EI,EIF型", "EI,EIF", "ei.jpg", "A B C D E F G", EiEifCore},
    {S::Eed, "EED型", "EED", "eed.jpg", "A B C D E F G", EedCore},
    {S::Ui, "UI型", "UI", "ui.jpg", "A B C D E F G", UiCore},
    {S::Et, "ET型", "ET", "et.jpg", "A B C D", EtCore},
    {S::Ft, "FT型", "FT", "ft.jpg", "A B C D E F", FtCore},
    {S::Efd1, "EFD1型", "EFD1", "efd1.jpg", "A B B1 B2 C D D1 E F H", Efd1Core},
    {S::Efd2, "EFD2型", "EFD2", "efd2.jpg", "A B B1 B2 C D D1 D2 E F H", Efd2Core},
    {S::Efd3, "EFD3型", "EFD3", "efd3.jpg", "A B B1 B2 C D D1 D2 E F H", Efd3Core},
    {S::Epc1, "EPC1型", "EPC1", "epc1.jpg", "A B B1 C D D1 E F H", Epc1Core},
    {S::Epc2, "EPC2型", "EPC2", "epc2.jpg", "A B B1 C D D1 E F H", Epc2Core},
    {S::Pq, "PQ型", "PQ", "pq.jpg", "A B C D E F G", PqCore},
    {S::Rm1, "RM 1型", "RM 1", "rm1.jpg", "A B C D E F G H H1 I", Rm1Core},
    {S::Rm2, "RM 2型", "RM 2", "rm2.jpg", "A B C E F G H H1 I", Rm2Core},
    {S::Ep, "EP型", "EP", "ep.jpg", "A B C D E F G", EpCore},
    {S::Pm, "PM型", "PM", "pm.jpg", "A B C D E F G H I", PmCore},
    {S::PotCore1, "罐型 1", "GU 1", "gu1.jpg", "A B C D E F G H", PotCore1},
    {S::PotCore2, "罐型 2", "GU 2", "gu2.jpg", "A B C E F G H", PotCore2},
}};

struct WindowSuffix {
    ShapeWindow window;
    std::string_view chinese;
    std::string_view english;
};

constexpr std::array<WindowSuffix, 7> kWindowSuffixes = {{
    {ShapeWindow::Form3, "磁芯等效参数", "core equivalent parameter"},
    {ShapeWindow::Form4, "磁芯磁导率和AL", "core permeability and AL"},
    {ShapeWindow::Form5, "磁芯电感", "core inductance for specified turns"},
    {ShapeWindow::Form6, "磁芯重量", "core weight"},
    {ShapeWindow::Form7, "磁芯密度", "core density"},
    {ShapeWindow::Form8, "磁芯匝数", "core No. of turns for required AL value"},
    {ShapeWindow::Form9, "磁芯电压", "core voltage"},
}};

// The three captions that do not follow the rule.
struct CaptionException {
    ShapeWindow window;
    CoreShape shape;
    std::string_view caption;
};

constexpr std::array<CaptionException, 3> kCaptionExceptions = {{
    {ShapeWindow::Form3, S::PotCore1, "罐型 1磁芯等效参数(Gu 1 core equivalent parameter)"},
    {ShapeWindow::Form3, S::PotCore2, "罐型 2磁芯等效参数(Gu 2 core equivalent parameter)"},
    {ShapeWindow::Form4, S::PotCore2, "罐型 2磁芯磁导率和AL(GU2 core permeability and AL)"},
}};

}  // namespace

int ShapeEntry::FieldCount() const {
    if (letters.empty()) return 0;
    int count = 1;
    for (char c : letters) count += c == ' ' ? 1 : 0;
    return count;
}

std::vector<std::string_view> ShapeEntry::FieldLetters() const {
    std::vector<std::string_view> out;
    std::string_view rest = letters;
    while (!rest.empty()) {
        const size_t space = rest.find(' ');
        out.push_back(rest.substr(0, space));
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    return out;
}

std::span<const ShapeEntry> Catalogue() { return kCatalogue; }

const ShapeEntry& CatalogueEntry(CoreShape shape) {
    const int k = static_cast<int>(shape);
    if (k < 1 || k > kShapeCount) throw std::out_of_range("no such core shape");
    return kCatalogue[static_cast<size_t>(k - 1)];
}

std::string WindowCaption(ShapeWindow window, CoreShape shape) {
    for (const auto& e : kCaptionExceptions) {
        if (e.window == window && e.shape == shape) return std::string(e.caption);
    }
    const ShapeEntry& entry = CatalogueEntry(shape);
    const WindowSuffix& suffix = kWindowSuffixes[static_cast<size_t>(window)];
    std::string caption(entry.chooser_caption);
    caption += suffix.chinese;
    caption += '(';
    caption += entry.english_name;
    caption += ' ';
    caption += suffix.english;
    caption += ')';
    return caption;
}

std::string FieldCaption(std::string_view letter) { return std::string(letter) + "："; }

}  // namespace corecalc
