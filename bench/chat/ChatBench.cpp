// The chat model and the date formatter: chat messages routed to 8 channel
// tabs over 20 chat channels, alone and with their mark-up and clipboard
// line built; FormatDate::toString with translated names against the C
// library's strftime of the same format as the baseline.
#include "amf/AmfMap.h"
#include "app/digest/Algorithm.h"
#include "messages/records/ChatRecords.h"
#include "templates/TemplateRecords.h"
#include "user/ChatPanelPort.h"
#include "user/ChatTabData.h"
#include "user/ChatVO.h"
#include "user/UserVO.h"
#include "app/text/FormatDate.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <vector>

using core::Amf;

namespace {

// Times chat message routing and date formatting on made-up data. The chat benchmark fills the
// shared World with channels and translations, installs a panel of counting tabs in ChatPanelPort,
// then passes messages built from 64 prepared records to a user's ChatVO. The panel has to be
// installed before the first message and is taken out after the last, while the World tables stay
// set. The two date benchmarks start at the same second and advance by the same step, so their
// times can be compared.
Amf object(std::initializer_list<std::pair<char const*, Amf>> entries) {
    Amf out(Amf::TypeArray);
    for (auto const& [key, value] : entries) out[key] = value;
    return out;
}

// Stores no message and only counts it, so the time measured is that of the routing and not of a
// tab's own list. The mask set here is the tab's channel filter.
class CountingTab : public ChatChannelTabPort {
public:
    CountingTab(int id, int mask) : id_(id), data_(std::make_shared<ChatTabData>()) {
        data_->setMask(mask);
        data_->setSysOff({"trade"});
    }
    int getTabId() const override { return id_; }
    ChatTabData const* getTabData() const override { return data_.get(); }
    void addMessage(std::shared_ptr<ChatMessage> const&) override { ++received; }
    long received = 0;

private:
    int id_;
    std::shared_ptr<ChatTabData> data_;
};

class Panel : public ChatPanelPort {
public:
    std::vector<std::shared_ptr<ChatChannelTabPort>> getChatChannelTabs() const override {
        return tabs;
    }
    bool isOpen() const override { return false; }
    bool isEditEmpty() const override { return false; }
    void setEditString(std::string const&) override {}
    void setMessagesToMeHint(std::string const&) override {}
    void setExclamationChatValue(int) override {}
    std::vector<std::shared_ptr<ChatChannelTabPort>> tabs;
};

// A translation table of the size a game ships, holding the date names.
void installTranslations() {
    // Keys are the MD5 of the source text; the "text N" entries only give the table its bulk.
    Amf table(Amf::TypeArray);
    for (int i = 0; i < 5000; ++i)
        table[Morvik::Algorithm::getMd5("text " + std::to_string(i))] = "t" + std::to_string(i);
    for (char const* name : {"январь", "февраль", "март", "воскресенье", "понедельник", "пн"})
        table[Morvik::Algorithm::getMd5(name)] = std::string("x") + name;
    World::sharedInstance().setTranslations(AmfMap<std::string>(table));
}

void BM_ChatMessagesRouted(benchmark::State& state) {
    bool const build = state.range(0) != 0;
    World& world = World::sharedInstance();
    world.setEnums(AmfMap<AmfMap<int>>(object({{"chatChannel", object({{"user", 0}})}})));
    Amf channels(Amf::TypeArray);
    // Every fourth channel has bit 0. The others get one bit from 1 << 1 to 1 << 11, and some
    // share it: channels 1 and 13 both have 2.
    for (int c = 1; c <= 20; ++c)
        channels[std::to_string(c)] = object(
            {{"channel", c}, {"bit", c % 4 == 0 ? 0 : 1 << (c % 12)}, {"textColor", "#123456"}});
    world.setChatChannels(AmfLongMap<ChatChannel>(channels));
    installTranslations();

    UserVO user;
    user.setNick("ann");
    auto panel = std::make_shared<Panel>();
    // From no bits (0) to all of them (-1); 0x555 and 0xAAA split the low twelve bits between
    // them.
    int const masks[] = {0, 0xFFF, 0x0F0, 0x00F, 0xF00, -1, 0x555, 0xAAA};
    int id = 1;
    for (int mask : masks) panel->tabs.push_back(std::make_shared<CountingTab>(id++, mask));
    ChatPanelPort::install(panel);

    std::vector<Amf> sources;
    // The remainders mix the cases. Record 15 goes to bob and eve, record 5 has only the key "1"
    // and no "0", and record 21 is a system line without a sender on channel 0, which is not among
    // the 20 channels above. Steps of 61 s put neighbouring messages in different minutes.
    for (int i = 0; i < 64; ++i) {
        Amf to(Amf::TypeArray);
        if (i % 3 == 0) to["0"] = i % 6 == 0 ? "ann:1" : "bob:2";
        if (i % 5 == 0) to["1"] = "eve:1";
        std::string text = i % 4 == 0 ? "*#00FF00 hello there" : (i % 4 == 1 ? "*hi" : "a line");
        sources.push_back(object({{"msg", text},
                                  {"channel", i % 21},
                                  {"from", i % 7 == 0 ? "" : "bob"},
                                  {"system", i % 7 == 0 ? "SYSTEM" : ""},
                                  {"kind", 1 + i % 2},
                                  {"to", to},
                                  {"msgTime", 1.6e9 + i * 61}}));
    }
    std::size_t next = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Building the message from its record is inside the timed loop, so both variants include
        // that cost.
        auto message = std::make_shared<ChatMessage>(sources[next++ % sources.size()]);
        user.getChatVO().addMessage(message);
        if (build) {
            // Fresh for each message, so nicks cannot pile up from one iteration to the next.
            std::set<std::string> nicks;
            bool isPrivate = false;
            std::string const line = ChatVO::getMsgTextString(*message, nicks, isPrivate);
            std::string const copy = ChatVO::getCopyMessageText(*message, message->getMsg());
            bytes += line.size() + copy.size();
        }
    }
    benchmark::DoNotOptimize(bytes);
    // Empties the port, so that nothing run later routes into this benchmark's tabs.
    ChatPanelPort::install({});
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(build ? "routed and built" : "routed");
}
BENCHMARK(BM_ChatMessagesRouted)->Arg(0)->Arg(1);

void BM_FormatDate(benchmark::State& state) {
    // Repeated here so that this benchmark also works when a filter runs it alone.
    installTranslations();
    double seconds = 1.6e9;
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes += Morvik::FormatDate::toString("%d.%m.%Y %H:%M", seconds).size();
        // An hour and 7 seconds: the time differs in every iteration, and 24 steps (86568 s) pass
        // a whole day.
        seconds += 3607;
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatDate);

// The baseline: the C library's formatting of the same time and format.
void BM_FormatDateBaselineStrftime(benchmark::State& state) {
    std::time_t seconds = 1600000000;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::tm parts{};
        gmtime_r(&seconds, &parts);
        char text[64];
        // The text takes 16 characters plus the terminator, well within 64; strftime would return
        // 0 if it did not fit.
        bytes += std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &parts);
        seconds += 3607;
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatDateBaselineStrftime);

} // namespace
