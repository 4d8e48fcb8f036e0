// GUIAreaFightsDialog: the window "Текущие бои в локации", the fights running
// on the player's location. Each opening asks the server for "fightList"
// under a modal gear; the reply (Evt 197) fills a virtualised list of fight
// rows (AreaBattlesProvider, GUIFightListItem), keeping the selected fight
// while it is still listed. Three check boxes (fights against monsters,
// between players, closed ones) filter the list and are saved to the
// player's settings on every push; the search text is matched against the
// fighters' names when the next list arrives or a box is pushed. A row
// selects itself (Evt 356) and closes the window when the player entered a
// fight (Evt 355). The main GUI makes one and keeps it closed. GL thread.
#pragma once

#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <string>

class AreaBattlesProvider;
class GUILabel;
class GUISeparator;
class GUISimpleGear;
class GUITextEdit;
class GUIVirtualizedListPanel;

class GUIAreaFightsDialog : public GUIWindow2 {
public:
    using Checkbox = Gui::Default::Button::Detail::CheckboxFrame;

    static std::shared_ptr<GUIAreaFightsDialog> areaFightsDialog() {
        return Morvik::create<GUIAreaFightsDialog>();
    }
    GUIAreaFightsDialog();
    ~GUIAreaFightsDialog() override;
    void init_construct() override;

    void setOptionsFramePhone();
    void selectFight(std::string const& fightId);
    // Hands the search text to the provider and rewrites the count line.
    void applyFilter();

    std::shared_ptr<AreaBattlesProvider> const& getProvider() const { return provider_; }
    std::shared_ptr<GUIVirtualizedListPanel> const& getListPanel() const { return list_; }
    std::shared_ptr<GUILabel> const& getStatusLabel() const { return status_; }
    std::shared_ptr<GUISimpleGear> const& getLoadingGear() const { return gear_; }
    std::shared_ptr<GUITextEdit> const& getSearchField() const { return search_; }
    std::shared_ptr<Checkbox> const& getMonstersBox() const { return monsters_; }
    std::shared_ptr<Checkbox> const& getPlayersBox() const { return players_; }
    std::shared_ptr<Checkbox> const& getClosedBox() const { return closed_; }

    void onOpen() override;
    void onClose() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    // Sends "fightList"; a refused request closes the gear and shows the
    // empty list at once, as no reply will come.
    void requestList_();
    void onFightList_(EventData const& data);

    std::shared_ptr<GUIFrame> options_;
    std::shared_ptr<AreaBattlesProvider> provider_;
    std::shared_ptr<GUIVirtualizedListPanel> list_;
    std::shared_ptr<GUILabel> status_;
    std::shared_ptr<GUISimpleGear> gear_;
    std::shared_ptr<GUITextEdit> search_;
    std::shared_ptr<GUISeparator> separator_;
    std::shared_ptr<Checkbox> monsters_, players_, closed_;
    bool showPvp_ = true;
    bool showPve_ = true;
    bool showClosed_ = true;
};
