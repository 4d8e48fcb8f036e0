// The player's stored settings as the server hands them back: the first
// byte picks the entry's key, the rest is its text. Loading never throws;
// a text the strict Base64 decoder accepts encodes back to itself. The
// collections filter record is then read as its window reads it.

#include "FuzzSupport.h"

#include "app/bus/Model.h"
#include "app/text/Base64.h"
#include "gui/windows/minigames/collections/CollectionsWindowBase.h"
#include "user/UserVO.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    static char const* const keys[] = {
        "beltArticles",       "linkedArticles", "bagClient",
        "storeFavorites",     "ignoreList",     "globalSettings",
        "playersTabsFilters", "chatState",      "collectionsWindowFilterSettings",
    };
    if (size == 0) return 0;
    std::string const key = keys[data[0] % (sizeof keys / sizeof keys[0])];
    std::string const text(reinterpret_cast<char const*>(data) + 1, size - 1);
    if (auto const bytes = Base64::decode(text)) MORVIK_FUZZ_CHECK(Base64::encode(*bytes) == text);
    {
        UserVO user;
        user.loadCustomData(key, text);
        for (int typeId = -1; typeId < 10; ++typeId)
            (void)Modules::Collections::filterEntryOf(user.getCollectionsWindowFilterSettings(),
                                                      typeId);
    }
    Model::sharedInstance()->clear();
    return 0;
}
