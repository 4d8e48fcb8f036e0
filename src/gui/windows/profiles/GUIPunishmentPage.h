// GUIPunishmentPage: "Снять наказание", the last page of the moderators'
// window, for super guards: a player's nick, "Запросить наказания" (or
// Return) asks the server for his punishments (246), and each is listed as
// a GUIUserPunishment with its reason, type, buyout, author and time and
// "Снять наказание", after which the list is asked for again once the
// confirmation closes. The texts of a punishment are outside input and are
// escaped in the entry's mark-up. GL thread only.
#pragma once

#include "amf/AmfLongMap.h"
#include "gui/controls/GUIPropertyPage.h"
#include "gui/toolkit/DefaultButtons.h"

#include <functional>
#include <memory>
#include <string>

class GUIListPanel;
class GUITextEdit;
class PunishmentData;

// One punishment of the player, with its lift button.
class GUIUserPunishment : public GUIFrame {
public:
    using Button = Gui::Default::Button::Detail::ButtonWithTextImplFrame;

    static std::shared_ptr<GUIUserPunishment> userPunishment(std::string const& nick,
                                                             PunishmentData const& punishment,
                                                             int width, bool odd,
                                                             std::function<void()> onUnset);
    GUIUserPunishment();
    ~GUIUserPunishment() override;
    void init_construct() override;

    void setData(std::string const& nick, PunishmentData const& punishment, int width, bool odd,
                 std::function<void()> onUnset);
    void unsetPunishment(std::string const& nick, PunishmentData const& punishment);
    static std::string punishmentText(PunishmentData const& punishment);

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget*, int, int, WidgetParam) override {}

    std::shared_ptr<Button> const& getUnsetButton() const { return unsetButton_; }
    int getUnsetSeq() const { return unsetSeq_; }

private:
    std::shared_ptr<Button> unsetButton_;
    std::string nick_;
    std::function<void()> onUnset_;
    int unsetSeq_ = 0;
};

class GUIPunishmentPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIPunishmentPage> punishmentPage();
    GUIPunishmentPage();
    ~GUIPunishmentPage() override;
    void init_construct() override;

    void onLoad() override;
    void onUnload() override;
    void clearWidgets();
    void sendCommand();
    void fillList(AmfLongMap<PunishmentData> const& punishments);

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    int getRequestSeq() const { return requestSeq_; }
    std::shared_ptr<GUIWidget> const& getRequestButton() const { return requestButton_; }
    std::shared_ptr<GUITextEdit> const& getNickEdit() const { return nickEdit_; }
    std::shared_ptr<GUIListPanel> const& getList() const { return listPanel_; }

private:
    std::shared_ptr<GUIFrame> contentFrame_;
    std::shared_ptr<GUIWidget> requestButton_;
    std::shared_ptr<GUITextEdit> nickEdit_;
    std::shared_ptr<GUIListPanel> listPanel_;
    std::string nick_;
    int requestSeq_ = 0;
};
