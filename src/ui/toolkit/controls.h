// The windowed control kinds: text boxes, lists, the file list, frame, button, check box and the
// horizontal scroll bar. Picture boxes are in picture_box.h, painted controls in painted.h.
#pragma once

#include <string>
#include <vector>

#include "ui/toolkit/control.h"

namespace plovix {

// One-line text box, or multi-line (optionally with a vertical scroll bar). The text of a
// multi-line box separates its lines with "\r\n". Every change of the text, also one made by the
// program, fires onChange.
class TextBox : public Control {
public:
    enum class Kind { SingleLine, MultiLine, MultiLineWithScrollBar };
    TextBox(Container& container, std::string name, Kind kind = Kind::SingleLine);

    Kind kind() const { return kind_; }
    std::string text() const override;
    void setText(const std::string& text) override;
    // The text becomes setText(text() + more) would make it, without reading or rewriting what
    // the box holds; the cursor stays where it was.
    void appendText(const std::string& more);
    // Whether the text ends in a line with no line break after it (an empty text does not); a
    // multi-line box tells it from its last line alone.
    bool endsInOpenLine() const;
    bool border() const { return border_; }
    void setBorder(bool border);

    std::vector<std::string> fieldNames() const override;
    std::optional<FieldValue> field(std::string_view name) const override;

private:
    Kind kind_;
    bool border_ = true;
};

// List box: rows of text. A list given a limit keeps only its newest rows: adding a row drops
// the oldest ones while there are more rows, or more characters in all, than the limit allows
// (the newest row always stays). The selected row keeps its selection as older rows go.
class ListBox : public Control {
public:
    ListBox(Container& container, std::string name);
    void clear();
    void addItem(const std::string& row);
    void setLimit(int maxRows, qsizetype maxChars);
    std::vector<std::string> rows() const;
    int rowCount() const;
    // Index of the selected row from 0, -1 for none.
    int selectedIndex() const;
    void setSelectedIndex(int index);

    std::vector<std::string> fieldNames() const override;
    std::optional<FieldValue> field(std::string_view name) const override;

private:
    void dropOldest();

    int maxRows_ = 0; // 0: no limit
    qsizetype maxChars_ = 0;
    qsizetype chars_ = 0; // characters in all rows
};

// File list box: the files of a folder that match a pattern ("*." = the names without extension).
class FileListBox : public ListBox {
public:
    FileListBox(Container& container, std::string name);
    // Lists the folder (a user's path, "\" and any letter case); throws Failure when it is no
    // readable folder, keeping the former listing.
    void setFolder(const std::string& folder);
    const std::string& folder() const { return folder_; }
    void setPattern(const std::string& pattern);
    const std::string& pattern() const { return pattern_; }
    // Re-reads the folder.
    void refresh();
    // The selected entry's file name without folder, "" when none is selected.
    std::string fileName() const;
    // Selects the entry of that name (exact); throws Failure when there is none.
    void selectFile(const std::string& name);

private:
    std::string folder_;
    std::string nativeFolder_;
    std::string pattern_ = "*.*";
};

// Frame with a caption; holds controls.
class Frame : public Container {
public:
    Frame(Container& container, std::string name, const std::string& caption = {});

    // For the frame's widget: painting and the mouse on its own surface.
    void paintOn(QPainter& painter) const;
    void press(QPoint pixel, int button, int shift);
    void moveOver(QPoint pixel, int buttons, int shift);
    void release(QPoint pixel, int button, int shift);

protected:
    void applyText() override;
};

class Button : public Control {
public:
    Button(Container& container, std::string name, const std::string& caption = {});

protected:
    void applyText() override;
};

// Check box: value 0 clear, 1 checked; a click flips it and fires onClick.
class CheckBox : public Control {
public:
    CheckBox(Container& container, std::string name, const std::string& caption = {});
    int value() const;
    void setValue(int value);

    std::vector<std::string> fieldNames() const override;
    std::optional<FieldValue> field(std::string_view name) const override;

protected:
    void applyText() override;
};

// Horizontal scroll bar, 0 to 255 unless set otherwise; every change of the value fires onChange.
class HScrollBar : public Control {
public:
    HScrollBar(Container& container, std::string name);
    int value() const;
    // Throws Failure outside the range.
    void setValue(int value);
    void setRange(int min, int max);
    bool canTakeFocus() const override;

    std::vector<std::string> fieldNames() const override;
    std::optional<FieldValue> field(std::string_view name) const override;
};

} // namespace plovix
