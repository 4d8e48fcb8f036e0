// A quest notification's text as the server sends it: the quest item macros
// ("{QUESTITEM id[,count]}") are cut out and each is read into a template id
// and a count. Reading never throws; the text only shrinks, by exactly the
// macros and their braces.

#include "FuzzSupport.h"

#include "modules/notifications/QuestCard.h"

#include <list>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    using Card = Modules::Notifications::Quests::ItemFrame;
    std::string text(reinterpret_cast<char const*>(data), size);
    std::list<std::string> macros;
    Card::extractQuestItemMacroses(macros, text);
    std::size_t cut = 0;
    for (std::string const& macro : macros) {
        cut += macro.size() + 2;
        Card::QuestItem const item = Card::parseQuestItem(macro);
        MORVIK_FUZZ_CHECK(item.count == 1 || macro.find(',') != std::string::npos);
    }
    MORVIK_FUZZ_CHECK(text.size() + cut == size);
    return 0;
}
