// The help topics in KWHELP: one for every command word and every word of the language, each read
// by the viewer with its title and one example, every example works (typed at the console, or put
// in the editor and called), and what the topics say agrees with what the commands do.
#include <QDir>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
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
// What a working example never shows: a missing input, a jump or an ELSE that goes nowhere, and
// the answer box of a calculation, which is what a typed FD -10 becomes.
constexpr std::array<std::string_view, 4> kTroubles = {"Required Paramiter Missing After ",
                                                       "UnDeclared Label: ", "Misplaced Else", "Result:"};
// Program lines after which the runner stops an example as a loop that never ends.
constexpr int kLineLimit = 20000;

// The words of the language that the runner handles itself, each in a line of its kind.
constexpr std::array<std::string_view, 8> kLanguageLines = {"TO SQUARE", "END",   "GOTO STEP", "LABEL STEP",
                                                            "IF :N>5",   "ENDIF", "ELSE",      "MAKE \"N 5"};
// The topic that explains variables, under a name a pupil can type after HELP.
constexpr std::string_view kVariablesTopic = "VARIABLES";

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// One run of text in one format, as the viewer shows it.
struct TextRun {
    std::size_t paragraph;
    std::string text;
    bool fixedPitch;
    QColor color; // invalid: the viewer's own text colour
};

struct Topic {
    std::string name;
    std::string raw;                     // the file as stored
    std::vector<std::string> paragraphs; // the viewer's paragraphs; a line break in one is '\n'
    std::vector<TextRun> runs;

    bool says(std::string_view part) const {
        return std::ranges::any_of(paragraphs, [&](const std::string& p) { return contains(p, part); });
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
    // COMMANDLIST writes into the current folder: a scratch folder that holds a copy of the
    // topics, as the folder that the program runs in does.
    HelpTopicsTest() : previousFolder_(QDir::currentPath()) {
        std::filesystem::copy(kTopics, scratch_.path().toStdString() + "/KWHELP");
        QDir::setCurrent(scratch_.path());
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
                topic.runs.push_back({topic.paragraphs.size(), plain(it.fragment().text()),
                                      format.fontFixedPitch(),
                                      brush.style() == Qt::NoBrush ? QColor() : brush.color()});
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
        const Example example = exampleOf(load(name));
        if (example.isProcedure()) continue;
        ASSERT_EQ(example.lines.size(), 1U) << name;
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

TEST_F(HelpTopicsTest, ColourNumbersAreShownInTheirOwnColours) {
    const QColor page = toQColor(wb.RichTextBox1->backColor());
    const QColor text = toQColor(wb.RichTextBox1->foreColor());
    std::vector<std::string> withColours;
    for (const std::string& name : topicNames()) {
        const Topic topic = load(name);
        const auto list = std::ranges::find_if(
            topic.paragraphs, [](const std::string& p) { return p.starts_with("Colours: 0 "); });
        if (list == topic.paragraphs.end()) continue;
        withColours.push_back(name);
        const auto paragraph = static_cast<std::size_t>(list - topic.paragraphs.begin());
        for (int n = 0; n <= 15; ++n) {
            const auto number = std::ranges::find_if(topic.runs, [&](const TextRun& run) {
                return run.paragraph == paragraph && run.text == std::to_string(n);
            });
            ASSERT_NE(number, topic.runs.end()) << name << ": colour " << n;
            const QColor shown = number->color.isValid() ? number->color : text;
            const QColor colour = toQColor(colorFromNumber(n));
            // A colour that would vanish on the page is written in a readable one.
            if (colour == page)
                EXPECT_NE(shown, page) << name << ": colour " << n;
            else
                EXPECT_EQ(shown, colour) << name << ": colour " << n;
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

} // namespace
} // namespace plovix::test
