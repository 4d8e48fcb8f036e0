// ActiveEvents: the world events the server reports, as the player state
// keeps them (UserVO owns one). Of them the clan-attack check reads whether a
// free-assault event is running; the event list itself is filled by the
// world events' handling. GL thread only.
#pragma once

class ActiveEvents {
public:
    virtual ~ActiveEvents() = default;

    // True while an active event admits free assaults.
    virtual bool getIsAssaultEventActive() const { return isAssaultEventActive_; }
    virtual void setIsAssaultEventActive(bool active) { isAssaultEventActive_ = active; }

private:
    bool isAssaultEventActive_ = false;
};
