#include "standard_cores/library.hpp"

#include "numbers/folded_name.hpp"

namespace corecalc::standard_cores {

std::string FoldedNames(const StandardCore& core) {
    std::string out = FoldedName(core.name);
    for (std::string_view alias : core.aliases) {
        out.push_back('\n');
        out += FoldedName(alias);
    }
    return out;
}

std::vector<const StandardCore*> FindCores(std::string_view name) {
    std::vector<const StandardCore*> found;
    for (const StandardCore& c : Library())
        if (c.name == name) found.push_back(&c);
    if (!found.empty()) return found;
    for (const StandardCore& c : Library())
        for (std::string_view a : c.aliases)
            if (a == name) {
                found.push_back(&c);
                break;
            }
    if (!found.empty()) return found;
    const std::string key = FoldedName(name);
    if (key.empty()) return found;
    for (const StandardCore& c : Library()) {
        bool match = FoldedName(c.name) == key;
        for (std::string_view a : c.aliases) match = match || FoldedName(a) == key;
        if (match) found.push_back(&c);
    }
    return found;
}

}  // namespace corecalc::standard_cores
