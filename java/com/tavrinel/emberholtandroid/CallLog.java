package com.tavrinel.emberholtandroid;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * What the native side asked of the Java stand-ins: how often each method was
 * called, with which arguments and on which thread, and what each getter is to
 * answer. Keyed by the Java method name; every call is also kept in order,
 * with its arguments. Any thread.
 */
final class CallLog {
    private static final Map<String, Integer> calls = new HashMap<>();
    private static final Map<String, Object[]> lastArgs = new HashMap<>();
    private static final Map<String, Thread> lastThreads = new HashMap<>();
    private static final Map<String, Object> answers = new HashMap<>();
    private static final List<String> sequence = new ArrayList<>();

    private CallLog() {}

    static synchronized void record(String method, Object... args) {
        calls.merge(method, 1, Integer::sum);
        lastArgs.put(method, args.clone());
        lastThreads.put(method, Thread.currentThread());
        StringBuilder entry = new StringBuilder(method);
        for (Object arg : args) entry.append(' ').append(arg);
        sequence.add(entry.toString());
    }

    /** Every call since the last reset, in order: the method name and its arguments, space-separated. */
    static synchronized List<String> sequence() {
        return new ArrayList<>(sequence);
    }

    static synchronized int calls(String method) {
        return calls.getOrDefault(method, 0);
    }

    static synchronized Object lastArg(String method, int index) {
        Object[] args = lastArgs.get(method);
        return args == null || index < 0 || index >= args.length ? null : args[index];
    }

    static synchronized boolean lastThreadAlive(String method) {
        Thread thread = lastThreads.get(method);
        return thread != null && thread.isAlive();
    }

    static synchronized void setAnswer(String method, Object value) {
        answers.put(method, value);
    }

    // A value of the wrong type throws here, inside the Java call, on purpose:
    // that is how a test makes a Java method fail.
    static synchronized boolean answerBoolean(String method) {
        Object value = answers.get(method);
        return value != null && (Boolean) value;
    }

    static synchronized int answerInt(String method) {
        Object value = answers.get(method);
        return value == null ? 0 : (Integer) value;
    }

    static synchronized String answerString(String method) {
        return (String) answers.get(method);
    }

    static synchronized void reset() {
        calls.clear();
        lastArgs.clear();
        lastThreads.clear();
        answers.clear();
        sequence.clear();
    }
}
