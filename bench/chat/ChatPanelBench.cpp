// A chat message into the chat panel's 8 channel tabs (each keeping its last
// 99 messages, counting unread ones) with the current tab's line built (time
// label, rich text, the list's oldest line dropped), against the chat
// model's routing alone into 8 tabs that only count, in the same run. And
// one message row (addMessageText) of a 200-character message naming 5
// nicks, the oldest row dropped, against the row's mark-up alone
// (ChatVO::getMsgTextString) in the same run. Per message; no frame is
// drawn.
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "app/bus/Model.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatChannelTab.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "messages/records/ChatRecords.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/text/BitmapFont.h"
#include "support/BenchFont.h"
#include "support/BenchView.h"
#include "templates/ChatTemplates.h"
#include "user/ChatPanelPort.h"
#include "user/ChatTabData.h"
#include "user/ChatVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using core::Amf;

Amf object(std::initializer_list<std::pair<char const*, Amf>> entries) {
    Amf out(Amf::TypeArray);
    for (auto const& [key, value] : entries) out[key] = value;
    return out;
}

// The first, the current tab, takes every channel: each message builds its line.
int const kMasks[] = {-1, 0xFFF, 0x0F1, 0x00F, 0xF01, 0x3, 0x555, 0xAAB};

class CountingTab : public ChatChannelTabPort {
public:
    CountingTab(int id, int mask) : id_(id), data_("", "", mask, {"trade"}, {}, false, true) {}
    int getTabId() const override { return id_; }
    ChatTabData const* getTabData() const override { return &data_; }
    void addMessage(std::shared_ptr<ChatMessage> const&) override { ++received; }
    long received = 0;

private:
    int id_;
    ChatTabData data_;
};

class CountingPanel : public ChatPanelPort {
public:
    std::vector<std::shared_ptr<ChatChannelTabPort>> getChatChannelTabs() const override {
        return tabs;
    }
    bool isOpen() const override { return true; }
    bool isEditEmpty() const override { return false; }
    void setEditString(std::string const&) override {}
    void setMessagesToMeHint(std::string const&) override {}
    void setExclamationChatValue(int) override {}
    std::vector<std::shared_ptr<ChatChannelTabPort>> tabs;
};

// The main GUI as the chat sees it: only the panel.
class Screen : public WindowsScreenPort {
public:
    std::shared_ptr<GUIChatPanel> getChatPanel() const override { return panel; }
    int getGuiHeight() const override { return 768; }
    int getGuiWidth() const override { return 1024; }
    std::shared_ptr<GUIChatPanel> panel;
};

struct Bench {
    std::filesystem::path package =
        std::filesystem::temp_directory_path() / ("morvik_bench_chat_" + std::to_string(getpid()));
    std::shared_ptr<engine::Scene> scene;
    std::vector<Amf> sources;
    bool ok = false;

    Bench() {
        if (!bench_support::startBenchView(1024, 768)) return;
        ok = bench_support::writeBenchFont(
            package, {{'0', '9'}, {'A', 'z'}, {':', ':'}},
            {"normal.fnt", "large.fnt", "large_bold.fnt", "normal_bold.fnt"});
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
        World& world = World::sharedInstance();
        world.setEnums(AmfMap<AmfMap<int>>(object({{"chatChannel", object({{"user", 1}})}})));
        Amf channels(Amf::TypeArray);
        for (int c = 1; c <= 20; ++c)
            channels[std::to_string(c)] = object(
                {{"channel", c}, {"bit", c == 1 ? 1 : 1 << (c % 12)}, {"textColor", "#123456"}});
        world.setChatChannels(AmfLongMap<ChatChannel>(channels));
        for (int i = 0; i < 64; ++i) {
            Amf to(Amf::TypeArray);
            if (i % 3 == 0) to["0"] = i % 6 == 0 ? "ann:1" : "bob:2";
            sources.push_back(object({{"msg", i % 2 ? "a line of chat" : "*hello there"},
                                      {"channel", 1 + i % 20},
                                      {"from", "bob"},
                                      {"kind", 1 + i % 2},
                                      {"to", to},
                                      {"msgTime", 1.6e9 + i * 61}}));
        }
    }
    ~Bench() {
        ChatPanelPort::install({});
        engine::Director::shared().end();
        engine::BitmapFont::purgeCache();
        engine::SpriteFrameCache::shared().removeSpriteFrames();
        engine::TextureCache::shared().removeAllTextures();
        std::error_code ignored;
        std::filesystem::remove_all(package, ignored);
    }
};

Bench& bench() {
    static Bench b;
    return b;
}

void BM_ChatRoutedOnly(benchmark::State& state) {
    Bench& b = bench();
    UserVO user;
    user.setNick("ann");
    auto panel = std::make_shared<CountingPanel>();
    int id = 0;
    for (int mask : kMasks) panel->tabs.push_back(std::make_shared<CountingTab>(id++, mask));
    ChatPanelPort::install(panel);
    std::size_t next = 0;
    for (auto _ : state)
        user.getChatVO().addMessage(std::make_shared<ChatMessage>(b.sources[next++ % 64]));
    ChatPanelPort::install({});
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChatRoutedOnly)->Unit(benchmark::kMicrosecond);

// An open chat panel in the scene, the screen around it installed, and a
// player "ann", for the length of one benchmark.
struct OpenPanel {
    UserVO user;
    explicit OpenPanel(Bench& b)
        : scene(b.scene), panel(Morvik::create<GUIChatPanel>(1024, 0)),
          screen(std::make_shared<Screen>()) {
        user.setNick("ann");
        screen->panel = panel;
        WindowsScreenPort::install(screen);
        scene->addChild(panel);
        panel->open();
        Model::sharedInstance()->clear();
    }
    ~OpenPanel() {
        scene->removeChild(panel);
        WindowsScreenPort::install({});
    }
    std::shared_ptr<engine::Scene> scene;
    std::shared_ptr<GUIChatPanel> panel;
    std::shared_ptr<Screen> screen;
};

// A benchmark that needs GL: the shared set-up, or null after reporting why not.
Bench* glBench(benchmark::State& state) {
    Bench& b = bench();
    if (b.ok) return &b;
    state.SkipWithError("no GL context");
    return nullptr;
}

void BM_ChatIntoPanelTabs(benchmark::State& state) {
    Bench* b = glBench(state);
    if (!b) return;
    OpenPanel open(*b);
    auto const& panel = open.panel;
    UserVO& user = open.user;
    auto const& strip = panel->getChannelTabPanel();
    std::shared_ptr<GUIChatChannelTab> first;
    for (int mask : kMasks) {
        ChatTabData data("", "Tab", mask, {"trade"}, {}, false, true);
        auto tab = strip->addTab(data, false);
        if (!first) first = tab;
    }
    strip->selectTabById(first->getId(), false);
    panel->onSwitchToTab(first);
    // The tabs and the list full: every message drops the oldest.
    for (int i = 0; i < 200; ++i)
        user.getChatVO().addMessage(std::make_shared<ChatMessage>(b->sources[i % 64]));
    std::size_t next = 0;
    for (auto _ : state)
        user.getChatVO().addMessage(std::make_shared<ChatMessage>(b->sources[next++ % 64]));
    if (panel->getMessageList()->getListSize() != int(GUIChatChannelTab::kMaxMessages))
        state.SkipWithError("the current tab's lines are not kept");
    benchmark::DoNotOptimize(first->getMessages().size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChatIntoPanelTabs)->Unit(benchmark::kMicrosecond);

// A 200-character message to 4 players from a fifth: the row names 5 nicks.
Amf namingFive() {
    Amf to(Amf::TypeArray);
    char const* const nicks[] = {"ann", "bob", "cat", "dan"};
    for (int i = 0; i < 4; ++i) to[std::to_string(i)] = nicks[i];
    std::string text;
    while (text.size() < 200) text += "a line of chat ";
    text.resize(200);
    return object({{"msg", text},
                   {"channel", 2},
                   {"from", "eve"},
                   {"kind", 1},
                   {"to", to},
                   {"msgTime", 1.6e9}});
}

void BM_ChatRowMarkupOnly(benchmark::State& state) {
    bench();
    ChatMessage const source(namingFive());
    for (auto _ : state) {
        ChatMessage message = source;
        std::set<std::string> nicks;
        bool isPrivate = false;
        benchmark::DoNotOptimize(ChatVO::getMsgTextString(message, nicks, isPrivate));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChatRowMarkupOnly)->Unit(benchmark::kMicrosecond);

void BM_ChatAddMessageTextFiveNicks(benchmark::State& state) {
    Bench* b = glBench(state);
    if (!b) return;
    OpenPanel open(*b);
    auto const& panel = open.panel;
    auto const message = std::make_shared<ChatMessage>(namingFive());
    // A full list: every row drops the oldest, as a current tab at 99 does.
    for (std::size_t i = 0; i < GUIChatChannelTab::kMaxMessages; ++i)
        panel->addMessageText(message, false);
    for (auto _ : state) panel->addMessageText(message, true);
    if (panel->getMessageList()->getListSize() != int(GUIChatChannelTab::kMaxMessages))
        state.SkipWithError("the oldest row is not dropped");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChatAddMessageTextFiveNicks)->Unit(benchmark::kMicrosecond);

} // namespace
