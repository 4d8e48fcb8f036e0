// The player's saved channel tabs (custom data "chat") as the server hands
// them back, one AMF3 value, restored into a tab strip as the chat panel
// does. Reading never throws; every restored tab has an id, the tabs come in
// ascending places with one tab per place, and the strip saves back exactly
// the tabs it was given.

#include "FuzzSupport.h"

#include "amf/Amf.h"
#include "gui/windows/chat/GUIChatChannelTab.h"
#include "user/ChatTabData.h"

#include <set>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    core::Amf value;
    if (value.decode(reinterpret_cast<char const*>(data), static_cast<int>(size)) < 1) return 0;
    auto const tabs = readSavedChatTabs(value);
    auto strip = GUIChannelTabPanel::channelTabPanelSmall(600);
    strip->setTabWidth(100);
    std::set<std::string> ids;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (i > 0) MORVIK_FUZZ_CHECK(tabs[i - 1].order < tabs[i].order);
        ChatTabData record = tabs[i].data;
        MORVIK_FUZZ_CHECK(!record.getId().empty());
        strip->addTab(record, false);
        ids.insert(record.getId());
    }
    core::Amf const saved = strip->savedTabs();
    std::size_t count = 0;
    if (saved.isArray())
        for (auto const& [id, entry] : saved) {
            MORVIK_FUZZ_CHECK(ids.count(id) == 1);
            ++count;
        }
    MORVIK_FUZZ_CHECK(count == ids.size());
    return 0;
}
