// Shared by the fuzz targets: the one entry point every target defines, a
// check that ends the run on a broken invariant, and a private writable
// folder for the targets whose decoder reads a file. The same sources build
// under libFuzzer (make fuzz) and with the replay driver (make test).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size);

namespace fuzz {

// An invariant of the decoder that the input broke: report and abort, so the
// fuzzer keeps the input and the replay test fails.
#define MORVIK_FUZZ_CHECK(condition)                                                               \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

// A fresh folder under the temporary folder, made once per process and set as
// the engine's writable and package folder (so no precache folder of a real
// package is seen). Ends in "/".
std::string const& writableFolder();

// Writes the bytes to writableFolder() + relativePath, creating its folders.
void writeFile(std::string const& relativePath, std::uint8_t const* data, std::size_t size);

} // namespace fuzz
