#include "standard_cores/fills.hpp"

#include <cctype>
#include <stdexcept>
#include <utility>

#include "numbers/exact_decimal.hpp"
#include "standard_cores/letter_mapping.hpp"

namespace corecalc::standard_cores {
namespace {

using decimal::Add;
using decimal::Decimal;
using decimal::Divide;
using decimal::Multiply;
using decimal::Negate;
using decimal::SquareRoot;

// Works out one formula of the mapping on a size's dimensions.
class FormulaReader {
public:
    FormulaReader(std::string_view formula, const StandardCore& core) : t_(formula), core_(core) {}

    Decimal Read() {
        Decimal v = Sum();
        if (i_ != t_.size()) throw decimal::Error("bad formula: " + std::string(t_));
        return v;
    }
    const std::vector<std::string>& missing() const { return missing_; }
    bool on_limit() const { return on_limit_; }

private:
    Decimal Sum() {
        Decimal v = Product();
        while (i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-')) {
            bool minus = t_[i_++] == '-';
            Decimal w = Product();
            v = Add(v, minus ? Negate(w) : w);
        }
        return v;
    }
    Decimal Product() {
        Decimal v = Factor();
        while (i_ < t_.size() && (t_[i_] == '*' || t_[i_] == '/')) {
            bool divide = t_[i_++] == '/';
            Decimal w = Factor();
            v = divide ? Divide(v, w) : Multiply(v, w);
        }
        return v;
    }
    Decimal Factor() {
        if (i_ >= t_.size()) throw decimal::Error("bad formula: " + std::string(t_));
        char c = t_[i_];
        if (c == '-') {
            ++i_;
            return Negate(Factor());
        }
        if (c == '(') {
            ++i_;
            Decimal v = Sum();
            Expect(')');
            return v;
        }
        if ((c >= '0' && c <= '9') || c == '.') {
            size_t start = i_;
            while (i_ < t_.size() && ((t_[i_] >= '0' && t_[i_] <= '9') || t_[i_] == '.')) ++i_;
            return decimal::Parse(t_.substr(start, i_ - start));
        }
        if (std::isalpha(static_cast<unsigned char>(c))) {
            size_t start = i_;
            while (i_ < t_.size() && std::isalnum(static_cast<unsigned char>(t_[i_]))) ++i_;
            std::string_view name = t_.substr(start, i_ - start);
            if (name == "sqrt") {
                Expect('(');
                Decimal v = Sum();
                Expect(')');
                return SquareRoot(v);
            }
            return Letter(name);
        }
        throw decimal::Error("bad formula: " + std::string(t_));
    }
    Decimal Letter(std::string_view letter) {
        for (const StandardDimension& d : core_.dimensions) {
            if (d.letter == letter) {
                on_limit_ = on_limit_ || d.lone_limit;
                return decimal::Parse(d.mm);
            }
        }
        bool seen = false;
        for (const std::string& m : missing_) seen = seen || m == letter;
        if (!seen) missing_.emplace_back(letter);
        return {};  // go on reading, to list every missing letter
    }
    void Expect(char c) {
        if (i_ >= t_.size() || t_[i_] != c) throw decimal::Error("bad formula: " + std::string(t_));
        ++i_;
    }

    std::string_view t_;
    size_t i_ = 0;
    const StandardCore& core_;
    std::vector<std::string> missing_;
    bool on_limit_ = false;
};

// The texts of one rule's fields in the shape's field order, or why not.
ShapeFill FillByRule(const ShapeRule& rule, const StandardCore& core) {
    ShapeFill fill{rule.shape, {}, {}, false};
    const auto letters = CatalogueEntry(rule.shape).FieldLetters();
    std::vector<std::string> missing;
    std::vector<std::string> texts;
    for (std::string_view field : letters) {
        const FieldRule* found = nullptr;
        for (const FieldRule& f : rule.fields)
            if (f.field == field) found = &f;
        if (found == nullptr) throw std::logic_error("letter mapping without field " + std::string(field));
        FormulaReader reader(found->formula, core);
        Decimal value;
        try {
            value = reader.Read();
        } catch (const decimal::Error& error) {
            if (reader.missing().empty()) {
                fill.reason = std::string(field) + " ← " + std::string(found->formula) + ": " + error.what();
                return fill;
            }
        }
        for (const std::string& m : reader.missing()) {
            bool seen = false;
            for (const std::string& s : missing) seen = seen || s == m;
            if (!seen) missing.push_back(m);
        }
        if (!reader.missing().empty()) continue;
        if (value.m < 0) {
            fill.reason = std::string(field) + " ← " + std::string(found->formula) + " is negative";
            return fill;
        }
        fill.on_limit = fill.on_limit || reader.on_limit();
        texts.push_back(decimal::Text(value));
    }
    if (!missing.empty()) {
        std::string list;
        for (const std::string& m : missing) list += (list.empty() ? "" : ", ") + m;
        fill.reason = std::string(CatalogueEntry(rule.shape).english_name) + " needs " + list +
                      ", which the size's data do not give";
        return fill;
    }
    fill.texts = std::move(texts);
    return fill;
}

}  // namespace

std::optional<ShapeFill> FillShape(const StandardCore& core) {
    const FamilyMapping* mapping = MappingFor(core.family);
    if (mapping == nullptr || mapping->rules.empty()) return std::nullopt;
    std::string reasons;
    for (const ShapeRule& rule : mapping->rules) {
        ShapeFill fill = FillByRule(rule, core);
        if (!fill.texts.empty()) return fill;
        reasons += (reasons.empty() ? "" : "; ") + fill.reason;
    }
    return ShapeFill{mapping->rules.front().shape, {}, reasons, false};
}

std::string_view NoShapeReason(std::string_view family) {
    const FamilyMapping* mapping = MappingFor(family);
    if (mapping == nullptr) return "the family is not one the library knows";
    return mapping->rules.empty() ? mapping->note : std::string_view();
}

}  // namespace corecalc::standard_cores
