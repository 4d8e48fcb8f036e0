// Gui::Money::Frame: a frame holding one money display for a price in a
// money type (game money by its parts, premium money in hundredths); the
// store buttons show their price with it. ParticlesEffects: the engine node
// that plays named particle effects at points, stops them by name and drops
// each emitter that reports it has finished (Evt 300 from Model); the world
// keeps one from the login menu on. GL thread only.
#pragma once

#include "animation/MagicEmitter.h"
#include "gui/controls/GUIMoney.h"
#include "gui/core/GUIFrame.h"
#include "platform/engine/Node.h"
#include "templates/ItemClassRecords.h"

#include <list>
#include <memory>
#include <string>

namespace Gui::Money {

class Frame : public GUIFrame {
public:
    enum Type { Gold = 0, Real = 1 };

    // The money type with id 1 for Gold, 2 for Real; null for another value
    // or a table without it.
    static MoneyType const* moneyTypeFromType(int type);

    // A null type leaves the display as it was made.
    Frame(MoneyType const* type, int amount, bool largeFont = false)
        : type_(type), amount_(amount), largeFont_(largeFont) {}
    void init_construct() override;

    std::shared_ptr<GUIMoney> const& getMoney() const { return money_; }

private:
    void setupWidgets_(MoneyType const* type, int amount, bool largeFont);

    MoneyType const* type_;
    int amount_;
    bool largeFont_;
    std::shared_ptr<GUIMoney> money_;
};

} // namespace Gui::Money

class ParticlesEffects : public engine::Node {
public:
    static std::shared_ptr<ParticlesEffects> particlesEffects();

    ParticlesEffects();
    ~ParticlesEffects() override;

    // Nothing is shown for a name the particle kit has not loaded.
    void playEffect(std::string const& name, bool loop, int x, int y, float scale);
    // The first playing emitter of that name.
    void stopEffect(std::string const& name);
    void stopEmitter(std::shared_ptr<MagicEmitter> const& emitter);
    void stopAllEffects();

    std::list<std::shared_ptr<MagicEmitter>> const& getEmitters() const { return emitters_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    std::list<std::shared_ptr<MagicEmitter>> emitters_;
};
