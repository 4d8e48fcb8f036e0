// Detail::GUIWebViewBase: the platform-free part of the web view that shows
// the game's pages (news, help, account pages) over the game. It keeps the
// cookies flag, the page-load callback and the show function, and turns an
// address relative to the game's information site into a full one. Only an
// https address on a configured game host is ever handed to the platform
// view, so the session's cookies go to the game's own hosts only. The
// platform web view derives from it and supplies loadRequest and hide.
// GL thread only.
#pragma once

#include <functional>
#include <string>

namespace Detail {

class GUIWebViewBase {
public:
    using LoadRequestCallback = std::function<void(std::string const&)>;
    using ShowFunction = std::function<bool()>;

    explicit GUIWebViewBase(bool needCookies) : needCookies_(needCookies) {}
    virtual ~GUIWebViewBase() = default;

    virtual bool getIsNeedCookies() const { return needCookies_; }
    virtual void setIsNeedCookies(bool need) { needCookies_ = need; }
    virtual LoadRequestCallback const& getLoadRequestCallBackFunction() const {
        return loadRequestCallback_;
    }
    virtual void setLoadRequestCallBackFunction(LoadRequestCallback const& callback) {
        loadRequestCallback_ = callback;
    }
    ShowFunction getIsShowFunction() const { return showFunction_; }
    void setIsShowFunction(ShowFunction const& function) { showFunction_ = function; }

    // Shows the page at `address` (made full first when `correct`): the old
    // page is hidden, then the new one requested. An empty address, or one
    // that is not https on a game host, does nothing.
    void openUrl(std::string const& address, bool needCookies, bool correct);
    // Trims the address; a relative one (no leading scheme) gets the
    // session's information site in front, as https. Without a session, or
    // when the information site is no game host, only the trimming is done.
    static void correctUrl(std::string& address);
    // True for "https://" followed by a game host (and a path, query or
    // fragment after it).
    static bool isAllowedUrl(std::string const& address);

protected:
    virtual void loadRequest(std::string const& address, bool corrected) = 0;
    virtual void hide() = 0;

private:
    bool needCookies_;
    LoadRequestCallback loadRequestCallback_;
    ShowFunction showFunction_;
};

} // namespace Detail
