// The web view handle: the activity's web-view statics through JNI. GL thread.
#include "gui/toolkit/GUIWebView.h"

#include "app/jni/JavaObject.h"
#include "app/jni/JniHelper.h"
#include "platform/engine/Director.h"
#include "platform/engine/Node.h"

#include <utility>

namespace {

char const kActivityClass[] = "com.tavrinel.emberholtandroid.MorvikActivity";

// One static void method of the activity on this thread's environment. A
// missing VM, class or method skips the call; the class reference and any
// Java string made for the call are deleted before it returns.
template <typename... Args>
void callActivity(char const* method, char const* signature, Args&&... args) {
    JNIEnv* env = JNI::JniHelper::Instance().getJNIEnv();
    if (env == nullptr) return;
    JNI::JavaClass cls = JNI::JavaClass::GetClass(env, kActivityClass);
    JNI::JavaStaticMethod staticMethod = cls.GetStaticMethod(method, signature);
    staticMethod.Call<void>(std::forward<Args>(args)...);
}

} // namespace

GUIWebView::GUIWebView(engine::Size const& size, engine::Point const& position,
                       engine::Node* parent, bool needCookies)
    : GUIWebViewBase(needCookies), parent_(parent) {
    setAbsolutePosition(positionToScreen(position));
    setContentSize(size);
}

GUIWebView::~GUIWebView() {
    hide();
}

void GUIWebView::setIsNeedCookies(bool need) {
    GUIWebViewBase::setIsNeedCookies(need);
}

engine::Point GUIWebView::positionToScreen(engine::Point const& point) const {
    engine::Point const world = parent_ ? parent_->convertToWorldSpace(point) : point;
    return engine::Director::shared().convertToUI(world);
}

void GUIWebView::setPosition(engine::Point const& point) {
    setAbsolutePosition(positionToScreen(point));
}

void GUIWebView::setAbsolutePosition(engine::Point const& point) {
    callActivity("webViewSetPos", "(II)V", static_cast<jint>(point.x), static_cast<jint>(point.y));
}

void GUIWebView::setContentSize(engine::Size const& size) {
    callActivity("webViewSetSize", "(II)V", static_cast<jint>(size.width),
                 static_cast<jint>(size.height));
}

void GUIWebView::show() {
    callActivity("openWebView", "()V");
}

void GUIWebView::hide() {
    callActivity("closeWebView", "()V");
}

void GUIWebView::clearCache() {
    callActivity("clearCacheWebView", "()V");
}

void GUIWebView::goBackward() {
    callActivity("webViewBack", "()V");
}

void GUIWebView::loadRequest(std::string const& address, bool) {
    callActivity("webViewLoadRequest", "(Ljava/lang/String;)V", address);
    show();
}
