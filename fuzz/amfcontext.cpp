// The AMF3 decoder with one decode table shared by two inputs, as a stream
// of messages read with one table is: the first byte says how many of the
// bytes after it form the first input, the rest is the second. Each input
// ends where its memory does, followed by an unreadable page, and the second
// lies above the first, so a reference from the second into the first that
// reads past the first's end faults whatever the sanitizer sees. Whatever
// decodes must pass the round trip of the plain AMF target.

#include "AmfRoundTrip.h"

#include <algorithm>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t kRoom = 64 * 1024; // per input; a longer one is skipped

// Two rooms, each followed by a page that cannot be read: made once.
char* rooms(std::size_t& page) {
    static std::size_t const size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    static char* const base = [] {
        std::size_t const stride = kRoom + size;
        void* at =
            mmap(nullptr, 2 * stride, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        MORVIK_FUZZ_CHECK(at != MAP_FAILED);
        char* const first = static_cast<char*>(at);
        MORVIK_FUZZ_CHECK(mprotect(first + kRoom, size, PROT_NONE) == 0);
        MORVIK_FUZZ_CHECK(mprotect(first + stride + kRoom, size, PROT_NONE) == 0);
        return first;
    }();
    page = size;
    return base;
}

// The input copied to the end of room `index`.
char const* place(std::size_t index, std::uint8_t const* data, std::size_t size) {
    std::size_t page = 0;
    char* const end = rooms(page) + index * (kRoom + page) + kRoom;
    if (size > 0) std::memcpy(end - size, data, size);
    return end - size;
}

// The table refers to the values it decoded: they must outlive it.
void decodeWith(core::Amf::DecodeEnv& env, core::Amf& value, char const* data, std::size_t size) {
    int const used = value.decode(data, 0, static_cast<int>(size), env);
    MORVIK_FUZZ_CHECK(used == -1 || (used >= 1 && static_cast<std::size_t>(used) <= size));
    if (used >= 1) fuzz::checkRoundTrip(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size < 1) return 0;
    std::size_t const firstSize = std::min<std::size_t>(data[0], size - 1);
    std::size_t const secondSize = size - 1 - firstSize;
    if (secondSize > kRoom) return 0;
    char const* const first = place(0, data + 1, firstSize);
    char const* const second = place(1, data + 1 + firstSize, secondSize);
    core::Amf earlier, later;
    core::Amf::DecodeEnv env;
    decodeWith(env, earlier, first, firstSize);
    decodeWith(env, later, second, secondSize);
    return 0;
}
