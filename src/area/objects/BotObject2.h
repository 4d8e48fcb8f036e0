// BotObject2: a monster of the location. A server monster (one AreaBotInfo
// of the location's list) or a link's monster (an entry "{type:bot,...}" of
// a link's client data) plays the "Bot" clip of its template's movie and
// walks its zone's grid from cell to cell (or stands, facing one way, when
// it has no zone); it shows its level in a colour set against the player's
// level, an elite or boss ring, a selector while touched or hovered and a
// fight icon while a fight runs on it. Killed by a spell it plays the
// spell's video and hides for a random time (the server is not told). GL
// thread only.
#pragma once

#include "app/timer/CustomTimer.h"
#include "area/map/BotZone.h"
#include "area/map/MapObject.h"

#include <memory>
#include <string>

class AreaBotInfo;
class AreaZones;
class GUILabel;
class TSWFDefinition;
class TSWFPlayer;

class BotObject2 : public MapObject {
public:
    static constexpr char kSelector[] = "static/data/gui/location/botSelector.png";
    static constexpr char kEliteRing[] = "static/data/gui/location/eliteRing.png";
    static constexpr char kBossRing[] = "static/data/gui/location/bossRing.png";
    static constexpr char kFightIcon[] = "static/data/gui/icons/area_fights/pveIcon.png";
    static constexpr char kLevelFont[] = "static/data/font/area.fnt";
    // The fictive respawn of a server monster, in seconds.
    static constexpr double kRespawnMin = 7, kRespawnMax = 15;
    static constexpr int getMinSelectorSize() { return 80; }

    static std::shared_ptr<BotObject2> botObject2(AreaMap* map);
    explicit BotObject2(AreaMap* map);
    ~BotObject2() override;

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

    // False without the AreaBot record.
    virtual bool initWithAreaBot(AreaBotInfo const& info);
    // False without the link or without "src:".
    bool initWithAreaLink(int linkId, std::string const& text) override;
    void updateFromServer(AreaBotInfo const& info);
    void updateZones(AreaZones const& zones);
    void setStatus(int status);
    void setFightStatus(std::string const& fightId);
    void setLevel(int level);
    void setStyle(std::string const& style);
    void setIsGhost(bool ghost);
    // Kinds 0 to 7 (see the table in the source); any other stops the body.
    void playAnim(int kind);
    void stopAnim();
    bool setAnimationByName(std::string const& name);
    void updateScale();
    bool reloadResources();
    void refreshSelector();
    // The AreaBot's client data: "freezeDirection:".
    void parseClientData(std::string const& text);
    void initWithTpl();
    void initiateFictiveRespawn();
    void initiateFictiveRespawn(double minimum, double maximum);

    void CreatePlayers() override;
    void suspend() override;
    void resume() override;
    void respawn() override { initiateFictiveRespawn(); }
    void setIsSelected(bool selected) override;
    void setIsMouseOver(bool over) override;
    bool isIntersect(engine::Point const& point) override;
    bool isOnCurrentArea() override;
    void setFollow(bool follow) override;
    void refreshLevelColor() override;
    void refreshFogState() override;
    void updateMarkerPosition() override;

    int getBotId() const { return botId_; }
    int getBotTplId() const { return botTplId_; }
    int getAreaId() const { return areaId_; }
    int getLevel() const { return level_; }
    int getNpc() const { return npc_; }
    int getHideHP() const { return hideHP_; }
    bool getIsGhost() const { return ghost_; }
    int getFrozenDirection() const { return frozenDirection_; }
    int getAnimationKind() const { return kind_; }
    float getStepDuration() const { return stepDuration_; }
    double getMinRespawnTime() const { return minRespawn_; }
    double getMaxRespawnTime() const { return maxRespawn_; }
    bool isRespawning() const { return respawnTimer_.isActive(); }
    std::string const& getFightId() const { return fightId_; }
    std::string const& getZoneName() const { return zoneName_; }
    std::string const& getZonesFile() const { return zonesFile_; }
    BotZone const& getZone() const { return zone_; }
    std::pair<int, int> getCurrentCell() const { return {column_, row_}; }
    std::pair<int, int> getTargetCell() const { return {targetColumn_, targetRow_}; }
    std::shared_ptr<TSWFPlayer> const& getBodyPlayer() const { return body_; }
    std::shared_ptr<TSWFPlayer> const& getSelectorPlayer() const { return selectorPlayer_; }
    std::shared_ptr<GUISprite> const& getSelectorSprite() const { return selector_; }
    std::shared_ptr<GUISprite> const& getFightIcon() const { return fightIcon_; }
    std::shared_ptr<GUILabel> const& getLevelLabel() const { return levelLabel_; }
    bool isCircleHit() const { return circleHit_; }

private:
    void listenSpells_(bool on);
    void listenFiles_(bool on);
    void placeAt_(float fraction);
    void chooseStep_(float dt);

    std::shared_ptr<GUISprite> fightIcon_;
    std::shared_ptr<GUISprite> selector_;
    std::shared_ptr<GUILabel> levelLabel_;
    engine::Size movieSize_;
    int botId_ = 0;
    int botTplId_ = 0;
    std::string fightId_;
    int level_ = 0;
    int areaId_ = 0;
    int frozenDirection_ = 6;
    bool ghost_ = false;
    int npc_ = 0;
    int hideHP_ = 0;
    double minRespawn_ = 0, maxRespawn_ = 0;
    CustomTimer respawnTimer_;
    float scale_ = 1.0f;
    float mirror_ = 1.0f;
    float zoneScale_ = 1.0f;
    int column_ = 0, row_ = 0, targetColumn_ = 0, targetRow_ = 0;
    float stepDuration_ = 2.0f;
    float stepTime_ = 0;
    std::string zoneName_;
    std::string zonesFile_;
    BotZone zone_;
    int kind_ = -1;
    std::shared_ptr<TSWFPlayer> body_;
    std::shared_ptr<engine::Node> hitNode_;
    std::shared_ptr<TSWFPlayer> selectorPlayer_;
    std::shared_ptr<TSWFDefinition> definition_;
    std::string movieFile_;
    bool circleHit_ = false;
    bool spells_ = false, files_ = false;
};
