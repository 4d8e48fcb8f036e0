/*
 * Builds the settings window and hands data that arrives later on to its main page. Construction
 * runs from the outside in: the window takes its size, the property sheet fills the client area,
 * and both pages take the size of the sheet's content view. The main page is also given the sheet
 * itself, while the network page gets just the window and the size.
 */
#include "gui/windows/settings/GUIGlobalSettings.h"

#include "app/platform/MorvikPlatforms.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/settings/GUIMainSettingsPage.h"
#include "gui/windows/settings/GUINetworkSettingsPage.h"

std::shared_ptr<GUIGlobalSettings> GUIGlobalSettings::createGlobalSettings() {
    return Morvik::create<GUIGlobalSettings>();
}

GUIGlobalSettings::GUIGlobalSettings() : GUIWindow2("settings", Big, 0) {}

GUIGlobalSettings::~GUIGlobalSettings() = default;

void GUIGlobalSettings::init_construct() {
    GUIWindow2::init_construct();
    // No window answers this module here; the press only asks for it.
    addWindowButton(Morvik::translate("Сообщить об ошибке"),
                    [] { scheduleOpenModule("bugReportWindow", EventData{}); });
    setIsStayAlone(true);
    setIsHelpButton(false);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setDefaultSizeAndPlace(2.0f);

    // The client size is read here, after setDefaultSizeAndPlace, so a later change of the
    // window's size would not reach this sheet through these numbers.
    sheet_ = GUIPropertySheet::propertySheet(
        {static_cast<float>(getClientWidth()), static_cast<float>(getClientHeight())}, true, 0, 0,
        0, 0, false);
    addWidget(sheet_);
    engine::Size const page = sheet_->getContentViewSize();

    mainPage_ = Morvik::create<GUIMainSettingsPage>("", Morvik::translate("Общие настройки"), this,
                                                    page);
    mainPage_->setPropertySheet(sheet_);
    sheet_->addPage(mainPage_, 0, "", 0);
    networkPage_ = Morvik::create<GUINetworkSettingsPage>("", Morvik::translate("Настройки сети"),
                                                          this, page);
    sheet_->addPage(networkPage_, 0, "", 0);

    // A bundle version of 1.2 gives the title "Настройки (1.2 64b)".
    setSuperTitle(Morvik::translate("Настройки") +
                  Morvik::format(" (%s %s)", MorvikPlatforms::getBundleVersion(), "64b"));
    auto title = GUILabel::labelWithString(Morvik::translate("Игровые настройки"),
                                           Gui::Default::Font::largeFont(), getClientWidth(), 1,
                                           false);
    title->setColor(Gui::Default::Color("standart"));
    setTitleInnerFrame(title);
}

// The page is null until init_construct has run, so a mode that arrives earlier is dropped and not
// kept for later.
void GUIGlobalSettings::onUserMode(bool) {
    if (mainPage_) mainPage_->onUserMode();
}

// Follows the same rule as onUserMode: without a main page the call does nothing.
void GUIGlobalSettings::setGlobalSettings(bool save) {
    if (mainPage_) mainPage_->setGlobalSettings(save);
}
