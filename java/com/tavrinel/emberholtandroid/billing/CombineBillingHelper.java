package com.tavrinel.emberholtandroid.billing;

import java.util.HashMap;
import java.util.Map;

/**
 * The billing helper the native store calls through JNI, as a stand-in: each
 * store method records its call (calls, lastArg) and answers what was set with
 * answer(). The three natives bring the store's answers back;
 * the report methods call them from a Java thread of their own, as the
 * device's store client does.
 */
public final class CombineBillingHelper {
    private static final Map<String, Integer> calls = new HashMap<>();
    private static final Map<String, String> lastArgs = new HashMap<>();
    private static final Map<String, Boolean> answers = new HashMap<>();

    private CombineBillingHelper() {}

    private static synchronized void record(String method, String... args) {
        calls.merge(method, 1, Integer::sum);
        lastArgs.put(method, args.length > 0 ? args[0] : null);
    }

    private static synchronized boolean answerBoolean(String method) {
        return answers.getOrDefault(method, false);
    }

    // Called by the native core.

    public static void initStore() {
        record("initStore");
    }

    public static void requestBillingItemInfo(String productId) {
        record("requestBillingItemInfo", productId);
    }

    public static boolean buyItem(String productId) {
        record("buyItem", productId);
        return answerBoolean("buyItem");
    }

    public static void restorePurchases() {
        record("restorePurchases");
    }

    public static void onValidatePurchase(String data) {
        record("onValidatePurchase", data);
    }

    public static boolean isBillingSupported() {
        record("isBillingSupported");
        return answerBoolean("isBillingSupported");
    }

    // The native core's entry points.

    public static native void setProductInfo(String productId, String localizedPrice,
                                             String extraText, float price);

    public static native void onPurchaseCompleted(boolean failed, String data, String signature);

    public static native void onInitComplete(int state);

    // For the hosting program: each report runs on a new Java thread and is
    // joined; false when the native call threw.

    public static boolean reportInitComplete(int state) throws InterruptedException {
        return runOnStoreThread(() -> onInitComplete(state));
    }

    public static boolean reportProductInfo(String productId, String localizedPrice,
                                            String extraText, float price)
            throws InterruptedException {
        return runOnStoreThread(() -> setProductInfo(productId, localizedPrice, extraText, price));
    }

    public static boolean reportPurchase(boolean failed, String data, String signature)
            throws InterruptedException {
        return runOnStoreThread(() -> onPurchaseCompleted(failed, data, signature));
    }

    public static synchronized void answer(String method, boolean value) {
        answers.put(method, value);
    }

    public static synchronized int calls(String method) {
        return calls.getOrDefault(method, 0);
    }

    /** The argument of the last call, or null. */
    public static synchronized String lastArg(String method) {
        return lastArgs.get(method);
    }

    public static synchronized void reset() {
        calls.clear();
        lastArgs.clear();
        answers.clear();
    }

    private static boolean runOnStoreThread(Runnable report) throws InterruptedException {
        Throwable[] thrown = new Throwable[1];
        Thread thread = new Thread(() -> {
            try {
                report.run();
            } catch (Throwable t) {
                thrown[0] = t;
            }
        }, "billing");
        thread.start();
        thread.join();
        return thrown[0] == null;
    }
}
