/*
 * Carries out the few host calls that mean something on a desktop, matched by name, and lets the
 * others pass without effect.
 */
#include "DesktopHost.h"

#include <cstdio>
#include <string_view>

#include "core/Credits.h"
#include "core/HostCalls.h"
#include "engine/Engine.h"

namespace desktop {

using namespace std::string_view_literals;

void DesktopHost::call(const char* method) {
    // The sv literal makes this compare the text; two plain char pointers would compare addresses.
    if (method == "quit"sv) engine::Engine::current().end();
    if (method == "showGift"sv) ghast::GiftDialogState::isShowGiftDialog = false;
}

void DesktopHost::call(const char* method, int argument) {
    if (method != "checkoutAction"sv) return;
    if (hasTestStore_) {
        ghast::paySuccess(argument);
    } else {
        std::puts("There is no store on the desktop. Start the game with --test-store to get its packs for free.");
        // Shows the line at once even where stdout is a pipe and fully buffered.
        std::fflush(stdout);
    }
}

}  // namespace desktop
