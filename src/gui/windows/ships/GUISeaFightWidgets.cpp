// GUISeaFightWidgets and GUIDamage. GL thread.
#include "gui/windows/ships/GUISeaFightWidgets.h"

#include "animation/skeleton/BattleSprite.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/ships/GUIShipsProgressBar.h"
#include "world/Locale.h"

#include <array>

namespace {

constexpr Evt kEvtViewPrepared = static_cast<Evt>(269);
constexpr char const* kPopupNums = "static/data/gui/fight/nums/";
constexpr char const* kPopupPictures = "static/data/gui/seafight/";

// The popup's curve: how far it has risen and how opaque it is, by keyframe.
constexpr std::array<float, GUIDamage::kKeyframes> kOffsets = {
    0,      8.7f,   15.45f, 20.3f,  23.2f, 24.15f, 24.15f, 24.3f,  24.4f,  24.65f, 25.05f,
    25.35f, 25.85f, 26.4f,  27,     27.7f, 28.4f,  29.2f,  30.15f, 31.05f, 32.1f,  33.2f,
    34.35f, 35.55f, 36.9f,  38.25f, 39.7f, 41.25f, 42.8f,  44.55f, 46.25f, 48.05f, 49.9f,
    51.9f,  53.85f, 55.95f, 58.15f, 60.4f, 62.7f,  65.05f, 67.5f,  70};
// Entry n belongs to entry n of kOffsets. Opacity is full at keyframes 5 to 7 and back to 0 at
// keyframe 41, so the popup has already vanished when it is removed. Too few values in either
// table would compile and be filled up with zeros.
constexpr std::array<float, GUIDamage::kKeyframes> kAlphas = {
    0,     0.35f, 0.63f, 0.83f, 0.95f, 1,     1,     1,    0.98f, 0.98f, 0.97f, 0.96f, 0.95f, 0.94f,
    0.93f, 0.91f, 0.9f,  0.89f, 0.87f, 0.85f, 0.83f, 0.8f, 0.78f, 0.75f, 0.72f, 0.69f, 0.66f, 0.63f,
    0.59f, 0.55f, 0.52f, 0.48f, 0.44f, 0.39f, 0.35f, 0.3f, 0.26f, 0.21f, 0.16f, 0.11f, 0.05f, 0};

// The pictures drawn as batch sprites; "right" is "left" mirrored.
bool isBatchPicture(std::string const& picture) {
    for (char const* name : {"defence", "miss_green", "miss_red", "round", "target"})
        if (picture == name) return true;
    return false;
}

// A missing key gives 0, which init_construct relies on to tell a picture popup from a damage
// number.
double popupNumber(core::Amf const& data, char const* key) {
    core::Amf const* value = data.find(key);
    return value ? double(*value) : 0.0;
}

bool popupFlag(core::Amf const& data, char const* key) {
    core::Amf const* value = data.find(key);
    return value && bool(*value);
}

std::string popupText(core::Amf const& data, char const* key) {
    core::Amf const* value = data.find(key);
    return value ? std::string(*value) : std::string();
}

} // namespace

// ---- GUIDamage ----

std::shared_ptr<GUIDamage> GUIDamage::damage(core::Amf const& data) {
    return Morvik::create<GUIDamage>(data);
}

// The data is kept in a field because the widgets are built from it later, in init_construct.
GUIDamage::GUIDamage(core::Amf data) : data_(std::move(data)) {}

GUIDamage::~GUIDamage() = default;

void GUIDamage::init_construct() {
    GUIFrame::init_construct();
    // The curve tables must be filled before reposition() indexes them, and the children must
    // exist before it too, since it sets their opacity. Keyframe 0 has opacity 0, so a new popup
    // starts out invisible.
    offsets_.assign(kOffsets.begin(), kOffsets.end());
    alphas_.assign(kAlphas.begin(), kAlphas.end());
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(LayoutRow, 0);
    originX_ = float(popupNumber(data_, "x"));
    originY_ = float(popupNumber(data_, "y"));
    // The damage is cut to an int first, so a missing value, 0 or a fraction below 1 leads to the
    // picture branch.
    if (int const dmg = int(popupNumber(data_, "dmg")); dmg != 0)
        makeNumber_(dmg);
    else
        makePicture_(popupText(data_, "picture"));
    reposition();
}

// Builds the number from one sprite per character, then the icon. A damage of 125 with "colorize"
// set gives yminus, y1, y2 and y5, followed by the tinted icon; without it the "w" pictures and an
// untinted icon are used.
void GUIDamage::makeNumber_(int dmg) {
    bool const colorize = popupFlag(data_, "colorize");
    std::string const icon = popupFlag(data_, "dot") ? "fire.png" : "canon.png";
    std::string const set = colorize ? "y" : "w";
    addWidget(GUISprite::spriteWithName(kPopupNums + set + "minus.png", false));
    for (char c : Utils::itoa(dmg))
        addWidget(GUISprite::spriteWithName(kPopupNums + set + c + ".png", false));
    auto sprite = GUISprite::spriteWithName("static/data/gui/fight/" + icon, false);
    sprite->setColor(colorize ? engine::Color3B{254, 189, 82} : engine::Color3B{255, 255, 255});
    addWidget(sprite);
}

void GUIDamage::makePicture_(std::string const& picture) {
    std::shared_ptr<GUIWidget> image;
    if (isBatchPicture(picture)) {
        image = GUIBatchSprite::batchSprite(kPopupPictures + picture + ".png", 1);
    } else if (picture == "right") {
        // Only the image is mirrored. The caption below is still loaded under the name "right", as
        // mirrored text could not be read.
        auto mirrored = GUISprite::spriteWithName(std::string(kPopupPictures) + "left.png", false);
        mirrored->setSpriteFlipX(true);
        image = mirrored;
    } else {
        image = GUISprite::spriteWithName(kPopupPictures + picture + ".png", false);
    }
    addWidget(image);

    auto caption = GUISprite::spriteWithName(
        Morvik::Locale::localizedResource("gui/seafight_text/" + picture + ".png"), false);
    caption->setIsPined(true);
    addWidget(caption);

    std::string const digits = popupText(data_, "digits");
    if (!digits.empty()) {
        // The frame sizes itself to its content, so the layout has to be brought up to date before
        // getHeight() is read for the digits.
        updateLayout();
        // The digits start XY(100) left of the image's right edge and each moves the next by its
        // own width. With an image 400 wide, a scaled margin of 100 and digits 30 wide, they stand
        // at 300, 330 and so on.
        int x = int(float(image->getWidth()) - XY(100));
        int const y = int(float(getHeight() / 2) - XY(30));
        for (char c : digits) {
            auto digit =
                GUISprite::spriteWithName(std::string(kPopupNums) + "y" + c + ".png", false);
            digit->setIsPined(true);
            digit->setPosition(x, y, AnchorLeft | AnchorCenterY);
            addWidget(digit);
            x += digit->getWidth();
        }
    }
    caption->setPosition(image->getWidth() / 2, image->getHeight() / 2,
                         AnchorCenterX | AnchorCenterY);
}

// Place and opacity are computed from the origin and the current keyframe, not from the previous
// state, so repeated calls do no harm. An alpha of 0.35 becomes opacity 89. Children of other
// widget types keep their own opacity.
void GUIDamage::reposition() {
    auto const opacity = static_cast<std::uint8_t>(int(alphas_[frameIndex_] * 255));
    for (auto const& child : getWidgets()) {
        GUIWidget* widget = child.get();
        if (dynamic_cast<GUISprite*>(widget) || dynamic_cast<GUIBatchSprite*>(widget) ||
            dynamic_cast<GUILabel*>(widget))
            widget->setOpacity(opacity);
    }
    setPosition(int(originX_), int(originY_ + offsets_[frameIndex_]),
                AnchorCenterX | AnchorCenterY);
}

void GUIDamage::clientUpdate(float dt) {
    if (!done_) {
        frameTimer_ -= dt;
        // The time a frame ran past its keyframe counts towards the next
        // one, so the curve lasts as long at 30 frames a second as at 26.
        bool moved = false;
        // The timer starts at 0, so the first update with a positive dt already leaves keyframe 0.
        // A long frame takes several steps: dt = 0.1 at about 0.0385 s a keyframe brings the timer
        // from -0.1 to about 0.015 and the popup to keyframe 3, with a single reposition
        // afterwards.
        while (frameTimer_ <= 0 && !done_) {
            frameTimer_ += BattleSprite::FIGHT_FRAME_TIME;
            if (++frameIndex_ < kKeyframes) {
                moved = true;
            } else {
                // The index goes back to the last keyframe, so that a later reposition() still
                // reads inside the tables.
                frameIndex_ = kKeyframes - 1;
                done_ = true;
            }
        }
        if (moved) reposition();
    }
    GUIFrame::clientUpdate(dt);
}

// ---- GUISeaFightWidgets ----

GUISeaFightWidgets::GUISeaFightWidgets() {
    setModuleName("seaFightWidgets");
}

GUISeaFightWidgets::~GUISeaFightWidgets() {
    Model::sharedInstance()->removeEventListener(kEvtViewPrepared, this);
}

void GUISeaFightWidgets::init_construct() {
    GUIFrame::init_construct();
    auto const screen = WindowsScreenPort::currentOrNone();
    int const width = screen->getGuiWidth();
    int const height = screen->getGuiHeight();
    setWidthAndHeight(width, height);
    progressBar_ = GUIShipsProgressBar::shipsProgressBar();
    progressBar_->setPosition(width / 2, height - screen->getTopPanelHeight(false) - int(XY(40)),
                              AnchorCenterX | AnchorTop);
    addWidget(progressBar_);
    // Added after the strip and as large as the layer itself, so popups have the whole area to
    // appear in.
    popups_ = GUIFrame::frame(width, height);
    addWidget(popups_);
    // Registered from construction to destruction, not just while open, because this event is what
    // opens the closed layer.
    Model::sharedInstance()->addEventListener(kEvtViewPrepared, this);
}

void GUISeaFightWidgets::showDamage(core::Amf const& data) {
    // Before init_construct has made the popup layer, a request is dropped. Afterwards popups are
    // added even while the layer is closed.
    if (popups_) popups_->addWidget(GUIDamage::damage(data));
}

void GUISeaFightWidgets::showMessage(core::Amf const& data) {
    showDamage(data);
}

// The strip is filled before open(), so the layer does not appear with the data of an earlier
// battle.
void GUISeaFightWidgets::createSeaFight() {
    WindowsScreenPort::currentOrNone()->hideTopContainer();
    progressBar_->setData();
    open();
}

void GUISeaFightWidgets::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kEvtViewPrepared) createSeaFight();
    GUIFrame::onEvent(evt, sender, data);
}

void GUISeaFightWidgets::clientUpdate(float dt) {
    if (popups_) {
        // The index advances only when nothing was removed, since a removal moves the next child
        // into the same slot. The local shared pointer keeps the popup alive through the removal.
        for (int i = 0; i < popups_->getWidgetCount();) {
            auto child = popups_->getWidget(i);
            auto* popup = dynamic_cast<GUIDamage*>(child.get());
            if (popup && popup->isDone())
                popups_->removeWidget(child, false);
            else
                ++i;
        }
    }
    if (isOpen()) {
        if (auto chat = WindowsScreenPort::chatPanel()) {
            int const guiHeight = WindowsScreenPort::currentOrNone()->getGuiHeight();
            // Hiding is separate from closing: the flag is worked out again on every update while
            // open, so the layer returns by itself once the chat closes or shrinks. Without a chat
            // panel the flag stays as it was.
            setIsHidden(chat->isOpen() && chat->getHeight() >= guiHeight);
        }
    }
    GUIFrame::clientUpdate(dt);
}
