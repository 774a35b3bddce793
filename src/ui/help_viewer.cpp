// The help viewer: a press on the topic list shows that topic, Esc closes the viewer, and F11
// ("Save for Help") writes the viewer's document as rich text to a file the user names.
#include "expr/failure.h"
#include "files/safe_write.h"
#include "ui/console.h"
#include "ui/form1.h"
#include "ui/toolkit/paths.h"

namespace plovix {

namespace {

// Topics are looked up in this folder, whatever folder the list shows.
constexpr const char* kTopicFolder = "KWHELP\\";

} // namespace

void Form1::File1_MouseDown(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
    const std::string topic = wb_.File1->fileName();
    // No entry selected, or a topic that cannot be read: the viewer keeps its document.
    if (!topic.empty()) skipping([&] { wb_.RichTextBox1->loadFile(kTopicFolder + topic); });
}

void Form1::File1_KeyDown(int KeyCode, int /*Shift*/) {
    if (KeyCode == kKeyEscape) hideHelpViewer();
}

void Form1::RichTextBox1_KeyDown(int KeyCode, int /*Shift*/) {
    if (KeyCode == kKeyEscape) hideHelpViewer();
    if (KeyCode == fkey::F11) saveForHelp();
}

void Form1::hideHelpViewer() {
    skipping([&] { wb_.RichTextBox1->setVisible(false); });
    skipping([&] { wb_.File1->setVisible(false); });
}

void Form1::saveForHelp() {
    const std::optional<std::string> answer = dialogs_.askText("Enter the file name", "Save for Help", "");
    if (!answer) return; // the user changed their mind: nothing to tell
    const std::string& name = *answer;
    // Rich text, so that a topic saved into the help folder opens with its formatting.
    const std::string document = wb_.RichTextBox1->rtf() + "\r\n";
    if (name.empty() || !writeFileSafely(resolvePath(name), document)) {
        messageBox("Unable to Save File " + name, MsgButtons::OK, MsgIcon::Critical, kApplicationTitle);
        return;
    }
    // A topic saved into the folder that the list shows appears there at once.
    FileListBox& topics = *wb_.File1;
    const std::string selected = topics.fileName();
    if (topics.folder().empty()) return;
    topics.refresh();
    if (!selected.empty()) skipping([&] { topics.selectFile(selected); });
}

} // namespace plovix
