// GUIPushNotificationsPage: a settings page of the player's push filter:
// seven groups of pushes, one box each, held as a bit mask in the player's
// mode on the server. The bits come from the configuration's enum group
// "mobilePushSources". The settings window does not show it; it is a whole
// page a property sheet can take. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/toolkit/DefaultButtons.h"

#include <array>
#include <memory>
#include <string>

class GUIWindow2;

class GUIPushNotificationsPage : public GUIPropertyPage {
public:
    using Checkbox = Gui::Default::Button::Detail::CheckboxFrame;
    static constexpr int kGroupCount = 7;

    static std::shared_ptr<GUIPushNotificationsPage>
    pushNotificationsPage(std::string const& name, std::string const& title, GUIWindow2* window,
                          engine::Size const& size);
    GUIPushNotificationsPage(std::string const& name, std::string const& title,
                             GUIWindow2* window, engine::Size const& size);
    ~GUIPushNotificationsPage() override;
    void init_construct() override;

    // true: the boxes define the filter and it is sent; false: the
    // server's filter defines the boxes.
    void onUserMode(bool veryFirstLogin);
    void onWidgetAction(GUIWidget* sender, int id, int evt, WidgetParam param) override;

    std::shared_ptr<Checkbox> getGroupBox(std::string const& group) const;

private:
    GUIWindow2* window_ = nullptr;
    engine::Size size_;
    std::array<std::shared_ptr<Checkbox>, kGroupCount> boxes_;
};
