// GUIMountPanel: the small bar under the own portrait that shows a
// companion: the player's mount (it follows the mount buff by itself, event
// 153) or the player's dragon (with a pulsing training marker). Portrait,
// name and an HP bar; the own panel sets the HP in and out of fights. A new
// panel shows 100 of 100. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUIDragonAvatar;
class GUILabel;
class GUIProgressBar;
class GUISprite;

class GUIMountPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIMountPanel> mountPanel(bool dragon) {
        return Morvik::create<GUIMountPanel>(dragon);
    }
    explicit GUIMountPanel(bool dragon) : dragon_(dragon) {}
    void init_construct() override;

    // HP = min(HP, m), maximal HP = m; then the bar.
    void setMaxHp(int m);
    // HP = min(h, maximal HP); then the bar.
    void setHp(int h);
    int getHp() const { return hp_; }
    int getMaxHp() const { return maxHp_; }
    void refreshMount();
    void updateHpBar();
    void setIsTrainingVisible(bool visible);

    bool isDragon() const { return dragon_; }
    std::shared_ptr<GUIProgressBar> const& getHpBar() const { return hpBar_; }
    std::shared_ptr<GUIDragonAvatar> const& getPortrait() const { return portrait_; }
    std::shared_ptr<GUILabel> const& getNameLabel() const { return nameLabel_; }
    std::shared_ptr<GUISprite> const& getTrainingMarker() const { return marker_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

    // The marker's pulse, shared by every panel; tests put it back.
    static float& pulsePhase();

private:
    std::shared_ptr<GUIProgressBar> hpBar_;
    std::shared_ptr<GUIDragonAvatar> portrait_;
    std::shared_ptr<GUILabel> nameLabel_;
    std::shared_ptr<GUISprite> marker_;
    int hp_ = 0, maxHp_ = 0;
    int shownMountTplId_ = 0;
    bool dragon_;
};
