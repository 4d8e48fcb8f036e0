// GUITabSettingsPanel: the settings popup of a chat channel tab (its name,
// its channels, the unread notices, delete and save). A placeholder until its
// feature is built: it keeps the calls made of it (Gui::Windows::CallRecord),
// shows its title and changes no tab. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIChatChannelTab;

class GUITabSettingsPanel : public Gui::Windows::PlaceholderPanel {
public:
    // `noDelete`: the tab may not be removed, so the panel offers no delete.
    static std::shared_ptr<GUITabSettingsPanel>
    createTabSettingsPanel(std::shared_ptr<GUIChatChannelTab> const& tab, bool a, bool noDelete);

    GUITabSettingsPanel(std::weak_ptr<GUIChatChannelTab> tab, bool noDelete);

    std::shared_ptr<GUIChatChannelTab> getTab() const { return tab_.lock(); }
    bool getNoDelete() const { return noDelete_; }

private:
    std::weak_ptr<GUIChatChannelTab> tab_;
    bool noDelete_;
};
