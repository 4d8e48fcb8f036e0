// The NPC dialog's answer, quest and conversation entries. GL thread only.
#include "gui/windows/quests/GUIDialogSlots.h"

#include "app/platform/XY.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/quests/QuestPictures.h"
#include "messages/records/NpcDialogRecords.h"

namespace {

// Builds the three kinds of entry from frames, skins and text views. In each, init_construct()
// creates the fixed parts and setData() fills them, so a slot has to be constructed before it is
// filled. Answer and quest slots rest on a translucent skin that turns opaque while touched. The
// conversation slot mirrors its margins, name and picture according to who speaks, and rebuilds
// its contents on each setData().
constexpr engine::Color3B kSlotTextColor{50, 35, 27};
// Out of 255, so a skin at rest is about 70 percent opaque.
constexpr std::uint8_t kSkinOpacity = 178;

int slotLength(float length) {
    return int(XY(length));
}

// A mark-up view of the width in the text colour and the font face.
std::shared_ptr<GUICustomRichTextView> textView(int width, char const* face) {
    // The width comes from client widths, which margins could push below zero in a narrow slot,
    // hence the clamp. The decoration is pushed here, before any caller sets the text.
    auto view = GUICustomRichTextView::customRichText(engine::Size(float(std::max(width, 0)), 0));
    TextDecoration decoration = view->getDecoration();
    decoration.color = kSlotTextColor;
    decoration.setFontFace(face);
    view->pushDecoration(decoration);
    return view;
}

} // namespace

// ---- GUIAnswerSlot ----------------------------------------------------------------

GUIAnswerSlot::GUIAnswerSlot(int width) : width_(width) {}

GUIAnswerSlot::~GUIAnswerSlot() = default;

void GUIAnswerSlot::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, 0);
    setClientMargin(slotLength(12), slotLength(16), slotLength(12), slotLength(16));
    setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
    skin_ = Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8);
    skin_->setOpacity(kSkinOpacity, false);
    addTileset(skin_);
    // The client width is read after the margins are set, so that the text wraps inside them.
    textView_ = textView(getClientWidth(), "static/data/font/large.fnt");
    addWidget(textView_, 0, 0);
}

// Keeps the raw text and id for the getters even if the view has not been built yet.
void GUIAnswerSlot::setData(std::string const& text, int subpointId) {
    text_ = text;
    subpointId_ = subpointId;
    if (textView_) textView_->setText(text, 0, false);
}

void GUIAnswerSlot::setIsTouched(bool touched) {
    GUIFrame::setIsTouched(touched);
    // Asks the frame for its state instead of using the argument, so the skin follows what the
    // base class actually accepted.
    if (skin_) skin_->setOpacity(getIsTouched() ? 255 : kSkinOpacity, false);
}

// ---- GUIDialogSlot ----------------------------------------------------------------

GUIDialogSlot::GUIDialogSlot(int width) : width_(width) {}

GUIDialogSlot::~GUIDialogSlot() = default;

void GUIDialogSlot::init_construct() {
    GUIFrame::init_construct();
    setWidth(width_);
    setIsAutoHeight(true);
    setIsTransparent(false);
    setLayout(LayoutRow, slotLength(16));
    setClientMargin(slotLength(16), 0, 0, 0);

    picture_ = GUISprite::spriteWithName("");
    addWidget(picture_, 0, 0);

    textPanel_ = GUIFrame::frame();
    textPanel_->setLayout(LayoutRow, 0);
    auto skin =
        Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/general/frames/panel_yellow_", 8);
    skin->setOpacity(kSkinOpacity, false);
    textPanel_->addTileset(skin);
    textPanel_->setClientMargin(slotLength(16), slotLength(8), slotLength(8), slotLength(8));
    textPanel_->setIsAutoHeight(true);
    addWidget(textPanel_, 0, 0);

    titleLabel_ = GUILabel::labelWithString("", "static/data/font/large.fnt", 0, 0, false);
    titleLabel_->setColor(kSlotTextColor);
    textPanel_->addWidget(titleLabel_);
}

// The order matters: the status picture is set first because its width decides how much room is
// left for the title.
void GUIDialogSlot::setData(QuestDescription const& quest) {
    int const status = quest.get<"status">();
    if (picture_) picture_->setSprite(Quests::questStatusPicture(status), false);
    if (titleLabel_ && textPanel_ && picture_) {
        // The panel takes what the picture and the gap leave over: a client width of 384, a gap of
        // 16 and a picture of 48 give 320. The title is then wrapped to the panel's own client
        // width, which is smaller by its margins.
        textPanel_->setWidth(getClientWidth() - getLayoutSpace() - picture_->getWidth());
        titleLabel_->setStringWithAlign(quest.get<"title">(),
                                        std::max(textPanel_->getClientWidth(), 0), 0, false);
        // The panel is laid out before the slot, so the slot's layout below works with the panel's
        // height for the wrapped title.
        textPanel_->updateLayout();
    }
    // Nothing here enables the slot again, so each slot should serve a single quest.
    if (Quests::questStatusName(status) == "availableSoon") setIsEnabled(false);
    updateLayout();
}

void GUIDialogSlot::setIsTouched(bool touched) {
    GUIFrame::setIsTouched(touched);
    if (!textPanel_) return;
    if (auto skin = textPanel_->getTileset(0))
        skin->setOpacity(getIsTouched() ? 255 : kSkinOpacity, false);
}

// ---- GUIConversationSlot ----------------------------------------------------------

GUIConversationSlot::GUIConversationSlot(int width) : width_(width) {}

GUIConversationSlot::~GUIConversationSlot() = default;

void GUIConversationSlot::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, 0);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
    setClientMargin(slotLength(40), slotLength(24), slotLength(40), slotLength(24));
    // Iterates over the addresses of the members because the loop itself creates the frames and
    // stores them there.
    for (auto* inner : {&textFrame_, &nameFrame_}) {
        *inner = GUIFrame::frame(getClientWidth(), 0);
        (*inner)->setIsAutoHeight(true);
        (*inner)->setLayout(LayoutColumn, 0);
        // A column stacks from the bottom: the name stands above the text.
        addWidget(*inner, 0, 0);
    }
}

// May be called again: the old text, name and skin are removed first, otherwise they would pile up
// in the frames. The name frame has no skin to clear.
void GUIConversationSlot::setData(std::string const& text, bool isPlayer,
                                  std::string const& speakerName,
                                  std::shared_ptr<GUISprite> const& picture) {
    isPlayer_ = isPlayer;
    textFrame_->removeAllWidgets();
    textFrame_->clearTilesets();
    nameFrame_->removeAllWidgets();

    // The wider margin lies on the side of the speaker's picture, left for the player and right
    // for the NPC. Both cases add up to 64 + 40 = 104, so the text is equally wide for either
    // speaker.
    if (isPlayer) {
        textFrame_->setClientMargin(slotLength(64), slotLength(16), slotLength(40), slotLength(16));
        textFrame_->addTileset(Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel10", 8));
    } else {
        textFrame_->setClientMargin(slotLength(40), slotLength(16), slotLength(64), slotLength(16));
        textFrame_->addTileset(Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_yellow_", 8));
    }
    textView_ = textView(textFrame_->getClientWidth(), "static/data/font/normal.fnt");
    textView_->setText(text, 0, false);
    textFrame_->addWidget(textView_, 0, 0);

    if (isPlayer) {
        nameFrame_->setLayoutAnchor(AnchorLeft | AnchorCenterY);
        nameFrame_->setClientMargin(slotLength(84), slotLength(28), slotLength(40), slotLength(28));
    } else {
        nameFrame_->setLayoutAnchor(AnchorRight | AnchorCenterY);
        nameFrame_->setClientMargin(slotLength(40), slotLength(50), slotLength(96), slotLength(28));
    }
    // The speaker's name is shown as it is, never read as mark-up.
    nameLabel_ = GUILabel::labelWithString(speakerName, "static/data/font/large.fnt", 0, 0, false);
    nameLabel_->setColor(kSlotTextColor);
    nameFrame_->addWidget(nameLabel_, 0, 0);
    // Has to run before setNpcIcon(), which positions the picture by the slot's height; that
    // height depends on the text and name just added.
    updateLayout();

    setNpcIcon(picture, isPlayer);
}

// Replaces the current picture; null just removes it. The position is computed once from the
// present size, so call it after the layout is up to date.
void GUIConversationSlot::setNpcIcon(std::shared_ptr<GUISprite> const& picture, bool isPlayer) {
    if (picture_) removeWidget(picture_);
    picture_ = picture;
    if (!picture_) return;
    picture_->setIsPined(true);
    addWidget(picture_, 2, 0);
    if (isPlayer) {
        // Scale and flip are applied to the caller's own sprite, not to a copy.
        picture_->setImageScale(0.7f);
        picture_->setSpriteFlipY(true);
        picture_->setPosition(0, getHeight(), AnchorLeft | AnchorTop);
    } else {
        picture_->setPosition(getWidth(), getHeight(), AnchorRight | AnchorTop);
    }
}
