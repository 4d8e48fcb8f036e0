// GUISubArea: the view of a sub-location: its picture and the objects of the
// shared location map that belong to it, drawn at XY(2) units per SWF unit.
// Taps act as on the location screen.
// GUISubAreaWindow: the one window that shows a GUISubArea over the main
// GUI, dimming everything behind it, with the sub-area's description below.
// Opening resumes the sub-area's objects on the shared map, closing suspends
// them. GL thread.
#pragma once

#include "area/GUIArea.h"
#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <string>

class AreaMap;
class GUISprite;
class TSWFLoader;

class GUISubArea : public GUIArea {
public:
    static std::shared_ptr<GUISubArea> createSubArea(std::shared_ptr<AreaMap> map) {
        return Morvik::create<GUISubArea>(std::move(map));
    }
    explicit GUISubArea(std::shared_ptr<AreaMap> map);
    ~GUISubArea() override;
    void init_construct() override;

    void initWithSubAreaId(int id);
    void CreateMapDefinitions();
    // The sub-area's "title"; empty before the first.
    std::string getTitle() const;
    void draw() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }
    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    // The sub-area shown (kept by id, looked up when used); 0 before the first.
    int getSubAreaId() const { return subAreaId_; }
    float getViewScale() const { return scale_; }
    std::shared_ptr<GUISprite> const& getBackground() const { return background_; }

private:
    std::shared_ptr<GUISprite> background_;
    int subAreaId_ = 0;
    std::unique_ptr<TSWFLoader> loader_;
    float scale_;
};

class GUISubAreaWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUISubAreaWindow> createSubAreaWindow(std::shared_ptr<AreaMap> map) {
        return Morvik::create<GUISubAreaWindow>(std::move(map));
    }
    explicit GUISubAreaWindow(std::shared_ptr<AreaMap> map);
    ~GUISubAreaWindow() override;
    void init_construct() override;

    void openWithSubAreaId(int subAreaId, int goalId);
    void setDescription(std::string const& text);
    void onClose() override;
    void clientUpdate(float dt) override;
    void visit() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }

    std::shared_ptr<AreaMap> const& getAreaMap() const { return map_; }
    std::shared_ptr<GUISubArea> const& getSubArea() const { return view_; }
    std::shared_ptr<GUIFrame> const& getDescriptionFrame() const { return description_; }
    int getSubAreaId() const { return subAreaId_; }
    int getGoalId() const { return goalId_; }

private:
    std::shared_ptr<GUIFrame> description_;
    std::shared_ptr<GUISubArea> view_;
    std::shared_ptr<AreaMap> map_;
    int goalId_ = 0;
    int subAreaId_ = 0;
};

namespace Morvik::Area {

// The main GUI's sub-area window, or null (no GUI, or not made yet).
std::shared_ptr<GUISubAreaWindow> subAreaWindow();

} // namespace Morvik::Area
