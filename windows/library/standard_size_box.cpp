/*
 * An editable combo box offers standard core sizes, narrows them as text is typed and hands out
 * the field texts of the size chosen. A popup pick, Return and ShowSize all end in Choose, which
 * emits the texts, then marks the size as shown, then reports the choice as done. Typing and Blank
 * take the mark away again. The mark, shown_, is kept apart from the combo box's current index,
 * and both count rows of the unfiltered list.
 */
#include "windows/library/standard_size_box.hpp"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <algorithm>

#include "calculators/standard_core_figures.hpp"
#include "windows/library/core_name_filter.hpp"
#include "windows/base/twips_layout.hpp"
#include "windows/base/utf8_text.hpp"

namespace corecalc {

namespace {

// The tooltip of a list with sizes.
QString Hint() { return QStringLiteral("标准尺寸：选择或输入名称(standard size: choose one or type its name)"); }

}  // namespace

StandardSizeBox::StandardSizeBox(std::optional<CoreShape> shape, QWidget* parent)
    : StandardSizeBox(shape ? SizesFilling(*shape) : std::vector<ShapeSize>{},
                      shape ? QStringLiteral("此型号没有标准尺寸(no standard sizes fill this shape)")
                            : QStringLiteral("未选择磁芯型号(no shape chosen)"),
                      parent) {}

StandardSizeBox::StandardSizeBox(std::vector<ShapeSize> shape_sizes, const QString& none, QWidget* parent)
    : QComboBox(parent) {
    setObjectName(kId.ToString());
    setFont(UiFont());
    auto* sizes = new QStandardItemModel(this);
    // Row i of the model, texts_[i] and cores_[i] describe the same size, so the three must grow
    // together and keep their order. Only the pointer to the core is kept: the core has to outlive
    // the box.
    for (ShapeSize& size : shape_sizes) {
        auto* item = new QStandardItem(Utf8Text(size.core->name));
        item->setData(QByteArray::fromStdString(size.folded_names), kFoldedNamesRole);
        sizes->appendRow(item);
        QStringList texts;
        for (const std::string& text : size.texts) texts << QString::fromStdString(text);
        texts_.push_back(std::move(texts));
        cores_.push_back(size.core);
    }
    setModel(sizes);
    // The lists open as wide as the longest name, past the box's right edge
    // if need be: the box itself has the room of one field.
    int widest = 0;
    for (int row = 0; row < sizes->rowCount(); ++row)
        widest = std::max(widest, fontMetrics().horizontalAdvance(sizes->item(row)->text()));
    const int list_width = widest + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + Px(240);
    // Must come before the lines below that use lineEdit() or set the completer: a combo box that
    // is not editable has no line edit.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);

    // Type-ahead: the completer lists the sizes whose name contains what is
    // typed, case and spaces forgiven.
    filter_ = new CoreNameFilter(this);
    filter_->setSourceModel(sizes);
    auto* completer = new QCompleter(filter_, this);
    // The filter has already picked the rows; the completer's own prefix matching would drop names
    // that hold the typed part further in.
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setMaxVisibleItems(12);
    view()->setMinimumWidth(list_width);
    completer->popup()->setMinimumWidth(list_width);
    setCompleter(completer);
    // textEdited comes from the user's typing only, so the texts set by setCurrentIndex and clear
    // do not end up here and undo a choice.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        filter_->SetQuery(text);
        Show(-1);
        if (!text.trimmed().isEmpty() && filter_->rowCount() > 0) this->completer()->complete();
    });
    connect(lineEdit(), &QLineEdit::returnPressed, this, &StandardSizeBox::ReturnInText);
    // activated is not emitted by setCurrentIndex, which is why ShowSize and ReturnInText call
    // Choose themselves.
    connect(this, &QComboBox::activated, this, &StandardSizeBox::Choose);

    if (texts_.empty()) {
        setEnabled(false);
        setToolTip(none);
        lineEdit()->setPlaceholderText(QStringLiteral("无(none)"));
    } else {
        setToolTip(Hint());
        lineEdit()->setPlaceholderText(QStringLiteral("尺寸(Size)"));
    }
    // setModel makes the first row current; this leaves the box without a choice at the start.
    Blank();
}

// An empty list keeps the tooltip that tells why it is empty.
void StandardSizeBox::Blank() {
    if (!texts_.empty()) setToolTip(Hint());
    setCurrentIndex(-1);
    lineEdit()->clear();
    filter_->SetQuery(QString());
    Show(-1);
}

// Sizes are matched by address, so an equal copy of a core is not found. On false the box is left
// as it was.
bool StandardSizeBox::ShowSize(const standard_cores::StandardCore& size) {
    const auto found = std::find(cores_.begin(), cores_.end(), &size);
    if (found == cores_.end()) return false;
    const int index = static_cast<int>(found - cores_.begin());
    setCurrentIndex(index);
    Choose(index);
    return true;
}

const standard_cores::StandardCore* StandardSizeBox::ShownSize() const {
    return shown_ < 0 ? nullptr : cores_[static_cast<size_t>(shown_)];
}

// Choosing the shown size again emits no ShownSizeChanged, though Choose still emits its other two
// signals.
void StandardSizeBox::Show(int index) {
    if (index == shown_) return;
    shown_ = index;
    emit ShownSizeChanged();
}

void StandardSizeBox::keyPressEvent(QKeyEvent* event) {
    QComboBox::keyPressEvent(event);
    // Accepted after the base class has run, since that may leave the key ignored, and an ignored
    // key goes on to the parent widget.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
}

void StandardSizeBox::Choose(int index) {
    if (index < 0 || index >= SizeCount()) return;
    // A long name shows from its start, the family and the largest dimension,
    // and whole in the tooltip.
    lineEdit()->setCursorPosition(0);
    setToolTip(itemText(index) + QLatin1Char('\n') + Hint());
    // The texts go out before Show, so directly connected slots have run by the time ShownSize
    // names the new size.
    emit SizeChosen(texts_[static_cast<size_t>(index)]);
    Show(index);
    emit SizeChoiceMade();
}

void StandardSizeBox::ReturnInText() {
    // A name the list holds as typed is the combo box's own choice. Any
    // other text takes what the popup shows first: the first size whose name
    // or alias holds the typed part, case and spaces forgiven.
    if (findText(currentText(), Qt::MatchFixedString) >= 0) return;
    if (currentText().trimmed().isEmpty()) return;
    filter_->SetQuery(currentText());
    if (filter_->rowCount() == 0) return;
    // Row 0 of the filter is seldom row 0 of the list: if rows 4 and 9 pass, it maps to 4, the
    // index texts_ and cores_ need.
    const int index = filter_->mapToSource(filter_->index(0, 0)).row();
    completer()->popup()->hide();
    setCurrentIndex(index);
    Choose(index);
}

StandardSizeRow AddStandardSizeRow(QWidget* window, std::optional<CoreShape> shape, int x, int y, int width,
                                   int height) {
    auto* box = new StandardSizeBox(shape, window);
    auto* library = new QPushButton(QStringLiteral("…"), window);
    library->setObjectName(StandardSizeRow::kLibraryId.ToString());
    library->setFont(UiFont());
    library->setToolTip(QStringLiteral("标准磁芯库(library of standard cores)"));
    library->setAccessibleName(QStringLiteral("标准磁芯(Standard cores)"));
    // The button is a square at the right end. With the default 2100 by 375 twips the list gets
    // 2100 - 375 - 60 = 1665, before rounding to pixels.
    const int button = Px(height);
    const int gap = Px(60);
    box->setGeometry(Px(x), Px(y), Px(width) - button - gap, Px(height));
    library->setGeometry(Px(x) + Px(width) - button, Px(y), button, Px(height));
    return {box, library};
}

}  // namespace corecalc
