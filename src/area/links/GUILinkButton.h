// GUILinkButton: one row of the location's links panel. A coloured strip with
// an icon and a bold title standing for an area link (a passage, an NPC, a
// store, an instance, a sea route), the clan-hall teleport, a clan ship or a
// ship invitation; its colour and icon follow the row's group, an NPC row's
// icon pulses, and a follow arrow to its left can point the player towards a
// quest goal. A tap is the toolkit's business: it reaches the row's delegate
// (the links bar), which reads the row's id, group and string data. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Morvik::Area {
// The pulse of an icon pointing somewhere: from 255 down to 50.2 while
// fading out, from 50 up to 255 while fading in, one period each way.
struct IconPulse {
    float time = 0.0f;
    float period = 1.0f;
    bool fadingOut = false;
    std::uint8_t step(float dt);
};
// The follow arrow's opacity on a row at world y `rowY`, `rowHeight` high,
// under the clip band from `clipY`, `clipHeight` high: it fades out while an
// edge of the band crosses the row and is gone once a quarter of the row is
// cut off.
std::uint8_t arrowEdgeOpacity(float clipY, float clipHeight, float rowY, float rowHeight);
// Names from data that become part of a file name: only [a-z0-9_] passes,
// anything else gives the empty name (no icon).
bool isIconName(std::string const& name);
} // namespace Morvik::Area

class ActionPointer;
class GUICustomRichTextView;
class GUISprite;

class GUILinkButton : public GUIFrame {
public:
    static std::shared_ptr<GUILinkButton> linkButton(int width) {
        return Morvik::create<GUILinkButton>(width);
    }
    explicit GUILinkButton(int width);
    ~GUILinkButton() override;
    void init_construct() override;

    // Fills the row for a link id (or the clan-hall area id) and a group.
    void setData(int id, std::string const& group);
    // A ship or invitation row: the ship id, then setData(0, group).
    void setStringData(std::string const& data, std::string const& group);
    void setOnMouseOver(std::function<void(bool)> callback) { onMouseOver_ = std::move(callback); }

    // Shows the follow arrow; returns its icon file (empty for none).
    std::string setupIconArrow(std::string const& icon);
    void removeIconArrow();
    bool isPointed() const;

    std::string const& getGroup() const { return group_; }
    std::string const& getStringData() const { return stringData_; }
    std::string const& getIconFile() const { return iconFile_; }
    engine::Color3B const& getTextColor() const { return textColor_; }
    std::string const& getTilesetColor() const { return tilesetColor_; }
    bool getIsBlinking() const { return blinking_; }
    std::shared_ptr<GUICustomRichTextView> const& getTitleView() const { return title_; }
    std::shared_ptr<GUISprite> const& getIcon() const { return icon_; }
    std::shared_ptr<ActionPointer> const& getArrow() const { return arrow_; }

    void updateColors();
    void setIsTouched(bool touched) override;
    void setIsMouseOver(bool over) override;
    void clientUpdate(float dt) override;
    void drawNodeContent() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    std::shared_ptr<GUICustomRichTextView> title_;
    std::shared_ptr<GUISprite> icon_;
    std::shared_ptr<ActionPointer> arrow_;
    bool blinking_ = false;
    Morvik::Area::IconPulse pulse_;
    std::string group_;
    std::string stringData_;
    std::string iconFile_;
    std::string tilesetColor_;
    engine::Color3B textColor_{0, 0, 0};
    std::function<void(bool)> onMouseOver_;
};
