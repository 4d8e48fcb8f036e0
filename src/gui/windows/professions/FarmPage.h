// Gui::Professions::Farm::Page: the professions window's page of every
// gathering profession. Its least form: it keeps the farm professions the
// window gave it, refreshes when asked and sets the window's generic header
// ("Добывающие профессии" with the "profs" link); the reputation ladders and
// profession panels it will list are not built yet. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/windows/professions/ProfessionsWindowBase.h"

#include <vector>

class Prof;

namespace Gui::Professions::Farm {

class Page : public GUIPropertyPage, public PageBase {
public:
    Page(WindowBase* window, std::vector<Prof const*> farmProfs, int width, int height);
    ~Page() override;
    void init_construct() override;

    void onLoad() override;
    void onUnload() override { isLoaded_ = false; }
    void onSomeEvent() override;
    void updateWidgets() override;
    void setStatusToNeedUpdate() override { isNeedUpdate_ = true; }
    void onWindowBaseClose() override {}
    void onWindowBaseOpen() override {}

    void updateData() { isNeedUpdate_ = false; }
    void updateHeader();
    std::vector<Prof const*> const& getFarmProfPtrs() const { return farmProfPtrs_; }
    bool getIsLoaded() const { return isLoaded_; }
    void setIsLoaded(bool on) { isLoaded_ = on; }
    bool getIsNeedUpdate() const { return isNeedUpdate_; }
    void setIsNeedUpdate(bool on) { isNeedUpdate_ = on; }

private:
    WindowBase* window_;
    std::vector<Prof const*> farmProfPtrs_;
    int width_, height_;
    bool isLoaded_ = false;
    bool isNeedUpdate_ = true;
};

} // namespace Gui::Professions::Farm
