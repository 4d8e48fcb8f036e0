/*
 * Fills one reusable window anew at each opening: a button, a list of check boxes and a line
 * showing the member. Each box is tied by its address to a role id or a nick, so a confirmed
 * choice is found by looking up the checked box. Which of the two buttons exists tells the other
 * methods the current mode. Pushes on the boxes and on the button arrive in onWidgetAction, which
 * keeps one mark at most, sends the request and closes the window.
 */
#include "gui/windows/chat/GUIChangeRoleDialog.h"

#include "app/bus/EventRead.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "messages/BaseUser.h"
#include "messages/PartyRole.h"
#include "messages/records/PartyRecords.h"
#include "network/commands/GameCommands.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

GUIChangeRoleDialog::GUIChangeRoleDialog() : GUIWindow2("changeRoleDialog", WithTitle, 0) {}

GUIChangeRoleDialog::~GUIChangeRoleDialog() = default;

void GUIChangeRoleDialog::init_construct() {
    GUIWindow2::init_construct();
    close();
    setLayout(LayoutColumn, xy(20));
    setLayoutAnchor(3);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setIsCloseButton(true);
    setIsHelpButton(false);
    setIsModal(true);
    bodyFrame_ = GUIFrame::frameAuto();
    bodyFrame_->setLayout(LayoutColumn, xy(20));
    bodyFrame_->setLayoutAnchor(3);
    bodyFrame_->setClientMargin(xy(40), xy(20), xy(40), xy(20));
    addWidget(bodyFrame_);
}

// Needs roleList_ to exist already. The dialog becomes the box's delegate under kRoleBoxTag, which
// is how onWidgetAction tells boxes from the button. The pointer kept in boxes_ holds the box
// alive while the maps use its address as a key.
std::shared_ptr<GUIChangeRoleDialog::RoleBox>
GUIChangeRoleDialog::addBox_(std::string const& image, std::string const& text) {
    auto box = Gui::Default::Button::createThinCheckboxWithImageAndText(image, text, {}, {});
    box->setDelegate(this, kRoleBoxTag);
    roleList_->addListItem(box);
    boxes_.push_back(box);
    return box;
}

void GUIChangeRoleDialog::openWithData(EventData const& user, bool assignMode) {
    openWithData(getEventData<BaseUser>(user, "user", {}), assignMode);
}

// Everything of the previous opening is dropped first, as both the mode and the member may differ.
// The list must be made before the boxes, and the boxes before the measuring below.
void GUIChangeRoleDialog::openWithData(BaseUser const& member, bool assignMode) {
    bodyFrame_->removeAllWidgets();
    assignButton_.reset();
    swapButton_.reset();
    // The keys are raw addresses, and a new box may get the address of a destroyed one, so old
    // entries must not outlive their boxes.
    roleIdByBox_.clear();
    nickByBox_.clear();
    boxes_.clear();
    targetNick_ = member.getNick();
    roleList_ = GUIListPanel::listPanel(false, false);
    World& world = World::sharedInstance();
    PartyVO const& party = world.user().getParty();

    // The reference picks the member to fill, so the other button stays null after the resets
    // above.
    auto& button = assignMode ? assignButton_ : swapButton_;
    button = Gui::Default::Button::createActiveThinButtonFrame(
        Morvik::translate(assignMode ? "Назначить" : "Поменять роли"));
    button->setDelegate(this, 0);
    bodyFrame_->addWidget(button, 0, 0);

    if (assignMode) {
        for (PartyRole const& role : party.getPartyRolesData(&member)) {
            auto box = addBox_(role.get<"iconMobile">(), role.get<"title">());
            roleIdByBox_[box.get()] = role.get<"id">();
        }
    } else {
        for (BaseUser const& other : party.getMembersWithRole(member)) {
            PartyRole const* role = world.getPartyRoleById(other.getRoleId());
            // A member whose role id has no record gets no box, as there would be no picture or
            // title to show.
            if (role == nullptr) continue;
            auto box = addBox_(role->get<"iconMobile">(),
                               other.getNick() + " (" + role->get<"title">() + ")");
            nickByBox_[box.get()] = other.getNick();
        }
    }
    // Two passes are needed: the widest box is known only after each has been laid out. Boxes 300
    // and 420 wide both become 420 plus xy(50).
    int largest = 0, lastHeight = 0;
    for (auto const& box : boxes_) {
        box->updateLayout();
        largest = std::max(largest, box->getWidth());
        lastHeight = box->getHeight();
    }
    for (auto const& box : boxes_) {
        box->setIsAutoWidth(false);
        box->setWidthAndHeight(largest + xy(50), box->getHeight());
    }
    // The list is at most five rows high, counted in heights of the last box. With boxes 60 high,
    // two give 120 and eight give 300; no boxes give 0.
    int const rows = std::min(int(boxes_.size()), 5);
    roleList_->setWidthAndHeight(largest, lastHeight * rows);
    bodyFrame_->addWidget(roleList_, 0, 0);

    auto line = GUIChatUser::chatUser(member, GUIChatUser::Simple, "static/data/font/normal.fnt",
                                      xy(820), false);
    // A member without a role simply gets no role icon.
    if (PartyRole const* current = party.getRoleByNick(member.getNick()))
        line->addIconRole(current->get<"iconMobile">());
    bodyFrame_->addWidget(line, 0, 0);
    auto label = GUILabel::labelWithString(Morvik::translate("Изменить роль персонажа"),
                                           "static/data/font/normal_bold.fnt", 0, 0, false);
    label->setColor(Gui::Default::Color("standart"));
    bodyFrame_->addWidget(label, 0, 0);
    setTitle(Morvik::translate("Выбор роли"), 1);
    refreshButtonState();
    bodyFrame_->updateLayout();
    updateLayout();
    open();
}

// Returns the first checked box, or null when none is checked.
std::shared_ptr<GUIChangeRoleDialog::RoleBox> GUIChangeRoleDialog::getSelectedCheckBox() const {
    for (auto const& box : boxes_)
        if (box->getIsChecked()) return box;
    return nullptr;
}

void GUIChangeRoleDialog::refreshButtonState() {
    auto const& button = assignButton_ ? assignButton_ : swapButton_;
    if (!button) return;
    bool const checked = getSelectedCheckBox() != nullptr;
    button->setOpacity(checked ? 255 : 127);
    button->setIsEnabled(checked);
}

// The sender is compared by address with the boxes and with the button of the current mode. The
// base window is called in each case, even after a request has closed the dialog.
void GUIChangeRoleDialog::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                         WidgetParam param) {
    namespace Request = Morvik::Network::Default::Request;
    if (evt == EvtWidgetPush && sender != nullptr) {
        auto const pushed = std::find_if(boxes_.begin(), boxes_.end(),
                                         [&](auto const& box) { return box.get() == sender; });
        if (eventId == kRoleBoxTag && pushed != boxes_.end()) {
            // The box's own push changes its mark; the others are unchecked.
            (*pushed)->onWidgetAction(sender, 0, evt, param);
            for (auto const& box : boxes_)
                if (box != *pushed && box->getIsChecked()) box->setIsChecked(false);
            refreshButtonState();
        } else if (assignButton_ && sender == assignButton_.get()) {
            auto const box = getSelectedCheckBox();
            auto const it = box ? roleIdByBox_.find(box.get()) : roleIdByBox_.end();
            // With nothing checked, or a box missing from the map, no request is sent and the
            // window stays open.
            if (it != roleIdByBox_.end()) {
                Request::partyChangeRole(targetNick_, it->second);
                close();
            }
        } else if (swapButton_ && sender == swapButton_.get()) {
            auto const box = getSelectedCheckBox();
            auto const it = box ? nickByBox_.find(box.get()) : nickByBox_.end();
            if (it != nickByBox_.end()) {
                Request::partyExchangeRoles(targetNick_, it->second);
                close();
            }
        }
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
