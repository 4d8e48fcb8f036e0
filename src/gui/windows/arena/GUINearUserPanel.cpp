// GUINearUserPanel. GL thread.
#include "gui/windows/arena/GUINearUserPanel.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/ChatUsersProvider.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/chat/GUIChatUsersList.h"
#include "gui/windows/chat/GUIUserMenu.h"

#include <algorithm>

namespace {

// Lists the players of the chat panel's first tab as rows of a GUIBgListPad and opens a menu for
// the one touched. setData does a full rebuild and ends by subscribing to event 306, whose arrival
// runs setData again. clearData drops the rows and that subscription, so it both starts each
// rebuild and stops the updates. lines_ holds the same rows as the pad and is how onWidgetAction
// tells a player from the pad's other widgets.
constexpr Evt kNearEvtChatUsers = Evt(306);

} // namespace

GUINearUserPanel::GUINearUserPanel() {
    setModuleName("nearUserPanel");
}

GUINearUserPanel::~GUINearUserPanel() {
    Model::sharedInstance()->removeEventListener(kNearEvtChatUsers, this);
}

void GUINearUserPanel::init_construct() {
    GUIFrame::init_construct();
    headerLabel_ = GUILabel::labelWithString(Morvik::translate("Рядом"),
                                             "static/data/font/normal_gradient.fnt", 0, 0, true);
    headerLabel_->setColor(Gui::Default::Color("lightYellow"));
    build_({headerLabel_});
    checkContentSize();
}

void GUINearUserPanel::clearData() {
    lines_.clear();
    clearRows_();
    Model::sharedInstance()->removeEventListener(kNearEvtChatUsers, this);
}

void GUINearUserPanel::setData() {
    clearData();
    auto panel = WindowsScreenPort::chatPanel();
    // The nearby list is the chat panel's first users tab.
    auto list = panel ? panel->getChatTypeTab() : nullptr;
    auto const& source = list ? list->getProvider() : nullptr;
    if (source) {
        auto const& users = source->getAllUsers();
        // The count covers all users, also those the pad keeps folded. Without a chat panel, tab
        // or provider this is skipped, so the list stays empty and the header keeps its previous
        // text.
        headerLabel_->setString(Morvik::format("%s: %i", Morvik::translate("Рядом"),
                                               int(users.size())));
        int index = 0;
        for (BaseUser const& user : users) {
            auto line = GUIChatUser::chatUser(user, GUIChatUser::Simple,
                                              "static/data/font/large_bold.fnt", int(XY(820)),
                                              false);
            lines_.push_back(line);
            addRow_(line, index++);
        }
    }
    checkContentSize();
    onWindowResized();
    Model::sharedInstance()->addEventListener(kNearEvtChatUsers, this);
}

void GUINearUserPanel::onWindowResized() {
    // The left edge lies just right of the centre; GUISloughStatus mirrors it on the other side.
    placeUnderTopPanel_(WindowsScreenPort::currentOrNone()->getGuiWidth() / 2 + int(XY(16)),
                        AnchorLeft);
}

void GUINearUserPanel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kNearEvtChatUsers) setData();
    GUIWidget::onEvent(evt, sender, data);
}

void GUINearUserPanel::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    (void)eventId;
    (void)param;
    if (!sender || evt != EvtWidgetPush) return;
    // Rows are matched by address; a push on anything else is handed to the base pad as a toggle.
    auto const line = std::find_if(lines_.begin(), lines_.end(),
                                   [sender](auto const& l) { return l.get() == sender; });
    if (line == lines_.end()) {
        onToggle_(sender);
        return;
    }
    // The menu opens with nicks hidden too: the server masks them.
    std::shared_ptr<GUIChatUser> const owner = *line;
    // owner is a copy of the shared pointer, so the row outlives a rebuild that clears lines_
    // while the popup is being set up.
    Gui::PopupParams params(17, GUIUserMenu::userMenu(owner->getData().getNick(), 0, owner),
                            owner);
    params.showLoader = true;
    params.detachKeyboard = true;
    WindowsScreenPort::currentOrNone()->openPopup(params);
}
