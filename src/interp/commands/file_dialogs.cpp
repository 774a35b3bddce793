// The file dialogs of SHOW: the open dialog loads the chosen program through LOAD or shows the
// chosen picture, the save-as dialog writes the editor text. A cancelled dialog reports an empty
// name, which ends the command.
#include "commands/file_dialogs.h"

#include "commands/executor.h"
#include "commands/picture_commands.h"
#include "expr/failure.h"
#include "expr/number_text.h"
#include "program/program_files.h"

namespace plovix {

namespace {

// The name's last four characters in capitals (the whole name when it is shorter).
std::string extensionOf(const std::string& name) {
    return toCapitals(name.size() <= 4 ? name : name.substr(name.size() - 4));
}

std::string withoutExtension(const std::string& name) {
    return name.substr(0, name.size() - std::min<std::size_t>(name.size(), 4));
}

} // namespace

void showOpenDialog(CommandCall& call) {
    Workbench& wb = call.wb;
    // The dialog keeps the title that an earlier save-as gave it.
    const std::string chosen = trimmed(wb.CommonDialog1->showOpen());
    if (chosen.empty()) return;
    const std::string extension = extensionOf(chosen);
    if (extension == ".LGO") {
        // The chosen name holds its folder, so LOAD takes it as it stands.
        const std::string name = withoutExtension(chosen);
        wb.List4->addItem("? LOAD " + name);
        std::string line = "LOAD " + name;
        Executor(wb, line);
    } else if (extension == ".JPG" || extension == ".BMP" || extension == ".GIF") {
        skipping([&] { showPictureFile(wb, chosen); });
        wb.List4->addItem("? LOADPICTURE " + toCapitals(withoutExtension(chosen)));
    } else {
        showMessage(wb, "Invalid File Format", MsgButtons::OK, MsgIcon::Critical);
    }
}

void showSaveAsDialog(CommandCall& call) {
    CommonDialog& dialog = *call.wb.CommonDialog1;
    dialog.setTitle("Plovix File(.LGO)");
    std::string name = dialog.showSave();
    if (trimmed(name).empty()) return;
    // A dot anywhere, in a folder name too, counts as an extension.
    if (name.find('.') == std::string::npos) name += ".LGO";
    SaveAs(call.wb.interp, name);
}

} // namespace plovix
