// GUIMedalInfo: the window that describes a medal, an achievement, a rank
// medal or a gift when the player taps its cell: the title in the quality's
// colour, the icon hanging out at the top left, the information blocks and,
// for gifts and achievements, the buttons "Выкинуть" (asks first; the main
// GUI's dialog tag -195 confirms), "Ответить" and "В чат". The main GUI makes
// one, kept closed, and opens it through openCustomInfo; the simple cells'
// hints show the same blocks through fillCustomBlock. GL thread only.
#pragma once

#include "app/bus/Evt.h"
#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <string>

class GUILazySprite;

class GUIMedalInfo : public GUIWindow2 {
public:
    static constexpr int kDropTag = -193;
    static constexpr int kReplyTag = -194;
    static constexpr int kChatTag = -176;
    static constexpr int kConfirmDropTag = -195;

    static std::shared_ptr<GUIMedalInfo> medalInfo() { return Morvik::create<GUIMedalInfo>(); }
    GUIMedalInfo();
    ~GUIMedalInfo() override;
    void init_construct() override;

    void openWithData(EventData const& params);
    // Appends the information blocks of the parameters to a column frame.
    static void fillCustomBlock(GUIFrame& frame, EventData const& params);
    static void addStatBlock(GUIFrame& parent, std::string const& title,
                             std::shared_ptr<GUIWidget> const& value);
    // colour: 0 green, 1 yellow, 2 red.
    void addButton(std::string const& title, int tag, std::string const& icon, int colour);
    void clearData();
    // Sends "dropGift" for the gift of the last opening and closes; nothing
    // once the window was emptied.
    void confirmDropGift();

    void setWidthAndHeight(int width, int height) override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUIFrame> const& getContentFrame() const { return contentFrame_; }
    std::shared_ptr<GUIFrame> const& getButtonRow() const { return buttonRow_; }
    std::shared_ptr<GUILazySprite> const& getIcon() const { return icon_; }

private:
    std::shared_ptr<GUILazySprite> icon_;
    std::shared_ptr<GUIFrame> contentFrame_;
    std::shared_ptr<GUIFrame> buttonRow_;
    EventData customData_;
};
