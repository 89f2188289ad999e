// Values keep every digit from the database through record sets, packets, lookups, formats and
// expressions; names that are no XML names survive packets and descriptions.
#include "TestSupport.h"
#include "common/VariantType.h"
#include "data/SqliteFixture.h"
#include "data/format/FormatValue.h"
#include "data/format/ValueText.h"
#include "data/packets/DataPacket.h"
#include "data/packets/FieldDescription.h"
#include "data/packets/PacketText.h"
#include "data/records/Connection.h"
#include "data/records/ValueCompare.h"
#include "data/sources/ExpressParser.h"
#include "data/sources/RptDSOs.h"
#include "data/sources/SumListsProducer.h"
#include "xml/XmlDocument.h"

#include <climits>
#include <gtest/gtest.h>
#include <limits>

using namespace vevezo;

namespace {

// SQLite stores NUMERIC and MONEY values as integers or doubles; the doubles must come back as
// the digits that were written.
class ExactValues : public SqliteFixture {
protected:
    // Each row of vals puts values where a double would lose digits: 9007199254740993 is 2^53 + 1,
    // 99999.99 and 12.34 have no exact binary form, and 4294967296 and -3000000000 lie beyond 32
    // bits. Source V runs the query against the database and source P reads a packet built from
    // the same query, so each test can check that both routes give the same answers.
    void SetUp() override {
        SqliteFixture::SetUp();
        Run({
            "CREATE TABLE vals (id INTEGER, big INTEGER, dec NUMERIC(10,2), money MONEY, "
            "real REAL, discount REAL, flag BOOLEAN)",
            "INSERT INTO vals VALUES (1, 4294967296, 99999.99, 12.34, 0.1, NULL, 1), "
            "(2, -3000000000, 1.1, 0.3, 0.3333333333333333, 2.5, 0), "
            "(3, 9007199254740993, 12850.50, 100, 123456789.12345679, 7.25, NULL)",
        });
        // Set before the sources are added, since AddSource opens each one at once.
        sources.SetConnectionString(Sqlite());
        database = AddSource("V", "SELECT * FROM vals ORDER BY id", EnumRptDSType::rptDSdb);
        packet = AddSource("P", PacketOf("SELECT * FROM vals ORDER BY id", "P"),
                           EnumRptDSType::rptDSxmldb);
    }

    // Each call opens a fresh Connection on the fixture's file, so rows that a test adds through
    // Run are seen.
    RecordsetPtr Query(const char* sql) {
        return Connection(Sqlite()).Execute(QString::fromUtf8(sql));
    }

    // The packet of a query, named as a source.
    QString PacketOf(const char* sql, const char* name) {
        // The description carries the given name, so a packet source can take its name from the
        // packet itself, as the source "Sales Packet" does below.
        const RecordsetPtr records = Query(sql);
        return TransAdoToXml(records, DescriptionFromRecordSet(*records, QString::fromUtf8(name)));
    }

    // Sets name, source and type before Open, then marks the source as main; a source that fails
    // to parse reports its LastError with the test failure, rather than only making later lookups
    // come back wrong.
    TRptDSO* AddSource(const char* name, const QString& source, EnumRptDSType type) {
        TRptDSO* added = sources.Add();
        added->SetDataName(QString::fromUtf8(name));
        added->SetSource(source);
        added->SetDataType(type);
        added->Open();
        added->SetIsMain(true);
        EXPECT_TRUE(added->Parsed()) << name << ": " << added->LastError().toStdString();
        return added;
    }
    TRptDSO* AddSource(const char* name, const char* source, EnumRptDSType type) {
        return AddSource(name, QString::fromUtf8(source), type);
    }

    // The value of a field for a record, formatted by the format when one is given.
    QVariant Get(const QString& field, int row, const char* format = "", int kind = rdtDataValue,
                 int subRow = 1) {
        // An empty format means no formatting (rftNone); any other text is used as a defined
        // pattern. The table name stays empty because field already names the source, as in
        // "V.dec".
        const QString pattern = QString::fromUtf8(format);
        return sources.GetValue(kind, QString(), field, pattern.isEmpty() ? rftNone : rftDefine,
                                pattern, row, subRow, nullptr);
    }

    TRptDSOs sources;
    TRptDSO* database = nullptr;
    TRptDSO* packet = nullptr;
};

// The literals are UTF-8, so the Chinese expected texts must be read with fromUtf8, not as
// Latin-1.
QString Text(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

// Each column's type follows its declared type, and the text of each row keeps every digit: row
// 3's big keeps its final 3, dec drops only the trailing zero of 12850.50, and a NULL flag shows
// as empty text.
TEST_F(ExactValues, ColumnsTakeTheDeclaredTypeAndKeepEveryDigit) {
    const RecordsetPtr records = Query("SELECT * FROM vals ORDER BY id");
    const struct {
        const char* column;
        int type;
        const char* texts[3];
    } cases[] = {
        {"id", adBigInt, {"1", "2", "3"}},
        {"big", adBigInt, {"4294967296", "-3000000000", "9007199254740993"}},
        {"dec", adNumeric, {"99999.99", "1.1", "12850.5"}},
        {"money", adCurrency, {"12.34", "0.3", "100"}},
        {"real", adDouble, {"0.1", "0.3333333333333333", "123456789.12345679"}},
        {"flag", adBoolean, {"True", "False", ""}},
    };
    for (const auto& c : cases) {
        const int column = records->FieldIndex(QString::fromLatin1(c.column));
        ASSERT_GE(column, 0) << c.column;
        EXPECT_EQ(records->Field(column).type, c.type) << c.column;
        // Rewound for each column because the inner loop leaves the record set past its last row.
        records->MoveFirst();
        for (const char* text : c.texts) {
            EXPECT_EQ(ValueText(records->Value(column)), Text(text)) << c.column;
            records->MoveNext();
        }
    }
}

// An expression column has no declared type, so its type must cover every row: w is 1 in the first
// row but 5000000000 later, which makes it adBigInt rather than adInteger, and p is adDouble
// although its first value is NULL.
TEST_F(ExactValues, ExpressionColumnsTakeTheWidestTypeOfAllTheirValues) {
    const RecordsetPtr records = Query(
        "SELECT coalesce(discount, 0) AS c, discount + 0 AS p, (SELECT count(*) FROM vals) AS n, "
        "id || '' AS t, CASE id WHEN 1 THEN 1 ELSE 5000000000 END AS w, NULL AS z "
        "FROM vals ORDER BY id");
    const struct {
        const char* column;
        int type;
        const char* texts[3];
    } cases[] = {
        {"c", adDouble, {"0", "2.5", "7.25"}}, // NULL, 2.5, 7.25 under coalesce
        {"p", adDouble, {"", "2.5", "7.25"}},  // a NULL first row
        {"n", adInteger, {"3", "3", "3"}},
        {"t", adVarWChar, {"1", "2", "3"}},
        {"w", adBigInt, {"1", "5000000000", "5000000000"}},
    };
    for (const auto& c : cases) {
        const int column = records->FieldIndex(QString::fromLatin1(c.column));
        ASSERT_GE(column, 0) << c.column;
        EXPECT_EQ(records->Field(column).type, c.type) << c.column;
        records->MoveFirst();
        for (const char* text : c.texts) {
            EXPECT_EQ(ValueText(records->Value(column)), Text(text)) << c.column;
            records->MoveNext();
        }
    }
    EXPECT_GE(records->FieldIndex(QStringLiteral("z")), 0); // only nulls: the driver's type
}

// With an empty description TransAdoToXml writes every value as attribute text; Type="20" is the
// ADO code for adBigInt. Reading the text back must give each value with the same variant type and
// an equal value, and writing the read copy again must give the same text, character for
// character.
TEST_F(ExactValues, PacketsCarryEveryDigitBothWays) {
    const RecordsetPtr records = Query("SELECT * FROM vals ORDER BY id");
    const QString text = TransAdoToXml(records, QString());
    for (const char* written :
         {"big=\"9007199254740993\"", "big=\"-3000000000\"", "dec=\"99999.99\"", "money=\"12.34\"",
          "real=\"0.3333333333333333\"", "real=\"123456789.12345679\"", "Type=\"20\""}) {
        EXPECT_TRUE(text.contains(Text(written))) << written;
    }
    const RecordsetPtr back = TransXmlToAdo(text);
    ASSERT_TRUE(back && back->IsOpen());
    ASSERT_EQ(back->RecordCount(), 3);
    // Columns are the outer loop, so both record sets are rewound for each column and walk row by
    // row in step.
    for (int column = 0; column < records->FieldCount(); ++column) {
        records->MoveFirst();
        back->MoveFirst();
        for (; !records->IsEOF(); records->MoveNext(), back->MoveNext()) {
            const QVariant original = records->Value(column);
            const QVariant copy = back->Value(column);
            EXPECT_EQ(VarTypeOf(copy), VarTypeOf(original))
                << records->Field(column).name.toStdString();
            EXPECT_EQ(CompareValues(copy, original), 0) << ValueText(original).toStdString();
        }
    }
    EXPECT_EQ(TransAdoToXml(back, QString()), text);
}

TEST(PacketNumbers, EveryNumberTypeReadsAndWritesExactly) {
    const struct {
        int type;
        const char* text;
        const char* shown;   // the value's text
        const char* written; // written back into a packet
    } cases[] = {
        {adUnsignedBigInt, "18446744073709551615", "18446744073709551615", "18446744073709551615"},
        {adBigInt, "-9223372036854775808", "-9223372036854775808", "-9223372036854775808"},
        {adInteger, "4294967296", "4294967296", "4294967296"}, // more than the column says
        {adInteger, "-2147483648", "-2147483648", "-2147483648"},
        {adNumeric, "12345678901234567890.123456789", "12345678901234567890.123456789",
         "12345678901234567890.123456789"},
        {adDecimal, "-0.000100", "-0.0001", "-0.0001"},
        {adCurrency, "12.3456789", "12.3457", "12.3457"},
        {adCurrency, "922337203685477.5807", "922337203685477.5807", "922337203685477.5807"},
        {adSingle, "0.1", "0.1", "0.1"},
        {adDouble, "0.1", "0.1", "0.1"},
        {adDouble, "9007199254740992", "9007199254740992", "9007199254740992"},
        {adDouble, "2.5E-7", "2.5E-7", "2.5E-7"},
        {adDouble, "1e300", "1E300", "1E300"},
    };
    for (const auto& c : cases) {
        const QVariant value = ValueFromText(Text(c.text), c.type);
        EXPECT_EQ(ValueText(value), Text(c.shown)) << c.text << " as " << c.type;
        EXPECT_EQ(PacketValueText(value, c.type), Text(c.written)) << c.text << " as " << c.type;
    }
}

// Each case runs against V and P alike. "$" spells the amount as Chinese capital money, the other
// patterns are numeric: row 1's dec 99999.99 under "0.0" rounds to 100000.0, and row 3's big keeps
// its final digit under grouping as 9,007,199,254,740,993. An empty pattern gives the plain value
// text.
TEST_F(ExactValues, BoundValuesFormatExactlyFromDatabaseAndPacket) {
    const struct {
        const char* field;
        int row;
        const char* format;
        const char* text;
    } cases[] = {
        {"dec", 1, "$", "玖万玖仟玖佰玖拾玖圆玖角玖分"},
        {"dec", 3, "$", "壹万贰仟捌佰伍拾圆伍角"},
        {"money", 1, "$", "壹拾贰圆叁角肆分"},
        {"money", 3, "$", "壹佰圆整"},
        {"dec", 2, "#,##0.00", "1.10"},
        {"dec", 1, "0.0", "100000.0"},
        {"big", 3, "#,##0", "9,007,199,254,740,993"},
        {"big", 2, "$", "负叁拾亿圆整"},
        {"real", 1, "0.00", "0.10"},
        {"dec", 1, "", "99999.99"},
        {"money", 2, "", "0.3"},
    };
    for (const char* source : {"V", "P"}) {
        for (const auto& c : cases) {
            const QString field =
                QStringLiteral("%1.%2").arg(QLatin1String(source), QLatin1String(c.field));
            EXPECT_EQ(ValueText(Get(field, c.row, c.format)), Text(c.text))
                << source << "." << c.field << " row " << c.row << " " << c.format;
        }
    }
    // Sums add the exact amounts: 99999.99 + 1.1 + 12850.5.
    EXPECT_EQ(ValueText(Get(QStringLiteral("V.dec"), 1, "", rdtDataSum)),
              QStringLiteral("112851.59"));
    EXPECT_EQ(ValueText(Get(QStringLiteral("P.dec"), 1, "", rdtDataSum)),
              QStringLiteral("112851.59"));
    // Money sums the same way: 12.34 + 0.3 + 100 is 112.64.
    EXPECT_EQ(ValueText(Get(QStringLiteral("V.money"), 1, "", rdtDataSum)),
              QStringLiteral("112.64"));
}

// Arithmetic on fields gives a double: 99999.99 * 2 is 199999.98 and 12.34 + 99999.99 is
// 100012.33, by both routes. Text next to a field makes the result a string holding the field's
// own text, so the big integer keeps its last digit and booleans show as True or False; a slash
// between two booleans gives both texts joined by it.
TEST_F(ExactValues, ExpressionsOverDecimalsBigIntegersAndBooleans) {
    const auto evaluate = [&](const char* expression, int row) {
        return TExpressParser(Text(expression), nullptr, {row, 1}, QString(), &sources).Value();
    };
    EXPECT_EQ(evaluate("{V.dec}*2", 1), QVariant(199999.98));
    EXPECT_EQ(evaluate("{P.dec}*2", 1), QVariant(199999.98));
    EXPECT_EQ(evaluate("{V.money}+{V.dec}", 1), QVariant(100012.33));
    EXPECT_EQ(evaluate("{V.big} 个", 3), QVariant(Text("9007199254740993 个")));
    EXPECT_EQ(evaluate("{V.flag} 是", 1), QVariant(Text("True 是")));
    EXPECT_EQ(evaluate("{P.flag}/{V.flag}", 2), QVariant(Text("False/False")));
    EXPECT_EQ(evaluate("{V.real} 元", 1), QVariant(Text("0.1 元")));
}

// 9007199254740992 and 9007199254740993 become the same double, so relations and filters must
// compare them as 64-bit integers to keep them apart; each parent must get exactly its one child.
TEST_F(ExactValues, SixtyFourBitKeysAndFiltersKeepTheirDigits) {
    Run({
        "CREATE TABLE parents (id INTEGER, name TEXT)",
        "INSERT INTO parents VALUES (9007199254740992, 'even'), (9007199254740993, 'odd')",
        "CREATE TABLE children (pid INTEGER, name TEXT)",
        "INSERT INTO children VALUES (9007199254740992, 'a'), (9007199254740993, 'b')",
    });
    const RecordsetPtr shaped = Query("SHAPE {SELECT * FROM parents ORDER BY id} "
                                      "APPEND ({SELECT * FROM children} RELATE id TO pid) AS kids");
    const int kids = shaped->FieldIndex(QStringLiteral("kids"));
    for (const char* child : {"a", "b"}) {
        // The chapter is taken for the current parent on each pass, after MoveNext has moved to
        // the next one.
        const RecordsetPtr chapter = shaped->Chapter(kids);
        ASSERT_EQ(chapter->RecordCount(), 1) << child;
        EXPECT_EQ(chapter->Value(QStringLiteral("name")).toString(), Text(child));
        shaped->MoveNext();
    }
    const struct {
        const char* filter;
        int count;
    } filters[] = {
        {"id = 9007199254740993", 1},
        {"id > 9007199254740992", 1},
        {"id <= 9007199254740993", 2},
        {"id = 9007199254740993.5", 0},
    };
    // Filters compare exact values: > 9007199254740992 finds only the odd key, and
    // 9007199254740993.5 matches no integer at all.
    const RecordsetPtr parents = Query("SELECT * FROM parents");
    for (const auto& f : filters) {
        parents->SetFilter(Text(f.filter));
        EXPECT_EQ(RecordCount(*parents), f.count) << f.filter;
    }
    // Decimal filters compare the literal with the stored value as written: dec = 1.1 and money =
    // 12.34 each find their row, and real < 0.1 finds none because the stored 0.1 equals the
    // literal.
    const RecordsetPtr vals = Query("SELECT * FROM vals");
    for (const auto& [filter, count] :
         {std::pair{"dec = 1.1", 1}, std::pair{"dec > 99999.98", 1}, std::pair{"money = 12.34", 1},
          std::pair{"real < 0.1", 0}}) {
        vals->SetFilter(Text(filter));
        EXPECT_EQ(RecordCount(*vals), count) << filter;
    }
}

// kids stores its keys as text, some spelling the same number differently ('2', '02', '2.0') and
// one no number at all. For each customer the chapter must hold as many kids as SQLite's own
// comparison k.pid = c.id counts, so the relation follows the database's rules for matching text
// keys to integer ones.
TEST_F(ExactValues, KeysOfDifferentStorageRelateAsTheDatabaseJoinsThem) {
    Run({
        "CREATE TABLE kids (pid VARCHAR(5), name TEXT)",
        "INSERT INTO kids VALUES ('1', 'x'), ('2', 'y'), ('02', 'z'), ('2.0', 'w'), ('a', 'v')",
    });
    const RecordsetPtr shaped = Query("SHAPE {SELECT * FROM customers ORDER BY id} "
                                      "APPEND ({SELECT * FROM kids} RELATE id TO pid) AS kids");
    const RecordsetPtr joined =
        Query("SELECT c.id, (SELECT count(*) FROM kids k WHERE k.pid = c.id) AS n FROM customers c "
              "ORDER BY c.id");
    const int kids = shaped->FieldIndex(QStringLiteral("kids"));
    // Both record sets are ordered by customer id, so they move in step.
    for (; !joined->IsEOF(); joined->MoveNext(), shaped->MoveNext()) {
        EXPECT_EQ(shaped->Chapter(kids)->RecordCount(),
                  joined->Value(QStringLiteral("n")).toLongLong())
            << "customer " << joined->Value(QStringLiteral("id")).toLongLong();
    }
}

// Column names with a blank, a leading digit, a '<' or parentheses are no XML names, yet the
// packet must still parse as XML, and reading it back must find each column by its own name with
// the same value text.
TEST_F(ExactValues, NamesThatAreNoXmlNamesSurvivePacketsAndLookups) {
    Run({
        "CREATE TABLE odd (\"Line total\" NUMERIC(10,2), \"1st\" INTEGER, \"a<b\" TEXT)",
        "INSERT INTO odd VALUES (7.5, 1, 'x'), (2.25, 2, 'y')",
    });
    const RecordsetPtr records =
        Query("SELECT \"Line total\", \"1st\", \"a<b\", count(*) FROM odd GROUP BY \"1st\"");
    const QString text = TransAdoToXml(records, QString());
    xml::Document parsed;
    ASSERT_TRUE(parsed.LoadXML(text)) << text.toStdString();
    const RecordsetPtr back = TransXmlToAdo(text);
    ASSERT_TRUE(back && back->IsOpen());
    for (const char* name : {"Line total", "1st", "a<b", "count(*)"}) {
        const int column = back->FieldIndex(Text(name));
        ASSERT_GE(column, 0) << name;
        EXPECT_EQ(ValueText(back->Value(column)),
                  ValueText(records->Value(records->FieldIndex(Text(name)))))
            << name;
    }

    // A source named with blanks keeps its name through caption lookups, by either route.
    TRptDSO* odd = AddSource("Sales Orders", "SELECT \"Line total\", count(*) FROM odd",
                             EnumRptDSType::rptDSdb);
    // An empty data name leaves the name to the packet, which PacketOf named "Sales Packet".
    TRptDSO* packed = AddSource("", PacketOf("SELECT \"Line total\" FROM odd", "Sales Packet"),
                                EnumRptDSType::rptDSxmldb);
    EXPECT_EQ(packed->DataName(), QStringLiteral("Sales Packet"));
    // A database tells no captions: a column's caption is its name, never its encoded name.
    for (const char* field : {"[Sales Orders].[Line total]", "[Sales Packet].[Line total]"}) {
        EXPECT_EQ(ValueText(Get(Text(field), 1, "", rdtDataCaption)), QStringLiteral("Line total"))
            << field;
        EXPECT_EQ(ValueText(Get(Text(field), 1)), QStringLiteral("7.5")) << field;
    }
    EXPECT_EQ(odd->DataName(), QStringLiteral("Sales Orders"));
    // That query aggregates odd to one row, so its count(*) is 2, the number of rows in odd.
    EXPECT_EQ(ValueText(Get(QStringLiteral("[Sales Orders].[count(*)]"), 1)), QStringLiteral("2"));
    // With a single row the sum is that row's Line total, 7.5.
    EXPECT_EQ(ValueText(Get(QStringLiteral("[Sales Orders].[Line total]"), 1, "", rdtDataSum)),
              QStringLiteral("7.5"));
}

// The packet has two chapter fields (Type 136 is adChapter): Acme has two orders and one contact,
// Bits has no orders and two contacts. One collection opens the packet text and the other holds
// the record set read from it, and every case must answer the same through both. Row picks the
// parent and subRow the record within its chapter; a parent with no rows in a chapter answers
// empty text, and Acme's amounts sum to 0.1 + 0.2 shown as 0.3.
TEST(ChapterValues, EveryChapterOfAPacketAnswersByBothRoutes) {
    const QString packet = QStringLiteral(
        "<BVDataPacket Name=\"C\" DataShape=\"-1\"><MetaData><Fields>"
        "<Field Name=\"name\" Type=\"202\" DefinedSize=\"10\"/>"
        "<Field Name=\"Orders\" Type=\"136\"><Fields><Field Name=\"amount\" Type=\"131\"/>"
        "</Fields></Field><Field Name=\"Contacts\" Type=\"136\"><Fields>"
        "<Field Name=\"who\" Type=\"202\" DefinedSize=\"10\"/></Fields></Field></Fields></MetaData>"
        "<RowData><Row name=\"Acme\"><RowData Field=\"Orders\"><Row amount=\"0.1\"/>"
        "<Row amount=\"0.2\"/></RowData><RowData Field=\"Contacts\"><Row who=\"Bob\"/></RowData>"
        "</Row><Row name=\"Bits\"><RowData Field=\"Contacts\"><Row who=\"Dan\"/><Row who=\"Eve\"/>"
        "</RowData></Row></RowData></BVDataPacket>");
    TRptDSOs sources;
    TRptDSO* byPacket = sources.Add();
    byPacket->SetSource(packet);
    byPacket->SetDataType(EnumRptDSType::rptDSxmldb);
    byPacket->Open();
    byPacket->SetIsMain(true);
    TRptDSOs recordSets;
    TRptDSO* byRecords = recordSets.Add();
    // A record set brings no name, so the source is named to match the field paths.
    byRecords->SetData(QVariant::fromValue(TransXmlToAdo(packet)));
    byRecords->SetDataName(QStringLiteral("C"));
    byRecords->SetIsMain(true);
    const struct {
        int kind;
        const char* field;
        int row;
        int subRow;
        const char* text;
    } cases[] = {
        {rdtDataValue, "C.Contacts.who", 2, 2, "Eve"},
        {rdtDataValue, "C.Contacts.who", 1, 1, "Bob"},
        {rdtDataValue, "C.Orders.amount", 1, 2, "0.2"},
        {rdtDataValue, "C.Orders.amount", 2, 1, ""},
        {rdtDataCount, "C.Contacts.who", 2, 1, "2"},
        {rdtDataSum, "C.Orders.amount", 1, 1, "0.3"},
    };
    for (TRptDSOs* collection : {&sources, &recordSets}) {
        for (const auto& c : cases) {
            const QVariant value = collection->GetValue(c.kind, QString(), Text(c.field), rftNone,
                                                        QString(), c.row, c.subRow, nullptr);
            EXPECT_EQ(ValueText(value), Text(c.text))
                << c.field << " " << c.row << "/" << c.subRow
                << (collection == &sources ? " packet" : " record set");
        }
    }
}

TEST(SingleValues, ShowAndFormatWithTheirOwnDigits) {
    EXPECT_EQ(FormatValue(QStringLiteral("$"), QVariant(1.005f)).toString(), Text("壹圆零壹分"));
    EXPECT_EQ(FormatValue(QStringLiteral("0.00"), QVariant(1.005f)).toString(), Text("1.01"));
    EXPECT_EQ(ValueText(QVariant(0.1f)), QStringLiteral("0.1"));
    TRptDSOs sources;
    TRptDSO* s = sources.Add();
    s->SetSource(QStringLiteral("<S><v DataType=\"4\">0.1</v></S>"));
    s->Open();
    EXPECT_EQ(TExpressParser(Text("{S.v} 元"), nullptr, {1, 1}, QString(), &sources).Value(),
              QVariant(Text("0.1 元")));
}

// Rows and sub-rows at and past the ends of int, under value, sum and count lookups and for a
// chapter that vals lacks, must answer empty or a value that is not a string.
TEST_F(ExactValues, RecordPositionsAtTheEdgesOfTheRange) {
    for (const char* field : {"V.dec", "P.dec", "V.Items.x", "P.Items.x"}) {
        for (const int row : {INT_MIN, -1, 0, INT_MAX}) {
            for (const int subRow : {INT_MIN, 0, INT_MAX}) {
                for (const int kind : {rdtDataValue, rdtDataSum, rdtDataCount}) {
                    const QVariant value = Get(Text(field), row, "", kind, subRow);
                    EXPECT_TRUE(IsEmpty(value) || VarTypeOf(value) != varOleStr) << field;
                }
            }
        }
    }
    // At row 0 the two routes part: the database source answers its first record, the packet
    // source nothing.
    EXPECT_EQ(ValueText(Get(QStringLiteral("V.dec"), 0)), QStringLiteral("99999.99"));
    EXPECT_TRUE(IsEmpty(Get(QStringLiteral("P.dec"), 0)));
}

// Both sum-list producers, one over the packet's document node and one over a record set, must
// agree: a kind cast from 7 answers 0.0, the sum of dec is exactly the double 112851.59, and the
// count is 3.
TEST_F(ExactValues, UnknownAggregateKindsAnswerZeroByBothRoutes) {
    TXmlDBSumListsProducer packetSums;
    packetSums.SetData(packet->Document().node);
    TRSSumListsProducer recordSums;
    recordSums.SetData(Query("SELECT * FROM vals"));
    for (TCustomSumListsProducer* sums :
         std::initializer_list<TCustomSumListsProducer*>{&packetSums, &recordSums}) {
        EXPECT_EQ(sums->GetValue(QStringLiteral("dec"), static_cast<EnumRptAggType>(7)), 0.0);
        EXPECT_EQ(sums->GetValue(QStringLiteral("dec"), EnumRptAggType::rptAggSum), 112851.59);
        EXPECT_EQ(sums->GetValue(QStringLiteral("dec"), EnumRptAggType::rptAggCount), 3.0);
    }
}

// CompareValues orders numbers by exact value across types, and swapping the arguments must negate
// the order. One above 2^53 as a 64-bit integer beats the double 2^53, a double equals the decimal
// of its shortest digits (0.1 + 0.2 equals 0.30000000000000004 and exceeds 0.3), Currency{123400}
// is 12.34, numeric text compares as its number, other text as text, and null comes before -1.
TEST(ValueOrder, NumbersOfEveryTypeCompareByTheirExactValues) {
    const auto dec = [](const char* text) { return QVariant::fromValue(Decimal{Text(text)}); };
    const struct {
        QVariant a;
        QVariant b;
        int order;
    } cases[] = {
        {QVariant(qint64(9007199254740993)), QVariant(9007199254740992.0), 1},
        {QVariant(qint64(9007199254740993)), dec("9007199254740993.0"), 0},
        {dec("0.1"), QVariant(0.1), 0},
        {dec("0.30000000000000004"), QVariant(0.1 + 0.2), 0},
        {dec("0.3"), QVariant(0.1 + 0.2), -1},
        {QVariant::fromValue(Currency{123400}), dec("12.340"), 0},
        {QVariant(std::numeric_limits<quint64>::max()),
         QVariant(std::numeric_limits<qint64>::max()), 1},
        {QVariant(Text("02")), QVariant(2), 0},
        {QVariant(Text("2.5")), dec("2.50"), 0},
        {QVariant(Text("abc")), QVariant(2), 1}, // no number: by text
        {NullValue(), QVariant(-1), -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompareValues(c.a, c.b), c.order)
            << ValueText(c.a).toStdString() << " ? " << ValueText(c.b).toStdString();
        EXPECT_EQ(CompareValues(c.b, c.a), -c.order);
        // ValueKey keys must be equal just when the pair compares equal and the first value is not
        // null.
        EXPECT_EQ(ValueKey(c.a, true) == ValueKey(c.b, true), c.order == 0 && !IsNull(c.a))
            << ValueText(c.a).toStdString();
    }
}
