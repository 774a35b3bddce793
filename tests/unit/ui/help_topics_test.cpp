// The help topics in KWHELP: one for every command word and every word of the language, each read
// by the viewer with its title and one example, every example works on a fresh install (typed at
// the console, or put in the editor and called), and what the topics say agrees with what the
// commands do.
#include <QDir>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <tuple>

#include "commands/command_values.h"
#include "form_fixture.h"
#include "program/classifier.h"
#include "program/program_store.h"
#include "ui/toolkit/input.h"
#include "ui/toolkit/keycodes.h"
#include "ui/toolkit/rich_text.h"

namespace plovix::test {
namespace {

const std::filesystem::path kTopics = PLOVIX_KWHELP;
// The font table that gives the examples their fixed-width font \f1.
constexpr std::string_view kHeader =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}";
constexpr std::string_view kExampleLabel = "Example: ";
// What a working example never shows: a missing input, a jump or an ELSE that goes nowhere, the
// answer box of a calculation, which is what a typed FD -10 becomes, and a program file that is
// not there.
constexpr std::array<std::string_view, 5> kTroubles = {"Required Paramiter Missing After ",
                                                       "UnDeclared Label: ", "Misplaced Else",
                                                       "Result:", "Unable to Load File "};
// Program lines after which the runner stops an example as a loop that never ends.
constexpr int kLineLimit = 20000;

// The words of the language that the runner handles itself, each in a line of its kind.
constexpr std::array<std::string_view, 8> kLanguageLines = {"TO SQUARE", "END",   "GOTO STEP", "LABEL STEP",
                                                            "IF :N>5",   "ENDIF", "ELSE",      "MAKE \"N 5"};
// The topic that explains variables, under a name a pupil can type after HELP, and the message it
// quotes for a variable that substitutes to no text.
constexpr std::string_view kVariablesTopic = "VARIABLES";
constexpr std::string_view kMissingInput = "Required Paramiter Missing After ";
// No program file ships, so the LOAD topic says how to save one before its example; a topic that
// says this gets it done before its example runs.
constexpr std::string_view kSaveSquareFirst = "type EDIT, write TO SQUARE, REPEAT 4[FD 50 RT 90] and END on "
                                              "three lines in capitals, press F10 and type SQUARE";
// The topics of commands whose numbers may well be negative: each says how to type one, in the same
// words, with a line to type and the line not to type.
constexpr std::array<std::string_view, 21> kNegativeInputs = {
    "FD",    "FORWARD", "BK",        "BACK",           "RT",     "RIGHT",     "LT",
    "LEFT",  "DOT",     "LINE",      "LINERGB",        "CIRCLE", "ELLIPSE",   "ELLIPSERGB",
    "SETPC", "SETBG",   "TEXTCOLOR", "TEXTBACKGROUND", "FILL",   "FILLSTYLE", "MAKE"};
constexpr std::string_view kJoinsTheMinus = "Plovix joins the minus to the word before it, and ";
// What the topics say of a line that the joined minus makes a calculation.
constexpr std::string_view kShowsItsAnswer = "is only a calculation: a box shows its answer";
// A new folder holds no picture, so the LOADPICTURE topic gives a line to type first, in the
// fixed-width font of this paragraph, and the SLIDESHOW topic names the JPEG files to put there.
constexpr std::string_view kMakeFirst = "A new Plovix folder holds no pictures, so make ";
constexpr std::string_view kPutPicturesFirst =
    "First put JPEG pictures, such as photos, into the Plovix folder and name them ";
constexpr std::string_view kNotASlide =
    "SAVEPICTURE TRIP1 makes TRIP1.Bmp, which the slide show does not read";
// The start-up picture lies over everything drawn until CS or DRAW: a topic whose example draws
// under it says so.
constexpr std::string_view kWelcome =
    "Just after Plovix starts, a welcome picture covers the drawing area and "
    "hides what the example puts there: type DRAW to see it.";

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// The contrast of two colours as WCAG measures it, from 1 (none) to 21 (black on white).
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// WCAG's least contrast for large text: what a bold colour number needs against what lies behind it.
constexpr double kReadable = 3.0;
// WCAG's least contrast for text of ordinary size, such as the text screen's.
constexpr double kReadableText = 4.5;

// The colour of the sixteen that a colour name (one of Qt's SVG names, blanks left out) stands
// for: the nearest, or -1 for a name that is no colour.
int tableColourNamed(std::string name) {
    std::erase(name, ' ');
    const QColor named = QColor::fromString(QString::fromStdString(name).toLower());
    if (!named.isValid()) return -1;
    int nearest = -1;
    int best = 0;
    for (int n = 0; n <= 15; ++n) {
        const QColor c = toQColor(colorFromNumber(n));
        const int dr = c.red() - named.red(), dg = c.green() - named.green(), db = c.blue() - named.blue();
        const int distance = dr * dr + dg * dg + db * db;
        if (nearest < 0 || distance < best) nearest = n, best = distance;
    }
    return nearest;
}

// The numbers written in a text, such as those that a sentence names.
std::set<int> numbersIn(const std::string& text) {
    std::set<int> numbers;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        if (const auto digit = word.find_first_of("0123456789"); digit != std::string::npos)
            numbers.insert(std::stoi(word.substr(digit)));
    return numbers;
}

// The words in capitals of a text, such as the command words that a sentence names.
std::set<std::string> wordsInCapitals(const std::string& text) {
    std::set<std::string> words;
    std::string word;
    for (const char c : text + " ") {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += c;
            continue;
        }
        if (word.size() > 1 && std::ranges::all_of(word, [](char l) { return l >= 'A' && l <= 'Z'; }))
            words.insert(word);
        word.clear();
    }
    return words;
}

// One run of text in one format, as the viewer shows it.
struct TextRun {
    std::size_t paragraph;
    std::string text;
    bool fixedPitch;
    QColor color;      // invalid: the viewer's own text colour
    QColor background; // invalid: the page's
};

struct Topic {
    std::string name;
    std::string raw;                     // the file as stored
    std::vector<std::string> paragraphs; // the viewer's paragraphs; a line break in one is '\n'
    std::vector<TextRun> runs;

    bool says(std::string_view part) const {
        return std::ranges::any_of(paragraphs, [&](const std::string& p) { return contains(p, part); });
    }
    // The paragraph that says a text, or the empty text.
    std::string paragraphSaying(std::string_view part) const {
        const auto found =
            std::ranges::find_if(paragraphs, [&](const std::string& p) { return contains(p, part); });
        return found == paragraphs.end() ? std::string() : *found;
    }
    // The sentence that says a text, or the empty text.
    std::string sentenceSaying(std::string_view part) const {
        const std::string paragraph = paragraphSaying(part);
        if (paragraph.empty()) return {};
        const auto at = paragraph.find(part);
        const auto before = paragraph.rfind(". ", at);
        const auto start = before == std::string::npos ? 0 : before + 2;
        return paragraph.substr(start, paragraph.find(". ", at) - start);
    }
    std::string fixedPitchText(std::size_t paragraph) const {
        std::string text;
        for (const TextRun& run : runs)
            if (run.paragraph == paragraph && run.fixedPitch) text += run.text;
        return text;
    }
};

// One example: a line to type, or a procedure to put in the editor and the line that calls it.
struct Example {
    std::vector<std::string> lines;
    std::string call; // empty for a line to type

    bool isProcedure() const { return !call.empty(); }
};

std::string plain(QString text) {
    text.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    return text.toStdString();
}

std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    return parts;
}

std::vector<std::string> topicNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kTopics))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

// A topic's list of the sixteen colours: its paragraph and its entries, such as "4 Dark Red (Red)".
struct ColourList {
    std::size_t paragraph = 0;
    std::vector<std::string> entries; // empty: the topic has no list
};

ColourList colourListOf(const Topic& topic) {
    const auto list = std::ranges::find_if(topic.paragraphs,
                                           [](const std::string& p) { return p.starts_with("Colours: 0 "); });
    if (list == topic.paragraphs.end()) return {};
    ColourList found{static_cast<std::size_t>(list - topic.paragraphs.begin()), {}};
    for (std::string entry : splitAt(list->substr(std::string_view("Colours: ").size()), ',')) {
        std::erase(entry, '\n');
        if (entry.ends_with('.')) entry.pop_back();
        found.entries.push_back(entry.substr(entry.find_first_not_of(' ')));
    }
    return found;
}

class HelpTopicsTest : public FormTest {
protected:
    // A fresh install: the program runs in its own folder, which holds a copy of the topics and
    // nothing else. COMMANDLIST and F10 write there, and LOAD reads there.
    HelpTopicsTest() : previousFolder_(QDir::currentPath()) {
        std::filesystem::copy(kTopics, scratch_.path().toStdString() + "/KWHELP");
        QDir::setCurrent(scratch_.path());
        state.AppPath = scratch_.path().toStdString();
    }
    ~HelpTopicsTest() override { QDir::setCurrent(previousFolder_); }

    // The command words of the window's own table, each once, in table order.
    std::vector<std::string> commandWords() {
        std::vector<std::string> words;
        const auto& list = form.interpreter().CommandList;
        for (int i = 1; i <= 100 && !list[i].empty(); ++i)
            if (std::ranges::find(words, list[i]) == words.end()) words.push_back(list[i]);
        return words;
    }

    // Loads a topic into the window's viewer, failing the test when it cannot.
    Topic load(const std::string& name) {
        Topic topic{name, {}, {}, {}};
        std::ifstream file(kTopics / name, std::ios::binary);
        topic.raw.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        EXPECT_NO_THROW(wb.RichTextBox1->loadFile((kTopics / name).string())) << name;
        const QTextDocument& document = wb.RichTextBox1->document();
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                const QBrush brush = format.foreground();
                const QBrush back = format.background();
                topic.runs.push_back({topic.paragraphs.size(), plain(it.fragment().text()),
                                      format.fontFixedPitch(),
                                      brush.style() == Qt::NoBrush ? QColor() : brush.color(),
                                      back.style() == Qt::NoBrush ? QColor() : back.color()});
            }
            topic.paragraphs.push_back(plain(block.text()));
        }
        return topic;
    }

    // The topic's one example: after the label, all in the fixed-width font. A procedure begins
    // with its TO line on a line of its own, and the next paragraph says, in the fixed-width
    // font, what to type to run it.
    Example exampleOf(const Topic& topic) {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < topic.paragraphs.size(); ++i)
            if (topic.paragraphs[i].starts_with(kExampleLabel)) found.push_back(i);
        EXPECT_EQ(found.size(), 1U) << topic.name;
        if (found.empty()) return {};
        const std::size_t at = found.front();
        const std::string text = topic.paragraphs[at].substr(kExampleLabel.size());
        EXPECT_EQ(topic.fixedPitchText(at), text)
            << topic.name << ": the example is not in the fixed-width font";
        Example example{splitAt(text, '\n'), {}};
        if (text.starts_with("\nTO ")) {
            example.lines.erase(example.lines.begin());
            if (at + 1 < topic.paragraphs.size()) example.call = topic.fixedPitchText(at + 1);
            EXPECT_FALSE(example.call.empty()) << topic.name << ": nothing says how to call the procedure";
        }
        EXPECT_FALSE(example.lines.empty()) << topic.name;
        return example;
    }

    // The console shown, then the line typed into the first command box and Enter pressed there.
    void typeLine(const std::string& line) {
        if (!wb.Picture3->visible()) input::key(*wb.Form1, kKeyF1 + 1);
        input::type(*wb.Text1[0], line);
        input::key(*wb.Text1[0], kKeyEnter);
    }

    // Types a line that must come to its end by itself; false when it had to be stopped.
    bool runToItsEnd(const std::string& line) {
        form.runGuard().pressEscAtPoll(kLineLimit);
        typeLine(line);
        return wb.Label19->text() == ".";
    }

    // The procedures put in the editor and read in with F2, as a pupil does.
    void putInTheEditor(const std::vector<std::string>& lines) {
        typeLine("EDIT");
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        wb.Text2->setText(text);
        input::key(*wb.Text2, kKeyF1 + 1);
    }

    // What the LOAD topic says to do first: SQUARE written in the editor and saved with F10. The
    // editor is emptied again, so that only LOAD brings SQUARE into the program, as after a new start.
    void saveSquareWithF10() {
        typeLine("EDIT");
        wb.Text2->setText("TO SQUARE\r\nREPEAT 4[FD 50 RT 90]\r\nEND\r\n");
        dialogs.queueAnswer(std::string("SQUARE"));
        input::key(*wb.Text2, kKeyF1 + 9);
        wb.Text2->setText("");
        input::key(*wb.Text2, kKeyF1 + 1);
    }

    // The JPEG files that the SLIDESHOW topic says to put in the program's folder.
    static std::vector<std::string> slideNames(const Topic& topic) {
        const std::string paragraph = topic.paragraphSaying(kPutPicturesFirst);
        if (paragraph.empty()) return {};
        std::string names = paragraph.substr(paragraph.find(kPutPicturesFirst) + kPutPicturesFirst.size());
        names = names.substr(0, names.find(" and so on"));
        std::vector<std::string> slides;
        for (std::string name : splitAt(names, ','))
            slides.push_back(name.substr(name.find_first_not_of(' ')));
        return slides;
    }

    // A slide of one colour in the program's folder, as a camera would leave it.
    void writeSlide(const std::string& name, const QColor& color) const {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(color);
        ASSERT_TRUE(image.save(QString::fromStdString(state.AppPath + "/" + name), "JPG")) << name;
    }
    static std::vector<QColor> slideColours() { return {Qt::red, Qt::blue, Qt::green, Qt::yellow}; }

    // What a topic says to do before its example can work on a fresh install.
    void prepare(const Topic& topic) {
        if (topic.says(kSaveSquareFirst)) saveSquareWithF10();
        if (const auto paragraph = std::ranges::find_if(
                topic.paragraphs, [](const std::string& p) { return contains(p, kMakeFirst); });
            paragraph != topic.paragraphs.end()) {
            const std::string first =
                topic.fixedPitchText(static_cast<std::size_t>(paragraph - topic.paragraphs.begin()));
            EXPECT_FALSE(first.empty()) << topic.name << ": no line to type first";
            dialogs.clearRecord();
            EXPECT_TRUE(runToItsEnd(first)) << topic.name << ": " << first;
            EXPECT_EQ(troubleBoxes(), std::vector<std::string>{}) << topic.name << ": " << first;
        }
        const std::vector<std::string> slides = slideNames(topic);
        for (std::size_t i = 0; i < slides.size(); ++i)
            writeSlide(slides[i], slideColours()[i % slideColours().size()]);
    }

    std::vector<std::string> troubleBoxes() const {
        std::vector<std::string> boxes;
        std::ranges::copy_if(dialogs.record(), std::back_inserter(boxes), [](const std::string& line) {
            return std::ranges::any_of(kTroubles,
                                       [&](std::string_view trouble) { return contains(line, trouble); });
        });
        return boxes;
    }

    // The prompts of the message boxes that typing the line shows.
    std::vector<std::string> messagesOf(const std::string& line) {
        dialogs.clearRecord();
        typeLine(line);
        std::vector<std::string> prompts;
        for (const std::string& record : dialogs.record()) {
            if (!record.starts_with("msgbox ")) continue;
            const auto end = record.rfind("\" -> ");
            const auto start = record.rfind(" \"", end - 1);
            prompts.push_back(record.substr(start + 2, end - start - 2));
        }
        return prompts;
    }

private:
    QTemporaryDir scratch_;
    QString previousFolder_;
};

TEST_F(HelpTopicsTest, EveryWordHasATopicAndTheIndexListsIt) {
    std::vector<std::string> words = commandWords();
    ASSERT_EQ(words.size(), 95U); // 96 entries, PENREVERSE twice
    for (std::string_view line : kLanguageLines) {
        ASSERT_NE(keywordKind(line), StatementKind::Other) << line;
        words.emplace_back(Firstpart(line));
    }
    words.emplace_back(kVariablesTopic);
    for (const std::string& word : words)
        EXPECT_TRUE(std::filesystem::is_regular_file(kTopics / word)) << word;

    const Topic index = load("HELP");
    const auto listStart = std::ranges::find(index.paragraphs, "Command words");
    ASSERT_NE(listStart, index.paragraphs.end());
    std::vector<std::string> listed;
    for (auto line = listStart + 1; line != index.paragraphs.end(); ++line) {
        std::istringstream row(*line);
        for (std::string word; row >> word;)
            listed.push_back(word.substr(0, word.find_last_not_of(",:") + 1));
    }
    for (const std::string& word : words)
        EXPECT_TRUE(std::ranges::find(listed, word) != listed.end()) << word << " is missing from the index";
    EXPECT_TRUE(index.says("HELP VARIABLES"));
    EXPECT_TRUE(index.says("Esc stops a program"));
}

TEST_F(HelpTopicsTest, EveryTopicIsTitledAndHasOneFixedWidthExample) {
    for (const std::string& name : topicNames()) {
        const Topic topic = load(name);
        EXPECT_TRUE(topic.raw.starts_with(kHeader)) << name;
        ASSERT_FALSE(topic.paragraphs.empty()) << name;
        EXPECT_EQ(topic.paragraphs.front(), name);
        exampleOf(topic);
    }
}

TEST_F(HelpTopicsTest, EveryTypedExampleRunsToItsEndWithItsInputs) {
    typeLine("FD"); // the message that the examples must not show
    ASSERT_EQ(troubleBoxes().size(), 1U);
    for (const std::string& name : topicNames()) {
        if (name == "BYE" || name == "QUIT") continue; // they would end the program
        const Topic topic = load(name);
        const Example example = exampleOf(topic);
        if (example.isProcedure()) continue;
        ASSERT_EQ(example.lines.size(), 1U) << name;
        prepare(topic);
        dialogs.clearRecord();
        EXPECT_TRUE(runToItsEnd(example.lines.front())) << name << ": " << example.lines.front();
        EXPECT_EQ(troubleBoxes(), std::vector<std::string>{}) << name << ": " << example.lines.front();
    }
}

TEST_F(HelpTopicsTest, EveryProcedureExampleLoadsAndDrawsAndEnds) {
    int procedures = 0;
    for (const std::string& name : topicNames()) {
        const Example example = exampleOf(load(name));
        if (!example.isProcedure()) continue;
        ++procedures;
        putInTheEditor(example.lines);
        const std::string procedure(Firstpart(example.call));
        EXPECT_NE(WhereProcedure(form.interpreter(), procedure), 0)
            << name << ": " << procedure << " not read in";
        typeLine("CS");
        const QImage before = wb.canvas->image();
        dialogs.clearRecord();
        EXPECT_TRUE(runToItsEnd(example.call)) << name << ": " << example.call << " does not come to its end";
        EXPECT_EQ(troubleBoxes(), std::vector<std::string>{}) << name << ": " << example.call;
        EXPECT_NE(wb.canvas->image(), before) << name << ": " << example.call << " drew nothing";
    }
    EXPECT_GE(procedures, 7); // TO, END, LABEL, GOTO, IF, ELSE, ENDIF
}

TEST_F(HelpTopicsTest, ColourListsShowEachNumberReadablyInItsColourWithItsNames) {
    // The drawing area starts in colour 5, as the colour topics say.
    EXPECT_EQ(toQColor(wb.Picture1->backColor()), toQColor(colorFromNumber(5)));
    // The names that SHOW DETAILS writes in the title bar, for each pen colour.
    typeLine("SHOW DETAILS");
    std::array<std::string, 16> detailsNames;
    for (int n = 0; n <= 15; ++n) {
        typeLine("SETPC " + std::to_string(n));
        const std::string caption = wb.Form1->caption();
        const auto start = caption.find("[Pen Color:") + std::string_view("[Pen Color:").size();
        detailsNames[static_cast<std::size_t>(n)] = caption.substr(start, caption.find(']', start) - start);
    }

    const QColor page = toQColor(wb.RichTextBox1->backColor());
    const QColor text = toQColor(wb.RichTextBox1->foreColor());
    std::vector<std::string> withColours;
    for (const std::string& name : topicNames()) {
        const Topic topic = load(name);
        const ColourList list = colourListOf(topic);
        if (list.entries.empty()) continue;
        withColours.push_back(name);
        EXPECT_TRUE(topic.says("At the start the drawing area is colour 5")) << name;
        ASSERT_EQ(list.entries.size(), 16U) << name;
        std::set<int> onBlack;
        for (int n = 0; n <= 15; ++n) {
            const auto number = std::ranges::find_if(topic.runs, [&](const TextRun& run) {
                return run.paragraph == list.paragraph && run.text == std::to_string(n);
            });
            ASSERT_NE(number, topic.runs.end()) << name << ": colour " << n;
            // Each number in its own colour, on a background that keeps it readable.
            const QColor shown = number->color.isValid() ? number->color : text;
            const QColor behind = number->background.isValid() ? number->background : page;
            EXPECT_EQ(shown.name().toStdString(), toQColor(colorFromNumber(n)).name().toStdString())
                << name << ": colour " << n;
            EXPECT_GE(contrast(shown, behind), kReadable)
                << name << ": colour " << n << " on " << behind.name().toStdString();
            if (behind == QColor(Qt::black)) onBlack.insert(n);
            // Its name as SHOW DETAILS writes it, after the name of what a pupil sees where that
            // name would call to mind another of the sixteen colours.
            const std::string& entry = list.entries[static_cast<std::size_t>(n)];
            const std::string& details = detailsNames[static_cast<std::size_t>(n)];
            const std::string number_ = std::to_string(n) + " ";
            ASSERT_TRUE(entry.starts_with(number_)) << name << ": " << entry;
            const std::string names = entry.substr(number_.size());
            const auto brackets = names.find(" (");
            if (brackets == std::string::npos) {
                EXPECT_EQ(names, details) << name;
                EXPECT_EQ(tableColourNamed(details), n) << name << ": " << entry << " names another colour";
            } else {
                EXPECT_EQ(names.substr(brackets + 2), details + ")") << name;
                EXPECT_NE(tableColourNamed(details), n) << name << ": " << entry << " needs no other name";
                EXPECT_EQ(tableColourNamed(names.substr(0, brackets)), n)
                    << name << ": " << entry << " names another colour";
            }
        }
        // The sentence under the list names the numbers that stand on black.
        std::string onBlackSaid = topic.paragraphSaying(" stand on black");
        onBlackSaid = onBlackSaid.substr(0, onBlackSaid.find(" stand on black"));
        EXPECT_EQ(numbersIn(onBlackSaid.substr(onBlackSaid.rfind(';') + 1)), onBlack) << name;
    }
    for (const char* name : {"SETPC", "SETBG", "TEXTCOLOR", "TEXTBACKGROUND"})
        EXPECT_TRUE(std::ranges::find(withColours, name) != withColours.end()) << name;

    // SHOW DETAILS names the colours of the commands that its sentence names, and no other.
    std::set<std::string> named;
    for (const std::string& word : withColours) {
        typeLine(word + " 1");
        const std::string caption = wb.Form1->caption();
        typeLine(word + " 2");
        if (wb.Form1->caption() != caption) named.insert(word);
    }
    EXPECT_EQ(named, (std::set<std::string>{"SETPC", "SETBG"}));
    for (const std::string& name : withColours) {
        std::set<std::string> said = wordsInCapitals(load(name).paragraphSaying("SHOW DETAILS writes"));
        said.erase("SHOW");
        said.erase("DETAILS");
        EXPECT_EQ(said, named) << name;
    }
}

TEST_F(HelpTopicsTest, TopicsNameTheColoursOfTheirExamplesAsTheColourListsDo) {
    // What a pupil sees of each colour: the first name of its entry in the lists, and every name
    // that the lists give, so that a topic that says another one is caught.
    const ColourList list = colourListOf(load("SETPC"));
    ASSERT_EQ(list.entries.size(), 16U);
    std::array<std::string, 16> looks;
    std::vector<std::string> allNames;
    for (std::size_t n = 0; n < 16; ++n) {
        std::string names = list.entries[n].substr(list.entries[n].find(' ') + 1);
        std::ranges::transform(names, names.begin(), [](unsigned char c) { return std::tolower(c); });
        const auto brackets = names.find(" (");
        looks[n] = names.substr(0, brackets);
        allNames.push_back(looks[n]);
        if (brackets != std::string::npos)
            allNames.push_back(names.substr(brackets + 2, names.size() - brackets - 3));
    }
    std::ranges::sort(allNames,
                      [](const std::string& a, const std::string& b) { return a.size() > b.size(); });

    int checked = 0;
    for (const std::string& name : topicNames()) {
        const Topic topic = load(name);
        if (!colourListOf(topic).entries.empty()) continue;
        std::set<std::string> set;
        for (const std::string& line : exampleOf(topic).lines) {
            std::istringstream words(line);
            for (std::string word, number; words >> word;)
                if (word == "SETPC" && words >> number)
                    set.insert(looks[static_cast<std::size_t>(std::stoi(number))]);
        }
        if (set.empty()) continue;
        ++checked;
        // The colours that the topic's words name, longest names first, each a whole word.
        std::string words;
        for (const std::string& paragraph : topic.paragraphs)
            words += " " + paragraph + " ";
        std::ranges::transform(words, words.begin(),
                               [](unsigned char c) { return std::isalpha(c) ? std::tolower(c) : ' '; });
        std::set<std::string> said;
        for (const std::string& colour : allNames)
            for (auto at = words.find(" " + colour + " "); at != std::string::npos;
                 at = words.find(" " + colour + " ")) {
                said.insert(colour);
                words.replace(at + 1, colour.size(), std::string(colour.size(), '_'));
            }
        EXPECT_EQ(said, set) << name;
    }
    EXPECT_GE(checked, 3); // IF, ELSE, ENDIF
}

TEST_F(HelpTopicsTest, TopicsSayWhatTheCommandsDo) {
    for (const std::string& word : topicNames()) {
        const Topic topic = load(word);
        if (HowManyInput(form.interpreter(), word) == 0) continue;
        // A typed line gives the command the words after it, whether it uses them or not.
        EXPECT_TRUE(std::ranges::find(topic.paragraphs, "Inputs: none.") == topic.paragraphs.end()) << word;
        // A typed -1 joins the word before it, so a topic that speaks of negative inputs shows 0-1.
        const bool negative = topic.says("negative");
        const bool shown = topic.says(" 0-");
        EXPECT_TRUE(!negative || shown)
            << word << " speaks of negative numbers without saying how to type one";
    }

    // The messages a topic quotes are the ones the window shows, in double quotes.
    const std::vector<std::pair<std::string, std::string>> quoted = {{"REPEAT", "REPEAT 3 FD 10"},
                                                                     {"REPEAT", "REPEAT 3[FD 10"},
                                                                     {"GOTO", "GOTO NOWHERE"},
                                                                     {"HELP", "HELP ABC"}};
    for (const auto& [name, line] : quoted) {
        const std::vector<std::string> messages = messagesOf(line);
        ASSERT_EQ(messages.size(), 1U) << line;
        const Topic topic = load(name);
        EXPECT_TRUE(topic.says("\"" + messages.front() + "\""))
            << name << " does not quote " << messages.front();
    }
}

TEST_F(HelpTopicsTest, NegativeNumbersAreTypedAsZeroMinusAsTheTopicsSay) {
    // What a typed line does: the boxes it shows, the drawing, the turtle and the variables.
    const auto outcomeOf = [&](const std::string& line) {
        typeLine("CS");
        dialogs.clearRecord();
        typeLine(line);
        std::vector<std::string> outcome = dialogs.record();
        outcome.push_back(std::to_string(state.TurtleX) + " " + std::to_string(state.TurtleY) + " " +
                          std::to_string(state.TurtleHeading));
        const auto& variables = form.interpreter().VariableArray;
        for (int i = 1; i <= 500 && !variables[i].empty(); ++i)
            outcome.push_back(variables[i]);
        return std::pair(outcome, wb.canvas->image());
    };
    for (std::string_view word : kNegativeInputs) {
        const std::string advice = load(std::string(word)).paragraphSaying(kJoinsTheMinus);
        if (advice.empty()) {
            ADD_FAILURE() << word << " does not say how to type a negative number";
            continue;
        }
        // "type RIGHT, not WRONG" and WRONG is RIGHT with the 0 of its "0-" left out.
        const auto not_ = advice.find(", not ");
        const auto type = advice.rfind("type ", not_);
        ASSERT_NE(not_, std::string::npos) << word;
        ASSERT_NE(type, std::string::npos) << word;
        const std::string right = advice.substr(type + 5, not_ - type - 5);
        const auto end = advice.find_first_of(".,", not_ + 6);
        const std::string wrong = advice.substr(not_ + 6, end - not_ - 6);
        ASSERT_TRUE(right.starts_with(std::string(word) + " ") && contains(right, " 0-"))
            << word << ": " << right;
        std::string expected = right;
        expected.erase(expected.find(" 0-") + 1, 1);
        EXPECT_EQ(wrong, expected) << word;

        const auto done = outcomeOf(right);
        EXPECT_EQ(troubleBoxes(), std::vector<std::string>{}) << right;
        const auto joined = outcomeOf(wrong);
        EXPECT_NE(joined, done) << wrong << " does what " << right << " does";
        // The topic says that a box shows the answer exactly where one does.
        const bool box =
            std::ranges::any_of(joined.first, [](const std::string& r) { return contains(r, "Result:"); });
        EXPECT_EQ(contains(advice, kShowsItsAnswer), box) << wrong;
    }
    // The tips of the index say it in the same words.
    EXPECT_TRUE(load("HELP").says(std::string("Plovix reads FD -10 as FD-10, which ") +
                                  std::string(kShowsItsAnswer)));
}

TEST_F(HelpTopicsTest, TopicsThatDrawInThePenColourSayWhatTheyDoAfterPe) {
    // A topic that speaks of the pen colour, whose example then draws only in the background
    // colour after PE, says so.
    std::vector<std::string> erasing;
    for (const std::string& name : topicNames()) {
        const Topic topic = load(name);
        if (!topic.says("pen colour")) continue;
        const Example example = exampleOf(topic);
        if (example.isProcedure()) continue;
        typeLine("DRAWMODE 13 PD CS PE");
        const QImage before = wb.canvas->image();
        typeLine(example.lines.front());
        if (wb.canvas->image() != before) continue;
        erasing.push_back(name);
        EXPECT_TRUE(topic.says("After PE")) << name << " does not say what it does after PE";
    }
    EXPECT_TRUE(std::ranges::find(erasing, "LINE") != erasing.end());
}

TEST_F(HelpTopicsTest, VariablesNamesTheCommandsThatFindNoNumberInAnEmptyVariable) {
    // Of the commands with one input, those that see no input in a variable never made, and in one
    // that MAKE set to 0: both substitute to no text at all.
    typeLine("MAKE \"Z 0");
    std::set<std::string> missing;
    for (const std::string& word : commandWords()) {
        if (HowManyInput(form.interpreter(), word) != 1) continue;
        const auto sawNone = [&](const std::string& variable) {
            const std::vector<std::string> prompts = messagesOf(word + " " + variable);
            return std::ranges::find(prompts, std::string(kMissingInput) + word) != prompts.end();
        };
        const bool none = sawNone(":Q");
        EXPECT_EQ(sawNone(":Z"), none) << word;
        if (none) missing.insert(word);
    }
    EXPECT_TRUE(missing.contains("LT") && !missing.contains("FD"));
    // The topic names them in the sentence that quotes the message.
    const std::string paragraph = load(std::string(kVariablesTopic)).paragraphSaying(kMissingInput);
    const std::string sentence = paragraph.substr(paragraph.find(kMissingInput) + kMissingInput.size());
    EXPECT_EQ(wordsInCapitals(sentence.substr(0, sentence.find(". "))), missing);
}

TEST_F(HelpTopicsTest, HelpSaysToClickThePageBeforeF11) {
    EXPECT_TRUE(load("HELP").says("click the page first, then press F11"));
    // Right after HELP the focus is in the console, where F11 saves nothing.
    typeLine("HELP");
    Control* focus = wb.Form1->focusedControl();
    ASSERT_NE(focus, nullptr);
    EXPECT_NE(focus, wb.RichTextBox1);
    dialogs.queueAnswer(std::string("PAGE"));
    input::key(*focus, kKeyF1 + 10);
    EXPECT_FALSE(std::filesystem::exists("PAGE"));
    // A click gives the page the focus, and there F11 saves it.
    input::click(*wb.RichTextBox1);
    ASSERT_EQ(wb.Form1->focusedControl(), wb.RichTextBox1);
    input::key(*wb.RichTextBox1, kKeyF1 + 10);
    EXPECT_TRUE(std::filesystem::exists("PAGE"));
}

TEST_F(HelpTopicsTest, ConsoleColourExamplesCanBeRead) {
    // The console as it starts: red letters on blue in the command boxes, black letters on white on
    // the text screen. No colour of letters reads well on both, and no colour behind both.
    std::vector<const Control*> console(wb.Text1.begin(), wb.Text1.end());
    console.push_back(wb.List4);
    for (const TextBox* box : wb.Text1) {
        EXPECT_EQ(toQColor(box->foreColor()), QColor(Qt::red));
        const QColor back = toQColor(box->backColor());
        EXPECT_TRUE(back.red() == 0 && back.green() == 0 && back.blue() > 0) << back.name().toStdString();
    }
    EXPECT_EQ(toQColor(wb.List4->foreColor()), QColor(Qt::black));
    EXPECT_EQ(toQColor(wb.List4->backColor()), QColor(Qt::white));
    for (int n = 0; n <= 15; ++n) {
        const QColor colour = toQColor(colorFromNumber(n));
        EXPECT_FALSE(std::ranges::all_of(console, [&](const Control* c) {
            return contrast(colour, toQColor(c->backColor())) >= kReadableText;
        })) << n;
        EXPECT_FALSE(std::ranges::all_of(console, [&](const Control* c) {
            return contrast(toQColor(c->foreColor()), colour) >= kReadableText;
        })) << n;
    }
    for (const char* name : {"TEXTCOLOR", "TEXTBACKGROUND"})
        EXPECT_TRUE(load(name).says("At the start the command boxes have red letters on blue and the text "
                                    "screen black letters on white"))
            << name;

    // An example that recolours the console leaves every part that it recoloured readable.
    console.push_back(wb.Prompt);
    const auto colours = [&] {
        std::vector<std::pair<ColorValue, ColorValue>> now;
        for (const Control* c : console)
            now.emplace_back(c->foreColor(), c->backColor());
        return now;
    };
    std::vector<std::string> recoloured;
    for (const std::string& name : topicNames()) {
        if (name == "BYE" || name == "QUIT") continue;
        const Example example = exampleOf(load(name));
        if (example.isProcedure()) continue;
        const auto before = colours();
        runToItsEnd(example.lines.front());
        const auto after = colours();
        if (after == before) continue;
        recoloured.push_back(name);
        for (std::size_t i = 0; i < console.size(); ++i) {
            if (after[i] == before[i]) continue;
            EXPECT_GE(contrast(toQColor(after[i].first), toQColor(after[i].second)), kReadableText)
                << name << ": " << example.lines.front() << " in " << console[i]->name();
        }
    }
    EXPECT_EQ(recoloured, (std::vector<std::string>{"TEXTBACKGROUND", "TEXTCOLOR"}));
}

TEST_F(HelpTopicsTest, CommandlistSaysWhatItsFileHolds) {
    typeLine("COMMANDLIST");
    std::ifstream file("Commands.KWG", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        ASSERT_TRUE(line.ends_with('\r')) << line;
        lines.push_back(line.substr(0, line.size() - 1));
    }
    ASSERT_FALSE(lines.empty());
    std::set<std::string> listed;
    std::set<std::string> twice;
    for (const std::string& line : lines)
        if (!listed.insert(line).second) twice.insert(line);
    std::set<std::string> missing;
    for (const std::string& name : topicNames())
        if (name != kVariablesTopic && !listed.contains(name)) missing.insert(name);

    const Topic topic = load("COMMANDLIST");
    EXPECT_TRUE(
        topic.says(std::to_string(lines.size()) + " lines, from " + lines.front() + " to " + lines.back()));
    EXPECT_EQ(wordsInCapitals(topic.sentenceSaying(" twice")), twice);
    EXPECT_EQ(wordsInCapitals(topic.sentenceSaying(" not in the list")), missing);
}

TEST_F(HelpTopicsTest, PictureExamplesShowPicturesAfterTheStepsTheirTopicsGive) {
    // LOADPICTURE shows nothing on a fresh install, and after the line its topic gives first,
    // the square that this line drew and saved.
    const Topic loadPicture = load("LOADPICTURE");
    const std::string load_ = exampleOf(loadPicture).lines.front();
    typeLine(load_);
    EXPECT_TRUE(wb.canvas->picture().isEmpty());
    prepare(loadPicture);
    EXPECT_TRUE(loadPicture.says("save it as CAT.Bmp"));
    EXPECT_TRUE(std::filesystem::exists(state.AppPath + "/CAT.Bmp"));
    runToItsEnd(load_);
    const QImage picture = wb.canvas->picture().image();
    ASSERT_FALSE(picture.isNull());
    const int x = static_cast<int>(state.TurtleX / 15), y = static_cast<int>(state.TurtleY / 15);
    EXPECT_EQ(picture.pixelColor(x, y - 10), toQColor(colorFromNumber(15)));     // on its first side
    EXPECT_EQ(picture.pixelColor(x - 10, y - 10), toQColor(colorFromNumber(5))); // beside it

    // A picture that SAVEPICTURE makes is no slide; the JPEG files that the topic names are, one
    // a tick, until the numbers run out.
    const Topic slideShow = load("SLIDESHOW");
    const std::string show = exampleOf(slideShow).lines.front();
    EXPECT_TRUE(slideShow.says(kNotASlide));
    typeLine("LOADPICTURE NONE");
    typeLine("SAVEPICTURE TRIP1");
    EXPECT_TRUE(std::filesystem::exists(state.AppPath + "/TRIP1.Bmp"));
    typeLine(show);
    ASSERT_TRUE(wb.Timer3->isEnabled());
    wb.Timer3->tick();
    EXPECT_FALSE(wb.Timer3->isEnabled());
    EXPECT_TRUE(wb.canvas->picture().isEmpty());

    const std::vector<std::string> slides = slideNames(slideShow);
    ASSERT_GE(slides.size(), 2U);
    prepare(slideShow);
    typeLine(show);
    for (std::size_t i = 0; i < slides.size(); ++i) {
        wb.Timer3->tick();
        const QColor shown = wb.canvas->picture().image().pixelColor(10, 10);
        const QColor made = slideColours()[i];
        EXPECT_TRUE(std::abs(shown.red() - made.red()) < 8 && std::abs(shown.green() - made.green()) < 8 &&
                    std::abs(shown.blue() - made.blue()) < 8)
            << slides[i] << " shows " << shown.name().toStdString();
    }
    wb.Timer3->tick();
    EXPECT_FALSE(wb.Timer3->isEnabled());
}

TEST_F(HelpTopicsTest, IfAndElseSayWhatAMissingEndifDoes) {
    // The procedures of the IF and ELSE examples without their ENDIF lines.
    const auto withoutEndif = [&](const std::string& name) {
        std::vector<std::string> lines = exampleOf(load(name)).lines;
        std::erase(lines, "ENDIF");
        return lines;
    };
    std::vector<std::string> program = withoutEndif("IF");
    std::ranges::copy(withoutEndif("ELSE"), std::back_inserter(program));
    putInTheEditor(program);

    // What a typed line does: the messages it shows, the pen colour, how far the turtle went, and
    // whether the line's last command, a turn, still ran.
    struct Outcome {
        std::vector<std::string> messages;
        int pen;
        long steps;
        bool wentOn;
        bool operator==(const Outcome&) const = default;
    };
    const auto outcomeOf = [&](const std::string& call) {
        typeLine("CS SETPC 15");
        const std::vector<std::string> messages = messagesOf(call + " RT 45");
        return Outcome{messages, state.PenColor,
                       std::lround(std::hypot(state.TurtleX - 7680, state.TurtleY - 5760) / state.Resolution),
                       state.TurtleHeading != 0};
    };
    const std::vector<std::string> misplaced = {"Misplaced Else"};
    struct Case {
        const char* topic;
        const char* says;
        const char* call;
        Outcome outcome;
    };
    const Case cases[] = {
        {"IF", "a true IF runs the lines after it up to END", "CHECK 80", {{}, 12, 80, true}},
        {"IF",
         "a false IF with no ELSE stops the program, without a message",
         "CHECK 20",
         {{}, 15, 0, false}},
        {"IF", "a false IF with an ELSE runs the lines after the ELSE", "PICK 20", {{}, 10, 20, true}},
        {"ELSE",
         "a false condition still runs the lines after ELSE, up to END, and no message appears",
         "PICK 20",
         {{}, 10, 20, true}},
        {"ELSE",
         "A true condition runs the lines before ELSE, then shows the message \"Misplaced Else\" and "
         "stops the program",
         "PICK 80",
         {misplaced, 12, 0, false}},
        // The input of the call that stopped stays.
        {"ELSE",
         "without the ENDIF, PICK 80 stops there, and after it PICK 20 does what PICK 80 does",
         "PICK 20",
         {misplaced, 12, 0, false}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(load(c.topic).says(c.says)) << c.topic << ": " << c.says;
        EXPECT_TRUE(outcomeOf(c.call) == c.outcome) << c.call << " (" << c.says << ")";
    }
    // It stays until the procedure reaches its END, as it does once the ENDIF is back.
    EXPECT_TRUE(
        load("ELSE").says("Until the procedure next reaches its END, its inputs then keep the numbers of "
                          "the call that stopped"));
    putInTheEditor(exampleOf(load("ELSE")).lines);
    EXPECT_TRUE(outcomeOf("PICK 20") == (Outcome{{}, 12, 80, true}));
    EXPECT_TRUE(outcomeOf("PICK 20") == (Outcome{{}, 10, 20, true}));
}

TEST_F(HelpTopicsTest, GotoSaysWhatTheLineAfterAnUndeclaredLabelDoes) {
    const Topic topic = load("GOTO");
    EXPECT_TRUE(topic.says("the next line you type does more than it says: after it, the rest of the "
                           "procedure that called the stopped one runs, and some commands of your line may "
                           "run again. The line after that runs as usual."));
    putInTheEditor(
        {"TO OUTER", "FD 10", "INNER", "RT 90", "FD 20", "END", "TO INNER", "GOTO NOWHERE", "FD 1", "END"});
    typeLine("CS");
    EXPECT_EQ(messagesOf("OUTER"), std::vector<std::string>{"UnDeclared Label: NOWHERE in Goto Statement"});
    // The next line runs, then the rest of OUTER, then its own turn once more; INNER stays stopped.
    typeLine("FD 5 LT 45");
    const auto turtle = [&] { return std::tuple(state.TurtleX, state.TurtleY, state.TurtleHeading); };
    const auto afterIt = turtle();
    typeLine("FD 5");
    const auto afterTheNext = turtle();
    typeLine("CS");
    typeLine("FD 10 FD 5 LT 45 RT 90 FD 20 LT 45");
    EXPECT_EQ(afterIt, turtle());
    typeLine("FD 5");
    EXPECT_EQ(afterTheNext, turtle());
}

TEST_F(HelpTopicsTest, WritergbSaysWhereItsTextGoes) {
    // "about N steps higher (at RESOLUTION 50)", at the resolution that Plovix starts with.
    const Topic topic = load("WRITERGB");
    const std::string said = topic.sentenceSaying(" steps higher (at RESOLUTION 50)");
    ASSERT_FALSE(said.empty());
    ASSERT_EQ(state.Resolution, 50);
    const auto end = said.find(" steps higher");
    const auto start = said.rfind(' ', end - 1) + 1;
    const double stated = std::stod(said.substr(start, end - start));
    EXPECT_TRUE(topic.says("The top-left corner of the text goes to the point x, y"));
    EXPECT_TRUE(topic.says("In the full screen (FS) the two are the same."));
    // The first ink of an X written at 0 0 by WRITERGB, and by WRITE at the turtle at 0 0 (WRITE
    // puts the text's corner at the turtle), in the same colour and size: how much higher, in steps.
    const auto inkTop = [&](const std::string& line) {
        typeLine(line);
        const QImage image = wb.canvas->image();
        const QColor back = toQColor(colorFromNumber(5));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != back) return std::pair(x, y);
        return std::pair(-1, -1);
    };
    const auto higher = [&](const std::string& layout) {
        const auto rgb = inkTop(layout + "CS WRITERGB \"X,255 0 0 12\"");
        const auto write = inkTop(layout + "CS SETPC 12 WRITE \"X\"");
        EXPECT_EQ(rgb.first, write.first) << layout;
        return (write.second - rgb.second) * 15.0 / state.Resolution;
    };
    // One pixel of rounding either way.
    const double pixel = 15.0 / state.Resolution;
    EXPECT_LE(std::abs(higher("") - stated), 0.5 + pixel);
    EXPECT_LE(std::abs(higher("FS ")), pixel);
}

TEST_F(HelpTopicsTest, TopicsWhoseExamplesDrawUnderTheWelcomePictureSaySo) {
    std::vector<std::string> drawing;
    for (const std::string& name : topicNames()) {
        if (name == "BYE" || name == "QUIT") continue;
        const Topic topic = load(name);
        const Example example = exampleOf(topic);
        if (example.isProcedure()) putInTheEditor(example.lines);
        // As just after the start: the pen and the drawing area as they start, the welcome picture
        // over them.
        typeLine("SS HIDE PD DRAWMODE 13 SETPC 15 LW 4 RESOLUTION 50 WINDOW LOADPICTURE NONE CS");
        wb.Timer3->setEnabled(false);
        wb.Image1->setVisible(true);
        const QImage before = wb.canvas->image();
        const QImage pictureBefore = wb.canvas->picture().image();
        if (example.isProcedure()) {
            runToItsEnd(example.call);
        } else {
            prepare(topic);
            runToItsEnd(example.lines.front());
            if (wb.Timer3->isEnabled()) wb.Timer3->tick();
        }
        // What it put on the drawing area as it was (FS makes the area larger, not different).
        const QImage drawn = wb.canvas->image();
        const bool hidden = wb.Image1->visible() && (drawn.copy(before.rect()) != before ||
                                                     wb.canvas->picture().image() != pictureBefore);
        EXPECT_EQ(topic.says(kWelcome), hidden) << name;
        if (!hidden) continue;
        drawing.push_back(name);
        // DRAW takes the picture away and keeps the drawing.
        typeLine("DRAW");
        EXPECT_FALSE(wb.Image1->visible()) << name;
        EXPECT_EQ(wb.canvas->image(), drawn) << name;
    }
    EXPECT_GE(drawing.size(), 50U);
}

} // namespace
} // namespace plovix::test
