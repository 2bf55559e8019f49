#include "battle/actors/Boss.h"
#include "core/FightControl.h"
#include "core/MusicManager.h"
#include "core/Random.h"
#include "core/Text.h"
#include "core/TextureManager.h"

namespace ghast {

using engine::Vec2;

namespace {

/// From the body to the hit splash, by boss type.
constexpr std::array<Vec2, kBossTypeCount> kSplashOffset{{{40, -80}, {0, -50}, {25, -70}}};
constexpr float kSplashScatter = 30;
constexpr int kLastSplashStep = 2;

/// The brute's fall: how much further it tips, how the impact squashes it, and its leg frame (or none new).
struct ToppleStep {
    float tip;
    int leg = -1;
    float squash = 1;
};
constexpr std::array<ToppleStep, 16> kTopple{{
    {0, 0},
    {2, 1},
    {3, 2},
    {3, 3},
    {3, 4},
    {4, 5},
    {4},
    {5},
    {5},
    {5},
    {7},
    {9},
    {14},
    {34, 4, 0.95F},
    {0, 2, 1.03F},
    {0, 0},
}};
constexpr int kToppleImpactStep = 13;

// The spitter and the leaper both give way to whole-figure frames on this step, and are heard on the next.
constexpr int kFirstWholeStep = 15;
constexpr int kCryStep = 16;

constexpr Vec2 kBurstOffset{0, 156};
constexpr float kSwellPerStep = 0.01F;
constexpr int kLastBurstStep = 32;
constexpr int kStepsPerBurstFrame = 3;
constexpr int kBurstGoneStep = 40;

constexpr float kShudder = 4;
constexpr float kShudderLift = 8;
constexpr Vec2 kBleedOffset{10, 76};
constexpr float kBleedScale = 0.8F;
constexpr int kStepsPerBleedFrame = 3;
constexpr Vec2 kCollapseOffset{0, 76};
constexpr int kLastCollapseStep = 24;
constexpr int kCollapseGoneStep = 30;

int rewardAtLevel(int level) { return 20 * level + 100; }

}  // namespace

void Boss::showHurt() {
    hurtStep = 0;
    const Vec2 scatter{kSplashScatter * randomSigned(), kSplashScatter * randomSigned()};
    const bool isFlipped = randomSigned() > 0;
    bloodSprite->setPosition(body->position() + kSplashOffset[bossType] + scatter);
    bloodSprite->setFlippedX(isFlipped);
    bloodSprite->setAnchor({isFlipped ? 1.0F : 0.0F, 0});
    bloodSprite->setVisible(true);
}

void Boss::setActionHurt() {
    bloodSprite->setFrame(TextureManager::loadFrame(formatText("w_blood%d.png", hurtStep)));
    if (++hurtStep <= kLastSplashStep) return;
    bloodSprite->setVisible(false);
    hurtStep = kStepOff;
}

void Boss::startDeath() {
    bossAction = kDie;
    isDying = true;
    dieStep = 0;
    attackStep = kStepOff;
    hurtStep = kStepOff;
    // The end of the leap would clear its dust and the glob's last step its puddle, and neither will come now: the
    // death stops both timers, and nothing of a beaten boss may hurt the hero.
    effectSprite->setVisible(false);
    projectileStep = kStepOff;
}

void Boss::setActionDie() {
    if (dieStep == 0) {
        payReward();
        bloodSprite->setVisible(false);
        FightControl::heroCenterX = FightControl::kOutOfReach;
        FightControl::isKillBoss = true;
    }
    switch (bossType) {
        case kBruteBoss: dealDie0(); break;
        case kSpitterBoss: dealDie1(); break;
        default: dealDie2(); break;
    }
    if (++dieStep <= bossDieFrameCount[bossType]) return;
    dieStep = kStepOff;
    // A dying boss can still be shot, and the timer that would play out its last splash stops here.
    bloodSprite->setVisible(false);
    hurtStep = kStepOff;
    unscheduleAll();
    FightControl::missionBossDie = true;
}

void Boss::payReward() {
    const int reward = rewardAtLevel(FightControl::currentLevel());
    FightControl::totalMoney += reward;
    FightControl::achieveMoney += reward;
}

// The brute topples over backwards.
void Boss::dealDie0() {
    if (dieStep >= std::ssize(kTopple)) return;
    const ToppleStep& step = kTopple[dieStep];
    root->setRotation(root->rotation() + mirrored(step.tip));
    root->setScaleX(step.squash);
    if (step.leg >= 0) showFrame(*leg, "leg", step.leg);
    if (dieStep < kTopplePoses) {
        const auto& [bodies, handsFront, handsBack, heads] = boss0DieFrame;
        setBossActionFrame(bodies[dieStep], handsFront[dieStep], handsBack[dieStep], heads[dieStep]);
    }
    if (dieStep == kToppleImpactStep) MusicManager::playSound("m_boss_die0.mp3");
}

// The spitter swells and bursts.
void Boss::dealDie1() {
    if (dieStep == 0) {
        pose.handFront.rotation = 0;
        pose.handBack.rotation = 0;
        poseAt(0, 0);
        dieSprite->setPosition(leg->position() + kBurstOffset);
    }
    if (dieStep < kFirstWholeStep) {
        root->setScaleX(1 + kSwellPerStep * static_cast<float>(dieStep));
    } else if (dieStep <= kLastBurstStep) {
        root->setScaleX(1);
        setBossVisible(false);
        showDieFrame("die", (dieStep - kFirstWholeStep) / kStepsPerBurstFrame);
    }
    if (dieStep == kCryStep) MusicManager::playSound("m_boss_die1.mp3");
    if (dieStep == kBurstGoneStep) dieSprite->setVisible(false);
}

// The leaper shudders, bleeds and collapses.
void Boss::dealDie2() {
    if (dieStep == 0) {
        move(-kShudder / 2, 0);
        poseAt(0, kShudderLift);
    } else if (dieStep < kFirstWholeStep) {
        move(dieStep % 2 == 1 ? kShudder : -kShudder, 0);
        dieSprite->setScale(kBleedScale);
        dieSprite->setPosition(leg->position() + Vec2{mirrored(kBleedOffset.x), kBleedOffset.y});
        showDieFrame("dieblood", dieStep / kStepsPerBleedFrame);
    } else if (dieStep <= kLastCollapseStep) {
        setBossVisible(false);
        dieSprite->setScale(1);
        dieSprite->setPosition(leg->position() + kCollapseOffset);
        showDieFrame("die", dieStep - kFirstWholeStep);
    }
    if (dieStep == kCryStep) MusicManager::playSound("m_boss_die2.mp3");
    if (dieStep == kCollapseGoneStep) dieSprite->setVisible(false);
}

void Boss::showDieFrame(const char* kind, int number) {
    showFrame(*dieSprite, kind, number);
    dieSprite->setVisible(true);
}

}  // namespace ghast
