// The device's play record ("settings/log.amf"): the count and the promo
// entries are read from the input as the file (the older layout is migrated
// on the way), and what is written on top of it is read back as written.

#include "FuzzSupport.h"

#include "world/PlayRecord.h"

#include <string>

namespace {

std::string const kPath = "settings/log.amf";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    fuzz::writeFile(kPath, data, size);
    static_cast<void>(Detail::getGameLoadCount());
    fuzz::writeFile(kPath, data, size);
    static_cast<void>(Detail::getIsNeedPlayPromo("ab", 15));

    fuzz::writeFile(kPath, data, size);
    int const count = static_cast<int>(size % 1000);
    Detail::setGameLoadCount(count);
    MORVIK_FUZZ_CHECK(Detail::getGameLoadCount() == count);
    fuzz::writeFile(kPath, data, size);
    Detail::setIsNeedPlayPromo(false, "ab", -3);
    MORVIK_FUZZ_CHECK(!Detail::getIsNeedPlayPromo("ab", -3));
    Detail::setGameLoadCount(count);
    MORVIK_FUZZ_CHECK(!Detail::getIsNeedPlayPromo("ab", -3));
    return 0;
}
