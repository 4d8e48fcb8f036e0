// The value badges. GL thread only.
#include "gui/controls/GUIBadge.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "templates/ProgressionTemplates.h"
#include "world/World.h"

#include <string>

// Builds small auto-sized rows of an icon followed by a number label. Each constructor adds the
// icon before the label, which fixes their order in the row, and the setters afterwards only
// replace the label's string. The badge takes its count at construction, while the experience and
// honour rows start with an empty label until their amount is set.
GUIBadge::GUIBadge(int badgeId, int count, bool large) {
    setLayout(LayoutRow, int(XY(2)));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    Badge const* badge = World::sharedInstance().getBadgeById(badgeId);
    // The layout is already set here, so the early return leaves a valid empty row with label_
    // null, which setCount() checks for.
    if (count < 0 || !badge) return;
    std::string const& picture =
        large ? badge->get<"pictureBigMobile">() : badge->get<"pictureMobile">();
    addWidget(Morvik::create<GUILazySprite>(picture, 0.0f));
    label_ = GUILabel::labelWithString(std::to_string(count),
                                       large ? "static/data/font/large_outlined.fnt"
                                             : "static/data/font/normal_outlined.fnt",
                                       0, 0, false);
    label_->setColor({255, 255, 0});
    addWidget(label_);
}

void GUIBadge::setCount(int count) {
    if (label_) label_->setString(std::to_string(count));
}

// ---- GUIExp ----

std::shared_ptr<GUIExp> GUIExp::createExp(bool large) {
    // Only picks the default font; the overload taking a font does the creation.
    return createExp(large, large ? "static/data/font/large_bold.fnt"
                                  : "static/data/font/normal_bold.fnt");
}

GUIExp::GUIExp(bool large, std::string const& font) {
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    addWidget(Morvik::create<GUILazySprite>(large ? "static/data/gui/icons/expIconBig.png"
                                                  : "static/data/gui/icons/expIcon.png",
                                            0.0f));
    label_ = GUILabel::labelWithString("", font, 0, 0, false);
    label_->setColor({64, 64, 64});
    addWidget(label_);
}

void GUIExp::setExp(int amount) {
    // No null check is needed as in GUIBadge, because this constructor has no early return and so
    // always makes the label.
    label_->setString(std::to_string(amount));
}

// ---- GUIHonor ----

std::shared_ptr<GUIHonor> GUIHonor::createHonor(bool large, bool secondKind) {
    // The default look is put together here and handed to the other overload, so both ways of
    // creating the row go through the same constructor.
    TextDecoration decoration;
    decoration.setFontFace(large ? "static/data/font/large.fnt" : "static/data/font/normal.fnt");
    decoration.setBold(true);
    decoration.color = Gui::Default::Color("standart");
    return createHonor(large, secondKind, decoration);
}

// The parameter is moved from here, so the body has to read the member decoration_ and not
// decoration.
GUIHonor::GUIHonor(bool large, bool secondKind, TextDecoration decoration)
    : decoration_(std::move(decoration)) {
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    // The two flags choose the file name independently: second kind and large give
    // honor2IconBig.png, first kind and small give honorIcon.png.
    addWidget(GUISprite::spriteWithName(Morvik::format("static/data/gui/icons/%s%s.png",
                                                       secondKind ? "honor2" : "honor",
                                                       large ? "IconBig" : "Icon"),
                                        false));
    label_ = GUILabel::labelWithString("", decoration_.fontFace, 0, 0, false);
    label_->setColor(decoration_.color);
    addWidget(label_);
}

void GUIHonor::setHonor(int amount) {
    label_->setString(std::to_string(amount));
}
