#pragma once

#include <QString>

namespace corecalc {

// Identifiers of a window's numbered controls: TextId{12} is the text box
// Text12, LabelId{23} the label Label23. Windows name theirs as constants
// (Form4::kUeValue), shared by the layout table, the code and the tests.
struct TextId {
    int n;
};
struct LabelId {
    int n;
};
struct CommandId {
    int n;
};
struct OptionId {
    int n;
};

// A control's objectName as its layout row gives it: a numbered identifier
// or a name of its own ("Image1", "Frame1", "Line1"); nullptr names none.
class ControlName {
public:
    constexpr ControlName(const char* name) : prefix_(name) {}
    constexpr ControlName(TextId id) : prefix_("Text"), number_(id.n) {}
    constexpr ControlName(LabelId id) : prefix_("Label"), number_(id.n) {}
    constexpr ControlName(CommandId id) : prefix_("Command"), number_(id.n) {}
    constexpr ControlName(OptionId id) : prefix_("Option"), number_(id.n) {}

    // No control: a row that stands in no frame.
    constexpr bool IsNone() const { return prefix_ == nullptr; }

    QString ToString() const {
        const QString prefix = QString::fromLatin1(prefix_);
        return number_ == 0 ? prefix : prefix + QString::number(number_);
    }

private:
    const char* prefix_;
    int number_ = 0;  // 0: prefix_ is the whole name
};

}  // namespace corecalc
