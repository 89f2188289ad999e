// File names in a locale that is not UTF-8: under a GB18030 locale a shell passes names as
// GB18030 bytes, and the files they name must be the ones read and written.
#include "CliRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Fixture shared by both tests: SetUpTestSuite runs once and fills locales, SetUp then skips every
// test when it stayed empty, and each test gets a fresh temporary folder of its own.
struct GbLocale : ::testing::Test {
    // A GB18030 locale (the system may have none), compiled once into the build tree: into a
    // folder of its own first, which then takes its place, so that runs side by side do not
    // see it half-made.
    static inline QString locales;

    static void SetUpTestSuite() {
        const QString wanted = QStringLiteral(VEVEZO_LOCALES);
        const QString compiled = wanted + QStringLiteral("/zh_CN.GB18030");
        // Compiles only when the build tree has no finished locale yet, so later runs reuse the
        // one already made.
        if (!QFile::exists(compiled + QStringLiteral("/LC_CTYPE"))) {
            QDir().mkpath(wanted);
            // If the rename below does not happen, QTemporaryDir removes this half-made folder
            // when it goes out of scope.
            QTemporaryDir making(wanted + QStringLiteral("/making-XXXXXX"));
            QProcess compile;
            compile.start(QStringLiteral("localedef"),
                          {QStringLiteral("-i"), QStringLiteral("zh_CN"), QStringLiteral("-f"),
                           QStringLiteral("GB18030"), making.path()});
            // Waits up to two minutes; a timeout or a non-zero exit leaves nothing renamed, and
            // the check below then skips the tests.
            if (compile.waitForFinished(120000) && compile.exitCode() == 0) {
                // Renaming onto a folder that another run has already put in place fails, and that
                // other run's locale is then used.
                std::rename(QFile::encodeName(making.path()).constData(),
                            QFile::encodeName(compiled).constData());
            }
        }
        // Checked again whether this run or a run beside it made the locale; an empty value means
        // the tests are skipped.
        locales = QFile::exists(compiled + QStringLiteral("/LC_CTYPE")) ? wanted : QString();
    }

    QTemporaryDir dir;

    void SetUp() override {
        // GTEST_SKIP in SetUp keeps the test body from running and marks the test as skipped.
        if (locales.isEmpty()) {
            GTEST_SKIP() << "localedef cannot make a GB18030 locale here";
        }
    }

    // The name's bytes are appended unchanged to the encoded folder path, so the file system sees
    // exactly the bytes the command line was given.
    QByteArray Path(const QByteArray& name) const {
        return QFile::encodeName(dir.path()) + '/' + name;
    }
    bool Exists(const QByteArray& name) const {
        // stat on the raw bytes checks that a file exists under exactly that byte name.
        struct stat info {};
        return stat(Path(name).constData(), &info) == 0;
    }

    // LOCPATH and LC_ALL are set only in the child's environment, so the command line runs under
    // the GB18030 locale while the test process keeps its own.
    CliResult Run(const QList<QByteArray>& args) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LOCPATH"), locales);
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("zh_CN.GB18030"));
        return RunCli(dir.path(), args, environment);
    }
};

QString FromGb(const QByteArray& bytes) {
    // The child's output and errors are in the locale's encoding, so they are decoded from GB18030
    // before being compared with QString text or printed.
    QStringDecoder decoder("GB18030");
    return decoder.decode(bytes);
}

} // namespace

TEST_F(GbLocale, NamesInTheLocalesEncodingAreReadAndWritten) {
    const QByteArray design = Gb("报表.xml");
    ASSERT_TRUE(WriteBytes(Path(design),
                           Gb("<BVReport Title=\"月报\" PaperWidth=\"1000\" PaperHeight=\"500\">"
                              "<div ID=\"a\" Width=\"200\" Height=\"30\">甲</div></BVReport>")));
    // info must read the design by its byte name and show the Title attribute in its output.
    const CliResult info = Run({"info", design});
    ASSERT_EQ(info.exit, 0) << FromGb(info.err).toStdString();
    EXPECT_TRUE(FromGb(info.out).contains(QStringLiteral("月报")))
        << FromGb(info.out).toStdString();

    const QByteArray pdf = Gb("月报.pdf");
    const CliResult render = Run({"render", design, "-o", pdf});
    ASSERT_EQ(render.exit, 0) << FromGb(render.err).toStdString();
    EXPECT_TRUE(Exists(pdf));
    // The printed name must be the same bytes that were passed in, followed by a newline.
    EXPECT_EQ(render.out, pdf + '\n'); // told in the locale's encoding

    const QByteArray set = Gb("报表集.rpp");
    EXPECT_EQ(Run({"pack", "-o", set, design}).exit, 0);
    // The set made by pack is then converted to a third name, which must exist afterwards.
    EXPECT_EQ(Run({"convert", set, Gb("副本.zrp")}).exit, 0);
    EXPECT_TRUE(Exists(Gb("副本.zrp")));
}

TEST_F(GbLocale, DatabasesAndMessagesUseTheLocalesEncoding) {
    const QByteArray database = Gb("订单.db");
    // The database is made under a plain name and then renamed, so MakeOrders never has to handle
    // the locale's bytes.
    ASSERT_TRUE(MakeOrders(dir.filePath(QStringLiteral("orders.db"))));
    ASSERT_EQ(std::rename(Path("orders.db").constData(), Path(database).constData()), 0);
    ASSERT_TRUE(WriteBytes(Path("design.xml"),
                           Gb("<BVReport PaperWidth=\"1000\" PaperHeight=\"500\"><div ID=\"C\" "
                              "Width=\"300\" Height=\"30\" DataType=\"1\" DataSource=\"Orders\" "
                              "DataField=\"Orders.customer\"/></BVReport>")));
    const CliResult pack = Run({"pack", "-o", "out.rpp", "--db", database, "--source",
                                "Orders=select * from orders", "design.xml"});
    ASSERT_EQ(pack.exit, 0) << FromGb(pack.err).toStdString();
    // The packed set must report two records read through the database opened by its
    // locale-encoded name.
    EXPECT_TRUE(Run({"info", "out.rpp"}).out.contains("2 records"));

    const struct {
        QList<QByteArray> args;
        const char* message;
    } cases[] = {
        {{"info", Gb("没有.rpp")}, "不能读取文件 \"没有.rpp\""},
        {{"pack", "-o", "x.rpp", "--db", Gb("没有.db"), "--source", "Orders=select 1",
          "design.xml"},
         "文件 \"没有.db\" 不存在"},
    };
    // Each missing file must end the run with exit code 1 and an error naming the file; the
    // expected text is UTF-8 in the source, hence QString::fromUtf8.
    for (const auto& c : cases) {
        const CliResult run = Run(c.args);
        EXPECT_EQ(run.exit, 1) << c.message;
        EXPECT_TRUE(FromGb(run.err).contains(QString::fromUtf8(c.message)))
            << FromGb(run.err).toStdString();
    }
}
