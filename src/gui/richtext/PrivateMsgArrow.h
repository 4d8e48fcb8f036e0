// PrivateMsgArrow: the little arrow a reply tag ("users", "privateusers")
// puts after a message's recipients: the chat arrow mirrored for a public
// reply, the drop arrow upside down for a private one. It reacts to nothing
// itself; the tag covers it with an active area. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <set>
#include <string>

class GUISprite;

class PrivateMsgArrow : public GUIFrame {
public:
    static std::shared_ptr<PrivateMsgArrow> createPrivateMsgArrow(std::set<std::string> nicks,
                                                                  bool isPrivate) {
        return Morvik::create<PrivateMsgArrow>(std::move(nicks), isPrivate);
    }

    PrivateMsgArrow(std::set<std::string> nicks, bool isPrivate)
        : nicks_(std::move(nicks)), isPrivate_(isPrivate) {}
    void init_construct() override;

    std::set<std::string> const& getNicks() const { return nicks_; }
    std::shared_ptr<GUISprite> const& getArrow() const { return arrow_; }

private:
    std::set<std::string> nicks_;
    bool isPrivate_;
    std::shared_ptr<GUISprite> arrow_;
};
