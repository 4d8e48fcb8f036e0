// The top panel's smaller parts, placeholders until each is built: they keep
// the calls made of them (Gui::Windows::CallRecord) and show their titles.
// GUITopIndicators: the experience and honour bars of the top band.
// GUIBattleButton: the battle button of the wing, with its queue timer.
// GUITopArea: the title of the location or of the fight (the middle band).
// GUITopMoney: the money and real money amounts. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>
#include <string>

class GUITopIndicators : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUITopIndicators> topIndicators() {
        return Morvik::create<GUITopIndicators>();
    }
    GUITopIndicators() : PlaceholderPanel("top_indicators", "GUITopIndicators") {}
    void resizeWidth(int width) {
        lastWidth_ = width;
        record_("resizeWidth", width);
    }
    int getLastWidth() const { return lastWidth_; }

private:
    int lastWidth_ = 0;
};

class GUIBattleButton : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUIBattleButton> battleButton() {
        return Morvik::create<GUIBattleButton>();
    }
    GUIBattleButton() : PlaceholderPanel("button_pvp", "GUIBattleButton") {}
    void setSeaJourneyMode(bool on) {
        seaJourney_ = on;
        record_("setSeaJourneyMode", on);
    }
    bool getSeaJourneyMode() const { return seaJourney_; }
    void setShipsCount(int count) { record_("setShipsCount", count); }
    void setShowHint(bool visible) { record_("setShowHint", visible); }
    void showTimer() { record_("showTimer"); }
    void hideTimer() { record_("hideTimer"); }
    void setTimer(std::string const& text) { record_("setTimer", text); }
    void setQueueLabel(std::string const& text) { record_("setQueueLabel", text); }

private:
    bool seaJourney_ = false;
};

class GUITopArea : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUITopArea> topArea(int width) {
        return Morvik::create<GUITopArea>(width);
    }
    explicit GUITopArea(int width) : PlaceholderPanel("top_area", "GUITopArea", width, 0) {}
    void init_construct() override {
        PlaceholderPanel::init_construct();
        setHeight(20);
    }
    void setFightMode(bool fight) { record_("setFightMode", fight); }
    void refresh() { record_("refresh"); }
    void refreshFightTitle() { record_("refreshFightTitle"); }
};

class GUITopMoney : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUITopMoney> topMoney(bool real) {
        return Morvik::create<GUITopMoney>(real);
    }
    explicit GUITopMoney(bool real)
        : PlaceholderPanel(real ? "top_real_money" : "top_money", "GUITopMoney"), real_(real) {}
    bool isReal() const { return real_; }
    void setValue() { record_("setValue"); }

private:
    bool real_;
};
