// StatueObject: a statue players build on the location, an SWF object whose
// string comes from a statue view. While its construction time runs it
// shows the statue's under-construction view, then the finished one; a
// selected statue opens the statue window. It follows Evt 147 (a statue's
// new records) for its whole life. GL thread only.
#pragma once

#include "amf/AmfLongMap.h"
#include "app/timer/CustomTimer.h"
#include "area/map/SwfObject2.h"
#include "messages/records/StatueRecords.h"

class StatueView;

class StatueObject : public SwfObject2 {
public:
    static std::shared_ptr<StatueObject> statueObject(AreaMap* map);
    explicit StatueObject(AreaMap* map);
    ~StatueObject() override;

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    void setIsSelected(bool selected) override;

    void init(AmfLongMap<StatueData> const& records);
    void updateView();
    // The statue's under-construction view of the highest id; null for none.
    StatueView const* getUnderConstructionView() const;

    AmfLongMap<StatueData> const& getRecords() const { return records_; }
    StatueView const* getCurrentView() const { return view_tpl_; }
    // The view whose string is shown.
    StatueView const* getShownView() const { return shown_; }
    bool isUnderConstruction() const { return timer_.isActive(); }

private:
    AmfLongMap<StatueData> records_;
    StatueView const* view_tpl_ = nullptr;
    StatueView const* shown_ = nullptr;
    CustomTimer timer_;
};
