#pragma once

#include <array>

#include "hub/ScissorLayer.h"

namespace ghast {

/// The achievements: their rules, and the list that shows them as they stand when it is built. They are never stored,
/// but follow FightControl's counters, in both directions.
class MyList : public ScissorLayer {
public:
    static constexpr int kAchievementCount = 39;
    using Flags = std::array<bool, kAchievementCount>;

    /// Which are reached. Call setAchieve() before reading it.
    static inline Flags isAchieve{};
    /// What the battle last knew of them, by which it tells the new ones.
    static inline Flags isAchieveTmp{};

    static void setAchieve();

    static std::unique_ptr<MyList> create() { return std::make_unique<MyList>(); }
    MyList();

    /// Shows the list, with or without the rows below the first five.
    void setShowVisible(bool showsLowerRows);

    /// Holds the rows. Its y is the scroll position.
    Node* container;

private:
    struct Row {
        Node* node;
        NumberLabel* progress;
    };

    void initMyList();
    Row addRow(int index);
    void setProgress();

    std::array<Row, kAchievementCount> rows{};
};

}  // namespace ghast
