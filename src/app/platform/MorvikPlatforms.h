// The platform class: what the game asks of the device and of the
// application's Java side. All static; the halves live in separate files:
// the Java bridge and the fixed platform answers (MorvikPlatformsJava.cpp),
// the device facts and view scale, and the local settings.
#pragma once

#include "platform/engine/Geometry.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace core {
class Amf;
}

class MorvikPlatforms {
public:
    MorvikPlatforms() = delete;

    // --- Java bridge -------------------------------------------------------
    // Each call goes to a static method of the Java side on the calling
    // thread (any thread; a native thread is attached for its lifetime).
    // Without the Java side, or when its method fails, the answer is false,
    // 0 or "". The values marked "asked once" are fetched on the first call
    // and kept for the process, even when empty.

    static bool isFirstEnterOnLine();
    static bool getIsWifiInternet();
    // The game has been entered.
    static void enterOnline();

    // Push-notification token; asked once.
    static std::string getRawToken();
    // Advertising identifier; asked once.
    static std::string getIdfv();
    // Application version; asked once.
    static std::string getBundleVersion();
    // Device description; asked once.
    static std::string getDeviceInfo();

    // Opens the store's rating page at `url`.
    static void rateTheGame(std::string const& url);

    // Visible screen size in pixels.
    static int getVisibleWidth();
    static int getVisibleHeight();

    // One cookie for the in-game web view.
    static void setAndroidInGameWebViewCookie(std::string const& domain, std::string const& name,
                                              std::string const& value);

    static std::string getClipboardText();
    static void setClipboardText(std::string const& text);

    // Launches counted by the Java side.
    static int getLaunchesCount();
    static void incLaunchesCount();

    // --- Platform answers without a Java method of the platform class -----

    static std::string getMacAddress();
    // The device's two-letter language code.
    static std::string getPreferredLanguage();
    // True for "ko", "ja" and "ch": texts then use TrueType fonts.
    static bool useTtfFonts();
    static std::string getPlatformName();
    static bool addSkipBackupAttributeToItemAtURL(std::string const& path);
    // Not available here: the largest value.
    static std::size_t getApplicationResidentMemory();
    static void setHandCursor(int kind);
    // Ends the application through the engine's Java side.
    static void exitFromGame();

    // --- Device facts and view scale ---------------------------------------
    // Main (GL) thread. Every layout length is written for a reference screen
    // of 2272 x 1408 units and multiplied by the view scale (see XY.h).

    // Start-up: takes the screen-scale setting, clamped to 50..100 %, as the
    // master scale and writes the clamped value back.
    static void init();
    // Computes the view scale from the window, its safe-zone borders and the
    // master scale; once per process, on first use.
    static void initViewScale();
    // The view scale (not the master scale), computed first when needed.
    static float getMasterScale();
    // Has no effect once the view scale is computed.
    static void setMasterScale(float scale);

    // Chat panel heights from the window's shape, in points.
    static int getChatHeight();
    // 0 on a wide window: the battle then has no chat panel.
    static int getFightChatHeight();

    // A negative id counts as 0, none chosen.
    static void setSplashId(int id);
    // 0, 1 or 2: the chosen splash id minus 1; with none chosen, one of the
    // three is drawn once for the process.
    static int getSplashIndex();

    static void setLoginData(std::string const& url, std::string const& account,
                             std::string const& user);
    static std::string getLoginUrl();
    static std::string getLoginAccount();
    static std::string getLoginUser();
    // The URL and the user are both set; the account is not looked at.
    static bool isHaveLoginData();

    // The support identifier "<shard>.<cid>": the current shard's short name
    // in lower case and the game session's "cid" ("" without a session), as
    // the installed source gives them; "." while none is installed. The
    // account service and the session live above this class: the world
    // installs the source when it is made.
    static std::string getSupportId();
    using SupportIdSource = std::string (*)(bool shardPart);
    static void setSupportIdSource(SupportIdSource source);

    // Always true here; the setter has no effect.
    static bool getIntroMusicDisabled();
    static void setIntroMusicDisabled(bool disabled);

    // --- Local settings ----------------------------------------------------
    // The device's own choices in "settings/settings.amf" of the writable
    // folder. No copy in memory: every getter reads the file and every setter
    // rewrites it. Some getters write their default when the key is absent.
    // A file that cannot be read gives the defaults; a failed write is not
    // reported and leaves the previous file. Main (GL) thread only.

    // The installation's client id: 16 characters of "0123456789ABCDEF",
    // made and stored on first use, then never changed.
    static std::string getCCID();
    // `length` random characters of "0123456789ABCDEF".
    static std::string hex_string(int length);

    static bool getUseBackgroundDownloader();
    static void setUseBackgroundDownloader(bool use);
    static bool getForceBackgroundDownloadOn3g();
    static void setForceBackgroundDownloadOn3g(bool force);
    // Background download is on: allowed and on Wi-Fi, or forced on the
    // mobile network as well.
    static bool getIsBackgroundDownloaderEnabled();

    // The game connection uses HTTP; stored as "tcpDisabled", its negation.
    static bool getUseHttp();
    static void setHttpEnabled(bool useHttp);

    // TCP is switched off for a day after a TCP connection failed.
    static bool getTcpTemporaryDisabled();
    // true stores the current time, false removes it.
    static void setTcpTemporaryDisabled(bool disabled);
    static std::optional<double> getTcpTemporaryDisabledTimeInSecondsOptional();
    static double getTcpTemporaryDisabledTimeInSecondsMax();

    static bool getStoreCacheOnSdCard();
    static void setStoreCacheOnSdCard(bool onSdCard);
    // Kept only: there is no desktop window on this platform.
    static bool getDesktopFullscreen();
    static void setDesktopFullscreen(bool fullscreen);
    // Every downloaded resource is to be removed at the next start.
    static bool getNeedToClearCache();
    static void setNeedToClearCache(bool clear);

    // Percent; without a stored value, the master scale's.
    static int getScreenScale();
    static void setScreenScale(int percent);

    // Called after the system's file writes; nothing to do on this platform.
    static int syncFS();
    static void checkSyncFS();

    class Detail {
    public:
        // The writable folder joined with "settings/settings.amf".
        static std::string getSettingsAmfFilePath();
        // The file at `path` to be rewritten, with "version" 0: a file of any
        // other version, or without one, starts over empty.
        static core::Amf getSettingsAmfCheckVersion(std::string const& path);
        // The view scale for a window of `window` points with the safe-zone
        // borders left, top, right and bottom, at the given master scale.
        static float computeViewScale(engine::Size const& window,
                                      std::array<float, 4> const& borders, float masterScale);
    };

private:
    // The player's screen scale as a factor, 1.0 until init. The settings read
    // it as the default screen scale.
    static float masterScale_;
};
