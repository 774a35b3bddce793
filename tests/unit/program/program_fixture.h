// A fixture for the program layer's tests: an interpreter with the command words, over the
// recording host, with helpers to fill and read the stores.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "fake_host.h"
#include "program/command_list.h"
#include "program/interpreter.h"
#include "program/program_store.h"
#include "program/runner.h"
#include "program/typed_line_runner.h"

namespace plovix::test {

class ProgramTest : public ::testing::Test {
protected:
    FakeHost host;
    Interpreter ip{host};

    ProgramTest() {
        int k = CommandTable::first;
        for (std::string_view word : kCommandWords)
            ip.CommandList[k++] = std::string(word);
    }

    // Replaces the program store by these lines, from line 1, as they stand.
    void setProgram(std::initializer_list<std::string> lines) {
        MakeEmptyFileDataArray(ip);
        int i = ProgramTable::first;
        for (const std::string& line : lines)
            ip.FileDataArray[i++] = line;
    }

    std::vector<std::string> program() const {
        std::vector<std::string> lines;
        for (int i = 1; i <= programLength(ip); ++i)
            lines.push_back(ip.FileDataArray[i]);
        return lines;
    }

    // The variable store up to its first empty entry.
    std::vector<std::string> variables() const {
        std::vector<std::string> entries;
        for (int i = VariableTable::first; i <= VariableTable::last && !ip.VariableArray[i].empty(); ++i)
            entries.push_back(ip.VariableArray[i]);
        return entries;
    }

    std::vector<std::string> prompts() const {
        std::vector<std::string> shown;
        for (const RecordedBox& box : host.boxes)
            shown.push_back(box.prompt);
        return shown;
    }

    // Runs a typed line as the console does: a failure is skipped. False when it failed.
    bool type(std::string line) {
        return skipping([&] { ComplexExecutor(ip, line); });
    }

    // Stores the lines as procedure P (after what the store holds) and runs it.
    void runProcedure(std::initializer_list<std::string> body) {
        int i = firstEmptyLine(ip);
        ip.FileDataArray[i++] = "TO P";
        for (const std::string& line : body)
            ip.FileDataArray[i++] = line;
        ip.FileDataArray[i] = "END";
        Run1(ip, "P");
    }
};

using Lines = std::vector<std::string>;

} // namespace plovix::test
