// The data-file list ({"files": {name: size}}) as the login's list loader
// parses it on the resource manager's worker, where a throw fails the file:
// one entry per key of "files", in key order, each without needed data, and
// a size only for a non-negative number, equal to it.

#include "FuzzSupport.h"

#include "amf/Amf.h"
#include "world/loading/LoginLoaders.h"

#include <climits>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size > INT_MAX) return 0;
    core::Amf list;
    if (list.decode(reinterpret_cast<char const*>(data), static_cast<int>(size)) < 1) return 0;
    LoadFileInfos infos;
    try {
        infos = DataFilesLoader::parseDataFiles(list);
    } catch (...) {
        return 0;
    }
    core::Amf const* files = list.isArray() ? list.find("files") : nullptr;
    if (files == nullptr || !files->isArray()) {
        MORVIK_FUZZ_CHECK(infos.empty());
        return 0;
    }
    auto info = infos.begin();
    for (auto const& [name, value] : *files) {
        MORVIK_FUZZ_CHECK(info != infos.end());
        MORVIK_FUZZ_CHECK(info->fileName == name);
        MORVIK_FUZZ_CHECK(info->needData.isNo());
        if (info->size) {
            double const expected = value.type() == core::Amf::TypeInteger
                                        ? static_cast<double>(static_cast<int>(value))
                                        : static_cast<double>(value);
            MORVIK_FUZZ_CHECK(value.type() == core::Amf::TypeInteger ||
                              value.type() == core::Amf::TypeDouble);
            MORVIK_FUZZ_CHECK(expected >= 0.0);
            MORVIK_FUZZ_CHECK(std::fabs(static_cast<double>(*info->size) - std::floor(expected)) <=
                              expected * 1e-15 + 1.0);
        } else if (value.type() == core::Amf::TypeInteger) {
            MORVIK_FUZZ_CHECK(static_cast<int>(value) < 0);
        }
        ++info;
    }
    MORVIK_FUZZ_CHECK(info == infos.end());
    return 0;
}
