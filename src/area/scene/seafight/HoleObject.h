// The holes of the sea battle: one HoleObject for each of the 30 hole places
// of each ship. It plays the hole clip ("Loc.bg.player_hole_<n>" or
// "Loc.bg_bottom.enemy_hole_<n>", mirrored) where the stage puts it and over
// it a fire clip whose label follows the hole's state; on the player's ship
// also a repair hint and the touch area of the fire clip's "selector", through
// which the player picks the hole to repair (Evt 265, never for "damp"). The
// first named child of the hole clip says where the fire goes and which fire
// burns: "dummy1" (the hull) "Loc.bg.fire_ship", any other name (the sails)
// "Loc.bg.fire_parus". HoleState ranks the state names so that the scene can
// point at the holes worth repairing first. GL thread.
#pragma once

#include "area/scene/seafight/SeaFightObjects.h"

#include <memory>
#include <string>

class TSWFAnimation;

// One hole state name, ordered small < medium < large < empty < damp < any
// other name (never less than anything); a strict weak order.
class HoleState {
public:
    static std::string const Damp;   // 0: repaired, cannot be picked
    static std::string const Small;  // 1
    static std::string const Medium; // 2
    static std::string const Large;  // 3
    static std::string const Empty;  // 4: no hole at this place

    HoleState() : name_(Empty) {}
    explicit HoleState(std::string name) : name_(std::move(name)) {}

    bool operator<(HoleState const& other) const;
    std::string const& getName() const { return name_; }
    // 0 (small) to 4 (damp); −1 for a name outside the table.
    int getRank() const;

private:
    std::string name_;
};

class HoleObject : public CommonSeaFightObject {
public:
    static std::shared_ptr<HoleObject> holeObject(GUIFrame* parentFrame,
                                                  std::shared_ptr<TSWFDefinition> definition,
                                                  int number, bool playerShip);

    HoleObject(GUIFrame* parentFrame, std::shared_ptr<TSWFDefinition> definition, int number,
               bool playerShip);

    // The first call also builds the hole's players; later ones switch the
    // fire clip only (the hole clip keeps its first label).
    void setState(std::string const& state, bool loop) override;
    // Enabling never shows the marker: the scene points at the holes it
    // chooses. It shows the repair hint on a hole that is there.
    void setEnabled(bool enabled) override;
    bool selectObject(engine::Point const& point) override;

    void createAnim(std::shared_ptr<TSWFAnimation> const& holeAnimation);
    // The first named child of the shown clip: its name, translation in
    // pixels and scale. False when the animation shows no movie clip.
    static bool getSwfHoleInfo(std::shared_ptr<TSWFAnimation> const& animation, std::string& name,
                               engine::Point& position, engine::Point& scale);
    void createRepairHint();

    int getNumber() const { return number_; }
    bool isPlayerShip() const { return playerShip_; }
    std::string const& getHoleClipName() const { return holeClipName_; }
    std::string const& getFireClipName() const { return fireClipName_; }
    std::shared_ptr<engine::Node> const& getContainer() const { return container_; }
    std::shared_ptr<TSWFPlayer> const& getHolePlayer() const { return holePlayer_; }
    std::shared_ptr<TSWFPlayer> const& getFirePlayer() const { return firePlayer_; }
    std::shared_ptr<TSWFPlayer> const& getRepairHint() const { return repairHint_; }
    std::shared_ptr<SelectableObject> const& getSelectable() const { return selectable_; }
    engine::Point getHintPosition() const { return hintPosition_; }

private:
    // A hole that is there: neither "damp" nor "empty".
    bool showsHint_() const;
    // `player` at the fire clip's label of the state, with `subObject`
    // selected; false when the clip lacks either.
    bool fireAtState_(TSWFPlayer& player, std::string const& subObject) const;

    std::shared_ptr<engine::Node> container_;
    std::string fireClipName_;
    int number_;
    std::shared_ptr<TSWFPlayer> firePlayer_;
    std::shared_ptr<TSWFPlayer> holePlayer_;
    std::shared_ptr<TSWFPlayer> repairHint_;
    std::shared_ptr<SelectableObject> selectable_;
    engine::Point hintPosition_;
    std::string holeClipName_;
    bool playerShip_;
};
