// The badge picture with its count. GL thread only.
#include "gui/controls/GUIBadge.h"

#include "app/platform/XY.h"
#include "gui/controls/GUILazySprite.h"
#include "templates/ProgressionTemplates.h"
#include "world/World.h"

#include <string>

GUIBadge::GUIBadge(int badgeId, int count, bool large) {
    setLayout(LayoutRow, int(XY(2)));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    Badge const* badge = World::sharedInstance().getBadgeById(badgeId);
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
