// GUIClanMembersListFrame. GL thread only.
#include "gui/windows/treasury/GUIClanMembersListFrame.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/treasury/TreasuryKit.h"

#include <algorithm>

namespace {

// Builds the whole picker in init_construct and hands a pushed nick to the owner. The buttons are
// first created at their own widths and measured, then all given one common width, after which the
// list is sized from the column that holds them. A push goes through pick_, which calls the
// owner's callback and then schedules the event that closes the popup.
constexpr char const* kPickerButtons = "static/data/gui/tilesets/general/buttons/";
constexpr int kShownNicks = 4;

} // namespace

GUIClanMembersListFrame::GUIClanMembersListFrame(std::set<std::string> nicks, OnPick onPick)
    : nicks_(std::move(nicks)), onPick_(std::move(onPick)) {}

GUIClanMembersListFrame::~GUIClanMembersListFrame() = default;

void GUIClanMembersListFrame::init_construct() {
    GUIFrame::init_construct();
    namespace DB = Gui::Default::Button::Detail;
    // Added before the title because the panel's column stacks upward, which leaves the title on
    // top.
    list_ = GUIListPanel::listPanel(false, false);
    addWidget(list_);
    auto title = GUILabel::labelWithString(Morvik::translate("Игроки"),
                                           "static/data/font/large_bold.fnt", 0, 0, false);
    title->setColor(Gui::Default::Color("standart"));
    addWidget(title);

    auto column = GUIFrame::frameAuto();
    column->setLayout(LayoutColumn, 0);
    column->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    int const margin = int(XY(20));
    int tallest = 0;
    std::vector<std::shared_ptr<GUIFrame>> buttons;
    for (std::string const& nick : nicks_) {
        // The caption is mark-up; a nick from the server shows as written.
        auto button = DB::createButtonFrame(
            std::string(kPickerButtons) + "btn_light_yellow_shadow_h34_",
            std::string(kPickerButtons) + "btn_light_yellow_pressed_h34_", std::nullopt, margin, 0,
            margin, 0, Utils::escapeMarkup(nick), "static/data/font/normal.fnt",
            Gui::Default::Color("title"), [this, nick] { pick_(nick); });
        // The map and the button's callback both hold the nick unescaped. Only the caption is
        // escaped, so the owner gets the name exactly as it was passed in.
        nickButtons_.emplace(button, nick);
        column->addWidget(button);
        buttons.push_back(button);
        tallest = std::max(tallest, button->getHeight());
    }
    // Read while the buttons still have their own widths, so the longest nick sets the common
    // width, with XY(360) as the minimum.
    int const width = std::max(int(XY(360)), column->getClientWidth());
    for (auto const& button : buttons) {
        button->setIsAutoWidth(false);
        button->setLayoutAnchor(AnchorLeft | AnchorCenterY);
        button->setWidth(width);
    }
    list_->addListItem(column);
    // Ten buttons 34 high make a column of 340, but the list stops at 4 * 34 = 136 and scrolls;
    // two buttons need just 68. With no nicks the height is 0.
    list_->setWidthAndHeight(column->getWidth(),
                             std::min(column->getHeight(), kShownNicks * tallest));

    Gui::Treasury::dressPopupPanel(*this);
}

void GUIClanMembersListFrame::pick_(std::string const& nick) const {
    // The owner gets the nick before the close is scheduled. An empty callback is allowed, and the
    // popup still closes.
    if (onPick_) onPick_(nick);
    Model::sharedInstance()->scheduleEvent(Evt(373), {{"type", kPopupType}});
}
