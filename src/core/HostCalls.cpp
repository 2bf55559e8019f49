/*
 * Turns each of the game's requests into a named call on the current engine's host. The names are
 * the contract with the host, so changing one here alone would make the request do nothing.
 */
#include "core/HostCalls.h"

#include "core/Text.h"
#include "engine/Engine.h"

namespace ghast {
namespace {

engine::Host& host() { return engine::Engine::current().host(); }

}  // namespace

void flurryLog(std::string_view text) {
    // The precision limits how much is read, because a string_view need not end in a null, while
    // the host is handed a C string.
    host().call("flurryLog", formatText("%.*s", static_cast<int>(text.size()), text.data()).c_str());
}

void checkoutAction(int pack) {
    apsalarLog1("PreToBuy", "index", pack);
    host().call("checkoutAction", pack);
}

std::string getCutOffString() { return host().askText("getCutOffString").substr(0, Text::kMaxLength); }

void showAd() { host().call("showAd"); }
void hideAd() { host().call("hideAd"); }
void showOfferWall() { host().call("showOfferWall"); }
void showOfferWallGems() { host().call("showOfferWallGems"); }
void showGiftDialog() { host().call("showGift"); }
void toMore() { host().call("toMore"); }
void showRate() { host().call("showRate"); }
void showGameShowDialog() { host().call("showGameShowDialog"); }
void showUserEnableDialog() { host().call("showUserEnableDialog"); }
void actionComplete() { host().call("actionComplete"); }
void quit() { host().call("quit"); }

}  // namespace ghast
