// GUICheckBox. GL thread only.
#include "gui/controls/GUICheckBox.h"

#include "app/platform/XY.h"

namespace {
constexpr std::size_t kSkinCapacity = 8;
char const* const kLoginSkin = "static/data/gui/tilesets/login/back_gray";
char const* const kLoginCheck = "static/data/gui/login/checkbox.png";
char const* const kLoginFont = "static/data/font/normal.fnt";
} // namespace

// The action handed to the base calls toggle(), so a push goes through setChecked() like a state
// set by an owner. The two names are only stored here; the widgets are made from them in
// init_construct().
GUICheckBox::GUICheckBox(std::string skinPattern, std::string checkImage)
    : Gui::Button::ActionAdapter::Widget<GUIFrame>([this] { toggle(); }),
      skinPattern_(std::move(skinPattern)), checkImage_(std::move(checkImage)) {}

GUICheckBox::GUICheckBox(LoginTag) : GUICheckBox(kLoginSkin, kLoginCheck) {
    labelFont_ = kLoginFont;
    colorChecked_ = {0, 204, 0};
}

GUICheckBox::~GUICheckBox() = default;

void GUICheckBox::init_construct() {
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    // The box has to be the first widget added, because getBox() finds it as widget 0.
    auto box = GUIFrame::frame();
    box->setLayout(LayoutColumn, 0);
    box->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    checkMark_ = GUISprite::spriteWithName(checkImage_, true);
    box->addWidget(checkMark_);
    // The mark starts hidden to agree with isChecked_ being false. setChecked() returns early on
    // an equal state, so it would not correct a mark that started out visible.
    checkMark_->setIsVisible(false);
    addWidget(box);
    boxSkin_ = Tileset::tilesetWithPattern(0, skinPattern_, kSkinCapacity);
    box->addTileset(boxSkin_);
    // Without a skin pattern the box takes the check mark's size; a skin
    // that could not be made counts no borders.
    int const side = !skinPattern_.empty() ? (boxSkin_ ? boxSkin_->getTilesetHeight() : 0)
                                           : checkMark_->getHeight();
    box->setWidthAndHeight(side, side);
}

// Gives null if widget 0 is not a GUIFrame.
std::shared_ptr<GUIFrame> GUICheckBox::getBox() const {
    return std::dynamic_pointer_cast<GUIFrame>(getWidget(0));
}

// The caption is pinned: the box's column layout would otherwise stack it
// under the box instead of leaving it at the box's right.
void GUICheckBox::setText(std::string const& text, std::string const& font) {
    // The font is stored before the caption is made, since labelWithString() below reads
    // labelFont_.
    if (!font.empty()) labelFont_ = font;
    if (label_) {
        label_->setString(text);
    } else {
        label_ = GUILabel::labelWithString(text, labelFont_, 0, 0, false);
        label_->setIsPined(true);
        addWidget(label_);
        // The offset comes from the check mark's width and is set once, when the caption is made;
        // later texts grow to the right from the same left edge.
        label_->setPosition(static_cast<int>(float(checkMark_->getWidth()) + XY(10)),
                            checkMark_->getHeight() / 2, AnchorLeft | AnchorCenterY);
    }
    setWidth(fullWidth());
    updateLabelColor();
}

int GUICheckBox::fullWidth() const {
    // The sum stays in float and is truncated once at the end. With a mark 24 wide, XY(10) giving
    // 10 and a caption 80 wide, the result is 114; without a caption it is 24.
    float width = float(checkMark_->getWidth());
    if (label_) width += XY(10) + float(label_->getWidth());
    return static_cast<int>(width);
}

void GUICheckBox::updateLabelColor() {
    if (label_) label_->setColor(isChecked_ ? colorChecked_ : colorNormal_);
}

void GUICheckBox::setTextColorNormal(engine::Color3B const& color) {
    colorNormal_ = color;
    updateLabelColor();
}

void GUICheckBox::setTextColorChecked(engine::Color3B const& color) {
    colorChecked_ = color;
    updateLabelColor();
}

void GUICheckBox::setChecked(bool checked) {
    if (checked == isChecked_) return;
    checkMark_->setIsVisible(checked);
    if (label_) label_->setColor(checked ? colorChecked_ : colorNormal_);
    isChecked_ = checked;
}

void GUICheckBox::setOpacity(int opacity) {
    // Narrowing keeps the low eight bits, so callers must pass 0 to 255.
    auto const o = static_cast<std::uint8_t>(opacity);
    if (boxSkin_) boxSkin_->setOpacity(o, false);
    checkMark_->setOpacity(o);
    if (label_) label_->setOpacity(o);
}

void GUICheckBox::setCheckboxScale(float scale) {
    checkMark_->setImageScale(scale);
}
