/*
 * Shows three device switches and a progress bar, and carries each change through to the
 * connection or the downloader. init_construct loads the boxes from the platform settings and
 * appends a page handler to each box's own action. The handlers write the setting first and act on
 * it second: the HTTP one resets the server connection and asks for a reconnect, the other two
 * meet in applyDownloader_. Progress comes back separately as model events, which onEvent turns
 * into the bar's figures or, on completion, into hiding it.
 */
#include "gui/windows/settings/GUINetworkSettingsPage.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/core/Defaults.h"
#include "gui/windows/settings/SettingsParts.h"
#include "network/game/MorvikServer.h"
#include "world/loading/BackgroundDownloader.h"

#include <cstdint>

namespace {

// The main GUI's dialog action that closes the battle view and enters the
// game again with the stored transport.
constexpr int kReconnectAction = -66;

Morvik::Network::BackgroundDownloader& backgroundDownloader() {
    return Morvik::Network::BackgroundDownloader::getInstance();
}

} // namespace

// The page sizes its boxes by its own width; the window is not kept.
GUINetworkSettingsPage::GUINetworkSettingsPage(std::string const& name, std::string const& title,
                                               GUIWindow2*, engine::Size const& size)
    : GUIPropertyPage(name, title), size_(size) {}

GUINetworkSettingsPage::~GUINetworkSettingsPage() = default;

void GUINetworkSettingsPage::init_construct() {
    GUIPropertyPage::init_construct();
    setWidthAndHeight(static_cast<int>(size_.width), static_cast<int>(size_.height));
    // Has to follow setWidthAndHeight, because the width is worked out from this page's own size.
    float const width = Gui::Settings::optionWidth(*this);
    namespace Button = Gui::Default::Button;

    auto http = Button::createThinCheckboxFrameH44(
        Morvik::translate("Использовать HTTP-соединение"), width);
    http->setIsChecked(MorvikPlatforms::getUseHttp());
    auto download = Button::createThinCheckboxFrameH44(
        Morvik::translate("Загружать ресурсы во время игры"), width);
    download->setIsChecked(MorvikPlatforms::getUseBackgroundDownloader());
    auto mobile = Button::createThinCheckboxFrameH44(
        Morvik::translate("Загружать ресурсы во время игры\nпо сети мобильной связи"), width);
    mobile->setIsChecked(MorvikPlatforms::getForceBackgroundDownloadOn3g());
    // The mobile network choice only has meaning while downloading is on; onDownload_ keeps the
    // same rule afterwards.
    mobile->setIsEnabled(download->getIsChecked());
    // The members are weak and do not keep the boxes alive. The locals hold them until the columns
    // receive them, and every handler must lock its pointer and cope with null.
    http_ = http;
    download_ = download;
    mobile_ = mobile;
    // Each box toggles itself first, then the page reads its new state.
    auto chain = [this](Checkbox& box, void (GUINetworkSettingsPage::*handler)()) {
        // The box's own action is captured before setAction replaces it; without that copy the box
        // would no longer toggle. The lambda holds a raw `this`, so the page must outlive any call
        // of the action.
        box.setAction([own = box.getAction(), this, handler] {
            if (own) own();
            (this->*handler)();
        });
    };
    chain(*http, &GUINetworkSettingsPage::onHttp_);
    chain(*download, &GUINetworkSettingsPage::onDownload_);
    chain(*mobile, &GUINetworkSettingsPage::onMobile_);

    progressBar_ = GUIProgressBar::progressBarBigWithLeftRightDecor(width);
    // Stays hidden until applyDownloader_ or a progress event shows it.
    progressBar_->setIsVisible(false);
    progressBar_->setProgressTextColor(Gui::Default::Color("standart"));

    auto left = Gui::Settings::autoLine(LayoutColumn, 20);
    left->addWidget(http);
    // A column stacks upward: on screen download, mobile network, the bar.
    auto right = Gui::Settings::autoLine(LayoutColumn, 20);
    right->addWidget(progressBar_);
    right->addWidget(mobile);
    right->addWidget(download);

    setLayout(LayoutRow, static_cast<int>(XY(40)));
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    int const margin = static_cast<int>(XY(30));
    setClientMargin(margin, margin, margin, margin);
    addWidget(left);
    addWidget(right);
    // Subscribes last, when the bar that onEvent uses already exists.
    Model::sharedInstance()->addEventListener(EvtBackgroundDownload, this);
}

// Mind the sense of the flag: true hides. The text is reset either way, so old figures do not
// return with the bar.
void GUINetworkSettingsPage::toggleProgressBar_(bool hidden) {
    if (!progressBar_) return;
    progressBar_->setIsVisible(!hidden);
    progressBar_->setProgressText(Morvik::translate("Инициализация..."));
}

void GUINetworkSettingsPage::onHttp_() {
    auto http = http_.lock();
    if (!http) return;
    // Stored before the reset and the reconnect, since the reconnect action enters the game with
    // the stored transport. With no current screen the setting and the reset still take effect,
    // but no reconnect is requested.
    MorvikPlatforms::setHttpEnabled(http->getIsChecked());
    MorvikServer::shared()->reset(MorvikServer::NewLoginAndOldData);
    if (auto screen = ScreenPort::current()) screen->addMainGuiAction(kReconnectAction, EvtWidgetAction);
}

void GUINetworkSettingsPage::onDownload_() {
    auto download = download_.lock();
    auto mobile = mobile_.lock();
    if (!download || !mobile) return;
    bool const on = download->getIsChecked();
    MorvikPlatforms::setUseBackgroundDownloader(on);
    // Switching off also clears the mobile choice, in the box and on the device. Switching on
    // again only enables that box; it stays unticked until the player ticks it.
    if (!on) {
        mobile->setIsChecked(false);
        MorvikPlatforms::setForceBackgroundDownloadOn3g(false);
    }
    mobile->setIsEnabled(on);
    applyDownloader_();
}

void GUINetworkSettingsPage::onMobile_() {
    auto mobile = mobile_.lock();
    if (!mobile) return;
    MorvikPlatforms::setForceBackgroundDownloadOn3g(mobile->getIsChecked());
    applyDownloader_();
}

// Asks the platform for the combined answer instead of reading the boxes, so callers must write
// their settings first. The downloader and the bar then follow the same answer.
void GUINetworkSettingsPage::applyDownloader_() {
    bool const enabled = MorvikPlatforms::getIsBackgroundDownloaderEnabled();
    backgroundDownloader().setDisabled(!enabled);
    toggleProgressBar_(!enabled);
}

void GUINetworkSettingsPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtBackgroundDownload && progressBar_) {
        auto const* total = findEventData<std::uint64_t>(data, "total");
        auto const* complete = findEventData<std::uint64_t>(data, "complete");
        auto const* speed = findEventData<std::uint64_t>(data, "speed");
        // An event that lacks one of the three figures, or carries it as another type, leaves the
        // bar untouched.
        if (total && complete && speed) {
            constexpr double kMB = 1048576.0;
            // Nothing to download yet counts as nothing done.
            double const percent =
                *total == 0 ? 0.0 : static_cast<double>(*complete) / static_cast<double>(*total) * 100;
            if (*total != *complete) {
                if (!progressBar_->getIsVisible()) progressBar_->setIsVisible(true);
                // The cast drops the fraction, so 99.9% shows as 99 on the bar while the text
                // keeps one decimal. For 157286400 of 209715200 bytes the bar gets 75 and the text
                // begins "150.0 MB / 200.0 MB (75.0 %".
                progressBar_->setProgress(static_cast<int>(percent));
                progressBar_->setProgressText(Morvik::format(
                    "%.1f MB / %.1f MB (%.1f %% - %.3f MB/s) ", static_cast<double>(*complete) / kMB,
                    static_cast<double>(*total) / kMB, percent, static_cast<double>(*speed) / kMB));
            } else if (progressBar_->getIsVisible()) {
                // All bytes are in: the bar is cleared and the downloader switched off. The
                // visibility test above makes this happen once, not on every further event with
                // equal figures.
                progressBar_->setIsVisible(false);
                progressBar_->setProgress(0);
                backgroundDownloader().setDisabled(true);
            }
        }
    }
    // The base class receives every event, including those handled here.
    GUIPropertyPage::onEvent(evt, sender, data);
}
