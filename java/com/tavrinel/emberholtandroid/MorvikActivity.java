package com.tavrinel.emberholtandroid;

/**
 * The engine's activity, as a stand-in: the static methods the native core
 * calls on it, the web view's among them (recorded in the same call log as
 * MorvikPlatforms), and the web view's load-request report into the native
 * core.
 */
public class MorvikActivity {
    /**
     * Loads the native library from a path, as the activity loads it by name
     * on the device; its natives then bind to the classes of this loader.
     */
    public static void loadNativeLibrary(String path) {
        System.load(path);
    }

    public static int isFirstEnterOnLine() {
        CallLog.record("isFirstEnterOnLine");
        return CallLog.answerInt("isFirstEnterOnLine");
    }

    public static String getVersion() {
        CallLog.record("getVersion");
        return CallLog.answerString("getVersion");
    }

    /** Where the device ends the application; here the request is only recorded. */
    public static void terminateProcess() {
        CallLog.record("terminateProcess");
    }

    // The native web view laid over the game: placed and sized in the
    // screen's UI coordinates, shown, hidden and navigated. Only recorded here.

    public static void webViewSetPos(int x, int y) {
        CallLog.record("webViewSetPos", x, y);
    }

    public static void webViewSetSize(int width, int height) {
        CallLog.record("webViewSetSize", width, height);
    }

    public static void openWebView() {
        CallLog.record("openWebView");
    }

    public static void closeWebView() {
        CallLog.record("closeWebView");
    }

    public static void clearCacheWebView() {
        CallLog.record("clearCacheWebView");
    }

    public static void webViewBack() {
        CallLog.record("webViewBack");
    }

    public static void webViewLoadRequest(String url) {
        CallLog.record("webViewLoadRequest", url);
    }

    /** The web view reports a page it is about to load. */
    public native void doLoadRequestCallBackFunction(String text);

    /**
     * Reports text from a new Java thread, as the web view does, and waits for
     * it. False when anything was thrown out of the native side.
     */
    public static boolean reportLoadRequestFromJavaThread(String text) throws InterruptedException {
        Throwable[] thrown = new Throwable[1];
        Thread thread = new Thread(() -> {
            try {
                new MorvikActivity().doLoadRequestCallBackFunction(text);
            } catch (Throwable t) {
                thrown[0] = t;
            }
        }, "web-view");
        thread.start();
        thread.join();
        return thrown[0] == null;
    }
}
