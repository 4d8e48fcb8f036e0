// CharacterViewBase: the base of every paper doll (the hero's, the
// dragon's, the dragon form's and the mount's equipment views). It shows
// the animated character model in front of a hall picture with a looping
// background effect, and one HeroSlotCell per equipment slot around it,
// filled from the items worn at the doll's storage place. It shows the
// player's own equipment or another player's (the other-player flag), and in
// compare mode tells on each cell whether the item is better or worse than
// the other side's. A derived view lays out its slots (createSlots), names
// its idle action and applies the model's looks (refresh); the info page
// calls load and unload as its tab is shown and left. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/windows/character/HeroSlotCell.h"

#include <list>
#include <memory>
#include <string>

class BattleSprite;
class GUIBuffFrame;
class GUILazySprite;
class GUIListPanel;
class GUISimpleGear;
class ItemData;
class MagicEmitter;

// A figure idling under its busy gear: the gear shows while the figure
// loads; once it is loaded, `action` plays again each time it has ended.
void driveIdleFigure(BattleSprite& figure, GUIWidget& gear, std::string const& action);

class CharacterViewBase : public GUIFrame {
public:
    // The view keeps the proportion 410 : 402 inside width × height pixels.
    CharacterViewBase(std::string slotsName, int width, int height, bool otherPlayer, bool compare);
    ~CharacterViewBase() override;
    void init_construct() override;

    // Fills the cells from the items (the base fill).
    virtual void updateSlots();
    // The slot layout; an empty frame in the base.
    virtual std::shared_ptr<GUIFrame> createSlots();
    virtual std::string const& getIdleAction() const { return idleAction_; }
    virtual void setIdleAction(std::string const& name) { idleAction_ = name; }
    // Background, model (made once) and effect, then refresh.
    virtual void load();
    // Stops the effect and frees unused skeleton data; the model stays.
    virtual void unload();
    // Applies the character's looks to the model; nothing in the base.
    virtual void refresh() {}
    // Places the model at (width / 2, 60 s).
    virtual void onHeroCreated();

    // Refills the cells when the place changes.
    void setSlotsName(std::string const& name);
    std::string const& getSlotsName() const { return slotsName_; }

    // A new auto-sized frame with that layout; the space is truncated.
    static std::shared_ptr<GUIFrame> layoutFrame(int kind, int anchor, float space);
    // A cell whose silhouette is "static/data/gui/userInfo/" + shadow name
    // (none for an empty name), appended to the cells.
    std::shared_ptr<HeroSlotCell> addSlotStatic(std::string const& section, std::string const& slot,
                                                std::string const& shadowName, int cellType);
    // The same with the silhouette path as given.
    std::shared_ptr<HeroSlotCell> addSlotLoad(std::string const& section, std::string const& slot,
                                              std::string const& shadowPath, int cellType);
    void clearCells();
    // The sign of a's template "skills" sum minus b's; 0 when either has no
    // template.
    int compareItems(ItemData const& a, ItemData const& b) const;

    float getScale() const override { return scale_; }
    bool getIsOtherPlayer() const { return otherPlayer_; }
    bool getIsCompare() const { return compare_; }
    std::list<std::shared_ptr<HeroSlotCell>> const& getCells() const { return cells_; }
    std::shared_ptr<BattleSprite> const& getModel() const { return model_; }
    std::shared_ptr<GUIFrame> const& getClipFrame() const { return clip_; }
    std::shared_ptr<GUILazySprite> const& getBackground() const { return background_; }
    std::shared_ptr<MagicEmitter> const& getEmitter() const { return emitter_; }
    std::shared_ptr<GUISimpleGear> const& getGear() const { return gear_; }
    // The strip of buffs at the top, where the view has one.
    std::shared_ptr<GUIBuffFrame> const& getBuffFrame() const { return buffFrame_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

protected:
    // Adds the strip of buffs across the top (z 11): a horizontal list,
    // narrower than the view by the slot columns, holding one buff row.
    void addBuffStrip();

    // Set by a derived view: the slots frame and, with hand slots, the
    // one-hand cells and the two-hand cell the base switches between.
    std::shared_ptr<GUIFrame> slotsFrame_;
    std::shared_ptr<HeroSlotCell> leftHandCell_;
    std::shared_ptr<HeroSlotCell> rightHandCell_;
    std::shared_ptr<HeroSlotCell> twoHandCell_;

private:
    void compareCell_(HeroSlotCell& cell, ItemData const& item, AmfMap<ItemData> const& compared);

    std::list<std::shared_ptr<HeroSlotCell>> cells_;
    std::shared_ptr<BattleSprite> model_;
    std::shared_ptr<GUIFrame> clip_;
    std::string slotsName_;
    std::shared_ptr<GUISimpleGear> gear_;
    std::shared_ptr<GUILazySprite> background_;
    std::shared_ptr<MagicEmitter> emitter_;
    std::shared_ptr<GUIListPanel> buffList_;
    std::shared_ptr<GUIBuffFrame> buffFrame_;
    float scale_ = 1;
    bool otherPlayer_ = false;
    bool compare_ = false;
    std::string idleAction_ = "userinfo";
    int requestedWidth_ = 0;
    int requestedHeight_ = 0;
};
