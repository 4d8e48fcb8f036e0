#include "gui/windows/chat/GUITabSettingsPanel.h"

#include "gui/windows/chat/GUIChatChannelTab.h"

std::shared_ptr<GUITabSettingsPanel>
GUITabSettingsPanel::createTabSettingsPanel(std::shared_ptr<GUIChatChannelTab> const& tab, bool a,
                                            bool noDelete) {
    auto panel = Morvik::create<GUITabSettingsPanel>(tab, noDelete);
    panel->record_("createTabSettingsPanel", tab ? tab->getData().getId() : std::string(), a,
                   noDelete);
    return panel;
}

GUITabSettingsPanel::GUITabSettingsPanel(std::weak_ptr<GUIChatChannelTab> tab, bool noDelete)
    : PlaceholderPanel("tabSettingsPanel", "GUITabSettingsPanel"), tab_(std::move(tab)),
      noDelete_(noDelete) {}
