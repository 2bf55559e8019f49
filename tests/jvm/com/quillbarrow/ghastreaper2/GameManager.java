package com.quillbarrow.ghastreaper2;

import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/** A poor host on purpose: it lacks most methods, throws from one and answers null to another. */
final class GameManager {
    static final List<String> calls = new CopyOnWriteArrayList<>();

    static void flurryLog(String text) {
        calls.add(text);
        throw new IllegalStateException("the analytics service is down");
    }

    static String getCutOffString() {
        return null;
    }

    static void showGameShowDialog() {
        calls.add("hub");
    }

    static void checkoutAction(int pack) {
        GameActivity.nativePaySuccess(pack);
    }

    static void quit() {
        GameActivity.nativeQuit();
    }
}
