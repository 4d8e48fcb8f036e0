// The least chat panel the chat model routes into, for the tests: channel
// tabs with their settings and node identifier that keep every message they
// are given, a text edit, the hint about messages addressed to the player,
// the channel selected for sending and the bottom panel's chat exclamation
// (with how often it was set). It
// installs itself as the chat panel while it lives. GL thread.
#pragma once

#include "messages/records/ChatRecords.h"
#include "user/ChatPanelPort.h"
#include "user/ChatTabData.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace chat_test {

class LeastChatTab : public ChatChannelTabPort {
public:
    LeastChatTab(int id, std::shared_ptr<ChatTabData> data) : id_(id), data_(std::move(data)) {}

    int getTabId() const override { return id_; }
    std::shared_ptr<ChatTabData> getData() const override { return data_; }
    void addMessage(std::shared_ptr<ChatMessage> const& message) override {
        messages.push_back(message);
    }

    std::vector<std::shared_ptr<ChatMessage>> messages;

private:
    int id_;
    std::shared_ptr<ChatTabData> data_;
};

class LeastChatPanel : public ChatPanelPort {
public:
    // A panel with no tabs, closed, its edit empty, installed.
    static std::shared_ptr<LeastChatPanel> install() {
        auto panel = std::make_shared<LeastChatPanel>();
        ChatPanelPort::install(panel);
        return panel;
    }
    ~LeastChatPanel() override { ChatPanelPort::install({}); }

    // A tab of that identifier showing the channels of `mask`, hiding the
    // system names `sysOff`.
    std::shared_ptr<LeastChatTab> addTab(int id, int mask,
                                         std::vector<std::string> const& sysOff = {}) {
        auto data = std::make_shared<ChatTabData>();
        data->setId(std::to_string(id));
        data->setMask(mask);
        data->setSysOff(sysOff);
        auto tab = std::make_shared<LeastChatTab>(id, std::move(data));
        tabs.push_back(tab);
        return tab;
    }

    std::vector<std::shared_ptr<ChatChannelTabPort>> getChatChannelTabs() const override {
        return {tabs.begin(), tabs.end()};
    }
    bool isOpen() const override { return open; }
    bool isEditEmpty() const override { return edit.empty(); }
    void setEditString(std::string const& text) override { edit = text; }
    void setMessagesToMeHint(std::string const& text) override { hint = text; }
    void setExclamationChatValue(int value) override {
        exclamation = value;
        ++exclamationSets;
    }

    int getSelectedChannelOfCurrentTab() const override { return selectedChannel; }

    std::vector<std::shared_ptr<LeastChatTab>> tabs;
    int selectedChannel = 0;
    bool open = false;
    std::string edit;
    std::string hint;
    int exclamation = 0;
    int exclamationSets = 0;
};

} // namespace chat_test
