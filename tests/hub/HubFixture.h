/*
 * Lets hub tests work with missions whose modes and places vary by visit. The offers are read back
 * from the icons on the screen, each becoming a mode, a place and a spot to tap. A screen is
 * recognised by one frame that shows on it.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "core/ScreenChanger.h"
#include "core/Text.h"
#include "hub/MissionMenu.h"
#include "support/GameFixture.h"

namespace ghast::test {

class HubFixture : public GameFixture {
protected:
    using State = FightControl;

    /// A mission as the map shows it.
    struct Offer {
        int mode;
        int place;

        Vec2 spot() const { return scpInScene(MissionMenu::taskPosition.at(place)) + Vec2{50, 60}; }
    };

    static constexpr Vec2 kSlotSpot{300, 80};
    static constexpr float kSlideSeconds = 1.5F;

    static std::vector<Offer> offers() {
        std::vector<Offer> found;
        for (int mode = 0; mode < kFightModeCount; ++mode) {
            for (const Sprite* icon : showingSprites(formatText("mode%d.png", mode))) {
                // Undoes the icon's layout: half the scene position, less the rob icon's own
                // shift, must equal a table entry exactly. With no match the index is the table's
                // size, and `spot()` then throws.
                const Vec2 points = icon->position() * 0.5F - (mode == kRobMode ? Vec2{-2, 15} : Vec2{});
                const auto& places = MissionMenu::taskPosition;
                found.push_back({mode, static_cast<int>(std::ranges::find(places, points) - places.begin())});
            }
        }
        return found;
    }

    /// Visits the hub until it offers the mode.
    static Offer findOffer(int mode) {
        // The hub already on the screen counts as the first visit, and the limit turns an endless
        // search into a failure.
        for (int visit = 0; visit < 100; ++visit) {
            for (const Offer offer : offers()) {
                if (offer.mode == mode) return offer;
            }
            goToScene(kHubScene);
        }
        throw std::runtime_error("The hub never offered the mode");
    }

    /// Taps, and waits for whatever opens or closes to come to rest.
    static void tapAndWait(std::string_view frame) {
        tapFrame(frame);
        stepSeconds(kSlideSeconds);
    }
    static void tapAndWait(Vec2 place) {
        tap(place);
        stepSeconds(kSlideSeconds);
    }

    static bool isInBank() { return isShowing("coins_bg.png"); }
    static bool isInArmory() { return isShowing("gun_menu_done.png"); }
    static bool isInHub() { return isShowing("menu_map.png"); }
};

}  // namespace ghast::test
