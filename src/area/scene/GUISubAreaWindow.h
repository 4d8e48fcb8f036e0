// GUISubAreaWindow: the window of a sub-location over the location's area
// map. A placeholder until the location scene is built: it keeps the area
// map it was made over (null when there was no location scene) and the calls
// made of it (Gui::Windows::CallRecord). GL thread.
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
        : PlaceholderWindow("subAreaWindow", "GUISubAreaWindow"), areaMap_(std::move(areaMap)) {}
    void openWithSubAreaId(int id, int param) { record_("openWithSubAreaId", id, param); }
    std::shared_ptr<GUIWidget> const& getAreaMap() const { return areaMap_; }

private:
    std::shared_ptr<GUIWidget> areaMap_;
};
