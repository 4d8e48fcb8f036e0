// GUIUserCompare: the player's own character ("userCompare", left, a profile
// pane with the compare flag) beside the viewed player's (right, a
// GUIUserInfoModule), page by page: when either half loads a page or
// switches its view (Evt 372 {"page", "stats", "ext"}), the other half
// follows. The main GUI reopens it on a comparison's "getUserFullPubData"
// reply, so each opening rebuilds both halves; a reset of the player state
// (Evt 98) closes it. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <string>

class GUIUserInfo;
class GUIUserInfoModule;

class GUIUserCompare : public GUIWindow2 {
public:
    static std::shared_ptr<GUIUserCompare> userCompare() {
        return Morvik::create<GUIUserCompare>();
    }
    GUIUserCompare();
    ~GUIUserCompare() override;
    void init_construct() override;

    void setupWidgets();
    void clear();
    // "mount", "dragon" and "achiev" name their pages, anything else the
    // character page; `ext` true moves the own half, else the other one.
    void onPageChange(std::string const& page, bool stats, bool ext);

    std::shared_ptr<GUIUserInfo> const& getOwnHalf() const { return own_; }
    std::shared_ptr<GUIUserInfoModule> const& getOtherHalf() const { return other_; }

    void onOpen() override;
    void onClose() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    std::shared_ptr<GUIUserInfo> own_;
    std::shared_ptr<GUIUserInfoModule> other_;
};
