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
// The names of colours 3, 5 and 6 as a pupil sees them; SHOW DETAILS names them otherwise.
constexpr std::array<std::pair<int, std::string_view>, 3> kLooks = {
    {{3, "Teal"}, {5, "Purple"}, {6, "Olive"}}};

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
        if (topic.says(kSaveSquareFirst)) saveSquareWithF10();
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
        const auto list = std::ranges::find_if(
            topic.paragraphs, [](const std::string& p) { return p.starts_with("Colours: 0 "); });
        if (list == topic.paragraphs.end()) continue;
        withColours.push_back(name);
        EXPECT_TRUE(topic.says("At the start the drawing area is colour 5")) << name;
        const auto paragraph = static_cast<std::size_t>(list - topic.paragraphs.begin());
        std::vector<std::string> entries;
        for (std::string entry : splitAt(list->substr(std::string_view("Colours: ").size()), ',')) {
            std::erase(entry, '\n');
            if (entry.ends_with('.')) entry.pop_back();
            entries.push_back(entry.substr(entry.find_first_not_of(' ')));
        }
        ASSERT_EQ(entries.size(), 16U) << name;
        for (int n = 0; n <= 15; ++n) {
            const auto number = std::ranges::find_if(topic.runs, [&](const TextRun& run) {
                return run.paragraph == paragraph && run.text == std::to_string(n);
            });
            ASSERT_NE(number, topic.runs.end()) << name << ": colour " << n;
            // Each number in its own colour, on a background that keeps it readable.
            const QColor shown = number->color.isValid() ? number->color : text;
            const QColor behind = number->background.isValid() ? number->background : page;
            EXPECT_EQ(shown.name().toStdString(), toQColor(colorFromNumber(n)).name().toStdString())
                << name << ": colour " << n;
            EXPECT_GE(contrast(shown, behind), kReadable)
                << name << ": colour " << n << " on " << behind.name().toStdString();
            // Its name as SHOW DETAILS writes it, after what a pupil sees where that differs.
            const auto looks = std::ranges::find(kLooks, n, &std::pair<int, std::string_view>::first);
            const std::string& details = detailsNames[static_cast<std::size_t>(n)];
            EXPECT_EQ(
                entries[static_cast<std::size_t>(n)],
                std::to_string(n) + " " +
                    (looks == kLooks.end() ? details : std::string(looks->second) + " (" + details + ")"))
                << name;
        }
    }
    for (const char* name : {"SETPC", "SETBG", "TEXTCOLOR", "TEXTBACKGROUND"})
        EXPECT_TRUE(std::ranges::find(withColours, name) != withColours.end()) << name;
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
        EXPECT_NE(outcomeOf(wrong), done) << wrong << " does what " << right << " does";
    }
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
    // A click gives the page the focus (Qt does so for a mouse press on a control that takes the
    // focus on a click), and there F11 saves it.
    EXPECT_NE(wb.RichTextBox1->widget()->focusPolicy() & Qt::ClickFocus, 0);
    wb.RichTextBox1->setFocus();
    input::key(*wb.RichTextBox1, kKeyF1 + 10);
    EXPECT_TRUE(std::filesystem::exists("PAGE"));
}

} // namespace
} // namespace plovix::test
