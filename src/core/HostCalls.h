// What the game asks of its host. A host that lacks one of these is not an error: the call does nothing.
#pragma once

#include <string>
#include <string_view>

namespace ghast {

/// Sends an analytics text.
void flurryLog(std::string_view text);
/// Starts the purchase of a bank pack. If it succeeds, the host reports back with the same index (see Credits.h).
void checkoutAction(int pack);
/// The promotion code; empty if the host has none.
std::string getCutOffString();

void showAd();
void hideAd();
void showOfferWall();
void showOfferWallGems();
void showGiftDialog();
void toMore();
void showRate();
void showGameShowDialog();
void showUserEnableDialog();
/// The player has finished the tutorial.
void actionComplete();
void quit();

// Hooks for a second analytics service. No host has one, so they do nothing.
inline void apsalarLog(std::string_view /*event*/) {}
inline void apsalarLog0(std::string_view /*event*/, std::string_view /*key*/, std::string_view /*value*/) {}
inline void apsalarLog1(std::string_view /*event*/, std::string_view /*key*/, int /*value*/) {}

/// The hub derives from this, so that the host can clear MissionMenu::isShowGiftDialog without knowing the hub.
struct GiftDialogState {
    /// The host's gift dialog is open, and the hub's bank button is ignored.
    static inline bool isShowGiftDialog = false;
};

}  // namespace ghast
