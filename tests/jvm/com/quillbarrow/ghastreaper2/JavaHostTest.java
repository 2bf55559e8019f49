package com.quillbarrow.ghastreaper2;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Collections;

/** Plays the game through the real library. Arguments: the library, the probe, the assets and the data directory. */
final class JavaHostTest {
    private static final long FRAME_NANOS = 16_666_667;
    private static long time;

    // From Probe.cpp.
    private static native void newContext();
    private static native int litPixels();
    private static native int savedNumber(String dataDirectory, String key);

    public static void main(String[] arguments) throws IOException, InterruptedException {
        System.load(arguments[0]);
        System.load(arguments[1]);
        final String data = arguments[3];
        final boolean isFirstStart = !Files.exists(Path.of(data, "settings.xml"));
        final int coins = isFirstStart ? 3000 : savedNumber(data, "totalMoney");

        callEverySurfaceMethod();
        GameActivity.nativeAddGiftCoins(5);
        GameSurface.nativeSetDirectories(arguments[2], data);
        callEverySurfaceMethod();
        check(!GameActivity.nativeIsInitGameNow(), "not launched before the surface exists");
        check(savedNumber(data, "totalMoney") == coins + 5, "a gift before the launch is on the disk");

        launch();
        if (isFirstStart) {
            check(GameManager.calls.contains("Open after 0 days"), "the first start is reported");
            rewardFromAnotherThread();
            check(savedNumber(data, "totalMoney") == coins + 105, "every reward of coins arrived");
            check(savedNumber(data, "totalGem") == 210, "every reward of gems arrived");
        } else {
            buyTheSmallestPack();
            check(savedNumber(data, "totalMoney") == coins + 20005, "the pack is on the disk");
        }

        GameSurface.nativeBackKey();
        check(!GameSurface.nativeDrawFrame(time += FRAME_NANOS), "the back key in the hub ends the game");
        final int gems = savedNumber(data, "totalGem");
        callEverySurfaceMethod();
        GameSurface.nativeSurfaceCreated(960, 640);
        GameActivity.nativeAddGiftGems(1);
        check(savedNumber(data, "totalGem") == gems + 1, "a gift after the end is on the disk");
    }

    private static void launch() {
        for (int surface = 0; surface < 2; ++surface) {
            newContext();
            GameSurface.nativeSurfaceCreated(0, 0);
            GameSurface.nativeSurfaceChanged(960, 640);
            drawFrames(30);
            check(litPixels() > 960 * 640 / 2, "the hub is drawn on surface " + surface);
        }
        check(GameActivity.nativeIsInitGameNow(), "launched");
        check(Collections.frequency(GameManager.calls, "hub") == 1, "launched once");
    }

    private static void rewardFromAnotherThread() throws InterruptedException {
        final Thread offerWall = new Thread(() -> {
            for (int i = 0; i < 100; ++i) {
                GameActivity.nativeAddVitualCash(1);
                GameActivity.nativeAddVitualGems(2);
            }
        });
        offerWall.start();
        drawFrames(30);
        offerWall.join();
    }

    private static void buyTheSmallestPack() {
        tap(80, 350);  // The bank,
        tap(722, 220);  // its first-purchase offer,
        tap(180, 160);  // the pack,
        tap(780, 590);  // and back.
        check(GameManager.calls.stream().anyMatch(call -> call.startsWith("Buy Coins 20000.00")), "the pack is reported");
    }

    private static void callEverySurfaceMethod() {
        GameSurface.nativeSurfaceChanged(0, 0);
        for (int phase = -1; phase <= 4; ++phase) GameSurface.nativeTouch(phase, phase, Float.NaN, 5);
        GameSurface.nativeBackKey();
        GameSurface.nativePause();
        GameSurface.nativeResume();
        GameSurface.nativeDrawFrame(time);
        GameActivity.nativeSetExchangeButtonEnable(0);
    }

    private static void tap(float x, float y) {
        GameSurface.nativeTouch(0, 0, x, y);
        GameSurface.nativeTouch(2, 0, x, y);
        drawFrames(12);
    }

    private static void drawFrames(int count) {
        for (int i = 0; i < count; ++i) check(GameSurface.nativeDrawFrame(time += FRAME_NANOS), "the game goes on");
    }

    private static void check(boolean holds, String what) {
        if (!holds) throw new AssertionError(what);
    }
}
