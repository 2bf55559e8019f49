/*
 * Runs one spin at a time: startToRoll takes the bet, update scrolls and brakes the cells, stop
 * lines them up, and updateShowWin pulses the winning cell before it pays. A cell that leaves at
 * the top comes back at the bottom with a new picture, and the 27th picture drawn is the prize.
 * The spin counter and both purses are shared with the other reels through FightControl.
 */
#include "hub/SlotRoll.h"

#include <algorithm>
#include <cstdlib>

#include "core/DataManager.h"
#include "core/FightControl.h"
#include "core/HostCalls.h"
#include "core/MusicManager.h"
#include "core/Random.h"
#include "core/ScreenChanger.h"
#include "core/Text.h"
#include "core/Widgets.h"
#include "hub/SlotTables.h"

namespace ghast {
namespace {

constexpr float kCellPitch = scpYInScene(40);
constexpr float kWrapHeight = 2 * kCellPitch;

// This way of slowing down always takes 137 frames and draws 29 pictures, of which the 27th ends in the middle.
constexpr float kStartSpeed = 20;
constexpr float kSlowSpeed = 5;
// About 75 frames take the speed from 20 to 5 and about 62 more take it to 1.9, which makes the
// 137.
constexpr double kFastBraking = 0.2;
constexpr double kSlowBraking = 0.05;
constexpr double kStopSpeed = 1.9;
// A new picture starts two pitches below the middle, so the 28th and 29th bring the 27th up into
// it. Changing the speeds or the braking would move this number.
constexpr int kPrizeDraw = 27;

constexpr int kFillerRollSpread = 10'000;
constexpr int kPrizeRollSpread = 10'000'123;

/// Beginner's luck turns a poor picture into a better one.
struct Upgrade {
    int betType;
    int from;
    int to;
};
// Each upgrade lifts the prize above the bet: for bet type 0, picture 1 pays 300 and picture 3
// pays 550 against a bet of 500.
constexpr std::array<Upgrade, 5> kBeginnersLuck{{{0, 1, 3}, {1, 1, 7}, {1, 5, 7}, {2, 0, 4}, {2, 2, 4}}};
constexpr int kFirstSeasonedSpin = 20;

// In every round of spins one is a big win, and the two after it are the poorest.
constexpr int kSpinsPerRound = 40;
constexpr int kLuckySpin = 35;
constexpr int kLastPoorSpin = 37;
constexpr std::array<int, kReelCount> kLuckyPicture{7, 9, 7};
constexpr double kChanceOfSecondPoorest = 0.3;

constexpr float kWinInterval = 0.025F;
constexpr std::array slotCellScale{1.F, 1.06F, 1.11F, 1.15F, 1.18F, 1.2F, 1.21F, 1.2F, 1.18F, 1.15F, 1.11F, 1.06F, 1.F};

int& purseOf(int amount) { return amount < 0 ? FightControl::totalGem : FightControl::totalMoney; }

// Ticket 115 of bet type 0 passes 50 and 60, and the 5 left is below 10, so it is picture 2. A
// ticket must be below the sum of the weights, or the loop runs past them.
int pictureOfTicket(const SlotOdds& odds, int ticket) {
    int picture = 0;
    while (ticket >= odds.weights[picture]) ticket -= odds.weights[picture++];
    return picture;
}

}  // namespace

SlotRoll::SlotRoll(int type) : betType(type) { initSlotRoll(); }

void SlotRoll::initSlotRoll() {
    addSprite(*this, "slot_bottom.png");
    for (Sprite*& cell : cells) cell = addChild(Sprite::create());
    resetSlotRoll();
    addSprite(*this, "slot_cover.png");
}

void SlotRoll::resetSlotRoll() {
    float height = kCellPitch;
    for (Sprite* cell : cells) {
        showPicture(*cell, drawFiller());
        cell->setY(height);
        cell->setScale(1);
        height -= kCellPitch;
    }
    speed = kStartSpeed;
    drawCount = 0;
    winStep = 0;
}

void SlotRoll::showPicture(Sprite& cell, int picture) const {
    showFrame(cell, formatText("roll_cell%d%d.png", betType, picture));
}

bool SlotRoll::isAffordable() const {
    const int bet = slotBet[betType];
    return freeTimes > 0 || purseOf(bet) >= std::abs(bet);
}

void SlotRoll::startToRoll() {
    if (rolling || !isAffordable()) return;
    payForSpin();
    rolling = true;
    resetSlotRoll();
    flurryLog(formatText("Slot_Spin_%d", betType));
    apsalarLog0("slot", "play_type", formatText("%d", betType));
    ++FightControl::slotTimes;
    schedule(&SlotRoll::update);
}

// The bet is saved together with the prize.
void SlotRoll::payForSpin() {
    if (freeTimes > 0) {
        --freeTimes;
        apsalarLog0("slot", "play_type", "free");
        return;
    }
    const int bet = slotBet[betType];
    purseOf(bet) -= std::abs(bet);
}

void SlotRoll::update(float) {
    for (Sprite* cell : cells) {
        cell->moveBy({0, scpYInScene(speed)});
        if (cell->y() > kWrapHeight) wrapCell(*cell);
    }
    speed = static_cast<float>(double{speed} - (speed > kSlowSpeed ? kFastBraking : kSlowBraking));
    if (double{speed} < kStopSpeed) stop();
}

void SlotRoll::wrapCell(Sprite& cell) {
    // Going back by whole pitches keeps the overshoot, and so the spacing of the cells.
    cell.moveBy({0, -kCellCount * kCellPitch});
    showPicture(cell, getFrameId());
    // getFrameId has just counted this picture, so the test has to follow it.
    if (drawCount == kPrizeDraw) winCell = &cell;
}

void SlotRoll::stop() {
    constexpr int kPitch = static_cast<int>(kCellPitch);
    // Four pitches are added to keep the remainder from being negative. For a pitch of 40, a
    // remainder of 3 moves the cells down 3 and one of 38 moves them up 2.
    const int pastGrid = static_cast<int>(cells[0]->y() + kCellCount * kCellPitch) % kPitch;
    const int toGrid = pastGrid > kPitch / 2 ? kPitch - pastGrid : -pastGrid;
    for (Sprite* cell : cells) cell->moveBy({0, static_cast<float>(toGrid)});

    unschedule(&SlotRoll::update);
    schedule(&SlotRoll::updateShowWin, kWinInterval);
    MusicManager::playSound("m_slot_stop.mp3");
    MusicManager::playSound("m_slot_add_coins2.mp3");
}

void SlotRoll::updateShowWin(float) {
    if (winStep < std::ssize(slotCellScale)) {
        winCell->setScale(slotCellScale[winStep++]);
        return;
    }
    MusicManager::playSound("m_slot_add_coins.mp3");
    const int prize = slotData[betType][result];
    purseOf(prize) += std::abs(prize);
    DataManager::saveData();
    unschedule(&SlotRoll::updateShowWin);
    rolling = false;
}

int SlotRoll::getFrameId() {
    const SlotOdds& odds = slotExpect[betType];
    const int ticket = randomRoll(kPrizeRollSpread, odds.sum);
    if (++drawCount != kPrizeDraw) return drawFiller();
    result = biasPrize(pictureOfTicket(odds, ticket));
    return result;
}

int SlotRoll::drawFiller() const { return randomRoll(kFillerRollSpread, slotExpect[betType].count); }

int SlotRoll::biasPrize(int picture) const {
    if (FightControl::slotTimes < kFirstSeasonedSpin) return slotWinTransform(picture);

    // The reels share this count, and it is read at the draw, not at the start: counts 35, 75 and
    // 115 are big wins, while 20 to 34 are left to the odds.
    const int spin = FightControl::slotTimes % kSpinsPerRound;
    if (spin == kLuckySpin) return kLuckyPicture[betType];
    if (spin > kLuckySpin && spin <= kLastPoorSpin) return double{randomUnit()} <= kChanceOfSecondPoorest ? 1 : 0;
    return picture;
}

int SlotRoll::slotWinTransform(int picture) const {
    const auto upgrade = std::ranges::find_if(
        kBeginnersLuck, [&](const Upgrade& luck) { return luck.betType == betType && luck.from == picture; });
    return upgrade == kBeginnersLuck.end() ? picture : upgrade->to;
}

}  // namespace ghast
