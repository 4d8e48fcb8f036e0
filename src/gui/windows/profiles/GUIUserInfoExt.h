// GUIUserInfoExt: the extended profile of another player ("userExtInfoWindow"):
// the viewed player's hero, dragon and mounts on the left
// (GUIUserInfoModule), general information, medals and achievements, and
// gifts on the right (GUIUserAddModule). The main GUI reopens it when a "getUserFullPubData"
// reply arrives, so each opening rebuilds both halves from the fresh record;
// closed, it holds neither. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>

class GUIUserAddModule;
class GUIUserInfoModule;

class GUIUserInfoExt : public GUIWindow2 {
public:
    static std::shared_ptr<GUIUserInfoExt> userInfoExt() {
        return Morvik::create<GUIUserInfoExt>();
    }
    GUIUserInfoExt();
    ~GUIUserInfoExt() override;
    void init_construct() override;

    void setupWidgets();
    void clear();

    std::shared_ptr<GUIUserInfoModule> const& getInfoModule() const { return infoModule_; }
    std::shared_ptr<GUIUserAddModule> const& getAddModule() const { return addModule_; }

    void onOpen() override;
    void onClose() override;

private:
    std::shared_ptr<GUIUserInfoModule> infoModule_;
    std::shared_ptr<GUIUserAddModule> addModule_;
};
