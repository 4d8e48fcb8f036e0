// The main GUI as the screen of the player's fight-results list: whether the
// battle screen is up, and showing a result.
#include "gui/main/MainGUI.h"
#include "user/FightResultsCL.h"

#include <memory>

namespace {

// Holds the GUI weakly: the list outlives a replaced GUI.
class MainGuiResultsScreen : public FightResultsCL::Screen {
public:
    explicit MainGuiResultsScreen(std::weak_ptr<MainGUI> gui) : gui_(std::move(gui)) {}
    bool isFightMode() const override {
        auto gui = gui_.lock();
        return gui && gui->isFightMode();
    }
    void showFightResult(FightResultVO const& result, float delay) override {
        if (auto gui = gui_.lock()) gui->showFightResult(result, delay);
    }

private:
    std::weak_ptr<MainGUI> gui_;
};

} // namespace

void MainGUI::installFightResultsScreen(std::shared_ptr<MainGUI> const& gui) {
    FightResultsCL::setScreen(gui ? std::make_shared<MainGuiResultsScreen>(gui) : nullptr);
}

void MainGUI::showFightResult(FightResultVO const& result, float delay) {
    shownFightResults_.push_back({result, delay});
}
