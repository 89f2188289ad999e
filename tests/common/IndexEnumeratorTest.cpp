/*
 * Checks IndexEnumerator's Skip over a three-item container that offers Count and Items. Each case
 * takes some items with Next, skips, then asks Next for one more. A skip that lands on or before
 * the end succeeds, while one past the end, at INT_MAX or negative answers false and leaves
 * nothing more to take.
 */
#include "common/IndexEnumerator.h"

#include <climits>
#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// Offers the Count and Items-by-index members that IndexEnumerator<Numbers, int> uses here; Items
// hands out pointers into the array.
struct Numbers {
    int values[3] = {10, 20, 30};
    int Count() const { return 3; }
    int* Items(int i) const { return const_cast<int*>(&values[i]); }
};

} // namespace

TEST(IndexEnumerator, SkippingBeyondTheEndStopsThereWhateverTheCount) {
    const Numbers numbers;
    const struct {
        // The case {1, 1, true, 30} takes 10, skips 20 and then gets 30; {1, 2, true, 0} lands
        // exactly at the end, which succeeds but leaves nothing.
        int first; // items taken before skipping
        int skip;
        bool skipped;
        int next; // the value Next then gives, 0 for none
    } cases[] = {
        {1, 1, true, 30},       {1, 0, true, 20},       {1, 2, true, 0},   {1, 3, false, 0},
        {1, INT_MAX, false, 0}, {3, INT_MAX, false, 0}, {0, -1, false, 0}, {2, INT_MIN, false, 0},
    };
    for (const auto& c : cases) {
        IndexEnumerator<Numbers, int> walk(&numbers);
        QList<int*> taken;
        walk.Next(c.first, taken);
        EXPECT_EQ(walk.Skip(c.skip), c.skipped) << c.first << " then " << c.skip;
        QList<int*> next;
        EXPECT_EQ(walk.Next(1, next), c.next != 0) << c.first << " then " << c.skip;
        // Zero can stand for nothing taken because every stored value is non-zero.
        EXPECT_EQ(next.isEmpty() ? 0 : *next.first(), c.next) << c.first << " then " << c.skip;
    }
}
