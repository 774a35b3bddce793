// plovix-replay [--app-dir DIR] [--timing] SCRIPT: plays a script of user actions against the real main
// window on Qt's offscreen platform and prints the transcript.
#include <QApplication>
#include <QDir>
#include <QTemporaryFile>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "session.h"
#include "ui/toolkit/timer.h"

#include <sys/resource.h>

namespace {

// Exit status for usage errors, an unreadable script, a bad screen line and any ScriptError; a run
// that reaches the end returns 0.
constexpr int kUnreadable = 2;
// Screen size in pixels, used when the first kept line is not a "screen" action.
constexpr int kDefaultWidth = 1024, kDefaultHeight = 768;

int usage() {
    std::cerr << "usage: plovix-replay [--app-dir DIR] [--timing] SCRIPT\n"
                 "  --timing  writes each action's time in milliseconds and the action to standard error,\n"
                 "            and at the end the process's peak resident memory as peak-kb<tab>KB\n"
                 "  besides the actions of REPLAY.md: stop-after N presses Esc after the N-th program line\n"
                 "            of the next typed line (if it gets that far)\n";
    return kUnreadable;
}

// The offscreen platform's configuration: one screen of the script's size, windows without a frame.
bool writeScreenConfig(QTemporaryFile& file, int width, int height) {
    // The file has to be opened to get its generated name. After close it stays on disk while the
    // QTemporaryFile object lives, and main keeps that object for the whole run.
    if (!file.open()) return false;
    // A fixed 96 dpi and a device pixel ratio of 1 make the offscreen screen exactly WxH pixels.
    const std::string json = "{\"synchronousWindowSystemEvents\": false, \"windowFrameMargins\": false,"
                             " \"screens\": [{\"name\": \"replay\", \"x\": 0, \"y\": 0, \"width\": " +
                             std::to_string(width) + ", \"height\": " + std::to_string(height) +
                             ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1.0}]}";
    file.write(json.data(), static_cast<qint64>(json.size()));
    file.close();
    return true;
}

// The peak resident memory of the whole run, for the benchmarks; written however the run ends.
void writePeakMemory() {
    rusage usage{};
    // Registered with atexit, so it also runs when main returns early. ru_maxrss is the peak for
    // the whole process; on Linux it is given in kilobytes.
    if (getrusage(RUSAGE_SELF, &usage) == 0) std::cerr << "peak-kb\t" << usage.ru_maxrss << std::endl;
}

} // namespace

int main(int argc, char** argv) {
    using namespace plovix;
    std::string appDir = ".";
    std::string scriptPath;
    bool timing = false;
    // Options may come before or after SCRIPT. A second script word, an unknown "--" option, or
    // "--app-dir" as the last argument each print the usage text.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--app-dir" && i + 1 < argc)
            appDir = argv[++i];
        else if (arg == "--timing")
            timing = true;
        else if (scriptPath.empty() && arg.rfind("--", 0) != 0)
            scriptPath = arg;
        else
            return usage();
    }
    if (scriptPath.empty()) return usage();
    // Binary mode keeps a trailing '\r' of CRLF lines as part of the line.
    std::ifstream scriptFile(scriptPath, std::ios::binary);
    if (!scriptFile) {
        std::cerr << "plovix-replay: cannot read " << scriptPath << '\n';
        return kUnreadable;
    }
    std::vector<std::string> lines;
    // Empty lines and '#' lines are dropped here, so they are neither echoed nor played.
    for (std::string line; std::getline(scriptFile, line);)
        if (!replay::isIgnored(line)) lines.push_back(line);

    // The screen comes from the first line, before the application starts.
    int width = kDefaultWidth, height = kDefaultHeight;
    std::size_t first = 0;
    try {
        // Only the first kept line can set the size, because the offscreen screen is fixed once
        // QApplication starts; a later "screen" line is an action error.
        if (!lines.empty() && replay::splitAction(lines[0]).first == "screen") {
            std::tie(width, height) = replay::parseScreen(replay::splitAction(lines[0]).second);
            first = 1;
        }
    } catch (const replay::ScriptError& e) {
        // The bad line is still echoed with "> " before the message, so the transcript shows where
        // the run stopped.
        std::cout << "> " << lines[0] << '\n' << std::flush;
        std::cerr << "plovix-replay: " << e.what() << '\n';
        return kUnreadable;
    }
    QTemporaryFile screenConfig(QDir::tempPath() + "/plovix-replay-XXXXXX.json");
    if (!writeScreenConfig(screenConfig, width, height)) {
        std::cerr << "plovix-replay: cannot write the screen configuration\n";
        return kUnreadable;
    }
    // QApplication reads QT_QPA_PLATFORM when it is constructed, so this has to be set first.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screenConfig.fileName()).toLocal8Bit());
    QApplication app(argc, argv);

    // Switched on before the form is built; the "tick" action and the Timer2 tick below both call
    // tick() directly.
    Timer::setManual(true);
    ScriptedDialogs dialogs;
    // Each dialog line is written to std::cout as soon as it is recorded, interleaved with the
    // session's own lines.
    dialogs.onRecord = [](const std::string& line) { std::cout << line << '\n'; };
    // The form gets the same pixel size as the offscreen screen, converted to twips.
    Form1 form(dialogs, pixelsToTwips(width), pixelsToTwips(height), appDir);
    replay::Session session(form, dialogs, std::cout);
    if (timing) {
        session.timeActionsTo(std::cerr);
        // Registered only with --timing, so the peak memory line appears only in timed runs.
        std::atexit(writePeakMemory);
    }
    // When the program ends the window, "end" is printed and finish() reports any answers that
    // were queued but never used.
    form.window().onEnd = [&] {
        std::cout << "end\n";
        session.finish();
    };
    form.show();
    // Queued show events are handled first, so the window is up when the focus timer gets its
    // first tick.
    QApplication::processEvents();
    form.workbench().Timer2->tick(); // the window is up: the focus timer's first tick

    if (first == 1) std::cout << "> " << lines[0] << '\n';
    // ActionError and Failure are printed by play() and the script goes on; only a ScriptError
    // stops the loop.
    for (std::size_t i = first; i < lines.size(); ++i) {
        try {
            session.play(lines[i]);
        } catch (const replay::ScriptError& e) {
            // Flushing stdout before writing to stderr keeps the transcript ahead of the message
            // when both streams go to the same place.
            std::cout << std::flush;
            std::cerr << "plovix-replay: " << e.what() << '\n';
            return kUnreadable;
        }
    }
    session.finish();
    return 0;
}
