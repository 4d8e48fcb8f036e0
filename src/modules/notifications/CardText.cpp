#include "modules/notifications/CardText.h"

#include "app/platform/XY.h"
#include "gui/richtext/GUICustomRichTextView.h"

namespace Modules::Notifications {

void showCardText(Gui::Notification::Item::Frame& card, std::string const& markup,
                  TextDecoration const& look) {
    auto const& inner = card.getNotificationItemInnerFrame();
    if (!inner) return;
    inner->setLayout(GUIFrame::LayoutRow, int(XY(10)));
    inner->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    auto view =
        GUICustomRichTextView::customRichText(engine::Size(float(inner->getClientWidth()), 0));
    view->pushDecoration(look);
    view->setText(markup, 0, true);
    inner->addWidget(view);
}

} // namespace Modules::Notifications
