// Program files (".LGO"): loading into the editor text and the program store, refilling the store
// from the editor, and saving the editor text.
#include "program_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "expr/failure.h"
#include "expr/number_text.h"
#include "expr/text_utils.h"
#include "files/safe_write.h"
#include "program_store.h"
#include "repeat_rewriting.h"

namespace plovix {

namespace {

namespace fs = std::filesystem;

// Lengths of program texts are 16-bit whole numbers.
constexpr std::uintmax_t kMaxProgramText = 32767;

std::string readProgramFile(const Interpreter& ip, const std::string& name) {
    const fs::path path = ip.host.nativePath(name);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) throw Failure("cannot read " + name);
    if (size > kMaxProgramText) throw Failure(name + " is longer than 32767 bytes");
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || !in.is_open()) throw Failure("cannot read " + name);
    return text;
}

// The loaded text starts on a line of its own: after a last line without a line break its first
// line would join that line ("ENDTO SQUARE"), and the next F2 would store the two as one.
void appendToEditor(Interpreter& ip, const std::string& text) {
    const bool startsLine = text.empty() || text.front() == '\r' || text.front() == '\n';
    if (!startsLine && ip.host.editorEndsInOpenLine())
        ip.host.appendEditorText("\r\n" + text);
    else
        ip.host.appendEditorText(text);
}

// Splits a text into the store from `start`, rewrites REPEAT lines, then trims the lines and
// rebuilds the two lists.
void fillStore(Interpreter& ip, std::string_view text, int start) {
    splitIntoStore(ip, text, start);
    RemoveAllRepeats(ip);
    refreshIntermediateList(ip);
    ProcedureList(ip);
}

} // namespace

void FileLoad(Interpreter& ip, const std::string& NameOfTheFileWithoutExtension) {
    const std::string name = trimmed(NameOfTheFileWithoutExtension + ".LGO");
    const bool loaded = skipping([&] {
        std::string text = readProgramFile(ip, name);
        ip.LoadedFileText = std::move(text);
        appendToEditor(ip, ip.LoadedFileText);
        MakeArray(ip, name);
    });
    if (!loaded)
        ip.host.messageBox("Unable to Load File " + name, MsgButtons::AbortRetryIgnore, MsgIcon::None,
                           "Plovix");
}

void MakeArray(Interpreter& ip, const std::string& File) {
    const std::string text = readProgramFile(ip, File);
    fillStore(ip, text, firstEmptyLine(ip));
}

void FillFiledataArrayFromEdit(Interpreter& ip) {
    const std::string text = ip.host.editorText();
    if (text.size() > kMaxProgramText) throw Failure("the editor text is longer than 32767 characters");
    fillStore(ip, text, 1);
}

void SaveAs(Interpreter& ip, const std::string& SaveAsFileName) {
    std::string text = ip.host.editorText();
    std::string content = SpaceFilter(text);
    content += "\r\n";

    if (!writeFileSafely(ip.host.nativePath(SaveAsFileName), content))
        throw Failure("cannot write " + SaveAsFileName);
}

} // namespace plovix
