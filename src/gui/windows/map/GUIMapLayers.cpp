// GUIMap: the top layer built once the shown map's pictures are in (the map
// scale, the content's size, the titles and touch zones, the pictures, the
// clan war's page), and the icon layers. The layers of professions,
// instances, chests, the clan and sidian mining, the farm counter and the
// capture-the-flag check are their least forms: each layer's builder empties
// its list and adds nothing, the counter stays hidden, and no map has farm
// points to hint at yet.
#include "gui/windows/map/GUIMap.h"

#include "app/bus/Model.h"
#include "gui/controls/GUILazySprite.h"
#include "messages/records/ClanRecords.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

void GUIMap::createMapTopLayer() {
    mapScale_ = 1.0f;
    mapBgSprite_->setImageScale(1.0f);
    mapFgSprite_->setImageScale(1.0f);
    // A picture smaller than the view is scaled up to cover it; a picture
    // without a size (missing art) leaves the scale alone.
    GUILazySprite const& picture = isBgLoaded_ ? *mapBgSprite_ : *mapFgSprite_;
    float const width = float(picture.getWidth());
    float const height = float(picture.getHeight());
    float const viewWidth = float(mapView_->getWidth());
    float const viewHeight = float(mapView_->getHeight());
    if (width > 0 && width < viewWidth) mapScale_ = viewWidth / width;
    if (height > 0 && height < viewHeight) mapScale_ = std::max(mapScale_, viewHeight / height);
    mapBgSprite_->setImageScale(mapScale_);
    mapFgSprite_->setImageScale(mapScale_);
    mapContent_->setWidthAndHeight(picture.getWidth(), picture.getHeight());
    mapContent_->setPosition(0, 0, AnchorLeft | AnchorBottom);
    createTitles(*mapContent_);
    iconsVisibility(areaTitles_, true);
    clearObjectPictures();
    createObjectPictures();
    clearClanWarPictures();
    ClanVO const& clan = World::sharedInstance().user().getClan();
    if (clan.getId() != 0 && clan.getOppClan().getId() != 0 && clan.getOppClan().getIsWar()) {
        createClanWarPictures();
        if (!clanWarsPage_) startClanWarPage_();
    }
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(389), {});
}

void GUIMap::iconsVisibility(WidgetList const& list, bool visible) {
    for (auto const& widget : list)
        if (widget) widget->setIsVisible(visible);
}

void GUIMap::createProffIcons() {
    cleanArray(profIcons_, nullptr);
}

void GUIMap::createInstIcons() {
    cleanArray(instIcons_, nullptr);
    instIdsByArea_.clear();
}

void GUIMap::createChestIcons() {
    cleanArray(chestIcons_, nullptr);
}

void GUIMap::createAllClanIcons() {
    cleanArray(clanIcons_, nullptr);
}

void GUIMap::createNaviIcons() {
    cleanArray(naviFarmIcons_, nullptr);
    cleanArray(naviClanFarmIcons_, nullptr);
    cleanArray(naviPretenderFarmIcons_, nullptr);
}

void GUIMap::updateActiveFarmCntLabel() {
    farmCountFrame_->setIsVisible(false);
}

bool GUIMap::isMinerProfActive() const {
    return false;
}

std::vector<int> GUIMap::getFarmPointIds(int, int) {
    return {};
}

void GUIMap::checkCaptureTheFlag() {}
