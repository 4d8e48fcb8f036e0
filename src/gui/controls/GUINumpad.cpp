// The number pad and its keyboard bridge. GL thread only.
#include "gui/controls/GUINumpad.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/text/Utils.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Tileset.h"
#include "platform/engine/GLView.h"

#include <algorithm>

namespace {
// Builds the number pad and turns key presses, on screen or typed, into one whole number for the
// caller named in initWith. Screen keys arrive through onWidgetAction and keyboard text through
// the bridge's EvtNumpadKey event; both end in onKeyCode, which edits value_ and the display
// together. initWith belongs before opening, since it sets the limit, the starting value and the
// name that the result and end events carry. While fresh_ is set, the shown value is a suggestion
// that the next accepted digit replaces.
constexpr char const* kKey = "static/data/gui/auction/numpad_btn_large.png";
constexpr char const* kInvertFont = "static/data/font/invert.fnt";
constexpr char const* kPanelSkin = "static/data/gui/tilesets/general/frames/panel_dark_yellow_";
} // namespace

// ---- GUINumpadIMEDelegate ---------------------------------------------------

void GUINumpadIMEDelegate::didAttachWithIME() {
    engine::GLView::shared().setIMEKeyboardState(true, "");
}

void GUINumpadIMEDelegate::didDetachWithIME() {
    engine::GLView::shared().setIMEKeyboardState(false, "");
}

// Reads the first character alone, so a text of "12" counts as the key 1. A line break acts as OK;
// other characters that are not digits are dropped.
void GUINumpadIMEDelegate::insertText(char const* text, int length) {
    if (!text || length <= 0 || !*text) return;
    int code;
    char const c = text[0];
    if (c == '\n' || c == '\r')
        code = GUINumpad::KeyOk;
    else if (c >= '0' && c <= '9')
        code = c - '0';
    else
        return;
    dispatchEvent(EvtNumpadKey, {{"code", code}});
}

void GUINumpadIMEDelegate::deleteBackward() {
    dispatchEvent(EvtNumpadKey, {{"code", int(GUINumpad::KeyDelete)}});
}

// ---- GUINumpad --------------------------------------------------------------

GUINumpad::~GUINumpad() {
    // The bridge is a member and dies with the pad, so it is detached and unsubscribed while both
    // objects still exist.
    if (bridge_) {
        bridge_->detachWithIME();
        bridge_->removeEventListener(EvtNumpadKey, this);
    }
}

void GUINumpad::init_construct() {
    GUIFrame::init_construct();
    setModuleName("numpad");
    unsetBits(FlagOpen);
    setIsVisible(false);
    int const L = int(XY(8)), B = L, R = L, T = L;
    setClientMargin(L, B, R, T);
    setIsMoveTopSelected(true);
    setIsModal(true);

    int const s = int(XY(4));
    auto probe = GUISprite::spriteWithName(kKey);
    int const kw = probe->getWidth(), kh = probe->getHeight();

    // Listed from the bottom row up, as y grows upward: cancel, 0 and OK at the bottom, 1 2 3 at
    // the top.
    int const codes[12] = {KeyCancel, 0, KeyOk, 7, 8, 9, 4, 5, 6, 1, 2, 3};
    int x = L, y = B;
    for (int i = 0; i < 12; ++i) {
        int const code = codes[i];
        auto key = GUISpriteButton::buttonWithName(kKey);
        // The id carries the key code; onWidgetAction reads it back from the sender and ignores
        // the event id.
        key->setId(code);
        key->setDelegate(this, code);
        key->setPosition(x, y, AnchorLeft | AnchorBottom);
        addWidget(key, 0);
        int const w = key->getWidth(), h = key->getHeight();
        if (code >= 0) {
            auto label = GUILabel::labelWithString(Utils::itoa(code), kInvertFont, 0, 0, false);
            label->setPosition(w / 2, h / 2, AnchorCenterX | AnchorCenterY);
            key->addChild(label, 1);
        } else {
            auto mark =
                GUISprite::spriteWithName(code == KeyOk ? "static/data/gui/auction/numpad_v.png"
                                                        : "static/data/gui/auction/numpad_x.png");
            key->setColor(code == KeyOk ? engine::Color3B{192, 255, 192}
                                        : engine::Color3B{255, 192, 192});
            mark->setPosition(w / 2 - mark->getWidth() / 2, h / 2 - mark->getHeight() / 2,
                              AnchorLeft | AnchorBottom);
            key->addChild(mark, 1);
        }
        if ((i + 1) % 3 != 0) {
            x += s + kw;
        } else {
            x = L;
            y += s + kh;
        }
    }
    int const W = L + R + 3 * kw + 2 * s;
    // The four key rows with their three gaps end at B + 4 * kh + 3 * s, so the display starts 2 *
    // s above the top row.
    int const Y = B + 4 * kh + 5 * s;

    display_ =
        GUIInputNumber::inputNumber(engine::Size{XY(200), XY(80)}, kInvertFont,
                                    MorvikPlatforms::useTtfFonts() ? engine::Color3B{92, 64, 51}
                                                                   : engine::Color3B{255, 255, 255},
                                    true);
    display_->setIsEnabled(false);
    display_->setPosition(W / 2, Y, AnchorCenterX | AnchorBottom);
    addWidget(display_);

    icon_ = GUILazySprite::lazySprite("", 0);
    icon_->setPosition(W / 2 - 3 * s - display_->getWidth() / 2, Y + display_->getHeight() / 2,
                       AnchorRight | AnchorCenterY);
    addWidget(icon_);

    auto del = GUISpriteButton::buttonWithName("static/data/gui/auction/numpad_del.png");
    del->setId(KeyDelete);
    del->setDelegate(this, KeyDelete);
    del->setPosition(W - R, Y, AnchorRight | AnchorBottom);
    addWidget(del);

    // The text is a placeholder whose height sizes the panel below. initWith later changes the
    // string without resizing the pad.
    title_ = GUILabel::labelWithString("TITLE", kInvertFont, 0, 0, false);
    int const titleBottom = Y + 2 * s + display_->getHeight();
    title_->setPosition(W / 2, titleBottom, AnchorCenterX | AnchorBottom);
    title_->setOpacity(128);
    addChild(title_, 1);

    setWidthAndHeight(W, titleBottom + title_->getHeight() + T);
    addTileset(Tileset::tilesetWithPattern(0, kPanelSkin, 8));
}

void GUINumpad::initWith(std::string const& title, std::string const& iconName, int value,
                         int maximum, std::string const& callerName) {
    // Must run before callerName_ changes, because the event has to name the previous caller.
    // Asking again under the same name also ends that caller's earlier use.
    Model::sharedInstance()->dispatchEvent(EvtNumpadEnd, {{"name", callerName_}});
    callerName_ = callerName;
    title_->setString(title);
    icon_->loadImage(iconName, 0);
    // A maximum of 5000000 becomes 1000000, while 0 stays 0 and means no limit from the caller;
    // onKeyCode then applies kMaximum alone.
    maximum_ = std::min(maximum, kMaximum);
    // A start above a set maximum would let an early OK report more than
    // the caller allows.
    if (maximum_ > 0 && value > maximum_) value = maximum_;
    setValue(value);
    fresh_ = true;
    display_->setFontOpacity(128);
}

// Neither limits the value nor touches fresh_; initWith does both around this call.
void GUINumpad::setValue(int value) {
    value_ = value;
    display_->setValue(Utils::itoa(value));
}

void GUINumpad::onKeyCode(int code) {
    switch (code) {
    case KeyDelete:
        // The first delete clears the whole suggestion; later ones take off one digit at a time.
        if (fresh_) {
            display_->setValue("");
            display_->setFontOpacity(255);
            fresh_ = false;
        } else if (std::string text = display_->getValue(); !text.empty()) {
            text.pop_back();
            display_->setValue(text);
        }
        value_ = display_->getIntValue();
        return;
    // No result is scheduled here, so the caller learns of a cancel by the end event without a
    // result before it.
    case KeyCancel:
        close();
        return;
    case KeyOk:
        // Scheduled before close, which puts the result ahead of the end event that onClose
        // schedules. If no key was accepted, value_ is still the starting value.
        Model::sharedInstance()->scheduleEvent(EvtNumpadResult,
                                               {{"name", callerName_}, {"value", value_}});
        close();
        return;
    default:
        break;
    }
    if (code < 0 || code > 9) return;
    // A suggestion of 500 followed by 7 gives 7, not 5007; a typed 25 followed by 7 gives 257. The
    // product is a long long because setValue can show any int, and ten times that may not fit in
    // an int.
    long long candidate = fresh_ ? code : (long long)display_->getIntValue() * 10 + code;
    // A leading 0 changes nothing and leaves a fresh suggestion in place.
    if (candidate == 0) return;
    candidate = std::min<long long>(candidate, kMaximum);
    // A digit that would pass the caller's limit is refused, not capped: with a limit of 250,
    // typing 7 after 25 keeps 25. Passing kMaximum is capped instead, by the line above.
    if (maximum_ != 0 && maximum_ < candidate) return;
    value_ = int(candidate);
    display_->setValue(Utils::itoa(value_));
    if (fresh_) {
        display_->setFontOpacity(255);
        fresh_ = false;
    }
}

// Subscribes the new bridge but does not attach it; onOpen does that. A null bridge leaves the pad
// with its screen keys.
void GUINumpad::setKeyboardBridge(std::unique_ptr<GUINumpadIMEDelegate> bridge) {
    if (bridge_) {
        bridge_->detachWithIME();
        bridge_->removeEventListener(EvtNumpadKey, this);
    }
    bridge_ = std::move(bridge);
    if (bridge_) bridge_->addEventListener(EvtNumpadKey, this);
}

void GUINumpad::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // A key event without an int "code" is dropped rather than thrown in the
    // frame's event drain.
    if (evt == EvtNumpadKey)
        if (int const* code = findEventData<int>(data, "code")) onKeyCode(*code);
    GUIFrame::onEvent(evt, sender, data);
}

void GUINumpad::onOpen() {
    GUIFrame::onOpen();
    if (bridge_) bridge_->attachWithIME();
    Model::sharedInstance()->scheduleEvent(EvtWindowOpened,
                                           {{"module", getModuleName()}, {"id", getId()}});
}

void GUINumpad::onClose() {
    GUIFrame::onClose();
    if (bridge_) bridge_->detachWithIME();
    Model::sharedInstance()->scheduleEvent(EvtWindowClosed,
                                           {{"module", getModuleName()}, {"id", getId()}});
    Model::sharedInstance()->scheduleEvent(EvtNumpadEnd, {{"name", callerName_}});
}

void GUINumpad::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt == EvtWidgetPush && sender) onKeyCode(sender->getId());
}
