// GUINetworkSettingsPage: the settings window's second page ("Настройки
// сети"): the HTTP or TCP game connection, background download of the
// remaining resources (also over a mobile network) and that download's
// progress. Every value is a device setting, written at once; the connection
// change restarts the game session on the new transport. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/toolkit/DefaultButtons.h"

#include <memory>
#include <string>

class GUIProgressBar;
class GUIWindow2;

class GUINetworkSettingsPage : public GUIPropertyPage {
public:
    using Checkbox = Gui::Default::Button::Detail::CheckboxFrame;

    GUINetworkSettingsPage(std::string const& name, std::string const& title, GUIWindow2* window,
                           engine::Size const& size);
    ~GUINetworkSettingsPage() override;
    void init_construct() override;

    // Hides or shows the bar; its text goes back to "Инициализация...".
    void toggleProgressBar_(bool hidden);
    // Evt 295: the background download's progress.
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    std::shared_ptr<GUIProgressBar> const& getProgressBar() const { return progressBar_; }
    std::shared_ptr<Checkbox> getHttpBox() const { return http_.lock(); }
    std::shared_ptr<Checkbox> getDownloadBox() const { return download_.lock(); }
    std::shared_ptr<Checkbox> getMobileBox() const { return mobile_.lock(); }

private:
    void onHttp_();
    void onDownload_();
    void onMobile_();
    void applyDownloader_();

    engine::Size size_;
    std::shared_ptr<GUIProgressBar> progressBar_;
    std::weak_ptr<Checkbox> http_;
    std::weak_ptr<Checkbox> download_;
    std::weak_ptr<Checkbox> mobile_;
};
