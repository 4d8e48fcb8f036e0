// GUIClanMembersListFrame: the nick picker of the clan ledger's name
// filter: a panel titled "Игроки" over a scrolling column of buttons, one
// per nick the ledger page collected (first nick lowest, four shown at
// once). Pushing one hands its nick to the owner and closes the popup of
// type 20 that shows the picker. Built complete by its constructor. GL
// thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

class GUIListPanel;

class GUIClanMembersListFrame : public GUIFrame {
public:
    using OnPick = std::function<void(std::string const&)>;
    // The popup type the picker is shown in and closes.
    static constexpr int kPopupType = 20;

    static std::shared_ptr<GUIClanMembersListFrame> create(std::set<std::string> const& nicks,
                                                           OnPick const& onPick) {
        return Morvik::create<GUIClanMembersListFrame>(nicks, onPick);
    }
    GUIClanMembersListFrame(std::set<std::string> nicks, OnPick onPick);
    ~GUIClanMembersListFrame() override;
    void init_construct() override;

    std::map<std::shared_ptr<GUIFrame>, std::string> const& getNickButtons() const {
        return nickButtons_;
    }
    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }

private:
    void pick_(std::string const& nick) const;

    std::set<std::string> nicks_;
    OnPick onPick_;
    std::map<std::shared_ptr<GUIFrame>, std::string> nickButtons_;
    std::shared_ptr<GUIListPanel> list_;
};
