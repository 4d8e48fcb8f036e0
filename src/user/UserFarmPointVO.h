// UserFarmPointVO: the client's record of one farm point that concerns the
// player (a bed, a net, a contested point): the server's state and timings,
// seed, improvement and net, the goods ready to gather, owner and contender.
// The player model keeps these records in maps by farm point id, shared with
// the farm-point windows, the world map and the location scene, which read
// them; the player model builds them from the server's HeroFarmPoint records
// and refreshes them from its events.
//
// Each record works out whether the point is in use and whether the player
// must act. A growing crop that will need water registers the record on the
// Updater until the watering time has passed by more than a second, then
// announces it with 141 {"id"} on Model and leaves the Updater from inside
// that tick. The record keeps the id of its farm point template and looks it
// up in World's tables when asked, so a reloaded table never leaves it
// pointing at a dropped record. GL thread only.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "messages/BaseUser.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

class FarmPoint;
class HeroFarmPoint;

class UserFarmPointVO : public EventListener {
public:
    // Everything 0, false, empty or null.
    UserFarmPointVO();
    // The point `farmPointId` as the server describes it: its template is
    // that point's, then refreshFarmPoint.
    UserFarmPointVO(HeroFarmPoint const& record, int farmPointId);
    // A point on which the player has just set a net; no status worked out.
    UserFarmPointVO(int farmPointId, std::string const& netItemId);
    UserFarmPointVO(UserFarmPointVO const&) = delete;
    UserFarmPointVO& operator=(UserFarmPointVO const&) = delete;
    ~UserFarmPointVO() override;

    // Takes the server's fields (an absent one gives 0, false or empty; an
    // absent "quantity" keeps the previous one), then updateStatus.
    void refreshFarmPoint(HeroFarmPoint const& record);
    // Works out `used` and `needAction`; a growing crop of a watering farm
    // that is not watered and not yet due arms the watering check. The
    // farm-point window calls it after a successful watering reply.
    void updateStatus();
    // The point's process is over (server time) and it is not a sidians point.
    bool canRestore() const;
    // The watering check, on every tick while registered: once the server
    // time is past the check time, updateStatus and leave the Updater.
    void updateTimer();
    // Evt 0 (the Updater's tick) runs updateTimer; other codes are ignored.
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    // The gathered goods for the farm-point window: (quality, "title (count
    // pcs)") for each product whose item template exists, by quality, then
    // text. Clears `out` first.
    void getProductsStringsSorted(std::set<std::pair<int, std::string>>& out) const;
    // For the world map: title to " (count pcs)"; of two products with one
    // title the first (lower template id) stays. Clears `out` first.
    void getProductsStringsSortedForMap(std::map<std::string, std::string>& out) const;

    // The fields, each with a getter and a setter that only stores.
    virtual int getId() const;
    virtual void setId(int id);
    virtual int getState() const;
    virtual void setState(int state);
    virtual int getProcessTime() const;
    virtual void setProcessTime(int time);
    virtual int getSeedId() const;
    virtual void setSeedId(int seedId);
    virtual int getBotTplId() const;
    virtual void setBotTplId(int botTplId);
    virtual int getSeedCnt() const;
    virtual void setSeedCnt(int count);
    virtual bool getWatered() const;
    virtual void setWatered(bool watered);
    virtual int getWateringTime() const;
    virtual void setWateringTime(int time);
    virtual int getImproveId() const;
    virtual void setImproveId(int improveId);
    virtual double getImproveTime() const;
    virtual void setImproveTime(double time);
    virtual std::string const& getNetItemId() const;
    virtual void setNetItemId(std::string const& netItemId);
    virtual std::map<int, int> const& getProducts() const;
    virtual void setProducts(std::map<int, int> const& products);
    virtual BaseUser const& getOwner() const;
    virtual void setOwner(BaseUser const& owner);
    virtual BaseUser const& getPretender() const;
    virtual void setPretender(BaseUser const& pretender);
    virtual std::string const& getFightId() const;
    virtual void setFightId(std::string const& fightId);
    virtual int getFarmPointId() const;
    virtual void setFarmPointId(int farmPointId);
    virtual bool getUsed() const;
    virtual void setUsed(bool used);
    virtual bool getNeedAction() const;
    virtual void setNeedAction(bool needAction);
    // The farm point template, looked up by its id; null when unknown.
    // setArticle keeps the id of the record it is given (none for null).
    virtual FarmPoint const* getArticle() const;
    virtual void setArticle(FarmPoint const* article);
    virtual std::optional<int> getQuantity() const;
    virtual void setQuantity(std::optional<int> quantity);
    virtual std::optional<int> getTeamDefender() const;
    virtual void setTeamDefender(std::optional<int> team);
    virtual std::optional<int> getTeamPretender() const;
    virtual void setTeamPretender(std::optional<int> team);

private:
    // The server time after which the status is worked out again; 0 when
    // no check is pending.
    double statusCheckTime_ = 0;
    int id_ = 0;
    int state_ = 0;
    int processTime_ = 0;
    int seedId_ = 0;
    int botTplId_ = 0;
    int seedCnt_ = 0;
    bool watered_ = false;
    int wateringTime_ = 0;
    int improveId_ = 0;
    double improveTime_ = 0;
    std::string netItemId_;
    std::map<int, int> products_;
    BaseUser owner_;
    BaseUser pretender_;
    std::string fightId_;
    int farmPointId_ = 0;
    bool used_ = false;
    bool needAction_ = false;
    // The id of the farm point template; none without an article.
    std::optional<int> articleId_;
    std::optional<int> quantity_;
    std::optional<int> teamDefender_;
    std::optional<int> teamPretender_;
};
