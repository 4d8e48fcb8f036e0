// AreaSeaFight: the scene a sea battle is played on, laid by the location
// screen over its map. While no battle runs it holds nothing. Given the
// location's front movie it finds in it, by fixed clip names, the holes of
// both ships, the guns, the targets on the enemy ship, the player's shields
// and shield buttons, the hit and shield flashes and the two faction logos;
// it loads the two ship movies and the wheel movie the ship templates name,
// advances and draws everything back to front, and resolves touches to the
// piece touched (the piece raises its event, Evt 265 to 268). It keeps no
// battle state: the sea battle's model decides what the pieces show, through
// the getters.
//
// "Loc.bg" is the movie's front layer, drawn over the player's ship, and
// "Loc.bg_bottom" its back layer. The object maps always hold all their
// indices (a piece the movie lacks shows nothing); a flash map holds an index
// only for a clip the movie has. The pieces are not children: the scene
// visits them itself, so its own node space is theirs. Its only children are
// the pieces' markers. GL thread; the loaders' completion steps run in
// clientUpdate.
#pragma once

#include "animation/swf/TSWFAnimations.h"
#include "gui/core/GUIFrame.h"

#include <list>
#include <map>
#include <memory>

class ButtonSeaFightObject;
class CommonSeaFightObject;
class HoleState;
class ShieldObject;
class ShipControl;

class AreaSeaFight : public GUIFrame {
public:
    using ObjectMap = std::map<int, std::shared_ptr<CommonSeaFightObject>>;
    using ShieldMap = std::map<int, std::shared_ptr<ShieldObject>>;
    using ClipMap = std::map<int, std::shared_ptr<TSWFPlayer>>;
    using NodeList = std::list<std::shared_ptr<engine::Node>>;

    static std::shared_ptr<AreaSeaFight> areaSeaFight() { return Morvik::create<AreaSeaFight>(); }
    ~AreaSeaFight() override;

    // Builds every piece from the movie (dropping the pieces of an earlier
    // one) and sets the definition flag.
    void setDefinition(std::shared_ptr<TSWFDefinition> definition);
    // Drops what came from the front movie; the ships and the wheel stay.
    void resetMainSwf();
    // Drops everything and clears the definition flag.
    void reset();
    // Loads the ship movies of the two ship templates and the wheel movie of
    // the player's (a missing template skips its half).
    void setShips(int playerShipTplId, int enemyShipTplId);

    // A touch at a world point; true when a hole, a target or a shield
    // button took it.
    bool selectObject(engine::Point const& worldPoint);
    static bool selectObjectFromArray(engine::Point const& point, ObjectMap const& map);
    static std::shared_ptr<CommonSeaFightObject> getValueFromArray(ObjectMap const& map, int index);

    std::shared_ptr<CommonSeaFightObject> getPlayerHole(int index) const;
    std::shared_ptr<CommonSeaFightObject> getEnemyHole(int index) const;
    std::shared_ptr<CommonSeaFightObject> getPlayerGun(int index) const;
    std::shared_ptr<CommonSeaFightObject> getEnemyGun(int index) const;
    std::shared_ptr<CommonSeaFightObject> getTarget(int index) const;
    std::shared_ptr<CommonSeaFightObject> getPlayerShieldButton(int index) const;
    std::shared_ptr<ShieldObject> getPlayerShield(int index) const;
    std::shared_ptr<TSWFPlayer> getEnemyShield(int index) const;
    std::shared_ptr<ButtonSeaFightObject> const& getWheel() const { return wheel_; }
    std::shared_ptr<ShipControl> const& getShipControl() const { return shipControl_; }

    // Plays the flash once and returns its place in world space; (0, 0) and
    // nothing played for an index without a clip.
    engine::Point activatePlayerBlow(int index);
    engine::Point activateEnemyBlow(int index);
    engine::Point activateEnemyShield(int index);

    // Shows the repair markers on the first three player holes by state
    // (small, medium, large, then empty and damp, which get none), ties in
    // index order.
    void updateHolesEnabled();

    void clientUpdate(float dt) override;
    void draw() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }

    // The definition flag: the pieces are built, touches are passed on.
    bool getDefinitionSet() const { return definitionSet_; }
    bool getIsActive() const { return definitionSet_; }
    std::shared_ptr<TSWFDefinition> const& getDefinition() const { return definition_; }

    ObjectMap const& getPlayerHoles() const { return playerHoles_; }
    ObjectMap const& getEnemyHoles() const { return enemyHoles_; }
    ObjectMap const& getPlayerGuns() const { return playerGuns_; }
    ObjectMap const& getEnemyGuns() const { return enemyGuns_; }
    ObjectMap const& getTargets() const { return targets_; }
    ObjectMap const& getPlayerShieldButtons() const { return playerShieldButtons_; }
    ShieldMap const& getPlayerShields() const { return playerShields_; }
    ClipMap const& getPlayerBlows() const { return playerBlows_; }
    ClipMap const& getEnemyBlows() const { return enemyBlows_; }
    ClipMap const& getEnemyShields() const { return enemyShields_; }
    NodeList const& getFrontObjects() const { return frontObjects_; }
    NodeList const& getBackObjects() const { return backObjects_; }
    std::shared_ptr<TSWFPlayer> const& getPlayerShip() const { return playerShip_; }
    std::shared_ptr<TSWFPlayer> const& getEnemyShip() const { return enemyShip_; }
    std::shared_ptr<TSWFPlayer> const& getPlayerLogo() const { return playerLogo_; }
    std::shared_ptr<TSWFPlayer> const& getEnemyLogo() const { return enemyLogo_; }
    engine::Point getWheelPosition() const { return wheelPosition_; }

private:
    void setLogo_();
    std::shared_ptr<TSWFPlayer> createLogo_(bool isPlayer) const;
    std::shared_ptr<TSWFPlayer> createBlow_(int index, bool isPlayer) const;
    std::shared_ptr<TSWFPlayer> createEnemyShield_(int index) const;
    void onPlayerShipLoaded_();
    void onEnemyShipLoaded_();
    std::shared_ptr<TSWFPlayer> makeShip_(TSWFLoader const& loader) const;
    void createWheel_();
    void makeShipControl_();
    engine::Point activate_(ClipMap const& map, int index);
    static bool comparePairs_(std::pair<int, HoleState> const& a,
                              std::pair<int, HoleState> const& b);

    ObjectMap playerHoles_, enemyHoles_, playerGuns_, enemyGuns_, targets_, playerShieldButtons_;
    ShieldMap playerShields_;
    ClipMap playerBlows_, enemyBlows_, enemyShields_;
    std::shared_ptr<TSWFPlayer> playerShip_, enemyShip_;
    TSWFLoader playerShipLoader_, enemyShipLoader_, wheelLoader_;
    NodeList frontObjects_, backObjects_;
    engine::Point wheelPosition_{0, 0};
    std::shared_ptr<ShipControl> shipControl_;
    bool definitionSet_ = false;
    std::shared_ptr<TSWFDefinition> definition_;
    std::shared_ptr<TSWFPlayer> playerLogo_, enemyLogo_;
    std::shared_ptr<ButtonSeaFightObject> wheel_;
};
