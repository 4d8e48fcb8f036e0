/*
 * Prepares a notification card's inner frame as a vertically centred row, either left empty for
 * the caller to fill or filled with a single rich-text view. A card without an inner frame gets no
 * content.
 */
#include "modules/notifications/CardText.h"

#include "app/platform/XY.h"
#include "gui/richtext/GUICustomRichTextView.h"

namespace Modules::Notifications {

std::shared_ptr<GUIFrame> openCardRow(Gui::Notification::Item::Frame& card, int space) {
    card.setDelegate(&card, 0);
    card.setIsAutoHeight(true);
    auto const& inner = card.getNotificationItemInnerFrame();
    // The card's delegate and automatic height are already set by now, even when null is returned.
    if (!inner) return nullptr;
    inner->setLayout(GUIFrame::LayoutRow, space);
    inner->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    inner->setIsAutoHeight(true);
    return inner;
}

void showCardText(Gui::Notification::Item::Frame& card, std::string const& markup,
                  TextDecoration const& look) {
    auto const& inner = card.getNotificationItemInnerFrame();
    if (!inner) return;
    inner->setLayout(GUIFrame::LayoutRow, int(XY(10)));
    inner->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    auto view =
        GUICustomRichTextView::customRichText(engine::Size(float(inner->getClientWidth()), 0));
    // The look goes in before the text, so it is in force when the markup is processed.
    view->pushDecoration(look);
    view->setText(markup, 0, true);
    inner->addWidget(view);
}

} // namespace Modules::Notifications
