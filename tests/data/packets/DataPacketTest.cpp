/*
 * Checks conversion between Recordset objects and BVDataPacket XML. TransAdoToXml writes field
 * metadata and one Row element per record with the values as attributes, and TransXmlToAdo or
 * RecordSetFromPacket rebuild a recordset from that text or node. Shaped recordsets nest chapter
 * fields in the metadata and per-row RowData elements in the rows. A description document can
 * filter and caption the written columns, and DescriptionFromPacket and DescriptionFromRecordSet
 * derive descriptions back. Most round trips are judged by comparing packet text, so attribute
 * order and value spelling matter.
 */
#include "data/packets/DataPacket.h"

#include "TestSupport.h"
#include "common/DateTimeValue.h"
#include "common/Error.h"
#include "common/VariantType.h"
#include "data/SqliteFixture.h"
#include "data/packets/FieldDescription.h"
#include "data/packets/PacketText.h"
#include "data/records/Connection.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace vevezo;

namespace {

// An empty description writes every column under its own name.
QString PacketOf(const RecordsetPtr& records, const QString& description = {}) {
    return TransAdoToXml(records, description);
}

// A non-fatal check reports a failed load together with its text, and the test goes on.
xml::Node Parse(xml::Document& doc, const QString& text) {
    EXPECT_TRUE(doc.LoadXML(text)) << text.toStdString();
    return doc.Root();
}

} // namespace

using Packets = SqliteFixture;

TEST_F(Packets, RecordSetWritesEveryValueForm) {
    // randomblob(40) makes 40 bytes, written as 80 hex characters. Row 2 holds a zero-length blob,
    // a midnight timestamp and a NULL date, which covers the cases where attributes are shortened
    // or left out.
    Run({"CREATE TABLE blobs (id INTEGER, data BLOB, at DATETIME, day DATE)",
         "INSERT INTO blobs VALUES (1, randomblob(40), '2024-01-05 13:30:00', '2024-01-05')",
         "INSERT INTO blobs VALUES (2, x'', '2024-01-05 00:00:00', NULL)"});
    Connection connection(Sqlite());
    RecordsetPtr records = connection.Execute(QStringLiteral("SELECT * FROM blobs"));
    xml::Document doc;
    const xml::Node packet = Parse(doc, PacketOf(records));
    const std::vector<xml::Node> rows = xml::ChildElements(xml::Child(packet, "RowData"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(xml::AttrOr(rows[0], "data").size(), 80);
    // Dates are written without leading zeros in month and day.
    EXPECT_EQ(xml::AttrOr(rows[0], "at"), QStringLiteral("2024-1-5 13:30:00"));
    EXPECT_EQ(xml::AttrOr(rows[0], "day"), QStringLiteral("2024-1-5"));
    EXPECT_FALSE(xml::Attr(rows[1], "data")); // no bytes: no attribute
    // A timestamp at midnight is written as its date alone.
    EXPECT_EQ(xml::AttrOr(rows[1], "at"), QStringLiteral("2024-1-5"));
    EXPECT_FALSE(xml::Attr(rows[1], "day")); // null: no attribute

    RecordsetPtr back = RecordSetFromPacket(packet);
    ASSERT_TRUE(back && back->IsOpen());
    records->MoveFirst();
    // The bytes read back must match the source, and the time is restored as a NaiveDateTime
    // value.
    EXPECT_EQ(back->Value(QStringLiteral("data")).toByteArray(),
              records->Value(QStringLiteral("data")).toByteArray());
    EXPECT_EQ(back->Value(QStringLiteral("at")).toDateTime(),
              NaiveDateTime(QDate(2024, 1, 5), QTime(13, 30)));
    EXPECT_EQ(PacketOf(back), PacketOf(records)); // and the packet of the copy is the same text
}

TEST_F(Packets, FieldListAndTypesSurviveARoundTrip) {
    Connection connection(Sqlite());
    // The expected text shows one row with a value in every column. The empty Row after it is a
    // record whose values are all NULL, since NULLs produce no attribute.
    RecordsetPtr kinds = connection.Execute(QStringLiteral("SELECT * FROM kinds"));
    const QString packet = PacketOf(kinds);
    EXPECT_TRUE(packet.startsWith(QStringLiteral(
        "<BVDataPacket><MetaData><Fields><Field Name=\"i\" Type=\"20\" Attributes=\"")));
    EXPECT_TRUE(
        packet.contains(QStringLiteral("<Field Name=\"v\" Type=\"202\" DefinedSize=\"20\"")));
    EXPECT_TRUE(packet.contains(QStringLiteral(
        "<Row i=\"7\" b=\"9000000000\" r=\"1.5\" d=\"2.25\" n=\"12.34\" m=\"5.5\" v=\"abc\" "
        "c=\"ab\" t=\"long text\" bl=\"00FF10\" dt=\"2024-1-5\" tm=\"13:30:00\" "
        "ts=\"2024-1-5 13:30:00\" f=\"-1\" small=\"3\"/><Row/>")));
    // TransXmlToAdo parses the text itself, unlike RecordSetFromPacket, which takes an already
    // parsed node.
    RecordsetPtr back = TransXmlToAdo(packet);
    ASSERT_TRUE(back);
    for (int i = 0; i < kinds->FieldCount(); ++i) {
        EXPECT_EQ(back->Field(i).type, kinds->Field(i).type) << i;
        // Only character columns keep their declared size; long binary columns come back unlimited
        // and every other type has size 0.
        EXPECT_EQ(back->Field(i).definedSize,
                  IsCharType(kinds->Field(i).type)
                      ? kinds->Field(i).definedSize
                      : (kinds->Field(i).type == adLongVarBinary ? kUnlimitedSize : 0))
            << i;
    }
    // 9000000000 exceeds 32 bits, so this checks that the big integer column is not narrowed.
    EXPECT_EQ(back->Value(QStringLiteral("b")).toLongLong(), 9000000000LL);
    EXPECT_EQ(PacketOf(back), packet);
}

TEST(PacketValues, TextToValueByColumnType) {
    // ValueFromText does not throw on the bad texts here. Integers and doubles fall back to 0,
    // numerics to the decimal 0, and unknown boolean words to false, while an unparsable date and
    // an unknown type code keep the text. Dates accept padded or unpadded parts and the 下午
    // afternoon marker, and binary hex may contain line breaks and blanks.
    const struct {
        const char* text;
        int type;
        QVariant value;
    } cases[] = {
        {"", adInteger, QVariant(0)},
        {"12", adInteger, QVariant(12)},
        {"x", adInteger, QVariant(0)},
        {"9000000000", adBigInt, QVariant(qint64(9000000000LL))},
        {"", adDouble, QVariant(0)},
        {"2.5", adDouble, QVariant(2.5)},
        {"abc", adNumeric, QVariant::fromValue(Decimal{QStringLiteral("0")})},
        {"", adVarWChar, QVariant(QString())},
        {"True", adBoolean, QVariant(true)},
        {"0", adBoolean, QVariant(false)},
        {"maybe", adBoolean, QVariant(false)},
        {"2024-1-5", adDate, QVariant(NaiveDateTime(QDate(2024, 1, 5)))},
        {"2024-01-05 13:30:00", adDBTimeStamp,
         QVariant(NaiveDateTime(QDate(2024, 1, 5), QTime(13, 30)))},
        {"2024-1-5 下午 1:30:00", adDBTimeStamp,
         QVariant(NaiveDateTime(QDate(2024, 1, 5), QTime(13, 30)))},
        {"5 Jan 2024", adDate, QVariant(QStringLiteral("5 Jan 2024"))},
        {"13:30:00", adDBTime, QVariant(QTime(13, 30))},
        {"\r\n    0A0B\r\n    0C", adLongVarBinary, QVariant(QByteArray("\x0a\x0b\x0c"))},
        {"text", 999, QVariant(QStringLiteral("text"))},
    };
    for (const auto& c : cases) {
        const QVariant value = ValueFromText(QString::fromUtf8(c.text), c.type);
        // VarTypeOf is compared separately, so each case also pins the variant type; for example,
        // an empty double text must give an integer 0.
        EXPECT_EQ(VarTypeOf(value), VarTypeOf(c.value)) << c.text << " as " << c.type;
        EXPECT_EQ(value, c.value) << c.text << " as " << c.type;
    }
}

TEST_F(Packets, DescriptionFiltersColumnsAndCopiesDisplayData) {
    Connection connection(Sqlite());
    RecordsetPtr customers = connection.Execute(QStringLiteral("SELECT * FROM customers"));
    // Description elements match columns ignoring case, so NAME matches name. Missing has no
    // column and is dropped, and columns without an element, such as id, are left out of both
    // fields and rows.
    const QString description = QStringLiteral(
        "<Customers Caption=\"客户\"><NAME Caption=\"名称\" Alignment=\"2\" Format=\"\">"
        "<DataList List=\"1\"><r k=\"Acme\" v=\"艾克米\"/></DataList></NAME>"
        "<City><DataList Caption=\"named\"/></City><Missing Caption=\"x\"/></Customers>");
    xml::Document doc;
    const xml::Node packet = Parse(doc, PacketOf(customers, description));
    EXPECT_EQ(xml::AttrOr(packet, "Name"), QStringLiteral("Customers"));
    EXPECT_EQ(xml::AttrOr(packet, "Caption"), QStringLiteral("客户"));
    const std::vector<xml::Node> fields =
        xml::ChildElements(xml::ChildPath(packet, "MetaData/Fields"));
    ASSERT_EQ(fields.size(), 2u);
    // A described field carries Caption and Alignment before the type attributes; the empty Format
    // attribute is not copied, and a DataList with a List attribute is copied whole.
    EXPECT_EQ(xml::Serialize(fields[0]),
              QStringLiteral("<Field Name=\"name\" Caption=\"名称\" Alignment=\"2\" Type=\"202\" "
                             "DefinedSize=\"20\" Attributes=\"100\"><DataList List=\"1\">"
                             "<r k=\"Acme\" v=\"艾克米\"/></DataList></Field>"));
    EXPECT_EQ(xml::AttrOr(fields[1], "Caption"), QStringLiteral("City")); // the element's name
    EXPECT_FALSE(xml::Child(fields[1], "DataList"));                      // named lists stay
    // The caption taken from an element's name is the column's name, not its encoded name.
    xml::Document named;
    // Full_x0020_name is the XML-encoded form of the column name with a space.
    const xml::Node full = Parse(
        named,
        PacketOf(connection.Execute(QStringLiteral("SELECT name AS \"Full name\" FROM customers")),
                 QStringLiteral("<C><Full_x0020_name/></C>")));
    EXPECT_EQ(xml::AttrOr(xml::ChildPath(full, "MetaData/Fields/Field"), "Caption"),
              QStringLiteral("Full name"));
    for (const xml::Node row : xml::ChildElements(xml::Child(packet, "RowData"))) {
        EXPECT_FALSE(xml::Attr(row, "id"));
    }
    // Row index 1 is the second record, written under the lower-case column name.
    EXPECT_EQ(xml::AttrOr(xml::ChildElements(xml::Child(packet, "RowData"))[1], "name"),
              QStringLiteral("Acme"));

    // DescriptionFromPacket names each element after its written column name, so city is lower
    // case even though its caption is City. It adds DataType and Size from the field metadata, and
    // the long text column shows the unlimited size 2147483647.
    const QString fromPacket = DescriptionFromPacket(packet);
    EXPECT_EQ(fromPacket,
              QStringLiteral("<Customers Caption=\"客户\"><name Caption=\"名称\" Alignment=\"2\" "
                             "DataType=\"202\" Size=\"20\"><DataList List=\"1\"><r k=\"Acme\" "
                             "v=\"艾克米\"/></DataList></name><city Caption=\"City\" "
                             "DataType=\"203\" Size=\"2147483647\"/></Customers>"));
}

TEST_F(Packets, ShapedRecordsConvertBothWaysAtEveryLevel) {
    Connection connection(Sqlite());
    // The SHAPE command builds three levels: customers, their orders in the Orders chapter, and
    // each order's items in the Items chapter, each child related to its parent by key.
    RecordsetPtr customers = connection.Execute(QStringLiteral(
        "SHAPE {SELECT id, name FROM customers ORDER BY id} "
        "APPEND ((SHAPE {SELECT id, customer, amount FROM orders ORDER BY id} "
        "         APPEND ({SELECT id, order_id, product FROM items ORDER BY id} "
        "                 RELATE id TO order_id) AS Items) RELATE id TO customer) AS Orders"));
    const QString packet = PacketOf(customers);
    // A shaped packet marks its root with DataShape -1. A chapter field nests its child Fields,
    // and each row nests one RowData per chapter, tagged with the chapter field's name.
    EXPECT_TRUE(packet.startsWith(QStringLiteral("<BVDataPacket DataShape=\"-1\">")));
    EXPECT_TRUE(packet.contains(
        QStringLiteral("<Field Name=\"Orders\" Type=\"136\"><Fields><Field Name=\"id\"")));
    EXPECT_TRUE(packet.contains(QStringLiteral(
        "<Row id=\"1\" name=\"华北商贸\"><RowData Field=\"Orders\"><Row id=\"10\" customer=\"1\" "
        "amount=\"120.5\"><RowData Field=\"Items\"><Row id=\"100\" order_id=\"10\" "
        "product=\"纸\"/><Row id=\"101\" order_id=\"10\" product=\"笔\"/></RowData></Row>")));

    RecordsetPtr back = TransXmlToAdo(packet);
    ASSERT_TRUE(back && back->IsOpen());
    EXPECT_EQ(back->RecordCount(), 3);
    // Third-level records stay with their own order, not with the first order of a customer.
    back->MoveFirst();
    RecordsetPtr orders = back->Chapter(back->FieldIndex(QStringLiteral("Orders")));
    // MoveLast reaches the last order of the first customer, id 11, whose Items chapter must hold
    // only its own item.
    orders->MoveLast();
    EXPECT_EQ(orders->Value(QStringLiteral("id")).toInt(), 11);
    RecordsetPtr items = orders->Chapter(orders->FieldIndex(QStringLiteral("Items")));
    ASSERT_EQ(items->RecordCount(), 1);
    EXPECT_EQ(items->Value(QStringLiteral("product")).toString(), QStringLiteral("墨"));
    // The rebuilt tree must write the same text, so every level must survive the round trip.
    EXPECT_EQ(PacketOf(back), packet);

    // DescriptionFromRecordSet names the root by its argument and mirrors the chapter nesting;
    // unlike DescriptionFromPacket it writes no Size attributes.
    EXPECT_EQ(
        DescriptionFromRecordSet(*customers, QStringLiteral("Tree")),
        QStringLiteral("<Tree><id Caption=\"id\" DataType=\"20\"/><name Caption=\"name\" "
                       "DataType=\"202\"/><Orders Caption=\"Orders\"><id Caption=\"id\" "
                       "DataType=\"20\"/><customer Caption=\"customer\" DataType=\"20\"/><amount "
                       "Caption=\"amount\" DataType=\"131\"/><Items Caption=\"Items\"><id "
                       "Caption=\"id\" DataType=\"20\"/><order_id Caption=\"order_id\" "
                       "DataType=\"20\"/><product Caption=\"product\" DataType=\"202\"/></Items>"
                       "</Orders></Tree>"));
}

TEST(PacketShapes, SeveralChaptersOnOneLevelAllKeepTheirRecords) {
    // Two chapter fields, A and B, sit on one level with a plain field between them. The row
    // writes the field Unit price as the attribute Unit_price, and the second row has no RowData
    // for A.
    const QString packet = QStringLiteral(
        "<BVDataPacket DataShape=\"-1\"><MetaData><Fields><Field Name=\"Name\" Type=\"202\" "
        "DefinedSize=\"10\"/><Field Name=\"A\" Type=\"136\"><Fields><Field Name=\"x\" "
        "Type=\"3\"/></Fields></Field><Field Name=\"Unit price\" Type=\"5\"/>"
        "<Field Name=\"B\" Type=\"136\"><Fields><Field Name=\"y\" Type=\"3\"/></Fields></Field>"
        "</Fields></MetaData><RowData><Row Name=\"one\" Unit_price=\"1\"><RowData Field=\"A\">"
        "<Row x=\"1\"/><Row x=\"2\"/></RowData><RowData Field=\"B\"><Row y=\"3\"/></RowData>"
        "</Row><Row Name=\"two\"><RowData Field=\"B\"><Row y=\"4\"/></RowData></Row></RowData>"
        "</BVDataPacket>");
    RecordsetPtr records = TransXmlToAdo(packet);
    ASSERT_TRUE(records && records->IsOpen());
    const int a = records->FieldIndex(QStringLiteral("A"));
    const int b = records->FieldIndex(QStringLiteral("B"));
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_GE(records->FieldIndex(QStringLiteral("Unit price")), 0);
    EXPECT_EQ(records->Chapter(a)->RecordCount(), 2);
    EXPECT_EQ(records->Chapter(b)->RecordCount(), 1);
    // On the second record A has no RowData and so an empty chapter, while B holds only that
    // record's own row.
    records->MoveNext();
    EXPECT_EQ(records->Chapter(a)->RecordCount(), 0);
    EXPECT_EQ(records->Chapter(b)->Value(0).toInt(), 2); // the number of its holder
    EXPECT_EQ(records->Chapter(b)->Value(QStringLiteral("y")).toInt(), 4);
}

TEST(PacketShapes, EmptyShapedRecordsKeepTheirShape) {
    // An empty RowData still keeps the Memo field and the Items chapter with its nested field, and
    // the packet must come back as identical text.
    const QString packet = QStringLiteral(
        "<BVDataPacket DataShape=\"-1\"><MetaData><Fields><Field Name=\"Memo\" Type=\"201\" "
        "DefinedSize=\"2147483647\" Attributes=\"228\"/><Field Name=\"Items\" "
        "Type=\"136\"><Fields><Field Name=\"Qty\" Type=\"3\" Attributes=\"116\"/></Fields>"
        "</Field></Fields></MetaData><RowData/></BVDataPacket>");
    RecordsetPtr records = TransXmlToAdo(packet);
    ASSERT_TRUE(records && records->IsOpen());
    EXPECT_EQ(records->RecordCount(), 0);
    EXPECT_EQ(TransAdoToXml(records, QString()), packet);
    // A long text column written without a size holds any length, shaped or not.
    RecordsetPtr unsized =
        TransXmlToAdo(QString(packet).remove(QStringLiteral(" DefinedSize=\"2147483647\"")));
    EXPECT_EQ(unsized->Field(1).definedSize, kUnlimitedSize);
}

TEST(PacketShapes, PlainPacketsEdgeCases) {
    // Lower-case root: converted, but no field description.
    const QString lower = QStringLiteral(
        "<bvdatapacket><metadata><fields><field name=\"Memo\" type=\"201\"/>"
        "<field name=\"Qty\" type=\"3\" attributes=\"16\"/><field type=\"3\"/></fields>"
        "</metadata><rowdata><row memo=\"x\" QTY=\"\" other=\"1\"/></rowdata></bvdatapacket>");
    xml::Document doc;
    const xml::Node root = Parse(doc, lower);
    // Element and attribute names are matched without regard to case, so lower-case tags still
    // convert and the row's QTY attribute fills Qty. A field element without a name is skipped,
    // leaving two fields, and the unknown attribute other is ignored.
    RecordsetPtr records = RecordSetFromPacket(root);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->FieldCount(), 2);
    // A long text field given no size gets the unlimited size, and a field given no attributes is
    // updatable.
    EXPECT_EQ(records->Field(0).definedSize, kUnlimitedSize);
    EXPECT_EQ(records->Field(0).attributes, adFldUpdatable);
    EXPECT_EQ(records->Field(1).attributes, 0); // given without the updatable bit
    // An empty attribute for an integer column reads as 0.
    EXPECT_EQ(records->Value(1), QVariant(0));
    // The lower-case root converts to records but yields no description.
    EXPECT_TRUE(DescriptionFromPacket(root).isEmpty());

    // A packet converts only with the right root and a MetaData/Fields list holding at least one
    // named field with a numeric or absent Type. A chapter field must carry nested Fields; a field
    // with no Type attribute is accepted.
    const struct {
        const char* text;
        bool made;
    } cases[] = {
        {"<Other><MetaData><Fields><Field Name=\"a\"/></Fields></MetaData></Other>", false},
        {"<BVDataPacket><MetaData><Fields/></MetaData></BVDataPacket>", false},
        {"<BVDataPacket/>", false},
        {"<BVDataPacket><MetaData><Fields><Field Name=\"a\" Type=\"x\"/></Fields></MetaData>"
         "</BVDataPacket>",
         false},
        {"<BVDataPacket><MetaData><Fields><Field Name=\"c\" Type=\"136\"/></Fields></MetaData>"
         "</BVDataPacket>",
         false},
        {"<BVDataPacket><MetaData><Fields><Field Nam=\"a\"/></Fields></MetaData>"
         "</BVDataPacket>",
         false},
        {"<BVDataPacket><MetaData><Fields><Field Name=\"a\"/></Fields></MetaData>"
         "</BVDataPacket>",
         true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TransXmlToAdo(QString::fromUtf8(c.text)) != nullptr, c.made) << c.text;
    }
    // An unreadable DataShape value throws instead of returning null.
    EXPECT_THROW(TransXmlToAdo(QStringLiteral(
                     "<BVDataPacket DataShape=\"yes\"><MetaData><Fields><Field Name=\"a\"/>"
                     "</Fields></MetaData></BVDataPacket>")),
                 ConvertError);
    // A recordset that was never opened writes no text.
    EXPECT_TRUE(TransAdoToXml(std::make_shared<Recordset>(), QString()).isEmpty());
}

TEST(PacketValues, LookupByRecordAndColumn) {
    xml::Document doc;
    // The whitespace text nodes between rows do not count as records, so record 1 is the second
    // Row element.
    const xml::Node packet =
        Parse(doc, QStringLiteral(
                       "<BVDataPacket DataShape=\"-1\"><MetaData><Fields><Field Name=\"Amount\" "
                       "Type=\"5\"/><Field Name=\"Items\" Type=\"136\"><Fields><Field Name=\"Qty\" "
                       "Type=\"3\"/></Fields></Field></Fields></MetaData><RowData>\n"
                       "  <Row AMOUNT=\"1.5\" Name=\"a\"><RowData Field=\"Items\"><Row qty=\"4\"/>"
                       "</RowData></Row>\n  <Row Amount=\"2\"/>\n</RowData></BVDataPacket>"));
    // Columns match ignoring case, and values are typed from the field list, so Amount 2 comes
    // back as the double 2.0, while an attribute with no field comes back as text. A missing
    // record, column or nested row gives an invalid QVariant. The nested name is ignored when the
    // nested record index is -1.
    const struct {
        int record;
        const char* column;
        const char* nested;
        int nestedRecord;
        QVariant value;
    } cases[] = {
        {0, "amount", "", -1, QVariant(1.5)},
        {1, "Amount", "", -1, QVariant(2.0)},
        {0, "Name", "", -1, QVariant(QStringLiteral("a"))}, // not in Fields: text
        {2, "Amount", "", -1, QVariant()},
        {-1, "Amount", "", -1, QVariant()},
        {0, "Price", "", -1, QVariant()},
        {0, "Items", "qty", 0, QVariant(4)},
        {0, "Items", "Qty", 1, QVariant()},
        {1, "Items", "Qty", 0, QVariant()},
        {0, "Amount", "Qty", -1, QVariant(1.5)}, // no nested record asked for
    };
    for (const auto& c : cases) {
        const QVariant value = PacketValue(packet, c.record, QString::fromLatin1(c.column),
                                           QString::fromLatin1(c.nested), c.nestedRecord);
        EXPECT_EQ(value, c.value) << c.record << ' ' << c.column << ' ' << c.nested;
        EXPECT_EQ(VarTypeOf(value), VarTypeOf(c.value)) << c.record << ' ' << c.column;
    }
}

TEST(PacketWidth, WideRowsReadAndWriteEveryColumnOnce) {
    // An old-style packet of many columns, two of them named alike.
    constexpr int kColumns = 20000;
    QString fields;
    QString row;
    for (int i = 0; i < kColumns; ++i) {
        fields += QStringLiteral("<Field Name=\"c%1\" Type=\"3\"/>").arg(i);
        row += QStringLiteral(" c%1=\"%1\"").arg(i);
    }
    const QString packet = QStringLiteral("<BVDataPacket><MetaData><Fields>%1</Fields></MetaData>"
                                          "<RowData><Row%2/></RowData></BVDataPacket>")
                               .arg(fields, row);
    RecordsetPtr records = TransXmlToAdo(packet);
    ASSERT_TRUE(records && records->IsOpen());
    ASSERT_EQ(records->FieldCount(), kColumns);
    // C19999 finds column c19999, so name lookup ignores case across all twenty thousand columns.
    EXPECT_EQ(records->Value(QStringLiteral("C19999")).toInt(), 19999);
    // Writing and reading the wide packet again must keep every column and the last value.
    const RecordsetPtr again = TransXmlToAdo(TransAdoToXml(records, QString()));
    ASSERT_TRUE(again && again->IsOpen());
    EXPECT_EQ(again->FieldCount(), kColumns);
    EXPECT_EQ(again->Value(kColumns - 1).toInt(), kColumns - 1);

    // Columns of one name fill one attribute, the later value replacing the earlier.
    auto twice = std::make_shared<Recordset>();
    // Columns 0 and 2 share the name n, so the row can hold only one n attribute.
    twice->AppendField(QStringLiteral("n"), adInteger);
    twice->AppendField(QStringLiteral("m"), adInteger);
    twice->AppendField(QStringLiteral("n"), adInteger);
    twice->Open();
    twice->AddNew();
    twice->SetValue(0, 1);
    twice->SetValue(1, 2);
    twice->SetValue(2, 3);
    // The single n attribute holds 3 from column 2 but keeps the position of the first n, before
    // m.
    EXPECT_TRUE(TransAdoToXml(twice, QString()).contains(QStringLiteral("<Row n=\"3\" m=\"2\"/>")));
}
