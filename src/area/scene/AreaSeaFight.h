// AreaSeaFight: the sea battle scene laid over the location screen. The sea
// battle itself is not built yet: the scene holds the front movie it is
// given and no battle, so it is never active and selects nothing. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class TSWFDefinition;

class AreaSeaFight : public GUIFrame {
public:
    static std::shared_ptr<AreaSeaFight> areaSeaFight() { return Morvik::create<AreaSeaFight>(); }

    // Drops the location's movie, and with reset the battle as well.
    void resetMainSwf() { definition_.reset(); }
    void reset() {
        resetMainSwf();
        active_ = false;
    }
    void setDefinition(std::shared_ptr<TSWFDefinition> definition) {
        definition_ = std::move(definition);
    }
    std::shared_ptr<TSWFDefinition> const& getDefinition() const { return definition_; }
    // A tap at a GUI point; no ships to select.
    void selectObject(engine::Point const&) {}
    // Whether a battle is held.
    bool getIsActive() const { return active_; }

private:
    std::shared_ptr<TSWFDefinition> definition_;
    bool active_ = false;
};
