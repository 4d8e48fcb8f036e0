// GUINumpad: the on-screen number pad, made once by the main GUI and reused
// by every caller that asks for an amount (MainGUI::showNumpad). initWith
// ends the previous caller's use at once (Evt 367 dispatched on Model), OK
// schedules 366 {"name", "value"}, and every close schedules 316 then 367.
// Key codes: 0 to 9 the digits, -1 cancel, -2 OK, -3 delete.
// GUINumpadIMEDelegate turns keyboard text into those codes (Evt 340 on its
// own dispatcher). GL thread only.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "gui/controls/GUIInputNumber.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/core/GUIFrame.h"
#include "platform/text/IMEDispatcher.h"

#include <memory>
#include <string>

class GUINumpadIMEDelegate : public engine::IMEDelegate, public EventDispatcher {
public:
    bool canAttachWithIME() override { return true; }
    void didAttachWithIME() override;
    bool canDetachWithIME() override { return true; }
    void didDetachWithIME() override;
    void insertText(char const* text, int length) override;
    void deleteBackward() override;
    std::string getContentText() override { return {}; }
};

class GUINumpad : public GUIFrame {
public:
    enum Key { KeyCancel = -1, KeyOk = -2, KeyDelete = -3 };
    static constexpr int kMaximum = 1000000;

    static std::shared_ptr<GUINumpad> createNumpad() { return Morvik::create<GUINumpad>(); }

    GUINumpad() = default;
    ~GUINumpad() override;
    void init_construct() override;

    void initWith(std::string const& title, std::string const& iconName, int value, int maximum,
                  std::string const& callerName);
    void setValue(int value);
    int getValue() const { return value_; }
    int getMaximum() const { return maximum_; }
    bool getIsFresh() const { return fresh_; }
    std::string const& getCallerName() const { return callerName_; }
    void onKeyCode(int code);

    // The pad owns the bridge from then on; it is attached while the pad is
    // open.
    void setKeyboardBridge(std::unique_ptr<GUINumpadIMEDelegate> bridge);
    GUINumpadIMEDelegate* getKeyboardBridge() const { return bridge_.get(); }

    std::shared_ptr<GUIInputNumber> const& getDisplay() const { return display_; }
    std::shared_ptr<GUILabel> const& getTitle() const { return title_; }
    std::shared_ptr<GUILazySprite> const& getIcon() const { return icon_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    int value_ = 0;
    int maximum_ = 0;
    bool fresh_ = false;
    std::shared_ptr<GUIInputNumber> display_;
    std::shared_ptr<GUILazySprite> icon_;
    std::shared_ptr<GUILabel> title_;
    std::string callerName_;
    std::unique_ptr<GUINumpadIMEDelegate> bridge_;
};
