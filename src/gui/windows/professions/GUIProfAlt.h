// GUIProfAlt: the farm-point alt, the small window that opens beside a
// tapped farm point of the location. It shows what the point is (icon,
// title, state caption with a countdown while something grows), what it
// yields, the seed or improvement on it, how much resource is left, why the
// player cannot use it, and at most one button: gather, clean up a dead
// plant, water, or open the seeding or the nets window.
//
// The main GUI keeps one alt (profAlt) and opens it through
// MainGUI::showProfAlt; the world-map marker and the profession hint fill a
// container with one alt per point, and a combined alt for the points that
// cannot be shown singly, through the static createAltFrame (no button
// there). Everything is rebuilt by refresh from the templates, the player's
// and the clan's farm point records; while open the alt rebuilds on Evt 141
// and 142 of its point. A water request waits for its reply (Evt 210) by the
// sequence number the send returned. GL thread only.
#pragma once

#include "app/timer/CustomTimer.h"
#include "gui/toolkit/GUIWindow2.h"
#include "platform/base/Color.h"
#include "platform/engine/Geometry.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class BotTpl;
class Farm;
class FarmPoint;
class GUICustomRichTextView;
class GUILabel;
class GUILazySprite;
class GUISprite;

class GUIProfAlt : public GUIWindow2 {
public:
    // The alt's width on the reference screen.
    static constexpr int FIXED_WIDTH = 560;
    // The delegate tag of the action button.
    static constexpr int kActionTag = -148;
    // (quality id, text) pairs of a yield line, ordered.
    using Yields = std::set<std::pair<int, std::string>>;

    static std::shared_ptr<GUIProfAlt> profAlt() { return Morvik::create<GUIProfAlt>(); }
    GUIProfAlt();
    ~GUIProfAlt() override;
    void init_construct() override;

    // Placed beside the point of the screen, towards the middle of the main
    // GUI, and opened when refresh builds it.
    void openWithFarmPointId(int farmPointId, engine::Point const& screenPoint);
    // Rebuilds every section for the kept point; false when the point is not
    // in the table or, in a long alt frame, is a mining point left to the
    // combined alt.
    bool refresh();
    // The point's default action (gather, clean up, water); true when a
    // request went out.
    bool autoAction();
    void clear();
    std::shared_ptr<GUIFrame> createFrame();

    // The sections, each appended above the ones before it.
    void initCaption(std::string const& icon, std::string const& title, std::string const& caption,
                     int countdownEnd);
    void initItemsFrame(std::string const& caption, Yields const& yields, BotTpl const* bot);
    void initDescriptionFrame(std::string const& text);
    void initQuantityFrame(std::string const& text);
    void initTextFrame(std::string const& text, bool bold, engine::Color3B const& color,
                       int countdownEnd);
    void initImproveFrame(std::string const& text, int countdownEnd);
    void initAction(std::string const& text);

    // ---- In a container of several points ----
    // Fills the container with an alt per point, a combined alt first when
    // some point cannot be shown alone; nothing without a container.
    static void createAltFrame(GUIFrame* container, std::vector<int> const& farmPointIds);
    // One point without a button; false for id 0 or when refresh fails.
    bool openWithFarmPointIdFromAlt(int farmPointId, bool manyPoints);
    // The combined alt of all the points; false when none is a known point.
    bool openWithFarmPoints(std::vector<int> const& farmPointIds);

    // ---- What it shows ----
    int getFarmPointId() const { return farmPointId_; }
    int getRequestSeq() const { return requestSeq_; }
    std::string const& getStateName() const { return stateName_; }
    bool getCanWater() const { return canWater_; }
    bool getInAltFrame() const { return inAltFrame_; }
    std::shared_ptr<GUILabel> const& getCaptionLabel() const { return captionLabel_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel_; }
    std::shared_ptr<GUILabel> const& getTextLabel() const { return textLabel_; }
    std::shared_ptr<GUICustomRichTextView> const& getImproveText() const { return improveText_; }
    std::shared_ptr<GUICustomRichTextView> const& getItemsText() const { return itemsText_; }
    std::shared_ptr<GUICustomRichTextView> const& getDescriptionText() const {
        return descriptionText_;
    }
    std::shared_ptr<GUICustomRichTextView> const& getQuantityText() const { return quantityText_; }
    std::shared_ptr<GUIFrame> const& getActionFrame() const { return actionFrame_; }
    std::shared_ptr<GUIWidget> const& getActionButton() const { return actionButton_; }
    std::shared_ptr<GUILazySprite> const& getIcon() const { return icon_; }
    std::shared_ptr<GUISprite> const& getAvatarCircle() const { return avatarCircle_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    // The quality's colour as "#RRGGBB"; empty when the quality is unknown.
    static std::string qualityColor_(int qualityId);
    static std::string qualityName_(std::string const& title, int qualityId);
    void listen_(bool on);
    void placeIcon_();
    void maskIcon_();
    std::shared_ptr<GUICustomRichTextView> richText_(GUIFrame& frame);
    // Removes a section from the alt and forgets it.
    void drop_(std::shared_ptr<GUIFrame>& frame);

    int requestSeq_ = -1;
    std::shared_ptr<GUIFrame> itemsFrame_, descriptionFrame_, quantityFrame_;
    std::shared_ptr<GUICustomRichTextView> itemsText_, descriptionText_, quantityText_;
    std::shared_ptr<GUIFrame> textFrame_;
    CustomTimer textTimer_;
    std::shared_ptr<GUILabel> textLabel_;
    std::shared_ptr<GUIFrame> improveFrame_;
    CustomTimer improveTimer_;
    std::shared_ptr<GUICustomRichTextView> improveText_;
    std::shared_ptr<GUIFrame> captionFrame_;
    CustomTimer captionTimer_;
    std::shared_ptr<GUILabel> captionLabel_, titleLabel_;
    std::shared_ptr<GUIFrame> actionFrame_;
    std::shared_ptr<GUIWidget> actionButton_;
    std::shared_ptr<GUISprite> avatarCircle_;
    std::shared_ptr<GUILazySprite> icon_;
    std::string stateName_;
    int farmPointId_ = 0;
    bool canWater_ = false;
    FarmPoint const* farmPoint_ = nullptr;
    Farm const* farm_ = nullptr;
    std::string netItemId_;
    bool inAltFrame_ = false;
    bool manyPoints_ = false;
    // Registered for Evt 141 and 142 (only while it shows a point).
    bool listening_ = false;
};
