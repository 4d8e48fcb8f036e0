#include "gui/windows/settings/GameSettings.h"

#include "app/platform/MorvikPlatforms.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/thread/Dispatcher.h"
#include "platform/base/FileUtils.h"
#include "platform/base/FreeSpace.h"
#include "world/World.h"

#include <string>

namespace Modules::GameSettings {

namespace {

// The storage's writable folder. This platform has one storage, so both
// choices name the same folder; the device tells them apart.
std::string writablePath(bool) {
    return engine::FileUtils::shared().getWritablePath();
}

// The path up to and including its fifth "/" (the whole path with fewer).
std::string shortPath(std::string const& path) {
    int slashes = 0;
    for (std::size_t i = 0; i < path.size(); ++i)
        if (path[i] == '/' && ++slashes == 5) return path.substr(0, i + 1);
    return path;
}

void alert(std::string const& text, std::function<void()> apply) {
    auto screen = ScreenPort::current();
    if (!screen) return;
    screen->showAlert(Morvik::translate("Внимание"), text,
                      {GUIAlertButtonWithTag(Morvik::translate("Применить"), "Red", 0, boost::none,
                                             std::move(apply)),
                       GUIAlertButtonWithTag(Morvik::translate("Отменить"), "Green")},
                      false, true, {});
}

void confirm(bool external) {
    alert(Morvik::translate("Если вы нажмете применить, значение всех настроек игры будет "
                            "установлено по умолчанию, все кешированные ресурсы игры будут "
                            "удалены, а вас перенесет на экран входа в игру.\nНовая папка с "
                            "ресурсами будет расположена в\n") +
              shortPath(writablePath(external)),
          [external] {
              MorvikPlatforms::setStoreCacheOnSdCard(external);
              MorvikPlatforms::setNeedToClearCache(true);
              World::sharedInstance().resetForLogin();
          });
}

} // namespace

void setIsExternalPath(bool external) {
    std::uint64_t const free = engine::getFreeSpace(writablePath(external));
    // Unsigned: 0 (unknown) wraps round and counts as enough.
    if (free - 1 > kMinFreeBytes - 2) {
        confirm(external);
        return;
    }
    alert(Morvik::format(
              Morvik::translate("Недостаточно свободного места для кеширования ресурсов, это "
                                "скажется на производительности игры. Для оптимальной "
                                "производительности игры необходимо освободить %s памяти на "
                                "выбранном носителе."),
              std::to_string(800) + " mb"),
          // The confirmation opens in the next frame, not from inside this
          // alert's own button.
          [external] {
              Morvik::Thread::Dispatcher::getInstance().postTaskFromMainThread(
                  [external] { confirm(external); });
          });
}

} // namespace Modules::GameSettings
