// The location screen's fog over the other sub-areas, its faction flag, its
// farm objects and the followed task goal.
#include "area/scene/GUIMainArea.h"

#include "animation/swf/TSWFAnimations.h"
#include "animation/video/VideoSprite.h"
#include "area/map/AreaMap.h"
#include "gui/controls/GUISprite.h"
#include "messages/records/FarmRecords.h"
#include "user/ClanVO.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <set>

void GUIMainArea::setFlagPosition() {
    if (!flag_ || !back_ || !backLoaded_) return;
    // The point 0, 0 stands for no flag, so the video keeps its place.
    if (flagPosition_.x == 0 && flagPosition_.y == 0) return;
    // Turns the SWF's downward y into the frame's upward one and lowers the flag by 8: with a back
    // height of 600 and y 200 it stands at 392.
    flag_->setOriginPosition({flagPosition_.x, float(back_->getHeight()) - flagPosition_.y - 8});
}

// Called after either movie loads, and acts only once both are there. fogSet_ is raised on success
// alone, so a failed attempt may be repeated, while a finished one is not built twice.
void GUIMainArea::checkFog() {
    if (!backLoaded_ || !frontLoaded_ || fogSet_) return;
    auto const& front = frontLoader_->getDefinition();
    if (!front) return;
    std::set<std::string> names;
    front->GetObjectsSet("Loc", names);
    if (names.count("maps") && SetFog(front)) {
        // SetFog may have moved the camera target, so the camera is marked as not settled on it.
        cameraSettled_ = false;
        fogSet_ = true;
    }
}

// Finds the player's sub-area under "Loc.maps" and takes the fog picture from its "back" and the
// flag's place from its "flag". The two are independent: the result reports only the fog, and the
// flag may be set although false is returned.
bool GUIMainArea::SetFog(std::shared_ptr<TSWFDefinition> const& definition) {
    if (!definition) return false;
    std::set<std::string> names, maps;
    definition->GetObjectsSet("Loc", names);
    if (!names.count("maps")) return false;
    definition->GetObjectsSet("Loc.maps", maps);
    std::string const& subArea = area_.get<"subAreaId">();
    if (maps.empty() || subArea.empty() || !maps.count(subArea)) return false;

    bool result = false;
    TSWFAnimation animation(definition);
    animation.SetMovieClip("Loc", true, true);
    animation.SetObject("maps");
    animation.SetSubObject(subArea, true);
    engine::Point const a = animation.GetAbsoluteOrigin();
    if (animation.SetSubObject("back", true)) {
        engine::Point const b = animation.GetAbsoluteOrigin();
        if (auto texture = animation.GetFirstTextureForObject()) {
            engine::Size const size = animation.GetSize();
            engine::Size const pixels = texture->getContentSize();
            auto scaled = [&](std::shared_ptr<GUISprite> const& sprite) {
                // A texture of no pixels keeps its own scale.
                if (pixels.width > 0) sprite->setSpriteScaleX(size.width / pixels.width);
                if (pixels.height > 0) sprite->setSpriteScaleY(size.height / pixels.height);
                // Kept hidden until refreshFog has given the sprite its position.
                sprite->setIsVisible(false);
            };
            if (fog_) areaFrame_->removeChild(fog_);
            fog_ = GUISprite::spriteWithClientTexture(texture);
            scaled(fog_);
            fog_->setSpriteBlendFunc({0x306, 0x303});
            areaFrame_->addChild(fog_, 3);
            // Fog is the weakest claim on the camera: it replaces a centred target or an earlier
            // fog one, but not a focus or a followed object. The conversion matches aimAt_, using
            // the sub-area's origin.
            if (cameraPriority_ <= 1) {
                if (backLoaded_) {
                    cameraX_ = int(a.x * root_->getScaleX());
                    cameraY_ = int(float(getClientHeight()) - a.y * root_->getScaleY());
                } else {
                    cameraX_ = int(a.x);
                    cameraY_ = int(a.y);
                }
                cameraPriority_ = 1;
            }
            engine::Point const own = animation.GetOrigin();
            // Adds the origins of the sub-area, its back and the picture itself. For example, 100,
            // 50 plus 20, 10 plus -5, -5 gives 115, 55, still with y downwards.
            fogPosition_ = {b.x + a.x + own.x, b.y + a.y + own.y};
            if (animation.GetBlendMode() == 12) {
                if (fog2_) areaFrame_->removeChild(fog2_);
                fog2_ = GUISprite::spriteWithClientTexture(texture);
                scaled(fog2_);
                fog2_->setOpacity(180);
                // At z 0 this copy lies beneath the back picture, whereas the first fog sprite
                // lies above it.
                areaFrame_->addChild(fog2_, 0);
            }
            refreshFog();
            result = true;
        }
    }

    // A fresh animation starts again from "Loc", because the first one may already have stepped
    // into the sub-area's "back".
    TSWFAnimation flagClip(definition);
    flagClip.SetMovieClip("Loc", true, true);
    if (flagClip.SetObject("maps") && flagClip.SetSubObject(subArea, true) &&
        flagClip.SetSubObject("flag", true)) {
        engine::Point const origin = flagClip.GetAbsoluteOrigin();
        flagPosition_ = {origin.x + a.x, origin.y + a.y};
        // With hideFlag the position is still recorded, but no video is loaded or played.
        if (flag_ && !area_.get<"hideFlag">()) {
            int const kind = World::sharedInstance().user().getKind();
            flag_->loadVideoExt("static/data/flags/flag" + std::to_string(kind) + "_flv.tar",
                                false);
            engine::Point const scale = flagClip.GetScale();
            flag_->setScaleX(scale.x);
            flag_->setScaleY(scale.y);
            flag_->playVideo(true, 0);
        }
        setFlagPosition();
    }
    return result;
}

// Also called from setAreaSize, since the flipped y depends on the back picture's height: at 600,
// a fog y of 55 puts the top edge at 545. Without a back picture the sprites stay as they are.
void GUIMainArea::refreshFog() {
    if (!fog_ || !back_) return;
    for (auto const& sprite : {fog_, fog2_}) {
        if (!sprite) continue;
        sprite->setPosition(int(fogPosition_.x), int(float(back_->getHeight()) - fogPosition_.y),
                            AnchorLeft | AnchorTop);
        sprite->setIsVisible(true);
    }
}

void GUIMainArea::clearFog() {
    if (fog_) areaFrame_->removeChild(fog_);
    if (fog2_) areaFrame_->removeChild(fog2_);
    fog_.reset();
    fog2_.reset();
}

// Gathers the farms that matter to the player, by active profession and by clan, then collects
// this area's points and groups belonging to them. With no such farm it returns early and leaves
// the map's farm objects untouched.
void GUIMainArea::initFarmProfObjects() {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    std::vector<Farm const*> farms;
    if (int const prof = user.getActiveFarmProf(); prof != 0)
        for (auto const& [id, farm] : world.getFarms())
            if (farm.get<"profId">() == prof) farms.push_back(&farm);
    if (user.getClanId() != 0) {
        std::vector<int> ids{world.getEnum("farm", "sidians"), world.getEnum("farm", "lighthouse")};
        // The clan war farm counts only while the opposing clan is marked as at war.
        if (user.getClan().getOppClan().getIsWar()) ids.push_back(world.getEnum("farm", "clanWar"));
        for (int id : ids)
            if (Farm const* farm = world.getFarmById(id)) farms.push_back(farm);
    }
    if (farms.empty()) return;
    auto listed = [&](int code) {
        for (Farm const* farm : farms)
            if (farm->get<"code">() == code) return true;
        return false;
    };
    int const areaId = getAreaId();
    std::map<int, std::string> result;
    // Points without client data are skipped, having nothing to build an object from.
    for (auto const& [id, point] : world.getFarmPoints())
        if (point.get<"areaId">() == areaId && !point.get<"clientData">().empty() &&
            listed(point.get<"farmId">()))
            result[point.get<"id">()] = point.get<"clientData">();
    // Groups share the points' id keys and come second, so a group with the same id as a point
    // replaces it.
    for (auto const& [id, group] : world.getFarmPointGroups())
        if (group.get<"areaId">() == areaId && listed(group.get<"farmId">()))
            result[group.get<"id">()] = group.get<"clientData">();
    AreaMap& map = *getAreaMapPtr();
    map.createFarmObjects(std::move(result));
    auto const& front = frontLoader_->getDefinition();
    if (front && front->IsPrepared()) map.refreshRazmapData(front);
}

// Resets the map's goal first, so that a finished or abandoned task leaves no old mark. The first
// unfinished task with a followed goal then decides alone.
void GUIMainArea::DoMonitoringRoutine() {
    AreaMap& map = *getAreaMapPtr();
    map.setTaskGoalVO(GoalVO());
    for (auto const& [id, task] : World::sharedInstance().user().getTasksVO()) {
        if (task.getFinished() || task.getFollowGoal() == 0) continue;
        GoalVO const* goal = task.getGoal(task.getFollowGoal());
        // A missing or reached goal ends the search; later tasks are not tried in its place.
        if (!goal || goal->getReached()) return;
        // Only a goal with an article becomes the map's task goal, but the farms are refreshed for
        // one without it too.
        if (goal->getArticle()) map.setTaskGoalVO(*goal);
        map.refreshFarmsFollow(*goal);
        return;
    }
}
