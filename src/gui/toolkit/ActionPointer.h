// Goal pointers. ActionPointer: the small bobbing arrow that screens put next
// to the widget the player should tap next (a quest goal, a new tab, an exit),
// with an optional icon on its tail; its owner places it, starts and stops
// the bobbing. TaskListActionPointer: the task list's arrow joined to a plate
// with an icon and a text, drawn once into a texture, which fades in, stays
// for the given time, fades out and closes; it opens after a fight when shown
// during one. Both live as children of the widget they mark. GL thread only.
#pragma once

#include "gui/controls/GUILazySprite.h"
#include "gui/core/GUIFrame.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"

#include <memory>
#include <string>

class ActionPointer : public GUIFrame {
public:
    enum Direction { Right = 1, Down = 2, Left = 3, Up = 4 };

    static std::shared_ptr<ActionPointer> actionPointer(int direction, float scale) {
        return Morvik::create<ActionPointer>(direction, scale);
    }

    ActionPointer(int direction, float scale);
    void init_construct() override;

    void setIcon(std::string const& name);
    void setIsHilight(bool highlighted);
    bool getIsHilight() const { return highlighted_; }
    int getAreaLinkId() const { return areaLinkId_; }
    void setAreaLinkId(int id) { areaLinkId_ = id; }
    void playAnim() { animating_ = true; }
    void stopAnim() { animating_ = false; }
    bool isAnimating() const { return animating_; }
    int getDirection() const { return direction_; }

    std::shared_ptr<GUILazySprite> const& getArrow() const { return arrow_; }
    std::shared_ptr<GUILazySprite> const& getIcon() const { return icon_; }

    void setOpacity(std::uint8_t opacity) override;
    void setIsTouched(bool touched) override;
    void clientUpdate(float dt) override;

private:
    int direction_;
    float scale_;
    bool animating_ = false;
    float phase_ = 0;
    float speed_ = 360;
    float amplitude_ = 10;
    int areaLinkId_ = 0;
    bool highlighted_ = false;
    std::shared_ptr<GUILazySprite> arrow_;
    std::shared_ptr<GUILazySprite> icon_;
};

class TaskListActionPointer : public GUIWidget {
public:
    static std::shared_ptr<TaskListActionPointer> taskListActionPointer() {
        return Morvik::create<TaskListActionPointer>();
    }

    void init_construct() override;

    // Closes the pointer, draws a new plate and opens it again for `duration`
    // seconds (after the fight, when one runs).
    void showPointer(int taskId, std::string const& icon, std::string const& text, float duration);

    int getTaskId() const { return taskId_; }
    float getRemaining() const { return remaining_; }
    float getDuration() const { return duration_; }
    // The drawn plate; null before the first showing, after expiry, or when
    // no texture could be made.
    std::shared_ptr<engine::Sprite> const& getPlate() const { return plate_; }
    std::shared_ptr<engine::RenderTexture> const& getPlateTexture() const { return plateTexture_; }

    void setIsTouched(bool touched) override;
    void clientUpdate(float dt) override;

private:
    void dropPlate_();

    float remaining_ = 0;
    float duration_ = 0;
    int taskId_ = 0;
    std::shared_ptr<engine::Sprite> plate_;
    std::shared_ptr<engine::RenderTexture> plateTexture_;
};
