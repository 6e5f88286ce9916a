#include "cli/shape_names.hpp"

#include <string>

#include "cli/messages.hpp"
#include "numbers/folded_name.hpp"

namespace corecalc::cli {
namespace {

constexpr std::string_view kShapeSuffix = "型";

std::optional<CoreShape> ShapeNumbered(std::string_view word) {
    if (word.empty() || word.size() > 2) return std::nullopt;
    int number = 0;
    for (const char c : word) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    if (number < 1 || number > kShapeCount) return std::nullopt;
    return static_cast<CoreShape>(number);
}

template <typename Same>
std::optional<CoreShape> FindByName(Same same) {
    for (const ShapeEntry& entry : Catalogue()) {
        std::string_view bare = entry.chooser_caption;
        if (bare.ends_with(kShapeSuffix)) bare.remove_suffix(kShapeSuffix.size());
        if (same(entry.chooser_caption) || same(bare) || same(entry.english_name)) return entry.shape;
    }
    return std::nullopt;
}

}  // namespace

std::optional<CoreShape> FindShape(std::string_view word) {
    constexpr std::size_t kLongestName = 32;  // longer than any caption: no need to fold it
    if (word.size() > kLongestName) return std::nullopt;
    std::string_view number = word;
    while (number.starts_with(' ')) number.remove_prefix(1);
    while (number.ends_with(' ')) number.remove_suffix(1);
    if (const auto numbered = ShapeNumbered(number)) return numbered;
    if (const auto exact = FindByName([&](std::string_view name) { return name == word; })) return exact;
    const std::string folded = FoldedName(word);
    if (folded.empty()) return std::nullopt;
    return FindByName([&](std::string_view name) { return FoldedName(name) == folded; });
}

const ShapeEntry& ShapeNamed(std::string_view word) {
    if (const auto shape = FindShape(word)) return CatalogueEntry(*shape);
    throw InputError("unknown shape " + Quoted(word) + " (1-22, a chooser caption such as \"EE,EF\" or \"RM 1\", " +
                     "or an English name such as \"GU 1\")");
}

}  // namespace corecalc::cli
