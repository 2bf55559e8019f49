/*
 * Answers date questions: whether a free spin is due, whether a promotion is on and at what ratio.
 * Dates are yyyymmdd integers, so the later date is the larger number. The tests compare stored
 * fields with currentDate, which has to be set from getCurrentDate first, while dealPromotion
 * refills the promotion fields from the host's code.
 */
#include <algorithm>
#include <charconv>
#include <ctime>
#include <optional>

#include "core/FightControl.h"
#include "core/HostCalls.h"
#include "engine/Engine.h"

namespace ghast {
namespace {

/// The first day as yyyymmdd, then one digit for the days that follow it and one for the ratio.
constexpr std::size_t kPromotionCodeLength = 10;

/// The ratio digits that the bank has a badge for. Any other counts as the first.
constexpr std::array kPromotionTenths{3, 5, 7};

constexpr bool isDigit(char character) { return character >= '0' && character <= '9'; }

std::optional<int> parsePromotionCode(std::string_view code) {
    // The digit check is needed because from_chars takes a leading minus and stops at a stray
    // letter without an error. A code above 2147483647 does not fit an int and is refused by
    // from_chars itself.
    if (code.size() != kPromotionCodeLength || !std::ranges::all_of(code, isDigit)) return std::nullopt;
    int value = 0;
    if (std::from_chars(code.data(), code.data() + code.size(), value).ec != std::errc{}) return std::nullopt;
    return value;
}

}  // namespace

int FightControl::getCurrentDate() {
    const std::time_t now = engine::Engine::current().now();
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, sizeof "yyyymmdd"> text{};
    return convertCharToInt({text.data(), std::strftime(text.data(), text.size(), "%Y%m%d", &local)});
}

int FightControl::convertCharToInt(std::string_view digits) {
    int value = 0;
    for (const char digit : digits) value = value * 10 + (digit - '0');
    return value;
}

bool FightControl::isToFreeSpin() {
    return currentDate - installDate >= totalFreeTime && lastFreeDate < currentDate && maxDate < currentDate;
}

bool FightControl::isPromotion() { return isPromotionOn(currentDate); }

// Both ends count: a start of 20140110 with 3 days runs up to and including 20140113, and 0 days
// still covers the start date.
bool FightControl::isPromotionOn(int date) {
    return promotionStartDate <= date && date <= promotionStartDate + promotionDays;
}

int FightControl::promotionTenths() {
    return std::ranges::count(kPromotionTenths, promotionRatio) > 0 ? promotionRatio : kPromotionTenths.front();
}

// Splits the code by place: 2014011035 gives the start 20140110, 3 days and the ratio 5. A refused
// code leaves the previous promotion untouched.
bool FightControl::dealPromotion() {
    const std::optional<int> code = parsePromotionCode(getCutOffString());
    if (!code) return false;
    promotionStartDate = *code / 100;
    promotionDays = *code / 10 % 10;
    promotionRatio = *code % 10;
    return true;
}

}  // namespace ghast
