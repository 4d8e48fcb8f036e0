#include "gui/windows/chat/GUIChatUsersList.h"

#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/profiles/GUIUserMenu.h"

#include <algorithm>

void GUIChatUsersList::addItem(std::shared_ptr<GUIChatUser> const& line) {
    if (!line) return;
    lines_.push_back(line);
    line->setParentList(this);
    addWidget(line);
    line->onLoad();
}

void GUIChatUsersList::removeItem(std::shared_ptr<GUIChatUser> const& line) {
    auto const it = std::find(lines_.begin(), lines_.end(), line);
    if (it == lines_.end()) return;
    line->onUnload();
    line->setParentList(nullptr);
    removeWidget(line);
    lines_.erase(it);
}

bool GUIChatUsersList::userExists(std::string const& nick) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](auto const& line) { return line->getData().getNick() == nick; });
}

void GUIChatUsersList::selectUser(std::shared_ptr<GUIChatUser> const& line) {
    auto const previous = selected_.lock();
    if (previous) previous->setVisualState(GUIChatUser::Normal, false);
    selected_.reset();
    selectedNick_.clear();
    if (!line || line == previous) {
        record_("selectUser", std::string());
        return;
    }
    selected_ = line;
    selectedNick_ = line->getData().getNick();
    line->setVisualState(GUIChatUser::Selected, false);
    record_("selectUser", selectedNick_);
    Gui::PopupParams params(17, GUIUserMenu::userMenu(selectedNick_, 0, line), line);
    if (auto screen = WindowsScreenPort::current()) screen->openPopup(params);
}
