// GUISubAreaWindow: the window of a sub-location over the location's area
// map. A placeholder until the location scene is built: it keeps the area
// map it was made over (null when there was no location scene), its
// sub-area id and the sub-area view (the frame that holds the follow markers
// of the sub-area's objects), and the calls made of it
// (Gui::Windows::CallRecord); it draws no sub-area. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUISubAreaWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUISubAreaWindow>
    createSubAreaWindow(std::shared_ptr<GUIWidget> areaMap) {
        return Morvik::create<GUISubAreaWindow>(std::move(areaMap));
    }
    explicit GUISubAreaWindow(std::shared_ptr<GUIWidget> areaMap)
        : PlaceholderWindow("subAreaWindow", "GUISubAreaWindow"), areaMap_(std::move(areaMap)),
          subArea_(GUIFrame::frame()) {}
    void openWithSubAreaId(int id, int param) {
        record_("openWithSubAreaId", id, param);
        subAreaId_ = id;
    }
    std::shared_ptr<GUIWidget> const& getAreaMap() const { return areaMap_; }
    int getSubAreaId() const { return subAreaId_; }
    std::shared_ptr<GUIFrame> const& getSubArea() const { return subArea_; }

private:
    std::shared_ptr<GUIWidget> areaMap_;
    std::shared_ptr<GUIFrame> subArea_;
    int subAreaId_ = 0;
};

namespace Morvik::Area {

// The main GUI's sub-area window, or null (no GUI, or not made yet).
std::shared_ptr<GUISubAreaWindow> subAreaWindow();

} // namespace Morvik::Area
