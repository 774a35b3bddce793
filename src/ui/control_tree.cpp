// The main window's control tree with its design values, in the order of the window's
// description: within a container the control created first lies on top.
#include <QImage>

#include "ui/form1.h"

namespace plovix {

namespace {

// Each colour is an rgbValue of red, green and blue in 0..255. This pink is shared by the
// Diagnosis frame, its check box and its three list titles, so they match.
constexpr ColorValue kPanelPink = rgbValue(255, 192, 192);
constexpr ColorValue kRed = rgbValue(255, 0, 0);
constexpr ColorValue kYellow = rgbValue(255, 255, 0);
constexpr ColorValue kWhite = rgbValue(255, 255, 255);
// The history list keeps the newest rows only, so that an endless PRINT loop cannot fill the
// memory; no ordinary program prints that much.
constexpr int kHistoryRows = 50000;
// A second cap on List4, 8 * 1024 * 1024 = 8388608 characters. It is passed to setLimit with the
// row count, so a few very long rows are bounded as well as many short ones.
constexpr qsizetype kHistoryChars = 8 * 1024 * 1024;

// Every Arial font in the tree comes from here; bold defaults to false, so arial(12) is a regular
// 12-point face.
FontSpec arial(float size, bool bold = false) {
    return FontSpec{"Arial", size, bold};
}

// A label at its design place and size.
Label& place(Label& label, float left, float top, float width, float height) {
    // Returns the same label, so `&place(make<Label>(...), ...)` creates, places and stores a
    // control in one expression.
    label.move(left, top, width, height);
    return label;
}

} // namespace

// controls_ owns every control for the window's life. The returned reference stays valid when the
// vector grows, because moving a unique_ptr never moves the control it holds. The order of make
// calls is the creation order, which decides what lies on top.
template <class T, class... Args> T& Form1::make(Args&&... args) {
    auto control = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *control;
    controls_.push_back(std::move(control));
    return ref;
}

void Form1::buildControlTree() {
    Workbench& w = wb_;
    // Created first: every other control's container chain ends at this window.
    Window& form = make<Window>("Form1");
    w.Form1 = &form;
    form.setCaption("Plovix");
    // ":/" is a path in the Qt resource system, so the icon comes from the built-in resources and
    // not from disk.
    form.setIcon(Picture(QImage(":/plovix/icon.png")));

    // Console panel.
    PictureBox& picture3 = make<PictureBox>(form, "Picture3");
    w.Picture3 = &picture3;
    picture3.move(240, 5160, 6255, 1935);
    for (int i = 0; i < 5; ++i) {
        TextBox& box = make<TextBox>(picture3, "Text1(" + std::to_string(i) + ")");
        // Boxes are 360 apart but 375 high, so neighbours overlap by 15. Box 4 starts at 1440 and
        // ends at 1815, exactly the prompt's height.
        box.move(240, 360.0f * static_cast<float>(i), 5895, 375);
        box.setBorder(false);
        box.setBackColor(rgbValue(224, 224, 224));
        box.setForeColor(kRed);
        box.setFont(arial(15.75f, true));
        // The slot equals the loop index, which is the Index that the console's key handler
        // receives (0..4).
        w.Text1[static_cast<std::size_t>(i)] = &box;
    }
    TextBox& prompt = make<TextBox>(picture3, "Prompt", TextBox::Kind::MultiLine);
    w.Prompt = &prompt;
    prompt.move(0, 0, 255, 1815);
    prompt.setBorder(false);
    // One "?" per box, so each box has its mark beside it.
    prompt.setText("?\r\n?\r\n?\r\n?\r\n?\r\n");
    prompt.setForeColor(kYellow);
    prompt.setFont(arial(14.25f, true));
    prompt.setEnabled(false);

    // The dialog is held by commonDialog_ rather than controls_, so it is not one of the tree's
    // controls.
    commonDialog_ = std::make_unique<CommonDialog>(dialogs_);
    w.CommonDialog1 = commonDialog_.get();
    w.Timer4 = &make<Timer>(form, "Timer4", 1000, false);
    w.Timer3 = &make<Timer>(form, "Timer3", 1, false);

    // Program editor.
    TextBox& text2 = make<TextBox>(form, "Text2", TextBox::Kind::MultiLineWithScrollBar);
    w.Text2 = &text2;
    text2.move(13440, 4800, 1455, 1095);
    text2.setFont(arial(8.25f));

    // Canvas.
    PictureBox& picture1 = make<PictureBox>(form, "Picture1");
    w.Picture1 = &picture1;
    // The canvas is cached once here; the line width box later sets its draw width through this
    // pointer.
    w.canvas = &picture1.canvas();
    picture1.move(3120, 720, 14655, 8775);
    picture1.setBackColor(rgbValue(128, 0, 128));
    picture1.setForeColor(kWhite);
    picture1.canvas().setFillStyle(kFillSolid);
    picture1.canvas().setScaleMode(ScaleMode::Twips);
    picture1.setFont(arial(24));

    ListBox& list4 = make<ListBox>(picture1, "List4");
    w.List4 = &list4;
    list4.move(4680, 3000, 3495, 2235);
    list4.setFont(arial(12, true));
    list4.setLimit(kHistoryRows, kHistoryChars);

    // Diagnosis panel.
    Frame& frame1 = make<Frame>(picture1, "Frame1", "Diagnosis");
    w.Frame1 = &frame1;
    // Spans -8040 to 1215 across, so at its design place most of the panel lies left of the
    // canvas's edge.
    frame1.move(-8040, 3600, 9255, 7215);
    frame1.setBackColor(kPanelPink);
    w.Text4 = &make<TextBox>(frame1, "Text4");
    w.Text4->move(7560, 1440, 375, 285);
    w.Command2 = &make<Button>(frame1, "Command2", "Refresh");
    w.Command2->move(7560, 2400, 1335, 255);
    w.Text3 = &make<TextBox>(frame1, "Text3");
    w.Text3->move(7560, 1920, 375, 285);
    // Red, green and blue rows of 0..255 sliders.
    auto sliders = [&](const std::string& name, float left, float width, int value,
                       std::array<HScrollBar*, 3>& group) {
        // Three bars 360 apart from 4680: tops 4680, 5040 and 5400. These match the Red, Green and
        // Blue labels' tops below.
        for (int i = 0; i < 3; ++i) {
            HScrollBar& bar = make<HScrollBar>(frame1, name + "(" + std::to_string(i) + ")");
            bar.move(left, 4680.0f + 360.0f * static_cast<float>(i), width, 255);
            bar.setRange(0, 255);
            bar.setValue(value);
            group[static_cast<std::size_t>(i)] = &bar;
        }
    };
    // The group under "Pen Color" starts every bar at 255; the group under "Back Color" starts
    // every bar at 0.
    sliders("HScroll2", 6360, 1575, 255, w.HScroll2);
    sliders("HScroll1", 4080, 1455, 0, w.HScroll1);
    w.Check1 = &make<CheckBox>(frame1, "Check1", "Co-ordinates");
    w.Check1->move(7560, 1080, 1215, 255);
    w.Check1->setBackColor(kPanelPink);
    w.Command1 = &make<Button>(frame1, "Command1", "X");
    w.Command1->move(8640, 240, 255, 255);
    w.Command1->setFont(FontSpec{"MS Sans Serif", 8.25f, true});
    w.List3 = &make<ListBox>(frame1, "List3");
    w.List3->move(5040, 600, 2175, 3435);
    w.List2 = &make<ListBox>(frame1, "List2");
    w.List2->move(2640, 600, 2175, 3435);
    w.List1 = &make<ListBox>(frame1, "List1");
    w.List1->move(240, 600, 2295, 5685);
    // Created in the order 19, 18, 17, but stacked by their tops as 19 (6360), 17 (6600), 18
    // (6840).
    for (auto [label, name, caption, top] :
         {std::tuple{&w.Label19, "Label19", "Control String", 6360.0f},
          std::tuple{&w.Label18, "Label18", "$", 6840.0f}, std::tuple{&w.Label17, "Label17", "#", 6600.0f}}) {
        *label = &make<Label>(frame1, name, caption);
        (*label)->setLeft(240);
        (*label)->setTop(top);
        (*label)->setAutoSize(true);
    }
    w.Label12 = &place(make<Label>(frame1, "Label12", "Line Width"), 8040, 1440, 855, 255);
    w.Label11 = &place(make<Label>(frame1, "Label11", "Pen Color"), 6720, 4440, 855, 255);
    w.Label10 = &place(make<Label>(frame1, "Label10", "Back Color"), 4440, 4440, 855, 255);
    // Label9 and Label8 sit just right of the two slider groups (5535 and 7935 end them). Each is
    // 975 high: 4680 + 975 = 5655, the bottom of the third bar (5400 + 255).
    w.Label9 = &place(make<Label>(frame1, "Label9"), 5640, 4680, 495, 975);
    w.Label8 = &place(make<Label>(frame1, "Label8"), 8160, 4680, 495, 975);
    // This red frame encloses the check box, both small boxes and the Refresh button. It is
    // created after those controls, so it lies beneath them.
    w.Shape4 = &make<Shape>(frame1, "Shape4");
    w.Shape4->move(7440, 960, 1575, 1815);
    w.Shape4->setForeColor(kRed);
    w.Label7 = &place(make<Label>(frame1, "Label7", "Resolution"), 8040, 1920, 855, 255);
    w.Shape3 = &make<Shape>(frame1, "Shape3");
    w.Shape3->move(3480, 4320, 5415, 1455);
    w.Shape3->setForeColor(kRed);
    w.Label6 = &place(make<Label>(frame1, "Label6", "Blue"), 3600, 5400, 495, 255);
    w.Label5 = &place(make<Label>(frame1, "Label5", "Green"), 3600, 5040, 495, 255);
    w.Label4 = &place(make<Label>(frame1, "Label4", "Red"), 3600, 4680, 495, 255);
    // Each of these seven labels lies inside one of the two red frames (Shape3 or Shape4).
    for (Label* label : {w.Label12, w.Label11, w.Label10, w.Label7, w.Label6, w.Label5, w.Label4})
        label->setTransparent(true);
    w.Label3 = &place(make<Label>(frame1, "Label3", "Procedures"), 5400, 240, 975, 255);
    w.Label2 = &place(make<Label>(frame1, "Label2", "Variables"), 3000, 240, 855, 255);
    w.Label1 = &place(make<Label>(frame1, "Label1", "Intermediate Contents"), 480, 360, 1695, 255);
    // These are the titles above the lists: Procedures over List3, Variables over List2,
    // Intermediate Contents over List1.
    for (Label* label : {w.Label3, w.Label2, w.Label1}) {
        label->setAlignment(Label::Alignment::Center);
        label->setBackColor(kPanelPink);
    }

    // Help viewer.
    FileListBox& file1 = make<FileListBox>(picture1, "File1");
    w.File1 = &file1;
    file1.setPattern("*.");
    file1.move(-1200, 0, 3375, 3270);
    file1.setBackColor(rgbValue(192, 255, 255));
    file1.setFont(arial(12));
    w.RichTextBox1 = &make<RichTextBox>(picture1, "RichTextBox1");
    w.RichTextBox1->move(6840, 3720, 5895, 4335);

    // Colour palette.
    PictureBox& picture2 = make<PictureBox>(picture1, "Picture2");
    w.Picture2 = &picture2;
    picture2.move(0, 0, 3015, 3615);
    // The palette can be dragged by the user across the canvas.
    picture2.setDragsItself(true);
    w.Command5 = &make<Button>(picture2, "Command5", "[ ]");
    w.Command5->move(2040, 0, 375, 375);
    w.Command4 = &make<Button>(picture2, "Command4", "_");
    w.Command4->move(1560, 0, 375, 375);
    w.Command4->setFont(arial(12, true));
    w.Command3 = &make<Button>(picture2, "Command3(1)", "X");
    w.Command3->move(2520, 0, 375, 375);
    w.Command3->setFont(arial(12, true));
    // Shape7 and Shape5 share one square. Shape7 is created first, so it lies on top of Shape5.
    w.Shape7 = &make<Shape>(picture2, "Shape7");
    w.Shape7->move(1920, 2040, 495, 495);
    w.Shape7->setForeColor(rgbValue(0, 255, 0));
    w.Shape5 = &make<Shape>(picture2, "Shape5");
    w.Shape5->move(1920, 2040, 495, 495);
    w.Shape5->setForeColor(kRed);
    w.Shape5->setBorderWidth(3);
    w.Label14 = &place(make<Label>(picture2, "Label14", "Apply"), 480, 3000, 1935, 255);
    w.Label14->setAlignment(Label::Alignment::Center);
    w.Label14->setBorder(true);
    w.Label14->setBackColor(kWhite);
    // A 4 by 4 grid, column i % 4 and row i / 4. i = 5 gives left 960, top 1080. i = 15 gives
    // 1920, 2040, the same square as Shape7 and Shape5.
    for (int i = 0; i < 16; ++i) {
        Label& swatch = make<Label>(picture2, "Label13(" + std::to_string(i) + ")");
        place(swatch, 480.0f + 480.0f * static_cast<float>(i % 4),
              600.0f + 480.0f * static_cast<float>(i / 4), 495, 495);
        swatch.setBorder(true);
        w.Label13[static_cast<std::size_t>(i)] = &swatch;
    }
    w.Label15 = &place(make<Label>(picture2, "Label15", "Setpc 15"), 480, 2640, 1935, 255);
    w.Label15->setAlignment(Label::Alignment::Center);
    w.Label15->setBorder(true);
    w.Label16 = &place(make<Label>(picture2, "Label16", "  Pallette"), 0, 0, 3015, 375);
    w.Label16->setBackColor(rgbValue(0, 0, 255));
    w.Label16->setForeColor(kYellow);
    w.Label16->setFont(arial(12, true));
    w.Label16->setEnabled(false);
    // Created last in the palette, so it lies under every other palette control.
    w.Shape6 = &make<Shape>(picture2, "Shape6");
    w.Shape6->move(120, 480, 2655, 3015);
    w.Shape6->setForeColor(rgbValue(255, 128, 128));

    // The only timer created enabled; a click on the canvas enables it again.
    w.Timer2 = &make<Timer>(picture1, "Timer2", 1, true);

    // Start-up texts, axes, start-up picture and turtle figure.
    const char* startupTexts[] = {"First to Setup your World", "Plovix Version 9.0", "Brimvale",
                                  "Welcome to Plovix"};
    // No position is set, so each text keeps its default place; autosize fits its width to the
    // caption.
    for (int i = 0; i < 4; ++i) {
        Label& text = make<Label>(picture1, "Label20(" + std::to_string(i) + ")", startupTexts[i]);
        text.setForeColor(kYellow);
        text.setFont(arial(18, true));
        text.setAutoSize(true);
        w.Label20[static_cast<std::size_t>(i)] = &text;
    }
    // Line6 and Line5 are the axes that the Diagnosis check box shows and hides.
    w.Line6 = &make<Line>(picture1, "Line6");
    w.Line5 = &make<Line>(picture1, "Line5");
    for (Line* axis : {w.Line6, w.Line5})
        axis->setForeColor(kYellow);
    w.Image1 = &make<Image>(picture1, "Image1");
    w.Image1->setPicture(startupPicture_);
    // Sized from startupPicture_ as it stands when this runs, so that picture must already be
    // loaded.
    w.Image1->move(0, 0, startupPicture_.widthTwips(), startupPicture_.heightTwips());
    w.Image1->setEnabled(false);
    w.Line3 = &make<Line>(picture1, "Line3");
    w.Line2 = &make<Line>(picture1, "Line2");
    w.Line1 = &make<Line>(picture1, "Line1");
    for (Line* side : {w.Line3, w.Line2, w.Line1}) {
        side->setForeColor(kWhite);
        side->setBorderWidth(2);
    }
    w.Shape2 = &make<Shape>(picture1, "Shape2", Shape::Kind::Circle);
    w.Shape2->setWidth(375);
    w.Shape2->setHeight(375);
    w.Shape2->setForeColor(kWhite);

    // The canvas comes first in the tab order, then boxes 0 to 4 in index order.
    form.setTabOrder({&picture1, w.Text1[0], w.Text1[1], w.Text1[2], w.Text1[3], w.Text1[4]});
}

} // namespace plovix
