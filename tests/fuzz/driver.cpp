// language_fuzz CORPUS [--seconds N]: runs every file of the corpus, then inputs made from them by
// seeded mutations until N seconds (default 3) have passed. A fault prints the input that caused
// it and fails; the same seed makes the same inputs, so a fault found once is found again.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "language_fuzz.h"

namespace {

// Characters and words that steer the language: brackets, operators, names, keywords.
constexpr std::string_view kCharacters = "[]()+-*/%<>=!:\"#$.;, \r\n0123456789ABDEFGIKLMNOPRSTUXYZ";
// Whole words inserted by one mutation step, so that the mutated inputs keep reaching the keywords
// and numbers of the language.
const std::vector<std::string> kWords = {"REPEAT ",   "MAKE ", "TO ",      "END",       "\nEND\n",  "IF ",
                                         "ELSE",      "ENDIF", "GOTO ",    "LABEL ",    ":X",       "\"X ",
                                         "XCOR",      "YCOR",  "FD ",      "RT ",       "PRINT \"", "(SUM ",
                                         "(PRODUCT ", "LOAD ", "#REPEAT ", "TO #TEMP$", "\n-\n",    "1E+300",
                                         "-",         "32768", ".5",       "  ",        "[",        "]"};
// Inputs are cut to this length after their mutations, so repeated insertions cannot make them
// grow without bound.
constexpr std::size_t kLongestInput = 4096;

// Makes an input printable on one line inside quotes: backslash and quote are escaped, a newline
// becomes \n, and any byte outside printable ASCII becomes \xNN, so a CR (13) prints as \x0d.
std::string escaped(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        if (c == '\\' || c == '"')
            out += '\\', out += static_cast<char>(c);
        else if (c == '\n')
            out += "\\n";
        else if (c >= 32 && c < 127)
            out += static_cast<char>(c);
        else {
            // Eight bytes hold "\x", two hex digits and the terminating NUL.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

// Runs one input; false, after saying why, when something other than Failure escaped.
bool survives(const std::string& input) {
    // Any exception that leaves runOne is a fault: the input is printed escaped and the caller
    // stops.
    try {
        plovix::fuzz::runOne(input);
        return true;
    } catch (const std::exception& e) {
        std::cerr << "language_fuzz: " << e.what() << " escaped from the input \"" << escaped(input)
                  << "\"\n";
    } catch (...) {
        std::cerr << "language_fuzz: an exception escaped from the input \"" << escaped(input) << "\"\n";
    }
    return false;
}

class Mutator {
public:
    explicit Mutator(const std::vector<std::string>& corpus) : corpus_(corpus) {}

    // Takes a random corpus input and applies 1 to 6 mutation steps to it in turn.
    std::string next() {
        std::string input = pick(corpus_);
        const int steps = 1 + static_cast<int>(below(6));
        for (int i = 0; i < steps; ++i)
            mutate(input);
        if (input.size() > kLongestInput) input.resize(kLongestInput);
        return input;
    }

private:
    // A uniform number in 0..n-1; for n = 0 it returns 0 rather than building a distribution over
    // 0..n-1.
    std::size_t below(std::size_t n) {
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }
    // The vector must not be empty; main refuses an empty corpus and kWords is never empty.
    template <class T> const T& pick(const std::vector<T>& from) { return from[below(from.size())]; }

    void mutate(std::string& input) {
        // at runs up to the size itself, so that insertions can also append; case 0 leaves the
        // input unchanged when at is the size.
        const std::size_t at = below(input.size() + 1);
        switch (below(5)) {
        case 0: // one character changed
            if (at < input.size()) input[at] = kCharacters[below(kCharacters.size())];
            break;
        case 1:
            input.insert(at, pick(kWords));
            break;
        case 2:
            // Erases up to 8 characters; erase stops at the end, and at never exceeds the size, so
            // it does not throw.
            input.erase(at, below(9));
            break;
        case 3: { // a piece repeated
            // Up to 32 characters starting at at, inserted again at a second random place; at the
            // end the piece is empty.
            const std::string piece = input.substr(at, below(33));
            input.insert(below(input.size() + 1), piece);
            break;
        }
        default: { // a piece of another input
            const std::string& other = pick(corpus_);
            const std::size_t from = below(other.size() + 1);
            // Up to 64 characters from a random place in any corpus input, perhaps the same one.
            input.insert(at, other.substr(from, below(65)));
        }
        }
    }

    const std::vector<std::string>& corpus_;
    // A fixed seed: the same sorted corpus always yields the same sequence of mutated inputs.
    std::mt19937_64 random_{20240611};
};

} // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--seconds")) {
        std::cerr << "usage: language_fuzz CORPUS [--seconds N]\n";
        return 2;
    }
    // atof gives 0 for text that is not a number, and then the deadline has passed at once and
    // only the corpus runs.
    const double seconds = argc == 4 ? std::atof(argv[3]) : 3.0;

    std::vector<fs::path> files;
    std::error_code error;
    // An error, such as a missing directory, ends the listing, and the empty corpus is then
    // reported below.
    for (fs::directory_iterator it(argv[1], error); !error && it != fs::directory_iterator();
         it.increment(error))
        files.push_back(it->path());
    // Sorting makes the corpus order, and with it the mutation sequence, independent of the order
    // the directory lists its files.
    std::sort(files.begin(), files.end());
    std::vector<std::string> corpus;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        // Each file is read whole, as raw bytes.
        corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (corpus.empty()) {
        std::cerr << "language_fuzz: no corpus in " << argv[1] << '\n';
        return 2;
    }

    // Every corpus file runs unchanged before any mutation, and the first fault ends the run with
    // status 1.
    for (const std::string& input : corpus)
        if (!survives(input)) return 1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    Mutator mutator(corpus);
    long runs = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (!survives(mutator.next())) return 1;
        ++runs;
    }
    // Reached only when every input survived.
    std::cout << "language_fuzz: " << corpus.size() << " corpus inputs and " << runs << " mutations ran\n";
    return 0;
}
