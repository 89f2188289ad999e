/*
 * Checks the Parameters source that TRptDSOs creates when a parameter is first set. It covers
 * which names and values are accepted and how the values read back as fields and in expressions.
 * It also covers how designs are searched for a parameter, and how database sources whose commands
 * name a parameter are closed and read again when it changes. Field and Expression call GetValue
 * at row 1 with kinds 1 and 7.
 */
#include "data/sources/ParameterSource.h"

#include "TestSupport.h"
#include "data/SqliteFixture.h"
#include "data/sources/RptDSOs.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// A field's value, and an expression's, as an element bound to them shows it.
QVariant Field(TRptDSOs& sources, const char* path) {
    return sources.GetValue(1, QString(), QString::fromUtf8(path), 0, QString(), 1, 1, nullptr);
}
QVariant Expression(TRptDSOs& sources, const char* expression) {
    return sources.GetValue(7, QString(), QString::fromUtf8(expression), 0, QString(), 1, 1,
                            nullptr);
}

// A source Customers whose command names :city.
TRptDSO* AddCustomers(TRptDSOs& sources) {
    // The source is only configured here, and callers open it. Without a value for :city its read
    // fails.
    TRptDSO* customers = sources.Add();
    customers->SetDataName(QStringLiteral("Customers"));
    customers->SetSource(QStringLiteral("SELECT name FROM customers WHERE city = :city"));
    customers->SetDataType(EnumRptDSType::rptDSdb);
    customers->SetIsMain(true);
    return customers;
}

} // namespace

TEST(ParameterSource, HoldsEachValueAsTheFieldOfItsNameAndReadsItBack) {
    TRptDSOs sources;
    // No Parameters source exists until a parameter is set.
    EXPECT_EQ(sources.IndexOf(QStringLiteral("Parameters")), -1);
    // Each value is stored as given and reads back unchanged under any letter case of the name.
    // This holds whether the value holds quotes, markup, blanks or line breaks, or is a null
    // string.
    const QString values[] = {QStringLiteral("O'Brien; DROP TABLE invoices"),
                              QStringLiteral("<a href=\"x\">&amp;</a>"), QStringLiteral("  "),
                              QStringLiteral("张 三\r\n李四"), QString()};
    for (const QString& value : values) {
        ASSERT_TRUE(sources.SetParameter(QStringLiteral("customer"), value)) << value.toStdString();
        EXPECT_EQ(sources.Parameters().Value(QStringLiteral("Customer")), value);
        EXPECT_EQ(Field(sources, "Parameters.customer").toString(), value);
        EXPECT_EQ(Field(sources, "parameters.CUSTOMER").toString(), value);
    }
    ASSERT_TRUE(sources.SetParameter(QStringLiteral("year"), QStringLiteral("2024")));
    // The second parameter adds no source, so the collection still counts one. It holds two values
    // because each new customer value replaced the one before.
    EXPECT_EQ(sources.Count(), 1);
    EXPECT_EQ(sources.Parameters().Values().size(), 2);
    // The stored text 2024 computes as a number in an expression, 2024 + 1 = 2025, and stays text
    // when joined with other words.
    EXPECT_EQ(Expression(sources, "{Parameters.year} + 1"), QVariant(2025));
    EXPECT_EQ(Expression(sources, "年度：{Parameters.year}"),
              QVariant(QStringLiteral("年度：2024")));
    // Kind 2 returns the field part of the path, year, not its value.
    EXPECT_EQ(sources.GetValue(2, QString(), QStringLiteral("Parameters.year"), 0, QString(), 1, 1,
                               nullptr),
              QVariant(QStringLiteral("year")));
}

TEST(ParameterSource, RefusesNamesThatAreNoParameterNamesAndValuesXmlCannotHold) {
    TRptDSOs sources;
    // The refused names are empty, starting with a digit, non-ASCII letters, containing a space
    // and containing a dot. Each refusal puts the name in LastError.
    for (const char* name : {"", "1st", "客户", "a b", "a.b"}) {
        EXPECT_FALSE(sources.SetParameter(QString::fromUtf8(name), QStringLiteral("x"))) << name;
        EXPECT_TRUE(sources.LastError().contains(QString::fromUtf8(name))) << name;
    }
    // A control character is refused by value, and the error names its code point.
    EXPECT_FALSE(sources.SetParameter(QStringLiteral("bell"), QStringLiteral("a\x07")));
    EXPECT_TRUE(sources.LastError().contains(QStringLiteral("U+0007")))
        << sources.LastError().toStdString();
    // Refusals create no Parameters source, and a later success empties LastError.
    EXPECT_EQ(sources.Count(), 0);
    EXPECT_TRUE(sources.SetParameter(QStringLiteral("ok"), QStringLiteral("1")));
    EXPECT_TRUE(sources.LastError().isEmpty());
}

TEST(ParameterSource, DesignsMentionAParameterAsAFieldOfTheSource) {
    // The source name matches without letter case and may be bracketed, but the parameter must
    // match a whole field. So customer_id, MyParameters and another source's field named customer
    // do not count.
    EXPECT_TRUE(MentionsParameter(QStringLiteral("DataField=\"Parameters.customer\""),
                                  QStringLiteral("customer")));
    EXPECT_TRUE(MentionsParameter(QStringLiteral("客户：{[parameters].Customer}"),
                                  QStringLiteral("customer")));
    EXPECT_FALSE(
        MentionsParameter(QStringLiteral("{Parameters.customer_id}"), QStringLiteral("customer")));
    EXPECT_FALSE(
        MentionsParameter(QStringLiteral("{MyParameters.customer}"), QStringLiteral("customer")));
    EXPECT_FALSE(
        MentionsParameter(QStringLiteral("{Customers.customer}"), QStringLiteral("customer")));
}

using ParameterSources = SqliteFixture;

TEST_F(ParameterSources, DatabaseSourcesReadTheirRecordsAgainWithANewValue) {
    TRptDSOs sources;
    sources.SetConnectionString(Sqlite());
    TRptDSO* customers = AddCustomers(sources);
    customers->Open();
    // Without a value for :city the read fails, and the error names the parameter.
    EXPECT_FALSE(customers->Parsed());
    EXPECT_TRUE(customers->LastError().contains(QStringLiteral("city")))
        << customers->LastError().toStdString();

    // Setting the value lets the next field read run the command with it bound, and the source
    // records the parameters it asked for.
    ASSERT_TRUE(sources.SetParameter(QStringLiteral("city"), QStringLiteral("北京")));
    EXPECT_EQ(Field(sources, "Customers.name"), QVariant(QStringLiteral("华北商贸")));
    EXPECT_EQ(customers->AskedParameters(), QStringList{QStringLiteral("city")});

    // City is the same parameter in another letter case. Its new value closes the source, and the
    // next field read opens it again with Shanghai.
    ASSERT_TRUE(sources.SetParameter(QStringLiteral("City"), QStringLiteral("Shanghai")));
    EXPECT_FALSE(customers->Parsed());
    EXPECT_EQ(Field(sources, "Customers.name"), QVariant(QStringLiteral("Acme")));

    // The same value again reads nothing again; another parameter closes only askers.
    const RecordsetPtr read = customers->Records();
    ASSERT_TRUE(sources.SetParameter(QStringLiteral("city"), QStringLiteral("Shanghai")));
    EXPECT_EQ(customers->Records(), read);
    TRptDSO* all = sources.Add();
    all->SetSource(QStringLiteral("SELECT * FROM customers"));
    all->SetDataType(EnumRptDSType::rptDSdb);
    all->Open();
    const RecordsetPtr allRead = all->Records();
    // The source all asks for no parameter, so it keeps its records. Customers is closed even
    // though other is not among its asked parameters.
    ASSERT_TRUE(sources.SetParameter(QStringLiteral("other"), QStringLiteral("x")));
    EXPECT_EQ(all->Records(), allRead);
    EXPECT_TRUE(all->AskedParameters().isEmpty());
    EXPECT_FALSE(customers->Parsed());
}
