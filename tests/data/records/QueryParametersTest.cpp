#include "data/records/QueryParameters.h"

#include "TestSupport.h"
#include "common/Error.h"
#include "data/SqliteFixture.h"
#include "data/records/Connection.h"
#include "data/records/Placeholders.h"

#include <gtest/gtest.h>

using namespace vevezo;

namespace {

QList<int> Ids(Recordset& rs) {
    QList<int> ids;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        ids << rs.Value(QStringLiteral("id")).toInt();
    }
    return ids;
}

// Names that hold SQL, CJK letters and blanks, nothing, or are null.
class Parameters : public SqliteFixture {
protected:
    void SetUp() override {
        SqliteFixture::SetUp();
        Run({"CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT)",
             "INSERT INTO people VALUES (1, 'O''Brien; DROP TABLE people'), (2, 'O''Brien'), "
             "(3, '张 三 '), (4, ''), (5, NULL), (6, ':name')"});
    }

    // The ids of the people whose name is the parameter's value.
    QList<int> Named(const QString& value) {
        QueryParameters parameters;
        parameters.Set(QStringLiteral("name"), value);
        RecordsetPtr rs = Connection(Sqlite()).Execute(
            QStringLiteral("SELECT id FROM people WHERE name = :name ORDER BY id"), parameters);
        return Ids(*rs);
    }

    int PeopleCount() {
        QueryParameters none;
        return Connection(Sqlite())
            .Execute(QStringLiteral("SELECT count(*) AS id FROM people"), none)
            ->Value(0)
            .toInt();
    }
};

} // namespace

TEST(ParameterNames, AreAsciiLettersDigitsAndUnderscoresNotStartingWithADigit) {
    for (const char* name : {"customer", "Customer_2", "_x", "a1"}) {
        EXPECT_TRUE(IsParameterName(QString::fromUtf8(name))) << name;
    }
    for (const char* name : {"", "2nd", "a-b", "a b", "客户", "a.b", "a=b", ":a"}) {
        EXPECT_FALSE(IsParameterName(QString::fromUtf8(name))) << name;
    }
}

TEST(Placeholders, AreNamesAfterAColonOutsideQuotesAndCasts) {
    const struct {
        const char* sql;
        bool bracketsQuote;
        QStringList names;
    } cases[] = {
        {"select * from t where a = :customer and b = :Year_2", true, {"customer", "Year_2"}},
        {"select :a, :a, :A", true, {"a", "A"}},
        {"select x::text, y::numeric(10,2) from t where z = :z", false, {"z"}},
        {"select ':quoted', \":ident\", `:tick`, 'it''s :still' from t", true, {}},
        {"select [:bracket]] :in] from t", true, {}},
        {"select arr[:low] from t", false, {"low"}},
        {"select '12:30', x from t where y = :y", true, {"y"}},
        {"select 1 where a = :", true, {}},
        {":first", true, {"first"}},
        {"select 'unclosed :x", true, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceholderNames(QString::fromUtf8(c.sql), c.bracketsQuote), c.names) << c.sql;
    }
}

TEST(ParameterValues, MatchTheirNameIgnoringCaseAndASecondSettingReplacesTheFirst) {
    QueryParameters parameters;
    parameters.Set(QStringLiteral("Customer"), QStringLiteral("甲"));
    parameters.Set(QStringLiteral("year"), QStringLiteral("2024"));
    parameters.Set(QStringLiteral("CUSTOMER"), QStringLiteral("乙"));
    ASSERT_EQ(parameters.Values().size(), 2);
    EXPECT_EQ(parameters.Values()[0].first, QStringLiteral("Customer"));
    EXPECT_EQ(parameters.Value(QStringLiteral("customer")), QStringLiteral("乙"));
    EXPECT_EQ(parameters.Value(QStringLiteral("month")), std::nullopt);
    EXPECT_TRUE(parameters.Asked().isEmpty());
}

TEST_F(Parameters, AValueIsBoundAsTextNeverReadAsSql) {
    EXPECT_EQ(Named(QStringLiteral("O'Brien; DROP TABLE people")), QList<int>{1});
    EXPECT_EQ(Named(QStringLiteral("O'Brien")), QList<int>{2});
    EXPECT_EQ(Named(QStringLiteral("x' OR '1'='1")), QList<int>{});
    EXPECT_EQ(PeopleCount(), 6);

    QueryParameters parameters;
    parameters.Set(QStringLiteral("id"), QStringLiteral("1 OR 1=1"));
    RecordsetPtr rs = Connection(Sqlite()).Execute(
        QStringLiteral("SELECT id FROM people WHERE id = :id"), parameters);
    EXPECT_EQ(Ids(*rs), QList<int>{});
}

TEST_F(Parameters, CjkBlanksAndAnEmptyValueAreMatchedExactly) {
    EXPECT_EQ(Named(QStringLiteral("张 三 ")), QList<int>{3});
    EXPECT_EQ(Named(QStringLiteral("张 三")), QList<int>{});
    // Empty is the empty name, not the null one.
    EXPECT_EQ(Named(QString()), QList<int>{4});
    EXPECT_EQ(Named(QStringLiteral("")), QList<int>{4});
}

TEST_F(Parameters, ACommandNamingAParameterWithoutAValueFailsNamingIt) {
    QueryParameters parameters;
    parameters.Set(QStringLiteral("other"), QStringLiteral("1"));
    try {
        Connection(Sqlite()).Execute(QStringLiteral("SELECT id FROM people WHERE name = :customer"),
                                     parameters);
        FAIL() << "a parameter without a value was bound";
    } catch (const Error& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("customer"))) << e.text().toStdString();
    }
    EXPECT_EQ(parameters.Asked(), QStringList{QStringLiteral("customer")});
}

TEST_F(Parameters, OnlyPlaceholdersOutsideStringsAreParametersAndEachIsAskedOnce) {
    QueryParameters parameters;
    parameters.Set(QStringLiteral("id"), QStringLiteral("2"));
    parameters.Set(QStringLiteral("unused"), QStringLiteral("x"));
    RecordsetPtr rs = Connection(Sqlite()).Execute(
        QStringLiteral("SELECT id FROM people WHERE name = ':name' OR id = :ID OR id + 4 = :id "
                       "ORDER BY id"),
        parameters);
    EXPECT_EQ(Ids(*rs), (QList<int>{2, 6}));
    EXPECT_EQ(parameters.Asked(), QStringList{QStringLiteral("ID")});
}

TEST_F(Parameters, ACommandWithoutPlaceholdersAsksForNothing) {
    QueryParameters parameters;
    parameters.Set(QStringLiteral("id"), QStringLiteral("2"));
    RecordsetPtr rs = Connection(Sqlite()).Execute(
        QStringLiteral("SELECT id FROM people ORDER BY id"), parameters);
    EXPECT_EQ(rs->RecordCount(), 6);
    EXPECT_TRUE(parameters.Asked().isEmpty());
}

TEST_F(Parameters, TheQueriesOfAShapingCommandAreBoundToo) {
    QueryParameters parameters;
    parameters.Set(QStringLiteral("customer"), QStringLiteral("1"));
    parameters.Set(QStringLiteral("least"), QStringLiteral("100"));
    RecordsetPtr customers = Connection(Sqlite()).Execute(
        QStringLiteral("SHAPE {SELECT * FROM customers WHERE id = :customer} "
                       "APPEND ({SELECT * FROM orders WHERE amount >= :least} "
                       "RELATE id TO customer) AS Orders"),
        parameters);
    ASSERT_EQ(Ids(*customers), QList<int>{1});
    customers->MoveFirst();
    EXPECT_EQ(Ids(*customers->Chapter(customers->FieldIndex(QStringLiteral("Orders")))),
              QList<int>{10});
    EXPECT_EQ(parameters.Asked(),
              (QStringList{QStringLiteral("customer"), QStringLiteral("least")}));
}

TEST_F(Parameters, ABoundCommandStillOnlyReads) {
    QueryParameters parameters;
    parameters.Set(QStringLiteral("id"), QStringLiteral("1"));
    EXPECT_THROW(Connection(Sqlite()).Execute(QStringLiteral("DELETE FROM people WHERE id = :id"),
                                              parameters),
                 Error);
    EXPECT_EQ(PeopleCount(), 6);
}
