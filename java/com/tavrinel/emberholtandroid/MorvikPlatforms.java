package com.tavrinel.emberholtandroid;

/**
 * The platform class the native core calls through JNI, as a stand-in: every
 * method records its call and answers what was set with answer(). The
 * clipboard and the launch counter keep their state in those answers, so they
 * behave like the device's. The static methods after the bridge's are for the
 * programs that host this stand-in (tests, the host).
 */
public final class MorvikPlatforms {
    private MorvikPlatforms() {}

    // Called by the native core.

    public static boolean isWifiInternet() {
        CallLog.record("isWifiInternet");
        return CallLog.answerBoolean("isWifiInternet");
    }

    public static void enterOnline() {
        CallLog.record("enterOnline");
    }

    public static String getRawToken() {
        CallLog.record("getRawToken");
        return CallLog.answerString("getRawToken");
    }

    public static String getAdvertisingId() {
        CallLog.record("getAdvertisingId");
        return CallLog.answerString("getAdvertisingId");
    }

    public static void rateTheGame(String url) {
        CallLog.record("rateTheGame", url);
    }

    public static int getVisibleWidth() {
        CallLog.record("getVisibleWidth");
        return CallLog.answerInt("getVisibleWidth");
    }

    public static int getVisibleHeight() {
        CallLog.record("getVisibleHeight");
        return CallLog.answerInt("getVisibleHeight");
    }

    public static void setAndroidInGameWebViewCookie(String domain, String name, String value) {
        CallLog.record("setAndroidInGameWebViewCookie", domain, name, value);
    }

    public static String getDeviceInfo() {
        CallLog.record("getDeviceInfo");
        return CallLog.answerString("getDeviceInfo");
    }

    public static String getClipboardText() {
        CallLog.record("getClipboardText");
        return CallLog.answerString("getClipboardText");
    }

    public static void setClipboardText(String text) {
        CallLog.record("setClipboardText", text);
        CallLog.setAnswer("getClipboardText", text);
    }

    public static int getLaunchesCount() {
        CallLog.record("getLaunchesCount");
        return CallLog.answerInt("getLaunchesCount");
    }

    public static void incLaunchesCount() {
        CallLog.record("incLaunchesCount");
        synchronized (CallLog.class) {
            CallLog.setAnswer("getLaunchesCount", CallLog.answerInt("getLaunchesCount") + 1);
        }
    }

    // For the hosting program.

    public static void answer(String method, Object value) {
        CallLog.setAnswer(method, value);
    }

    public static void answer(String method, int value) {
        CallLog.setAnswer(method, value);
    }

    public static void answer(String method, boolean value) {
        CallLog.setAnswer(method, value);
    }

    public static int calls(String method) {
        return CallLog.calls(method);
    }

    /** The index-th argument of the last call, or null. */
    public static String lastArg(String method, int index) {
        Object value = CallLog.lastArg(method, index);
        return value instanceof String ? (String) value : null;
    }

    /** Whether the thread that made the last call is still running. */
    public static boolean lastThreadAlive(String method) {
        return CallLog.lastThreadAlive(method);
    }

    /** Every recorded call in order, one a line: the method name and its arguments. */
    public static String callSequence() {
        return String.join("\n", CallLog.sequence());
    }

    public static void reset() {
        CallLog.reset();
    }
}
