/*
 * Exercises the provider collection TRptDocs and its TRptDoc items: serial IDs and copying;
 * placing, replacing and deleting items; walking them with an enumerator; own versus shared data
 * sources; the link back to the collection; and a designer page writing its design into its
 * provider.
 */
#include "TestSupport.h"
#include "document/RptDesigner.h"
#include "providers/RptDocs.h"

#include <gtest/gtest.h>
#include <vevezo/Automation.h>

using namespace vevezo;

TEST(Providers, SerialNumbersAndCopies) {
    TRptDocs docs;
    TRptDoc* first = docs.Add();
    TRptDoc* second = docs.Add();
    // Each added provider takes the next ID.
    EXPECT_EQ(second->ID(), first->ID() + 1);
    first->SetName(QStringLiteral("月报"));
    first->SetXML(QStringLiteral("<BVReport/>"));
    first->SetTag(7);
    first->SetRptID(70);
    first->SetFileName(QStringLiteral("/tmp/月报.zrp"));
    first->SetDefault(1);
    first->SetState(RptProviderState::rpsAdded);
    first->SetDefaultChanged(kAutomationTrue);
    const int secondId = second->ID();
    // AssignFrom copies every field checked here but keeps the target's ID, so the copy is still
    // found by its own ID.
    second->AssignFrom(first);
    EXPECT_EQ(second->ID(), secondId);
    EXPECT_EQ(second->Name(), first->Name());
    EXPECT_EQ(second->XML(), first->XML());
    EXPECT_EQ(second->Tag(), 7);
    EXPECT_EQ(second->RptID(), 70);
    EXPECT_EQ(second->FileName(), first->FileName());
    EXPECT_EQ(second->Default(), 1);
    EXPECT_EQ(second->State(), RptProviderState::rpsAdded);
    // kAutomationTrue is stored as -1.
    EXPECT_EQ(second->DefaultChanged(), -1);
    EXPECT_EQ(docs.ProviderByID(secondId), second);
    EXPECT_EQ(docs.ProviderByID(-5), nullptr);

    first->SetDefault(kAutomationTrue); // the same truth: the first value stays
    EXPECT_EQ(first->Default(), 1);
    first->SetDefault(0);
    EXPECT_EQ(first->Default(), 0);
}

TEST(Providers, InsertDeleteItemsAndEnumeration) {
    TRptDocs docs;
    TRptDoc* a = docs.Add();
    TRptDoc* b = docs.Add();
    TRptDoc* front = docs.Insert(0);
    // An index past the end appends, so with three items this one lands at index 3. Reading an
    // index past the last item gives null.
    TRptDoc* back = docs.Insert(5);
    EXPECT_EQ(docs.Items(0), front);
    EXPECT_EQ(docs.Items(1), a);
    EXPECT_EQ(docs.Items(2), b);
    EXPECT_EQ(docs.Items(3), back);
    EXPECT_EQ(docs.Items(4), nullptr);
    EXPECT_EQ(front->Owner(), &docs);

    TRptDocs others;
    TRptDoc* p = others.Add();
    p->SetName(QStringLiteral("外来"));
    // Replacing copies p's fields into the item already at index 1, which is a. That is why the
    // walk below still yields a, and why p itself is not in the collection.
    docs.SetItems(1, p);
    EXPECT_EQ(docs.IndexOfProvider(p), -1); // the item is a copy
    EXPECT_EQ(docs.Items(1)->Name(), QStringLiteral("外来"));
    // An out-of-range index is ignored for both replacing and deleting, so only deleting index 0
    // lowers the count, from 4 to 3.
    docs.SetItems(9, p);
    docs.Delete(9);
    docs.Delete(0);
    EXPECT_EQ(docs.Count(), 3);

    TRptPvdsEnumerator walk = docs.NewEnum();
    QList<TRptDoc*> got;
    // Next returns true only when it delivered as many items as asked for, and it adds what it
    // found to the list either way.
    EXPECT_TRUE(walk.Next(1, got));
    EXPECT_TRUE(walk.Next(1, got));
    // The clone starts where walk stands, after two items, so asking it for five yields only back
    // and returns false.
    TRptPvdsEnumerator copy = walk.Clone();
    EXPECT_TRUE(walk.Next(1, got));
    EXPECT_FALSE(walk.Next(1, got));
    EXPECT_EQ(got, (QList<TRptDoc*>{a, b, back}));
    QList<TRptDoc*> rest;
    EXPECT_FALSE(copy.Next(5, rest));
    EXPECT_EQ(rest, QList<TRptDoc*>{back});
    TRptPvdsEnumerator fresh = docs.NewEnum();
    QList<TRptDoc*> all;
    EXPECT_FALSE(fresh.Next(5, all));
    EXPECT_EQ(all.size(), 3);
    fresh.Reset();
    EXPECT_TRUE(fresh.Skip(3));
    EXPECT_FALSE(fresh.Skip(1));
}

TEST(Providers, OwnAndSharedDataSources) {
    TRptDocs docs;
    TRptDoc* p = docs.Add();
    EXPECT_EQ(p->DataSources(), nullptr);
    docs.SetSingleDataSources(1);
    TRptDSOs* const shared = docs.DataSources();
    ASSERT_TRUE(shared);
    docs.SetSingleDataSources(kAutomationTrue); // the same truth: still the one collection
    EXPECT_EQ(docs.DataSources(), shared);
    EXPECT_EQ(p->DataSources(), shared);
    TRptDoc* later = docs.Add();
    EXPECT_EQ(later->DataSources(), shared); // no own sources: the shared ones
    // The first call gives the provider sources of its own and returns true. A second call finds
    // them already there and returns false.
    EXPECT_TRUE(later->CreateDataSources());
    EXPECT_NE(later->DataSources(), shared);
    EXPECT_FALSE(later->CreateDataSources());

    // With shared sources a copy keeps its own; without, it shares the source's.
    TRptDocs separate;
    TRptDoc* q = separate.Add();
    q->AssignFrom(later);
    EXPECT_EQ(q->DataSources(), later->DataSources());
    p->AssignFrom(later);
    EXPECT_EQ(p->DataSources(), shared);

    // Switching shared sources off keeps the collection that was created earlier.
    docs.SetSingleDataSources(0);
    EXPECT_EQ(docs.DataSources(), shared);
}

TEST(Providers, ALinkToTheCollectionDoesNotKeepItAlive) {
    RptDocPtr kept;
    {
        TRptDocs docs;
        docs.Add();
        docs.SetSingleDataSources(1);
        kept = docs.Item(0);
    }
    ASSERT_TRUE(kept);
    // The owner link is cleared when the collection ends, yet the provider lives on through the
    // pointer.
    EXPECT_EQ(kept->Owner(), nullptr);
    EXPECT_TRUE(kept->DataSources()); // the shared sources it was given stay with it
}

TEST(Providers, APageWritesItsDesignBackIntoTheProvider) {
    TRptDocs docs;
    TRptDoc* provider = docs.Add();
    provider->SetXML(
        QStringLiteral("<BVReport Title=\"原\" PaperWidth=\"2100\" PaperHeight=\"2970\"/>"));
    TRptDesigner page;
    page.SetProvider(provider);
    page.SetTitle(QStringLiteral("改"));
    page.SetDirty(true);
    // Detaching the page after the title change and the dirty mark writes the new title into the
    // provider's XML and marks the provider dirty.
    page.SetProvider(nullptr);
    EXPECT_TRUE(provider->XML().contains(QStringLiteral("Title=\"改\"")));
    EXPECT_EQ(provider->State(), RptProviderState::rpsDirty);
}
