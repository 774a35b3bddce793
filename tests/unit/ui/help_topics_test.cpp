// The help topics in KWHELP: one for every command word and the index, each read by the viewer
// with its title and one example, and every example runs when typed at the console.
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "form_fixture.h"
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
constexpr std::string_view kMissingInput = "Required Paramiter Missing After ";

struct Topic {
    std::string raw;                // the file as stored
    std::vector<std::string> lines; // the plain text that the viewer shows
};

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    for (const QString& line : QString::fromStdString(text).split(QStringLiteral("\r\n")))
        lines.push_back(line.toStdString());
    return lines;
}

std::vector<std::string> examplesOf(const Topic& topic) {
    std::vector<std::string> examples;
    for (const std::string& line : topic.lines)
        if (line.starts_with(kExampleLabel)) examples.push_back(line.substr(kExampleLabel.size()));
    return examples;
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
        Topic topic;
        std::ifstream file(kTopics / name, std::ios::binary);
        topic.raw.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        EXPECT_NO_THROW(wb.RichTextBox1->loadFile((kTopics / name).string())) << name;
        topic.lines = splitLines(wb.RichTextBox1->text());
        return topic;
    }

    // Types the line into the first command box and presses Enter; the window's F2 first brings
    // the console back when a layout has hidden it.
    void typeLine(const std::string& line) {
        if (!wb.Picture3->visible()) input::key(*wb.Form1, kKeyF1 + 1);
        input::type(*wb.Text1[0], line);
        input::key(*wb.Text1[0], kKeyEnter);
    }

    std::vector<std::string> missingInputBoxes() const {
        std::vector<std::string> boxes;
        std::ranges::copy_if(dialogs.record(), std::back_inserter(boxes), [](const std::string& line) {
            return line.find(kMissingInput) != std::string::npos;
        });
        return boxes;
    }

private:
    QTemporaryDir scratch_;
    QString previousFolder_;
};

TEST_F(HelpTopicsTest, EveryCommandWordHasATopicAndTheIndexListsIt) {
    const std::vector<std::string> words = commandWords();
    ASSERT_EQ(words.size(), 95U); // 96 entries, PENREVERSE twice
    for (const std::string& word : words)
        EXPECT_TRUE(std::filesystem::is_regular_file(kTopics / word)) << word;

    const Topic index = load("HELP");
    const auto listStart = std::ranges::find(index.lines, "Command words");
    ASSERT_NE(listStart, index.lines.end());
    std::vector<std::string> listed;
    for (auto line = listStart + 1; line != index.lines.end(); ++line) {
        std::istringstream row(*line);
        for (std::string word; row >> word;)
            listed.push_back(word.substr(0, word.find_last_not_of(",:") + 1));
    }
    for (const std::string& word : words)
        EXPECT_TRUE(std::ranges::find(listed, word) != listed.end()) << word << " is missing from the index";
}

TEST_F(HelpTopicsTest, EveryTopicIsTitledAndHasOneFixedWidthExample) {
    for (const auto& entry : std::filesystem::directory_iterator(kTopics)) {
        const std::string name = entry.path().filename().string();
        const Topic topic = load(name);
        EXPECT_TRUE(topic.raw.starts_with(kHeader)) << name;
        ASSERT_FALSE(topic.lines.empty()) << name;
        EXPECT_EQ(topic.lines.front(), name);
        const std::vector<std::string> examples = examplesOf(topic);
        ASSERT_EQ(examples.size(), 1U) << name;
        EXPECT_NE(topic.raw.find("{\\f1 " + examples.front() + "}"), std::string::npos)
            << name << ": the example is not in the fixed-width font";
    }
}

TEST_F(HelpTopicsTest, EveryExampleTypedAtTheConsoleHasItsInputs) {
    typeLine("FD"); // the message that the examples must not show
    ASSERT_EQ(missingInputBoxes().size(), 1U);
    for (const std::string& word : commandWords()) {
        if (word == "BYE" || word == "QUIT") continue; // they would end the program
        const std::vector<std::string> examples = examplesOf(load(word));
        ASSERT_EQ(examples.size(), 1U) << word;
        dialogs.clearRecord();
        typeLine(examples.front());
        EXPECT_EQ(missingInputBoxes(), std::vector<std::string>{}) << word << ": " << examples.front();
    }
}

} // namespace
} // namespace plovix::test
