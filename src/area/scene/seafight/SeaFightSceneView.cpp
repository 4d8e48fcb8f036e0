/*
 * Carries out the mediator's view calls on the pieces of the battle scene and on the HUD. Scene
 * calls look the scene up afresh through the World, the gui and the main area, so a call that
 * comes while no scene exists does nothing or returns a neutral value. Places go back converted to
 * gui space. The view takes effect once installSeaFightView() hands it to the mediator and is
 * withdrawn by uninstallSeaFightView().
 */
#include "area/scene/seafight/SeaFightSceneView.h"

#include "area/scene/AreaSeaFight.h"
#include "area/scene/GUIMainArea.h"
#include "area/scene/seafight/SeaFightObjects.h"
#include "area/scene/seafight/ShipControl.h"
#include "battle/sea/SeaFightMediator.h"
#include "gui/main/MainGUI.h"
#include "world/World.h"

#include <boost/any.hpp>

namespace Morvik::Area {

namespace {

constexpr int kHoles = 30;

// A popup's keys as the HUD reads them: the numbers, flags and texts the
// mediator puts in; anything else is left out and reads as its default.
core::Amf popupData(EventData const& data) {
    core::Amf out(core::Amf::TypeArray);
    for (auto const& [key, value] : data) {
        // The pointer form of any_cast gives null on a mismatch instead of throwing. It matches
        // the exact type, so a float or a const char* fits no branch and its key is dropped.
        if (auto const* i = boost::any_cast<int>(&value))
            out[key] = *i;
        else if (auto const* d = boost::any_cast<double>(&value))
            out[key] = *d;
        else if (auto const* b = boost::any_cast<bool>(&value))
            out[key] = *b;
        else if (auto const* t = boost::any_cast<std::string>(&value))
            out[key] = *t;
    }
    return out;
}

// Keeps no state and no pointer to the scene, so one instance can outlast several scenes.
class SceneView : public SeaFightView {
public:
    void setShips(int playerShipTplId, int enemyShipTplId) override {
        if (auto* sea = scene()) sea->setShips(playerShipTplId, enemyShipTplId);
    }

    void setGunState(bool own, int gun, std::string const& state, bool loop) override {
        auto* sea = scene();
        if (!sea) return;
        if (auto piece = own ? sea->getPlayerGun(gun) : sea->getEnemyGun(gun))
            piece->setState(state, loop);
    }

    Point activateBlow(bool own, int flash) override {
        auto* sea = scene();
        if (!sea) return {0.0, 0.0};
        auto const& clips = own ? sea->getPlayerBlows() : sea->getEnemyBlows();
        auto const it = clips.find(flash);
        // The clip is checked before anything is started, so an unknown flash neither plays nor
        // throws. The caller then gets (0, 0), which looks the same as a real place there.
        if (it == clips.end() || !it->second) return {0.0, 0.0};
        if (own)
            sea->activatePlayerBlow(flash);
        else
            sea->activateEnemyBlow(flash);
        return inGui(*sea, it->second->getPosition());
    }

    std::optional<Point> shieldPosition(bool own, int shield) override {
        auto* sea = scene();
        if (!sea) return std::nullopt;
        // Only the position is needed, so the base node type serves for the shields of both ships.
        std::shared_ptr<engine::Node> clip;
        if (own)
            clip = sea->getPlayerShield(shield);
        else
            clip = sea->getEnemyShield(shield);
        // A missing shield gives nullopt, so here, unlike in activateBlow(), the caller can tell
        // it from a shield at (0, 0).
        if (!clip) return std::nullopt;
        return inGui(*sea, clip->getPosition());
    }

    void reflectShield(int shield, bool destroyed) override {
        if (auto piece = playerShield(shield)) piece->setReflect(destroyed);
    }
    void activateShield(int shield) override {
        if (auto piece = playerShield(shield)) piece->setActive();
    }
    void emptyShield(int shield) override {
        if (auto piece = playerShield(shield)) piece->setEmpty();
    }
    void activateEnemyShield(int shield) override {
        if (auto* sea = scene()) sea->activateEnemyShield(shield);
    }

    void setHoleState(bool own, int hole, std::string const& state) override {
        auto* sea = scene();
        if (!sea) return;
        if (auto piece = own ? sea->getPlayerHole(hole) : sea->getEnemyHole(hole))
            piece->setState(state, false);
    }
    void setHolesEnabled(bool enabled) override {
        auto* sea = scene();
        if (!sea) return;
        // Holes are numbered from 1, hence the inclusive bound; numbers without a piece are
        // skipped.
        for (int i = 1; i <= kHoles; ++i)
            if (auto piece = sea->getPlayerHole(i)) piece->setEnabled(enabled);
    }
    void updateHolesEnabled() override {
        if (auto* sea = scene()) sea->updateHolesEnabled();
    }

    void setPieceVisible(Piece piece, int index, bool visible) override {
        if (auto object = pieceOf(piece, index)) {
            // setVisible() puts the earlier enabled flag back in force, so the second call is
            // needed to make the flag follow the visibility: a piece disabled before becomes
            // pickable when shown.
            object->setVisible(visible);
            object->setEnabled(visible);
        }
    }
    void setPieceRecommended(Piece piece, int index, bool recommended) override {
        if (auto object = pieceOf(piece, index)) {
            if (recommended)
                object->setRecommended();
            else
                object->unsetRecommend();
        }
    }
    void setWheelEnabled(bool enabled) override {
        auto* sea = scene();
        if (sea && sea->getWheel()) sea->getWheel()->setEnabled(enabled);
    }
    void hideShipControl() override {
        auto* sea = scene();
        if (sea && sea->getShipControl()) sea->getShipControl()->hide();
    }

    void showDamage(EventData const& data) override {
        // Goes straight to the gui, so the popup does not depend on the battle scene being there.
        if (auto gui = World::sharedInstance().gui()) gui->showSeaFightDamage(popupData(data));
    }
    void showMessage(EventData const& data) override {
        if (auto gui = World::sharedInstance().gui()) gui->showSeaFightMessage(popupData(data));
    }
    Point guiSize() const override {
        auto gui = World::sharedInstance().gui();
        // Without a gui the size is zero on both sides, so a caller must not divide by it
        // unchecked.
        if (!gui) return {0.0, 0.0};
        return {double(gui->getWidth()), double(gui->getHeight())};
    }

private:
    static AreaSeaFight* scene() {
        auto gui = World::sharedInstance().gui();
        // dynamic_cast passes null through, so a missing gui and a main area of another type end
        // alike in null. The pointer returned does not own the scene: use it within the call and
        // do not store it.
        auto* area = dynamic_cast<GUIMainArea*>(gui ? gui->getMainArea().get() : nullptr);
        return area ? area->getSeaFight().get() : nullptr;
    }

    // The pieces stand in the scene's own node space.
    static Point inGui(AreaSeaFight const& sea, engine::Point const& at) {
        engine::Point const gui = sea.convertToGUISpace(at);
        return {double(gui.x), double(gui.y)};
    }

    static std::shared_ptr<ShieldObject> playerShield(int index) {
        auto* sea = scene();
        return sea ? sea->getPlayerShield(index) : nullptr;
    }

    static std::shared_ptr<CommonSeaFightObject> pieceOf(Piece piece, int index) {
        auto* sea = scene();
        if (!sea) return nullptr;
        // Any value other than Target is taken as a shield button, so a new kind of Piece needs
        // its own case here.
        return piece == Piece::Target ? sea->getTarget(index) : sea->getPlayerShieldButton(index);
    }
};

} // namespace

void installSeaFightView() {
    // The mediator receives a shared_ptr and nothing is kept here, so setting another view
    // releases this one.
    SeaFightMediator::setView(std::make_shared<SceneView>());
}

void uninstallSeaFightView() {
    SeaFightMediator::setView(nullptr);
}

} // namespace Morvik::Area
