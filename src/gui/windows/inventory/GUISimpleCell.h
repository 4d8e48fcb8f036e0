// GUISimpleCell: a tile that shows any picture (not an item template) with a
// count, a green check while selected, a pulsing glow frame, a tinted
// overlay and the caller's own data for its hint ({"type": "simpleCell",
// "customData"}). Achievement lists, medal pads, gift pages, the repair and
// ship windows and the sea battle's ammunition pad make them. GL thread.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUISimpleCell : public GUIFrame {
public:
    // Sized to the background plus twice the padding on each axis.
    static std::shared_ptr<GUISimpleCell> simpleCell(std::string const& background, int paddingX,
                                                     int paddingY,
                                                     std::string const& overlayImageFileName) {
        return Morvik::create<GUISimpleCell>(background, paddingX, paddingY, overlayImageFileName);
    }
    // Of that size, without a background or padding.
    static std::shared_ptr<GUISimpleCell> simpleCell(int width, int height,
                                                     std::string const& overlayImageFileName) {
        return Morvik::create<GUISimpleCell>(width, height, overlayImageFileName);
    }
    static std::string const& defaultOverlayImageFileName();

    GUISimpleCell(std::string const& background, int paddingX, int paddingY,
                  std::string overlayImageFileName);
    GUISimpleCell(int width, int height, std::string overlayImageFileName);
    ~GUISimpleCell() override;

    // Shown once the picture is there (at once, or on its 325).
    void setIcon(std::string const& name);
    std::string const& getIconName() const { return iconName_; }
    // Shows the icon, fitted inside the padding.
    void refreshIcon();
    // Abbreviated; hidden for 0 when hideZero.
    void setCount(int count, bool hideZero);
    // Half opacity while unavailable.
    void setIsAvailable(bool available);
    bool getIsAvailable() const { return isAvailable_; }
    void setGlow(bool on);
    void showOverlay(engine::Color3B const& color);
    void hideOverlay();
    // Kept once, as the "customData" of the cell's hint; empty before.
    void setCustomData(EventData data);
    EventData const& getCustomData() const;

    std::shared_ptr<GUILazySprite> const& getIcon() const { return icon_; }
    // The count, check and glow are made when first set or asked for: most
    // cells never show them.
    std::shared_ptr<GUILabel> const& getCountLabel();
    std::shared_ptr<GUISprite> const& getCheckSprite();
    std::shared_ptr<GUISprite> const& getGlowFrame();
    std::shared_ptr<GUISprite> const& getOverlay() const { return overlay_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void setIsSelected(bool selected) override;
    void setIsTouched(bool touched) override;
    void setIsMouseOver(bool over) override;
    void onWidgetAction(GUIWidget*, int, int, WidgetParam) override {}

private:
    void build_();
    void updateTint_();
    // The scale fitting a picture inside the padding; 0 for a picture of no size.
    float fitScale_(float width, float height) const;

    std::string iconName_;
    bool isAvailable_ = true;
    // Whether the cell listens for the icon's picture arriving later.
    bool awaitsIcon_ = false;
    std::shared_ptr<GUILazySprite> icon_;
    std::shared_ptr<GUILabel> countLabel_;
    std::shared_ptr<GUISprite> checkSprite_;
    std::shared_ptr<GUISprite> glowFrame_;
    std::shared_ptr<GUISprite> overlay_;
    std::string overlayImageFileName_;
    int paddingX_ = 0;
    int paddingY_ = 0;
};
