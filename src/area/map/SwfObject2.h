// SwfObject2: an SWF-animated object of the location: an NPC, a building, a
// decoration, a gate, the mark of a fight, or a capture-the-flag placeholder
// that the map fills with an enemy player, a flag carrier or a fight. Its
// movie comes from an AreaObject template ("swfMobile", else "swf"), fetched
// through the resource manager when not loaded; it plays the clip "object":
// the object "obj" as its picture and the hidden object "selector" as its
// touch shape (a circle of radius 40 for a selector under 80 × 80, else the
// selector's opaque pixels). It shows the marker icons of its hilights, a
// fight icon while a fight runs on it, and is darkened off the player's
// area unless "noFog:". Statues and the farm objects build on it. GL thread.
#pragma once

#include "area/map/MapObject.h"
#include "messages/BaseUser.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

class AlphaTestNode;
class TSWFDefinition;
class TSWFPlayer;

class SwfObject2 : public MapObject {
public:
    static constexpr char kFightIcon[] = "static/data/gui/icons/area_fights/pveIcon.png";
    static constexpr float kFogShade = 0.4f;

    static std::shared_ptr<SwfObject2> swfObject2(AreaMap* map);
    explicit SwfObject2(AreaMap* map);
    ~SwfObject2() override;

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void visit() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }
    void clientUpdate(float dt) override;

    bool initWithAreaLink(int linkId, std::string const& text) override;
    void initWithAreaString(std::string const& text) override;
    // A link status, named by the data's "questStatus" enumeration.
    void setStatus(int status);
    void setFightStatus(std::string const& fightId);
    void recreateSelector(std::string const& label);
    void reloadResources();
    void CreatePlayers() override;
    void suspend() override;
    void resume() override;
    void refreshFogState() override;
    void updateMarkerPosition() override;
    void setFollow(bool follow) override;
    void setIsSelected(bool selected) override;
    // The point in world space.
    bool isIntersect(engine::Point const& point) override;

    void setIsEnabled(bool enabled) { enabled_ = enabled; }
    bool getIsEnabled() const { return enabled_; }
    void setIsHidden(bool hidden);
    bool getIsHidden() const { return hidden_; }
    int getKind() const { return kind_; }
    bool getIsOppTeamUser() const { return oppTeamUser_; }
    bool getIsOppTeamFlagman() const { return oppTeamFlagman_; }
    bool getIsFight() const { return fight_; }
    bool getIsFlagFight() const { return flagFight_; }
    bool relatedToBattleGround() const {
        return oppTeamUser_ || oppTeamFlagman_ || fight_ || flagFight_;
    }
    void setCtfFightUser(BaseUser const& user);
    BaseUser const& getCtfFightUser() const { return ctfUser_; }
    void setCtfFightId(std::string const& id) { ctfFightId_ = id; }
    std::string const& getCtfFightId() const { return ctfFightId_; }
    void setSelector(std::string const&) {}

    int getAreaObjectId() const { return areaObjectId_; }
    bool isUnderBots() const { return underBots_; }
    bool getNoFog() const { return noFog_; }
    float getObjectScale() const { return scale_; }
    int getAnimationDelay() const { return animDelay_; }
    int getDelayCountdown() const { return delayCountdown_; }
    std::string const& getLabel() const { return label_; }
    std::string const& getFightId() const { return fightId_; }
    std::string const& getMovieFileName() const { return movieFile_; }
    int getMagic() const { return magic_; }
    std::optional<std::pair<int, int>> const& getFocusPoint() const { return focusPoint_; }
    std::shared_ptr<TSWFPlayer> const& getBodyPlayer() const { return body_; }
    std::shared_ptr<TSWFPlayer> const& getSelectorPlayer() const { return selector_; }
    std::shared_ptr<TSWFDefinition> const& getDefinition() const { return definition_; }
    std::shared_ptr<GUISprite> const& getFightIcon() const { return fightIcon_; }
    bool isCircleHit() const { return circleHit_; }
    engine::Size const& getMovieSize() const { return movieSize_; }

protected:
    void takeDownSelector_();

public:
    // Puts a touch shape's player into its alpha-test holder, which then
    // draws its mask: the player where the body stands, its clip drawn
    // around the view's origin, and the holder at the clip's top left
    // (`origin`, y down) covering `size`, so the mask's box is where the
    // clip's pixels are. Its own corner stays inside the box while the
    // registration point lies in the clip's bounds.
    static void placeInHolder(AlphaTestNode& holder, std::shared_ptr<engine::Node> const& player,
                              engine::Point origin, engine::Size size);

protected:
    std::shared_ptr<TSWFPlayer> body_;
    std::shared_ptr<TSWFPlayer> selector_;
    int areaObjectId_ = 0;
    int magic_ = 0;
    bool underBots_ = false;
    std::string label_;
    std::string movieFile_;
    float scale_ = 1.0f;
    std::shared_ptr<AlphaTestNode> alphaHolder_;
    int animDelay_ = 0;
    int delayCountdown_ = 0;
    bool enabled_ = true;
    bool noFog_ = false;
    std::string fightId_;
    std::shared_ptr<GUISprite> fightIcon_;
    std::optional<std::pair<int, int>> focusPoint_;
    std::shared_ptr<engine::Node> smallHolder_;
    std::shared_ptr<TSWFDefinition> definition_;
    engine::Size movieSize_;
    bool circleHit_ = false;
    BaseUser ctfUser_;
    std::string ctfFightId_;
    int kind_ = 0;
    bool hidden_ = false;
    bool oppTeamUser_ = false, oppTeamFlagman_ = false, fight_ = false, flagFight_ = false;
    bool listening_ = false;
};
