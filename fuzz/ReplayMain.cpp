// The replay driver: runs a fuzz target's entry point over files, as the
// fuzzer would, without libFuzzer. Each argument is a file or a folder, read
// recursively in name order. `make test` builds every target with it under
// the test build's sanitizers and replays the whole corpus, so an input that
// once failed keeps passing. A finding aborts (a sanitizer report or a failed
// check), which fails the test.

#include "FuzzSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        fs::path const arg = argv[i];
        if (fs::is_directory(arg)) {
            for (auto const& entry : fs::recursive_directory_iterator(arg))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else if (fs::is_regular_file(arg)) {
            files.push_back(arg);
        } else {
            std::cerr << "replay: no such file or folder: " << arg << "\n";
            return 2;
        }
    }
    std::sort(files.begin(), files.end());
    for (fs::path const& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        // A copy of exactly the file's size, so a read past its end is seen.
        std::vector<std::uint8_t> input(bytes.begin(), bytes.end());
        static std::uint8_t none = 0;
        std::uint8_t const* data = input.empty() ? &none : input.data();
        LLVMFuzzerTestOneInput(data, input.size());
    }
    std::cout << "replay: " << files.size() << " inputs passed\n";
    return 0;
}
