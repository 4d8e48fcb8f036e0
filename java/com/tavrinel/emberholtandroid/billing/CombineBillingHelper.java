package com.tavrinel.emberholtandroid.billing;

import java.nio.charset.StandardCharsets;
import java.security.GeneralSecurityException;
import java.security.MessageDigest;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.Map;

/**
 * The billing helper the native store calls through JNI, as a stand-in: each
 * store method records its call (calls, lastArg) and answers what was set with
 * answer(). The three natives bring the store's answers back;
 * the report methods call them from a Java thread of their own, as the
 * device's store client does.
 *
 * With a catalogue given (useTestStore) it answers as a test store does: the
 * store is available, each product asked for is priced, a purchase of a
 * product of the catalogue is started and completed at once, its receipt
 * signed with the key given (HMAC-SHA256, hex), so the game's account service
 * can check it.
 */
public final class CombineBillingHelper {
    private static final Map<String, Integer> calls = new HashMap<>();
    private static final Map<String, String> lastArgs = new HashMap<>();
    private static final Map<String, Boolean> answers = new HashMap<>();

    private static final Map<String, Product> catalogue = new LinkedHashMap<>();
    private static byte[] receiptKey;
    private static int orders;

    private static final class Product {
        final String price;
        final float value;

        Product(String price, float value) {
            this.price = price;
            this.value = value;
        }
    }

    private CombineBillingHelper() {}

    private static synchronized boolean testStore() {
        return receiptKey != null;
    }

    private static synchronized Product product(String productId) {
        return catalogue.get(productId);
    }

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
        if (testStore()) reportLater(() -> onInitComplete(1));
    }

    public static void requestBillingItemInfo(String productId) {
        record("requestBillingItemInfo", productId);
        Product known = product(productId);
        if (known != null)
            reportLater(() -> setProductInfo(productId, known.price, productId, known.value));
    }

    public static boolean buyItem(String productId) {
        record("buyItem", productId);
        if (!testStore()) return answerBoolean("buyItem");
        if (product(productId) == null) return false;
        String receipt = receiptOf(productId);
        String signature = sign(receipt);
        reportLater(() -> onPurchaseCompleted(false, receipt, signature));
        return true;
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

    /**
     * Answers as a test store with these products (their price texts and
     * prices, in order), signing receipts with the key.
     */
    public static synchronized void useTestStore(String[] productIds, String[] prices,
                                                 float[] values, byte[] key) {
        catalogue.clear();
        for (int i = 0; i < productIds.length && i < prices.length && i < values.length; ++i)
            catalogue.put(productIds[i], new Product(prices[i], values[i]));
        receiptKey = key.clone();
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
        catalogue.clear();
        receiptKey = null;
        orders = 0;
    }

    private static synchronized String receiptOf(String productId) {
        ++orders;
        long now = System.currentTimeMillis();
        return "{\"orderId\":\"TEST." + now + "." + orders + "\",\"productId\":\"" + productId
                + "\",\"purchaseTime\":" + now + ",\"purchaseState\":0}";
    }

    // HMAC-SHA256 (RFC 2104) over the platform's SHA-256 digest rather than
    // javax.crypto.Mac: the JCE's first use lists the policy folder of the
    // Java home, which fails where a 32-bit VM cannot read a directory (a
    // 32-bit ARM VM under qemu-user on ext4 gets EOVERFLOW), and its error
    // would escape buyItem and fail the purchase.
    private static synchronized String sign(String receipt) {
        try {
            final int block = 64;
            byte[] key = receiptKey.length > block ? sha256().digest(receiptKey) : receiptKey;
            byte[] inner = new byte[block];
            byte[] outer = new byte[block];
            for (int i = 0; i < block; ++i) {
                byte k = i < key.length ? key[i] : 0;
                inner[i] = (byte) (k ^ 0x36);
                outer[i] = (byte) (k ^ 0x5c);
            }
            MessageDigest first = sha256();
            first.update(inner);
            first.update(receipt.getBytes(StandardCharsets.UTF_8));
            MessageDigest second = sha256();
            second.update(outer);
            StringBuilder hex = new StringBuilder();
            for (byte b : second.digest(first.digest()))
                hex.append(String.format("%02x", b));
            return hex.toString();
        } catch (GeneralSecurityException e) {
            return "";
        }
    }

    private static MessageDigest sha256() throws GeneralSecurityException {
        return MessageDigest.getInstance("SHA-256");
    }

    // The store's answer comes later, from a thread of its own, as on a device.
    private static void reportLater(Runnable report) {
        Thread thread = new Thread(report, "billing");
        thread.setDaemon(true);
        thread.start();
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
