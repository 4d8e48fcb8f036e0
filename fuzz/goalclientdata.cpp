// A quest goal's client data (game data) as the auction reads it: the
// buyout price of a "type:customAuction" goal. Reading never throws; a
// price other than 0 needs both keys in the text.

#include "FuzzSupport.h"

#include "gui/windows/trade/GUIAuction.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::string const text(reinterpret_cast<char const*>(data), size);
    if (GUIAuction::goalBuyoutPriceOf(text) != 0)
        MORVIK_FUZZ_CHECK(text.find("customAuction") != std::string::npos &&
                          text.find("buyoutPrice:") != std::string::npos);
    return 0;
}
