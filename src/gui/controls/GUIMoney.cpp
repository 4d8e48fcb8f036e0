// The money display. GL thread only.
#include "gui/controls/GUIMoney.h"

namespace {

constexpr char const* kIcons[4] = {
    "static/data/gui/money/gold.png",
    "static/data/gui/money/silver.png",
    "static/data/gui/money/bronze.png",
    "static/data/gui/money/real.png",
};

} // namespace

std::shared_ptr<GUIMoney> GUIMoney::createMoneyWithSize(bool largeFont, bool,
                                                        std::function<void()>) {
    return Morvik::create<GUIMoney>(largeFont);
}

void GUIMoney::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    std::string const font =
        largeFont_ ? "static/data/font/normal.fnt" : "static/data/font/small_gradient.fnt";
    // A row lays out from its first child: the gold part stands left. Each
    // part is its number, then its coin.
    for (int part = Gold; part <= Real; ++part) {
        labels_[part] = GUILabel::labelWithString("", font, 0, 0, false);
        icons_[part] = GUISprite::spriteWithName(kIcons[part]);
        addWidget(labels_[part], 0, 0);
        addWidget(icons_[part], 0, 0);
        labels_[part]->setIsVisible(false);
        icons_[part]->setIsVisible(false);
    }
}

void GUIMoney::show_(Part part, std::string const& text) {
    labels_[part]->setString(text);
    labels_[part]->setIsVisible(true);
    icons_[part]->setIsVisible(true);
}

void GUIMoney::setMoney(int amount, bool hideZeroParts) {
    for (auto const& label : labels_) label->setIsVisible(false);
    for (auto const& icon : icons_) icon->setIsVisible(false);
    int const values[3] = {amount / 10000, amount / 100 % 100, amount % 100};
    bool const allZero = values[0] == 0 && values[1] == 0 && values[2] == 0;
    for (int part = Gold; part <= Bronze; ++part)
        if (!hideZeroParts || values[part] != 0 || (part == Bronze && allZero))
            show_(Part(part), std::to_string(values[part]));
    updateLayout();
}

void GUIMoney::setReal(int hundredths) {
    for (auto const& label : labels_) label->setIsVisible(false);
    for (auto const& icon : icons_) icon->setIsVisible(false);
    show_(Real, std::to_string(hundredths));
    updateLayout();
}

void GUIMoney::setIsAutosize(bool on) {
    autosize_ = on;
    setIsAutoWidth(on);
    setIsAutoHeight(on);
}

std::string GUIMoney::getPartText(Part part) const {
    auto const& label = labels_[part];
    return label && label->getIsVisible() ? label->getString() : std::string();
}
