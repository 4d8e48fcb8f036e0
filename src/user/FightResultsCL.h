// FightResultsCL: the player's fight results waiting to be shown. The
// battle's fight-results command adds a result; half a second later (on the
// frame clock, one result per frame, by fight id) the list either opens the
// fight-results window or, while the player is still in that battle and the
// battle should show it itself, hands it to the battle (event 67); then the
// result leaves the list. The screens and the battle lie above the player
// model, so they install their faces here (Screen by the main GUI, Battle by
// the fight area). The player model owns one. GL thread only.
#pragma once

#include "amf/Amf.h"
#include "app/bus/EventDispatcher.h"
#include "messages/records/FightRecords.h"

#include <map>
#include <memory>
#include <string>

class FightResultsCL : public EventListener {
public:
    // What the list asks of the main GUI.
    class Screen {
    public:
        virtual ~Screen() = default;
        virtual bool isFightMode() const = 0;
        virtual void showFightResult(FightResultVO const& result, float delay) = 0;
    };
    // What the list asks of the running battle.
    class Battle {
    public:
        virtual ~Battle() = default;
        virtual std::string getId() const = 0;
        virtual core::Amf getVars() const = 0;
        virtual bool isTournament(bool any) const = 0;
        // Event 67 {"type": "fightresults", "vo"} at once.
        virtual void forwardResult(FightResultVO const& result) = 0;
    };
    // Null installs nothing: results are then dropped when due.
    static void setScreen(std::shared_ptr<Screen> screen);
    static void setBattle(std::shared_ptr<Battle> battle);

    FightResultsCL() = default;
    // The copy has the results but is not on the clock.
    FightResultsCL(FightResultsCL const& other);
    FightResultsCL& operator=(FightResultsCL const& other);

    // Empties the list and leaves the clock.
    void clear();
    // Stores a copy by fight id (replacing an earlier one) with 0.5 s to wait.
    void addResult(FightResultVO const& result);
    // The stored result, or the empty placeholder.
    FightResultVO const& getResult(std::string const& fightId) const;
    void removeResult(std::string const& fightId);
    void dispathResultByFightIdNow(std::string const& fightId);
    void dispathResult(FightResultVO const& result, bool now);

    void onEvent(Evt evt, EventDispatcher* from, EventData const& data) override;
    void onUpdate(float seconds);
    bool skinProductsExpired(FightResultVO const& result) const;

    bool hasPending() const { return !timers_.empty(); }

private:
    void listen(bool on);

    std::string skinnerFightId_;
    std::map<std::string, FightResultVO> results_;
    std::map<std::string, double> timers_;
    FightResultVO emptyResult_;
    bool listening_ = false;
};
