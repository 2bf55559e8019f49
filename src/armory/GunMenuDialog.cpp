// The money dialog: one box that offers Vuzoda, offers a locked gun, or says that the purse is too light.
#include "armory/GunMenu.h"
#include "core/BuyCoins.h"
#include "core/FreeButton.h"
#include "core/ScreenChanger.h"
#include "core/Widgets.h"

namespace ghast {
namespace {

constexpr int kDialogZ = 1;
constexpr int kBarZ = 100;
constexpr int kFreeButtonType = 1;

constexpr Vec2 kScreenMiddle = scpInScene(240, 160);
constexpr float kBarShownY = scpYInScene(17);
constexpr float kBarHiddenY = scpYInScene(-22.5F);
constexpr int kShadowOpacity = 230;

// Each move aims a little past its end, so that it gets there.
constexpr float kOpeningScale = 0.7F;
// Five ticks take the scale from 0.7 past 1, and the sixth sets it to exactly 1.
constexpr float kOpeningAim = 1.05F;
constexpr float kClosedScale = 1.3F;
// From 1 the scale passes 1.3 on the ninth tick, and the tenth hides the dialog.
constexpr float kClosingAim = 1.35F;

/// In layout points from the dialog's middle, but for the free button, which is placed on the screen.
struct Layout {
    float backScale;
    Vec2 back;
    Vec2 words;
    Vec2 yes;  ///< No is its mirror image.
    Vec2 coinsBox;
    Vec2 coins;
    Vec2 gem;
    Vec2 gems;
    Vec2 freeButton;
};

// For the heroine's offer, with a larger background. The other two questions share the plain
// layout.
constexpr Layout kHireLayout{.backScale = 0.9F,
                             .back = {0, 22.5F},
                             .words = {0, 62.5F},
                             .yes = {74, -62},
                             .coinsBox = {74.5F, 95},
                             .coins = {46, 84.5F},
                             .gem = {-38, 92},
                             .gems = {-25, 84.5F},
                             .freeButton = {90, 260}};
constexpr Layout kPlainLayout{.backScale = 0.7F,
                              .back = {0, 20},
                              .words = {0, 20},
                              .yes = {51.5F, -50},
                              .coinsBox = {43.5F, 55},
                              .coins = {13.5F, 45},
                              .gem = {-65, 52},
                              .gems = {-50, 45},
                              .freeButton = {117, 240}};

/// By question.
constexpr std::array kWords{"buyheroword.png", "unlocknowword.png", "lackmoney.png"};

// Halves the distance at each call, so the bar never quite arrives: from -22.5 to 17 it goes to
// -2.75, then 7.125. The last step of a move sets the exact end.
void moveHalfwayTo(BuyCoins& bar, float y) { bar.setBuyCoinsPosition((bar.getBuyCoinsPosition() + y) / 2); }

}  // namespace

// Creates one set of widgets for the three questions, hidden at first. Most get no place here,
// since showDialog lays them out anew each time.
void GunMenu::initMoneyDialog() {
    dialog.shadow = addSprite(*this, "achieveshadow.png", scpInScene(-20, -32), kLowerLeft, kDialogZ);
    dialog.shadow->setScale(8);
    dialog.shadow->setVisible(false);
    dialog.bar = addChild(BuyCoins::create(kArmoryScene), kBarZ);
    dialog.bar->setBuyCoinsPosition(kBarHiddenY);

    dialog.root = addChild(Node::create(), kDialogZ);
    Node& root = *dialog.root;
    root.setPosition(kScreenMiddle);
    root.setVisible(false);
    dialog.back = addSprite(root, "missionbackground.png");
    dialog.words = addSprite(root, "lackmoney.png");

    dialog.menu = addMenu(root);
    dialog.no = addButton(*dialog.menu, "reset_no.png", "reset_no_on.png", {}, [this] { noCallBack(); });
    dialog.yes = addButton(*dialog.menu, "reset_yes.png", "reset_yes_on.png", {}, [this] { yesCallBack(); });
    // The coin box and the gem are buttons as well, and both lead to the same callback.
    dialog.coinsBox = addButton(*dialog.menu, "totalmoneyback.png", {}, [this] { buyCoinsCallBack(); });
    dialog.gem = addButton(*dialog.menu, "gem.png", {}, [this] { buyCoinsCallBack(); });

    dialog.unlockPrice = addDigitLabel(root, kDigitHeight, scpInScene(FightControl::isChinese ? -22 : -32, 25));
    dialog.unlockPrice->setAnchor(kCenter);
    dialog.heroine = addSprite(root, "dialogfemalegun.png", scpInScene(0, 7.5F));
    dialog.coins = addDigitLabel(root, kDigitHeight);
    dialog.gems = addDigitLabel(root, kDigitHeight);
    dialog.freeButton = root.addChild(FreeButton::create(kFreeButtonType));
    // Cancels the root's own offset, so that at scale 1 the button's screen coordinates hold:
    // (240, 160) minus (240, 160) plus (90, 260) is (90, 260).
    dialog.freeButton->setPosition(kScreenMiddle * -1);
}

void GunMenu::showDialog(Question asked) {
    // Set first, because setDialogPosition picks the layout by it, and yesCallBack later picks the
    // action by it.
    question = asked;
    setDialogPosition();
    showNumber(*dialog.coins, FightControl::totalMoney);
    showNumber(*dialog.gems, FightControl::totalGem);
    // The enum value is the index, so kWords must keep the order of Question.
    showFrame(*dialog.words, kWords[static_cast<std::size_t>(asked)]);
    dialog.heroine->setVisible(asked == Question::hire);
    dialog.unlockPrice->setVisible(asked == Question::unlock);
    // The price table has entries for firearms only. The stick counts as owned, and must not be
    // offered here.
    if (asked == Question::unlock) showNumber(*dialog.unlockPrice, unlockNowGem[selectedGun]);

    // The last question may still have been fading away.
    setDialogOpacity(kOpaque);
    // Starts small again even if the previous dialog was still growing out of sight.
    dialog.root->setScale(kOpeningScale);
    dialog.root->setVisible(true);
    dialog.shadow->setOpacity(0);
    dialog.shadow->setVisible(true);
    // The screen's own menus lie under the dialog and would otherwise still take taps.
    setMenusEnabled(false);
    // From here on the shared ticker opens instead of closes, and the dialog accepts answers.
    isDialogShown = true;
    schedule(&GunMenu::updateShowMoneyDialog, kTick);
}

void GunMenu::setDialogPosition() {
    const Layout& layout = question == Question::hire ? kHireLayout : kPlainLayout;
    dialog.back->setScale(layout.backScale);
    dialog.back->setPosition(scpInScene(layout.back));
    dialog.words->setPosition(scpInScene(layout.words));
    dialog.yes->setPosition(scpInScene(layout.yes));
    dialog.no->setPosition(scpInScene(-layout.yes.x, layout.yes.y));
    dialog.coinsBox->setPosition(scpInScene(layout.coinsBox));
    dialog.coins->setPosition(scpInScene(layout.coins));
    dialog.gem->setPosition(scpInScene(layout.gem));
    dialog.gems->setPosition(scpInScene(layout.gems));
    dialog.freeButton->setFreeButtonPosition(scpInScene(layout.freeButton));
}

// Just turns the direction. The box stays visible until stepDialogShut has run its course, and
// question keeps its value.
void GunMenu::closeDialog() {
    isDialogShown = false;
    // setDialogOpacity does not cover the price, so it vanishes at once rather than staying solid
    // while the rest fades.
    dialog.unlockPrice->setVisible(false);
    schedule(&GunMenu::updateShowMoneyDialog, kTick);
}

void GunMenu::updateShowMoneyDialog(float) {
    if (isDialogShown) {
        stepDialogOpen();
    } else {
        stepDialogShut();
    }
}

void GunMenu::stepDialogOpen() {
    float scale = dialog.root->scaleX();
    if (scale < 1) {
        scale += (kOpeningAim - scale) / 3;
        moveHalfwayTo(*dialog.bar, kBarShownY);
    } else {
        scale = 1;
        dialog.bar->setBuyCoinsPosition(kBarShownY);
        unschedule(&GunMenu::updateShowMoneyDialog);
    }
    dialog.root->setScale(scale);
    // The shadow darkens with the scale: 187 after the first tick, 230 at full size.
    dialog.shadow->setOpacity(static_cast<int>(scale * kShadowOpacity));
}

void GunMenu::stepDialogShut() {
    float scale = dialog.root->scaleX();
    if (scale >= kClosedScale) {
        dialog.root->setVisible(false);
        dialog.shadow->setVisible(false);
        dialog.bar->setBuyCoinsPosition(kBarHiddenY);
        // After a yes, the menus stay disabled until the box is gone.
        setMenusEnabled(true);
        unschedule(&GunMenu::updateShowMoneyDialog);
        return;
    }
    scale += (kClosingAim - scale) / 5;
    // The share of the fade still left: 1 at scale 1, 0.8 after the first tick, about 0.13 on the
    // last one before the box is hidden.
    const float left = (kClosingAim - scale) / (kClosingAim - 1);
    dialog.root->setScale(scale);
    setDialogOpacity(static_cast<int>(left * kOpaque));
    dialog.shadow->setOpacity(static_cast<int>(left * kShadowOpacity));
    moveHalfwayTo(*dialog.bar, kBarHiddenY);
}

void GunMenu::setDialogOpacity(int opacity) {
    // The shadow is left out, as it fades from its own lower maximum.
    for (Sprite* sprite : {dialog.back, dialog.words, dialog.heroine}) sprite->setOpacity(opacity);
    for (NumberLabel* label : {dialog.coins, dialog.gems}) label->setOpacity(opacity);
    dialog.menu->setOpacity(opacity);
}

void GunMenu::setMenusEnabled(bool enabled) {
    supplyMenu->setEnabled(enabled);
    buttons.menu->setEnabled(enabled);
    grid.freeButton->setMenuEnable(enabled);
}

// A closing dialog takes no answer. Its buttons stay enabled, so that a double tap does not reach what lies under them.

void GunMenu::yesCallBack() {
    if (!isDialogShown) return;
    playButtonSound();
    // Comes before the action: called afterwards, it would shut a dialog that the action itself
    // had opened.
    closeDialog();
    switch (question) {
        case Question::hire: hireVuzoda(); break;
        case Question::unlock: unlockSelectedGun(); break;
        case Question::lackMoney: leaveForBank("GunMenuLackMoney"); break;
    }
}

void GunMenu::noCallBack() {
    if (!isDialogShown) return;
    playButtonSound();
    // No starts nothing further, so the menus return right away instead of waiting for the fade to
    // end.
    setMenusEnabled(true);
    closeDialog();
}

}  // namespace ghast
