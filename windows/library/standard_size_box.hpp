#pragma once

#include <QComboBox>
#include <QStringList>
#include <optional>
#include <vector>

#include "windows/base/control_ids.hpp"
#include "shapes/catalogue.hpp"
#include "calculators/standard_core_figures.hpp"
#include "standard_cores/standard_core.hpp"

class QPushButton;

namespace corecalc {

class CoreNameFilter;

// The standard sizes that fill one shape's fields (objectName kId).
// Typing narrows the list through the library's name filter; choosing a size
// emits the texts of the shape's shown fields, in field order, as the library
// stores them. A shape without standard sizes, or no shape, gets the list
// disabled, with a tooltip saying why. Return in the list chooses the size
// typed, or the first the popup offers for a part of a name, and goes no
// further: it never calculates.
class StandardSizeBox final : public QComboBox {
    Q_OBJECT

public:
    static constexpr ControlName kId{"StandardSize"};

    explicit StandardSizeBox(std::optional<CoreShape> shape, QWidget* parent = nullptr);
    // Any list of sizes (their texts may be empty); `none` is the tooltip of
    // an empty list.
    StandardSizeBox(std::vector<ShapeSize> sizes, const QString& none, QWidget* parent = nullptr);

    // Shows a size of the list as chosen, as a user's choice does; false
    // when the list does not hold it.
    bool ShowSize(const standard_cores::StandardCore& size);

    int SizeCount() const { return static_cast<int>(texts_.size()); }
    // Shows no size: what a calculator does when a filled field is edited.
    void Blank();
    // The size the list shows as chosen, the fields as it filled them; null
    // when it shows none (never chosen, blanked, or its text edited).
    const standard_cores::StandardCore* ShownSize() const;

signals:
    void SizeChosen(const QStringList& field_texts);
    // ShownSize may have changed.
    void ShownSizeChanged();
    // A choice is done: the fields written, ShownSize the size chosen.
    void SizeChoiceMade();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Choose(int index);
    void ReturnInText();

    void Show(int index);

    std::vector<QStringList> texts_;
    std::vector<const standard_cores::StandardCore*> cores_;
    int shown_ = -1;
    CoreNameFilter* filter_ = nullptr;
};

// The list and a small button beside it (objectName kLibraryId) that is to
// open the library window, made as children of a calculator window within a
// box of the given place and size in twips.
struct StandardSizeRow {
    static constexpr ControlName kLibraryId{"Library"};

    StandardSizeBox* box;
    QPushButton* library;
};
StandardSizeRow AddStandardSizeRow(QWidget* window, std::optional<CoreShape> shape, int x, int y, int width = 2100,
                                   int height = 375);

}  // namespace corecalc
