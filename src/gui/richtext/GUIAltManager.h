// GUIAltManager: the hint popups of the main screen. The main GUI holds one
// and brings it to the top before it shows a hint next to a widget. The hint
// popups themselves are not built yet: it keeps every request, in order, and
// shows none. GL thread.
#pragma once

#include "app/bus/EventRead.h"
#include "app/bus/Evt.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>
#include <vector>

class GUIAltManager : public GUIFrame {
public:
    static std::shared_ptr<GUIAltManager> altManager() { return Morvik::create<GUIAltManager>(); }

    struct Request {
        engine::Node* node;
        std::string type; // the data's "type"
    };
    // Shows the hint chosen by the data's "type" next to the node; whether
    // one is shown (none yet).
    bool showAltForWidget(engine::Node* node, EventData const& data) {
        requests_.push_back({node, getEventData<std::string>(data, "type", {})});
        return false;
    }
    void hideAltForWidget(int widgetId) { hidden_.push_back(widgetId); }

    std::vector<Request> const& getRequests() const { return requests_; }
    std::vector<int> const& getHidden() const { return hidden_; }

private:
    std::vector<Request> requests_;
    std::vector<int> hidden_;
};
