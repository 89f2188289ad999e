// Every command of the command line, given the mistakes users make and files that are not what
// they seem: each must say what is wrong, exit non-zero and leave no output behind.
#include "CliRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QString kExamples = QStringLiteral(VEVEZO_EXAMPLES);
// The exit codes the program must give: 0 when the work is done, 1 when it fails, and 2 when the
// command line itself is wrong, as the cases below use them.
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// One report of orders, its customer bound to source Orders.
const char* const kOrderDesign =
    "<BVReport Title=\"订单\" PaperWidth=\"1000\" PaperHeight=\"500\">"
    "<div ID=\"Customer\" Left=\"10\" Top=\"10\" Width=\"300\" Height=\"30\" DataType=\"1\" "
    "DataSource=\"Orders\" DataField=\"Orders.customer\"/></BVReport>";

// A report set of one report `design` with the given own sources.
QByteArray SetOf(const char* design, const char* sources = "") {
    // Each part is encoded to GB18030 separately. The closing tags are plain ASCII, which has the
    // same bytes in that code page.
    return Gb("<BVReports url=\"http://www.vevezo.org/\"><Item Name=\"r\">") + Gb(design) +
           Gb(sources) + "</Item></BVReports>";
}

// Each test gets a fresh temporary directory holding copies of the examples and the files written
// below. The program runs with that directory as its working folder, so relative names in
// arguments resolve there.
struct Cli : ::testing::Test {
    QTemporaryDir dir;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // set.rpp is the example set; the page-range messages expect it to have five pages.
        ASSERT_TRUE(QFile::copy(kExamples + QStringLiteral("/sales.rpp"), Path("set.rpp")));
        ASSERT_TRUE(QFile::copy(kExamples + QStringLiteral("/designs/product_photos.xml"),
                                Path("photos.xml")));
        // Only the first 600 bytes of the example compressed set are kept, which makes a
        // compressed set that ends early.
        QFile office(kExamples + QStringLiteral("/office.zrp"));
        ASSERT_TRUE(office.open(QIODevice::ReadOnly));
        const struct {
            const char* name;
            QByteArray bytes;
        } files[] = {
            {"design.xml", Gb(kOrderDesign)},
            {"junk.xml", "<Junk/>"},
            {"picture.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
            {"truncated.zrp", office.read(600)},
            // A report whose own source holds text where its data should be.
            {"badsource.rpp",
             SetOf(kOrderDesign, "<DataSources><Item DataType=\"1\">orders.xml</Item>"
                                 "</DataSources>")},
            // A table bound to a source, and its header row.
            {"table.xml",
             Gb("<BVReport PaperWidth=\"2100\" PaperHeight=\"2970\"><table ID=\"T\" "
                "DataSource=\"Orders\"><ColGroup Count=\"2\" Col1=\"30\" Col2=\"40\"/>"
                "<TR Height=\"22\"><TD Col=\"0\">号</TD></TR><TR RowType=\"1\"><TD Col=\"0\" "
                "DataType=\"1\" DataField=\"Orders.id\"/></TR></table></BVReport>")},
            // Shared sources and no report.
            {"noreports.rpp", Gb("<BVReports url=\"http://www.vevezo.org/\"><DataSources>"
                                 "<Item DataType=\"1\"><A/></Item></DataSources></BVReports>")},
            // Designs that are not XML, and that do not load.
            {"broken.xml", Gb("<BVReport PaperWidth=\"1000\">\n<div ID=\"a\">x</BVReport>")},
            {"badvalue.xml", Gb("<BVReport PaperWidth=\"99999999999\" PaperHeight=\"500\"/>")},
            // A design whose paper width does not fit any integer field.
            {"wide.rpp", SetOf("<BVReport PaperWidth=\"99999999999\" PaperHeight=\"500\">"
                               "<div ID=\"a\">x</div></BVReport>")},
        };
        for (const auto& file : files) {
            // Names go through QFile::encodeName, so the files appear under the bytes the program
            // will be given.
            ASSERT_TRUE(WriteBytes(QFile::encodeName(Path(file.name)), file.bytes)) << file.name;
        }
        // orders.db holds the two orders the --db cases read; "2 records" in later checks comes
        // from these rows.
        ASSERT_TRUE(MakeOrders(Path("orders.db")));
    }

    // Every name resolves inside the temporary directory.
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    bool Exists(const char* name) const { return QFile::exists(Path(name)); }

    // Arguments are passed as their UTF-8 bytes. An empty environment lets RunCli use the system
    // one with C.UTF-8.
    CliResult Run(const QStringList& args, QProcessEnvironment environment = {}) const {
        QList<QByteArray> bytes;
        for (const QString& arg : args) {
            bytes << arg.toUtf8();
        }
        return RunCli(dir.path(), bytes, environment);
    }
};

// Splitting an empty line gives one empty word, so the "no command" case passes a single empty
// argument rather than none.
QStringList Words(const char* line) {
    return QString::fromUtf8(line).split(u'|');
}

// One case a command must refuse: its exit code, a piece of its standard error, and an output file
// that must not exist afterwards, or nullptr when none is checked.
struct Refusal {
    const char* what;
    const char* args; // separated by "|"
    int exit;
    const char* message; // in standard error
    const char* output;  // a file that must not appear
    bool silent = true;  // nothing on standard output (info describes what it could read)
};

// The message needs only to be contained in standard error, so a case may give part of it.
void ExpectRefused(const Cli& cli, const Refusal& c) {
    const CliResult run = cli.Run(Words(c.args));
    const QString err = QString::fromUtf8(run.err);
    EXPECT_EQ(run.exit, c.exit) << c.what << ": " << err.toStdString();
    EXPECT_TRUE(err.contains(QString::fromUtf8(c.message))) << c.what << ": " << err.toStdString();
    // The check is an equality, so a case with silent set to false must print something on
    // standard output.
    EXPECT_EQ(run.out.isEmpty(), c.silent) << c.what << ": " << run.out.toStdString();
    if (c.output) {
        EXPECT_FALSE(cli.Exists(c.output)) << c.what;
    }
}

} // namespace

// Each command given a missing input, an output in a missing folder, or a database that does not
// exist. The folder cases pass nullptr, since that file could not appear anyway.
TEST_F(Cli, EveryCommandRefusesAMissingFile) {
    const Refusal cases[] = {
        {"info", "info|missing.rpp", kFailed, "不能读取文件 \"missing.rpp\"", nullptr},
        {"convert", "convert|missing.rpp|out.zrp", kFailed, "不能读取文件 \"missing.rpp\"",
         "out.zrp"},
        {"pack", "pack|-o|out.rpp|missing.xml", kFailed, "不能读取文件 \"missing.xml\"", "out.rpp"},
        {"render", "render|missing.rpp|-o|out.pdf", kFailed, "不能读取文件 \"missing.rpp\"",
         "out.pdf"},
        {"render to a missing folder", "render|set.rpp|-o|none/out.pdf", kFailed,
         "不能写入文件 \"none/out.pdf\"：No such file or directory", nullptr},
        {"pages to a missing folder", "render|set.rpp|-o|none/out.png|--dpi|10", kFailed,
         "不能写入文件 \"none/out-1.png\"：No such file or directory", nullptr},
        {"convert to a missing folder", "convert|set.rpp|none/out.zrp", kFailed, "none/out.zrp",
         nullptr},
        {"open", "open|missing.rpp|--screenshot|shot.png", kFailed, "不能读取文件 \"missing.rpp\"",
         "shot.png"},
        {"a screenshot to a missing folder", "open|set.rpp|--screenshot|none/shot.png", kFailed,
         "不能写入文件 \"none/shot.png\"：Cannot open device for writing: No such file or "
         "directory",
         nullptr},
        {"a database that is not there",
         "render|design.xml|-o|out.pdf|--db|missing.db|--source|"
         "Orders=select * from orders",
         kFailed, "文件 \"missing.db\" 不存在", "out.pdf"},
    };
    for (const Refusal& c : cases) {
        ExpectRefused(*this, c);
    }
}

TEST_F(Cli, EveryCommandRefusesAFileOfTheWrongKind) {
    // A pipe nobody writes to reads as empty instead of waiting for ever.
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("pipe.zrp")).constData(), 0600), 0);
    // Files that exist but are not what the command takes: a pipe, XML that is no report set, a
    // picture, a design where a set is needed, a set where a design is needed, an unknown output
    // form, a truncated compressed set and /dev/zero. The endless device must stop at the size
    // limit named in the message rather than read for ever.
    const Refusal cases[] = {
        {"info of a pipe", "info|pipe.zrp", kFailed, "pipe.zrp", nullptr},
        {"pack of a pipe", "pack|-o|out.rpp|pipe.zrp", kFailed, "pipe.zrp", "out.rpp"},
        {"render of a pipe", "render|pipe.zrp|-o|out.pdf", kFailed, "pipe.zrp", "out.pdf"},
        {"info of XML", "info|junk.xml", kFailed, "内容不是报表集", nullptr},
        {"info of a picture", "info|picture.png", kFailed, "picture.png", nullptr},
        {"convert", "convert|junk.xml|out.rpp", kFailed, "内容不是报表集", "out.rpp"},
        {"convert of a design", "convert|design.xml|out.rpp", kFailed,
         "is a report design, not a report set", "out.rpp"},
        {"pack", "pack|-o|out.rpp|junk.xml", kFailed, "junk.xml", "out.rpp"},
        {"pack of a set", "pack|-o|out.rpp|set.rpp", kFailed, "set.rpp", "out.rpp"},
        {"render", "render|picture.png|-o|out.pdf", kFailed, "picture.png", "out.pdf"},
        {"render to an unknown form", "render|set.rpp|-o|out.doc", kFailed, "out.doc", "out.doc"},
        {"a truncated compressed set", "info|truncated.zrp", kFailed,
         "压缩的报表内容不完整或已损坏", nullptr},
        {"an endless device", "info|/dev/zero", kFailed, "超过了 536870912 字节的上限", nullptr},
    };
    for (const Refusal& c : cases) {
        ExpectRefused(*this, c);
    }
}

// Ranges past the last page, backwards ranges and page 0 fail in every output form. Commands that
// produce no pages reject the option as a usage error, exit 2.
TEST_F(Cli, EmptyPageRangesAreRefusedInEveryOutputForm) {
    const Refusal cases[] = {
        {"pdf", "render|set.rpp|-o|out.pdf|--pages|9", kFailed,
         "页码范围 \"9\" 中没有页（共 5 页）", "out.pdf"},
        {"png", "render|set.rpp|-o|out.png|--pages|6-9", kFailed, "中没有页（共 5 页）", "out.png"},
        {"svg", "render|set.rpp|-o|out.svg|--pages|9", kFailed, "中没有页", "out.svg"},
        {"backwards", "render|set.rpp|-o|out.pdf|--pages|3-2", kFailed, "页码范围 \"3-2\" 有误",
         "out.pdf"},
        {"page 0", "render|set.rpp|-o|out.pdf|--pages|0", kFailed, "有误", "out.pdf"},
        // The commands without pages do not take the option.
        {"info", "info|set.rpp|--pages|9", kUsage, "pages", nullptr},
        {"convert", "convert|set.rpp|out.zrp|--pages|9", kUsage, "pages", "out.zrp"},
        {"pack", "pack|-o|out.rpp|design.xml|--pages|9", kUsage, "pages", "out.rpp"},
    };
    for (const Refusal& c : cases) {
        ExpectRefused(*this, c);
    }
}

// A source fails to open when it holds text instead of data, names a missing table, has an empty
// command or no name. Giving --db with no --source is a usage error.
TEST_F(Cli, EveryCommandRefusesASourceThatDoesNotOpen) {
    const Refusal cases[] = {
        {"info", "info|badsource.rpp", kFailed, "数据源 #1 未能打开", nullptr, false},
        {"convert", "convert|badsource.rpp|out.zrp", kFailed, "数据源 #1 未能打开", "out.zrp"},
        {"render", "render|badsource.rpp|-o|out.pdf", kFailed, "数据源 #1 未能打开", "out.pdf"},
        {"pack", "pack|-o|out.rpp|--db|orders.db|--source|Orders=select * from nosuch|design.xml",
         kFailed, "数据源 Orders 未能打开：执行命令失败", "out.rpp"},
        {"render with a command",
         "render|design.xml|-o|out.pdf|--db|orders.db|--source|"
         "Orders=select * from nosuch",
         kFailed, "no such table", "out.pdf"},
        {"an empty command", "render|design.xml|-o|out.pdf|--db|orders.db|--source|Orders= ",
         kFailed, "数据源 Orders 未能打开：没有给出命令。", "out.pdf"},
        {"a source without its name", "render|design.xml|-o|out.pdf|--db|orders.db|--source|=x",
         kUsage, "--source 要写成 名称=命令", "out.pdf"},
        {"a connection without sources", "render|set.rpp|-o|out.pdf|--db|orders.db", kUsage,
         "至少要给出一个 --source", "out.pdf"},
    };
    for (const Refusal& c : cases) {
        ExpectRefused(*this, c);
    }
}

// Cases that would write an empty set or lose part of a design, out-of-range sizes and
// resolutions, and errors from the argument parser. Sizes above 32 bits, negative sizes and a dpi
// of 0 are usage errors, while a dpi above 9600 fails the work instead.
TEST_F(Cli, SetsThatWouldGiveNothingOrLoseDataAreRefused) {
    const Refusal cases[] = {
        {"a set without reports", "convert|noreports.rpp|out.rpp", kFailed, "报表集中没有报表",
         "out.rpp"},
        {"a design in a set that does not load", "render|wide.rpp|-o|out.pdf", kFailed,
         "报表 r 的设计未能完整读入：第 1 行：元素 <BVReport> 的属性 PaperWidth：\"99999999999\"",
         "out.pdf"},
        {"the same told by info", "info|wide.rpp", kFailed, "\"99999999999\"", nullptr, false},
        {"a resolution of 0", "render|set.rpp|-o|out.png|--dpi|0", kUsage, "--dpi", "out.png"},
        {"a window of no size", "open|set.rpp|--size|5x5|--screenshot|shot.png", kUsage, "--size",
         "shot.png"},
        {"a window of a size beyond 32 bits",
         "open|set.rpp|--size|2147483648x100|--screenshot|shot.png", kUsage, "--size", "shot.png"},
        {"a window of a negative size", "open|set.rpp|--size|-1x-1|--screenshot|shot.png", kUsage,
         "--size", "shot.png"},
        {"a window with no display to show it on", "open|set.rpp", kFailed,
         "没有可以显示窗口的屏幕", nullptr},
        {"a resolution beyond the range", "render|set.rpp|-o|out.png|--dpi|100000", kFailed,
         "\"100000\" 超出了 1 到 9600 的范围", "out.png"},
        {"no command", "", kUsage, "usage: vevezo <command>", nullptr},
        {"an unknown command", "shred|set.rpp", kUsage, "未知的命令 \"shred\"", nullptr},
        {"render without output", "render|set.rpp", kUsage, "用法：vevezo render", nullptr},
        // The parser's complaints speak as the rest does.
        {"an unknown option", "render|set.rpp|-o|out.pdf|--bogus", kUsage, "未知的选项 bogus",
         "out.pdf"},
        {"an option without its value", "render|set.rpp|-o", kUsage, "选项 -o 后面缺少值", nullptr},
        {"a value for an option that takes none", "info|set.rpp|--json=1", kUsage,
         "选项 --json 不带值", nullptr},
        {"a resolution that is no number", "render|set.rpp|-o|out.pdf|--dpi|high", kUsage,
         "--dpi 要给出正整数，而不是 \"high\"", "out.pdf"},
        {"pack of a design that is no XML", "pack|-o|out.rpp|broken.xml", kFailed,
         "报表 broken 的设计未能完整读入：内容不是格式正确的 XML（第 2 行）。", "out.rpp"},
        {"pack of a design that does not load", "pack|-o|out.rpp|design.xml|badvalue.xml", kFailed,
         "报表 badvalue 的设计未能完整读入：第 1 行：元素 <BVReport> 的属性 "
         "PaperWidth：\"99999999999\"",
         "out.rpp"},
    };
    for (const Refusal& c : cases) {
        ExpectRefused(*this, c);
    }
}

// Each case runs on its own. table.xml is queried several times so that each line of one report is
// checked separately; a case with an empty out checks only the exit code and the file.
TEST_F(Cli, EveryCommandDoesItsWorkAndSaysWhatItWrote) {
    const struct {
        const char* args;
        const char* out; // in standard output
        const char* file;
    } cases[] = {
        {"info|set.rpp", "report ", nullptr},
        {"info|design.xml|--json", "\"title\": \"订单\"", nullptr},
        {"info|table.xml", "2 columns: 30, 40\n", nullptr},
        {"info|table.xml", "2 rows: 22 normal, 20 data\n", nullptr},
        {"info|table.xml", "data source: Orders\n", nullptr},
        {"info|table.xml|--json", "\"type\": \"data\"", nullptr},
        {"info|photos.xml", "picture: metafile, 231 x 60\n", nullptr},
        {"info|photos.xml|--json", "\"kind\": \"metafile\"", nullptr},
        {"render|table.xml|-o|table.pdf", "table.pdf", "table.pdf"},
        {"convert|set.rpp|out.zrp", "", "out.zrp"},
        {"pack|-o|out.rpp|--db|orders.db|--source|Orders=select * from orders|design.xml", "",
         "out.rpp"},
        {"render|set.rpp|-o|out.pdf|--pages|2-3", "out.pdf", "out.pdf"},
        {"render|set.rpp|-o|page.png|--pages|2-3|--dpi|30", "page-2.png", "page-1.png"},
        {"open|set.rpp|--screenshot|shot.png|--size|640x480", "shot.png", "shot.png"},
    };
    for (const auto& c : cases) {
        const CliResult run = Run(Words(c.args));
        EXPECT_EQ(run.exit, kDone) << c.args << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(c.out)) << c.args << ": " << run.out.toStdString();
        if (c.file) {
            EXPECT_TRUE(Exists(c.file)) << c.args;
        }
    }
    // The packed set holds the database's records.
    const CliResult info = Run({QStringLiteral("info"), QStringLiteral("out.rpp")});
    EXPECT_TRUE(info.out.contains("2 records")) << info.out.toStdString();
}

// Every row pack writes must read back, so data holding characters that XML 1.0 cannot store fails
// the pack. Tab, newline and carriage return are allowed, so the last case packs and reads back
// with its one record.
TEST_F(Cli, WhatPackWritesAlwaysReadsBack) {
    // Commands hold "|": the words are given one by one.
    const auto pack = [](const char* command) {
        return QStringList{QStringLiteral("pack"),
                           QStringLiteral("-o"),
                           QStringLiteral("out.rpp"),
                           QStringLiteral("--db"),
                           QStringLiteral("orders.db"),
                           QStringLiteral("--source"),
                           QStringLiteral("Orders=") + QString::fromUtf8(command),
                           QStringLiteral("design.xml")};
    };
    const struct {
        const char* command;
        const char* message; // nullptr: packed, and it reads back
    } cases[] = {
        {"select 'a'||char(1)||'b' as customer", "中含有 XML 不能保存的字符 U+0001。"},
        {"select 'a'||char(0)||'b' as customer", "中含有 XML 不能保存的字符 U+0000。"},
        {"select 'a'||char(11) as customer", "中含有 XML 不能保存的字符 U+000B。"},
        {"select 1 as \"c\x1f\"", "中含有 XML 不能保存的字符 U+001F。"},
        {"select 'a'||char(9)||char(10)||char(13)||'b' as customer", nullptr},
    };
    for (const auto& c : cases) {
        // The file is removed before each case, so the existence check sees only what this case
        // wrote.
        QFile::remove(Path("out.rpp"));
        const CliResult run = Run(pack(c.command));
        const QString err = QString::fromUtf8(run.err);
        if (c.message) {
            EXPECT_EQ(run.exit, kFailed) << c.command;
            EXPECT_TRUE(err.contains(QString::fromUtf8(c.message)))
                << c.command << ": " << err.toStdString();
            EXPECT_FALSE(Exists("out.rpp")) << c.command;
            // A refused case stops here; only the last case goes on to read the set back.
            continue;
        }
        ASSERT_EQ(run.exit, kDone) << c.command << ": " << err.toStdString();
        const CliResult info = Run(Words("info|out.rpp"));
        EXPECT_EQ(info.exit, kDone) << c.command << ": " << info.err.toStdString();
        EXPECT_TRUE(info.out.contains("1 records")) << info.out.toStdString();
    }
}

// Writing to an output that is a symbolic link must replace the link with a new file, leaving the
// file it points to unchanged.
TEST_F(Cli, PrintingAndRenderingToALinkReplaceTheLinkNotTheFileBehindIt) {
    const struct {
        const char* args;
        const char* link;
    } cases[] = {
        {"print|set.rpp|--printer|PDF 文件|--pdf|printed.pdf", "printed.pdf"},
        {"render|set.rpp|-o|rendered.pdf", "rendered.pdf"},
    };
    for (const auto& c : cases) {
        QFile target(Path("target.pdf"));
        // target.pdf is rewritten with "old" for each case, so both commands start from the same
        // contents.
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write("old");
        target.close();
        // QFile::link makes a symbolic link on Unix, which isSymLink detects below.
        ASSERT_TRUE(QFile::link(Path("target.pdf"), Path(c.link)));
        const CliResult run = Run(Words(c.args));
        ASSERT_EQ(run.exit, kDone) << c.args << ": " << run.err.toStdString();
        ASSERT_TRUE(target.open(QIODevice::ReadOnly));
        EXPECT_EQ(target.readAll(), QByteArray("old")) << c.args;
        target.close();
        // The link is gone and a regular file stands in its place, and that file must begin with
        // the PDF header.
        EXPECT_FALSE(QFileInfo(Path(c.link)).isSymLink()) << c.args;
        QFile written(Path(c.link));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(written.read(5).startsWith("%PDF-")) << c.args;
    }
}

// Commands given as sources open the database read-only. Deleting, dropping and attaching another
// database all fail with SQLite's own error text, and exit 1.
TEST_F(Cli, SourcesOnlyReadTheirDatabase) {
    const struct {
        const char* args;
        const char* message;
    } cases[] = {
        {"render|design.xml|-o|out.pdf|--db|orders.db|--source|Orders=delete from orders",
         "readonly"},
        {"print|design.xml|--printer|PDF 文件|--pdf|q.pdf|--db|orders.db|--source|"
         "Orders=drop table orders",
         "readonly"},
        {"pack|-o|out.rpp|--db|orders.db|--source|Orders=attach 'new.db' as n|design.xml",
         "unable to open"},
    };
    for (const auto& c : cases) {
        const CliResult run = Run(Words(c.args));
        EXPECT_EQ(run.exit, kFailed) << c.args;
        EXPECT_TRUE(run.err.contains(c.message)) << c.args << ": " << run.err.toStdString();
    }
    // The attach did not create new.db, and the failed render left no PDF.
    EXPECT_FALSE(Exists("new.db"));
    EXPECT_FALSE(Exists("out.pdf"));
    // The orders are all there.
    const CliResult packed = Run(
        Words("pack|-o|out.rpp|--db|orders.db|--source|Orders=select * from orders|design.xml"));
    ASSERT_EQ(packed.exit, kDone) << packed.err.toStdString();
    EXPECT_TRUE(Run(Words("info|out.rpp")).out.contains("2 records"));
}

// Help and version exit 0, print on standard output and leave standard error empty. Each command's
// help names its own options.
TEST_F(Cli, HelpAndVersionGoToStandardOutput) {
    const struct {
        const char* args;
        const char* out; // in standard output
    } cases[] = {
        {"--help", "NAME=COMMAND"},
        {"-h", "Provider=PostgreSQL;Host=h"},
        {"help", "usage: vevezo <command>"},
        {"help|render", "usage: vevezo render FILE"},
        {"render|--help", "--dpi <N>"},
        {"print|-h", "--copies <N>"},
        {"pack|--help", "databases are opened read-only"},
        {"info|--help", "usage: vevezo info FILE [--json]"},
        {"--help", "{Parameters.who}"},
        {"open|--help", "--param <NAME=VALUE>"},
        {"--version", "vevezo 0."},
    };
    for (const auto& c : cases) {
        const CliResult run = Run(Words(c.args));
        EXPECT_EQ(run.exit, kDone) << c.args << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(c.out)) << c.args << ": " << run.out.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << c.args << ": " << run.err.toStdString();
    }
    // A command without its help has none of the sources' words.
    EXPECT_FALSE(Run(Words("convert|--help")).out.contains("NAME=COMMAND"));
    // Showing the viewer's window tells the user nothing of Qt's platform.
    const CliResult shot = Run(Words("open|set.rpp|--screenshot|shot.png|--size|640x480"));
    EXPECT_EQ(shot.exit, kDone) << shot.err.toStdString();
    // The window's screenshot run must not pass on this Qt platform warning to standard error.
    EXPECT_FALSE(shot.err.contains("propagateSizeHints")) << shot.err.toStdString();
}

TEST_F(Cli, AConnectionComesFromTheCommandLineAFileOrTheEnvironment) {
    // Only the first line of the file is the connection; the second is there to show that the rest
    // is ignored.
    ASSERT_TRUE(WriteBytes(QFile::encodeName(Path("connection.txt")), "orders.db\nignored\n"));
    // nullptr leaves VEVEZO_DB as it is in the system environment; a name sets it.
    const auto withDb = [](const char* connection) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        if (connection) {
            environment.insert(QStringLiteral("VEVEZO_DB"), QString::fromUtf8(connection));
        }
        return environment;
    };
    const QString packed =
        QStringLiteral("pack|-o|out.rpp|--source|Orders=select * from orders|design.xml");
    const struct {
        const char* what;
        QString args;
        const char* environmentDb;
    } cases[] = {
        {"--db", packed + QStringLiteral("|--db|orders.db"), nullptr},
        {"--db-file", packed + QStringLiteral("|--db-file|connection.txt"), nullptr},
        {"VEVEZO_DB", packed, "orders.db"},
        // What the command line gives comes before the environment.
        {"--db before VEVEZO_DB", packed + QStringLiteral("|--db|orders.db"), "missing.db"},
        {"--db-file before VEVEZO_DB", packed + QStringLiteral("|--db-file|connection.txt"),
         "missing.db"},
    };
    for (const auto& c : cases) {
        QFile::remove(Path("out.rpp"));
        // The words are held in a QString here, so they are split directly rather than through
        // Words.
        const CliResult run = Run(c.args.split(u'|'), withDb(c.environmentDb));
        ASSERT_EQ(run.exit, kDone) << c.what << ": " << run.err.toStdString();
        // Each way of naming the connection must reach orders.db and pack both orders.
        EXPECT_TRUE(Run(Words("info|out.rpp")).out.contains("2 records")) << c.what;
    }
    QFile::remove(Path("out.rpp"));
    // --db and --db-file together are a usage error, as are a connection file that cannot be read
    // and a connection with no --source.
    const Refusal refused[] = {
        {"both", "pack|-o|out.rpp|--db|orders.db|--db-file|connection.txt|--source|O=x|design.xml",
         kUsage, "--db 和 --db-file 只能给出一个", "out.rpp"},
        {"a file that is not there",
         "render|design.xml|-o|out.pdf|--db-file|none.txt|--source|Orders=select 1", kUsage,
         "--db-file：不能读取文件 \"none.txt\"", "out.pdf"},
        {"a file without sources", "render|set.rpp|-o|out.pdf|--db-file|connection.txt", kUsage,
         "至少要给出一个 --source", "out.pdf"},
    };
    for (const Refusal& c : refused) {
        ExpectRefused(*this, c);
    }
}

// A design whose only field reads the System source's page number needs no database. It renders
// the same from the design and from the set packed out of it.
TEST_F(Cli, AReportWithoutSourcesShowsTheSystemSource) {
    ASSERT_TRUE(WriteBytes(QFile::encodeName(Path("pages.xml")),
                           Gb("<BVReport PaperWidth=\"1000\" PaperHeight=\"500\"><div ID=\"P\" "
                              "Left=\"10\" Top=\"10\" Width=\"300\" Height=\"30\" DataType=\"1\" "
                              "DataSource=\"System\" DataField=\"System.Page\" FormatType=\"2\" "
                              "Format=\"第 # 页\"/></BVReport>")));
    ASSERT_EQ(Run(Words("pack|-o|pages.rpp|pages.xml")).exit, kDone);
    for (const char* file : {"pages.xml", "pages.rpp"}) {
        const CliResult run = Run({QStringLiteral("render"), QString::fromUtf8(file),
                                   QStringLiteral("-o"), QStringLiteral("pages.pdf")});
        ASSERT_EQ(run.exit, kDone) << file << ": " << run.err.toStdString();
        // The expected text comes from the design's Format attribute, with # replaced by the page
        // number 1.
        EXPECT_TRUE(PdfText(Path("pages.pdf")).contains(QStringLiteral("第 1 页"))) << file;
    }
}

TEST_F(Cli, ARenderedPageOfANewerDesignShowsTheNotice) {
    const struct {
        const char* version;
        bool notice;
    } cases[] = {{"9.5", true}, {"2.2", false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteBytes(
            QFile::encodeName(Path("newer.xml")),
            Gb("<BVReport version=\"") + c.version +
                Gb("\" PaperWidth=\"1000\" PaperHeight=\"500\"><div ID=\"a\" Left=\"10\" "
                   "Top=\"60\" Width=\"300\" Height=\"30\">正文</div></BVReport>")));
        const CliResult run = Run(Words("render|newer.xml|-o|newer.pdf"));
        ASSERT_EQ(run.exit, kDone) << run.err.toStdString();
        const QString text = PdfText(Path("newer.pdf"));
        EXPECT_TRUE(text.contains(QStringLiteral("正文"))) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("提示：此报表需要更高版本的报表浏览器！")), c.notice)
            << c.version << ": " << text.toStdString();
    }
}

TEST_F(Cli, ExtremeGeometryRendersWithinBoundsAndEachFormatTakesThePagesItCanHold) {
    const struct {
        const char* name;
        const char* design;
    } designs[] = {
        {"extreme.xml",
         "<BVReport PaperWidth=\"2100\" PaperHeight=\"2970\"><div ID=\"a\" Left=\"2147483647\" "
         "Top=\"-2147483648\" Width=\"-2147483648\" Height=\"2147483647\" Border=\"2147483647\" "
         "Padding=\"-2147483648\"><Font AbsoluteSize=\"-2147483648\"/>x</div><div ID=\"b\" "
         "Left=\"10\" Top=\"10\" Width=\"2147483647\" Height=\"2147483647\" "
         "Padding=\"2147483647\">y</div><div ID=\"c\" AlignPos=\"1\" Height=\"2147483647\"/>"
         "<div ID=\"d\" AlignPos=\"1\" Height=\"2147483647\"/><div ID=\"e\" AlignPos=\"3\" "
         "Width=\"-1\"/></BVReport>"},
        {"huge.xml", "<BVReport PaperWidth=\"100000\" PaperHeight=\"100000\"><div ID=\"a\">x</div>"
                     "</BVReport>"},
        {"tall.xml", "<BVReport PaperWidth=\"2100\" PaperHeight=\"2147483647\"/>"},
        // A paper of the user's size too tall for a PDF page.
        {"tallpaper.xml", "<BVReport PaperConst=\"256\" PaperWidth=\"2100\" "
                          "PaperHeight=\"60000\"><div ID=\"a\">x</div></BVReport>"},
        // Just within what a PDF page may be.
        {"wide.xml", "<BVReport PaperWidth=\"50800\" PaperHeight=\"2100\"/>"},
    };
    for (const auto& design : designs) {
        ASSERT_TRUE(WriteBytes(QFile::encodeName(Path(design.name)), Gb(design.design)));
    }
    // Paper sizes are in tenths of a millimetre: 100000 is 10000 mm, which at 96 dpi is 10000 /
    // 25.4 × 96 ≈ 37795 pixels a side. The tall paper's 2147483647 shows in the messages as 100000
    // mm, or 377953 pixels. 50800 is exactly the 5080 mm a PDF page may have, so wide.xml renders,
    // while 60000 (6000 mm) is refused.
    const struct {
        const char* args;
        int exit;
        const char* message;
    } cases[] = {
        {"render|extreme.xml|-o|out.pdf", kDone, ""},
        {"render|extreme.xml|-o|out.png|--dpi|20", kDone, ""},
        {"render|huge.xml|-o|out.png", kFailed, "第 1 页在 96 dpi 下有 37795 × 37795 像素，超过了"},
        {"render|huge.xml|-o|out.svg", kDone, ""},
        {"render|tall.xml|-o|out.png", kFailed, "× 377953 像素"},
        {"render|tall.xml|-o|out.pdf", kFailed,
         "纸张 210 × 100000 毫米超过了 PDF 页面每边 5080 毫米的上限。"},
        {"render|huge.xml|-o|out.pdf", kFailed, "纸张 10000 × 10000 毫米超过了"},
        {"print|tallpaper.xml|--printer|PDF 文件|--pdf|out.pdf", kFailed,
         "纸张 210 × 6000 毫米超过了 PDF 页面每边 5080 毫米的上限。"},
        {"render|wide.xml|-o|out.pdf", kDone, ""},
    };
    for (const auto& c : cases) {
        const CliResult run = Run(Words(c.args));
        EXPECT_EQ(run.exit, c.exit) << c.args << ": " << run.err.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(QString::fromUtf8(c.message)))
            << c.args << ": " << run.err.toStdString();
    }
}

TEST_F(Cli, PrintingGoesToThePdfPrinterAsAsked) {
    // The list of printers must end with the PDF printer, which the print cases below use.
    const CliResult list = Run({QStringLiteral("print"), QStringLiteral("--list-printers")});
    EXPECT_EQ(list.exit, kDone);
    EXPECT_TRUE(list.out.endsWith("PDF 文件\n")) << list.out.toStdString();

    const CliResult printed = Run(Words("print|set.rpp|--printer|PDF 文件|--pdf|p.pdf|--pages|"
                                        "3,1|--copies|2"));
    ASSERT_EQ(printed.exit, kDone) << printed.err.toStdString();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {Path("p.pdf")});
    ASSERT_TRUE(info.waitForFinished(20000));
    // Pages 3 and 1 in two copies make four pages; the spaces match how pdfinfo aligns its fields.
    EXPECT_TRUE(info.readAllStandardOutput().contains("Pages:           4"));

    // Unknown printers, malformed ranges, a missing file name, an empty range and copy counts
    // outside 1 to 1000 are refused. Only --copies 0 is a usage error.
    const Refusal cases[] = {
        {"unknown printer", "print|set.rpp|--printer|nowhere|--pdf|q.pdf", kFailed,
         "没有名为 \"nowhere\" 的打印机", "q.pdf"},
        {"bad range", "print|set.rpp|--printer|PDF 文件|--pdf|q.pdf|--pages|1,,3", kFailed,
         "页码范围 \"1,,3\" 有误。", "q.pdf"},
        {"range of three parts", "print|set.rpp|--printer|PDF 文件|--pdf|q.pdf|--pages|1-2-3",
         kFailed, "页码范围 \"1-2-3\" 有误。", "q.pdf"},
        {"range without end", "print|set.rpp|--printer|PDF 文件|--pdf|q.pdf|--pages|1-", kFailed,
         "页码范围 \"1-\" 有误。", "q.pdf"},
        {"no file", "print|set.rpp|--printer|PDF 文件", kFailed, "需要给出文件名", nullptr},
        {"no page in range", "print|set.rpp|--printer|PDF 文件|--pdf|q.pdf|--pages|9", kFailed,
         "页码范围 \"9\" 中没有页（共 5 页）", "q.pdf"},
        {"no copies", "print|set.rpp|--copies|0", kUsage, "copies", nullptr},
        {"too many copies", "print|set.rpp|--printer|PDF 文件|--pdf|q.pdf|--copies|2147483647",
         kFailed, "份数 2147483647 超出范围：可打印 1 到 1000 份。", "q.pdf"},
    };
    for (const Refusal& c : cases) {
        ExpectRefused(*this, c);
    }
}

// Each malformed parameter form is tried with every command that takes parameters. Names may hold
// only ASCII letters, digits and _, and are compared without case, so who and WHO count as given
// twice.
TEST_F(Cli, MalformedOrRepeatedParametersAreUsageErrorsOfEveryCommand) {
    const char* commands[] = {"render|design.xml|-o|out.pdf", "print|design.xml|--pdf|out.pdf",
                              "open|design.xml|--screenshot|out.png", "pack|-o|out.rpp|design.xml",
                              "info|design.xml"};
    const Refusal kinds[] = {
        {"no =", "|--param|customer", kUsage, "--param 要写成 名称=值，而不是 \"customer\"",
         nullptr},
        {"no name", "|--param|=甲", kUsage, "参数名只能由 ASCII 字母、数字和 _ 组成", nullptr},
        {"not a name", "|--param|客户=甲", kUsage, "参数名只能由 ASCII 字母、数字和 _ 组成",
         nullptr},
        {"a blank", "|--param|a b=1", kUsage, "参数名只能由 ASCII 字母、数字和 _ 组成", nullptr},
        {"twice", "|--param|who=甲|--param|WHO=乙", kUsage, "参数 WHO 给出了两次", nullptr},
    };
    for (const char* command : commands) {
        for (const Refusal& kind : kinds) {
            // Each kind's words begin with "|", so joining them to the command adds them as
            // further words.
            const QByteArray args = QByteArray(command) + kind.args;
            // No output file is named per case; the outputs are checked once, after all the kinds
            // for the command have run.
            ExpectRefused(*this, {kind.what, args.constData(), kind.exit, kind.message, nullptr});
        }
        EXPECT_FALSE(Exists("out.pdf") || Exists("out.png") || Exists("out.rpp")) << command;
    }
}

// A command that uses :name with no --param of that name fails before anything is written. A
// parameter with another name does not count.
TEST_F(Cli, ACommandNamingAParameterNotGivenFailsAndWritesNothing) {
    const Refusal cases[] = {
        {"render",
         "render|design.xml|-o|out.pdf|--db|orders.db|--source|"
         "Orders=select * from orders where customer = :who",
         kFailed, "命令用到的参数 who 没有给出值", "out.pdf"},
        {"another name",
         "pack|-o|out.rpp|--db|orders.db|--source|"
         "Orders=select * from orders where customer = :who|--param|whom=甲|"
         "design.xml",
         kFailed, "命令用到的参数 who 没有给出值", "out.rpp"},
        {"print",
         "print|design.xml|--printer|PDF 文件|--pdf|out.pdf|--db|orders.db|--source|"
         "Orders=select * from orders where id = :id",
         kFailed, "命令用到的参数 id 没有给出值", "out.pdf"},
    };
    for (const Refusal& c : cases) {
        ExpectRefused(*this, c);
    }
}

TEST_F(Cli, ParametersFilterSourcesAndShowInExpressionsAndAPackedSetKeepsThem) {
    ASSERT_TRUE(WriteBytes(QFile::encodeName(Path("titled.xml")),
                           Gb("<BVReport PaperWidth=\"1000\" PaperHeight=\"500\"><div ID=\"T\" "
                              "Left=\"10\" Top=\"10\" Width=\"400\" Height=\"30\" "
                              "DataType=\"7\" DataField=\"标题：{Parameters.title}\"/><div "
                              "ID=\"C\" Left=\"10\" Top=\"60\" Width=\"300\" Height=\"30\" "
                              "DataType=\"1\" DataSource=\"Orders\" "
                              "DataField=\"Orders.customer\"/></BVReport>")));
    // The same connection, source and parameters go to both render and pack. The source keeps only
    // the rows whose customer equals who, and title fills the expression in T.
    const QStringList bound = {
        QStringLiteral("--db"),
        QStringLiteral("orders.db"),
        QStringLiteral("--source"),
        QStringLiteral("Orders=select customer from orders where customer = :who"),
        QStringLiteral("--param"),
        QStringLiteral("who=乙"),
        QStringLiteral("--param"),
        QStringLiteral("title=二〇二四年 第 3 季度"),
        QStringLiteral("--param"),
        QStringLiteral("unused=x")};
    const CliResult rendered =
        Run(QStringList{QStringLiteral("render"), QStringLiteral("titled.xml"),
                        QStringLiteral("-o"), QStringLiteral("titled.pdf")} +
            bound);
    ASSERT_EQ(rendered.exit, kDone) << rendered.err.toStdString();
    const QString told = QString::fromUtf8(rendered.err);
    // Only the parameter that nothing uses draws a warning; who and title must not be named in
    // standard error.
    EXPECT_TRUE(told.contains(QStringLiteral("警告：参数 unused 没有被用到")))
        << rendered.err.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("参数 who"))) << rendered.err.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("参数 title"))) << rendered.err.toStdString();
    const QString text = PdfText(Path("titled.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("标题：二〇二四年 第 3 季度"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("乙"))) << text.toStdString();
    // The filter left out the other order, so only its customer appears.
    EXPECT_FALSE(text.contains(QStringLiteral("甲"))) << text.toStdString();

    // A packed set holds the records read with the parameters and the values its design shows.
    const CliResult packed = Run(
        QStringList{QStringLiteral("pack"), QStringLiteral("-o"), QStringLiteral("titled.rpp")} +
        bound + QStringList{QStringLiteral("titled.xml")});
    ASSERT_EQ(packed.exit, kDone) << packed.err.toStdString();
    const CliResult info = Run(Words("info|titled.rpp"));
    // The packed set keeps the parameters along with the records read through them, so rendering
    // it needs no database.
    EXPECT_TRUE(info.out.contains("Parameters")) << info.out.toStdString();
    ASSERT_EQ(Run(Words("render|titled.rpp|-o|packed.pdf")).exit, kDone);
    const QString packedText = PdfText(Path("packed.pdf"));
    EXPECT_TRUE(packedText.contains(QStringLiteral("标题：二〇二四年 第 3 季度")))
        << packedText.toStdString();
    EXPECT_FALSE(packedText.contains(QStringLiteral("甲"))) << packedText.toStdString();
    // A value given again replaces the one kept.
    ASSERT_EQ(Run(Words("render|titled.rpp|-o|again.pdf|--param|title=新")).exit, kDone);
    EXPECT_TRUE(PdfText(Path("again.pdf")).contains(QStringLiteral("标题：新")));
}
