#include "data/records/Connection.h"

#include "common/Error.h"
#include "common/LocalFileNames.h"
#include "common/Messages.h"
#include "data/records/ConnectionString.h"
#include "data/records/Shaper.h"
#include "data/records/SqlTable.h"

#include <QAtomicInt>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>
#include <sys/stat.h>

namespace vevezo {

namespace {

bool Is(const QString& value, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (value.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

QString NewConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("vevezo-%1").arg(counter.fetchAndAddRelaxed(1));
}

[[noreturn]] void CannotConnect(const QString& why) {
    throw Error(QString::fromUtf8(msg::CannotConnect).arg(why));
}

QSqlDatabase AddDatabase(const QString& driver, const QString& name) {
    if (!QSqlDatabase::isDriverAvailable(driver)) {
        CannotConnect(QString::fromUtf8(msg::NoDriver).arg(driver));
    }
    return QSqlDatabase::addDatabase(driver, name);
}

void OpenSqlite(QSqlDatabase& db, const QString& path) {
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (path == QLatin1String(":memory:")) {
        db.setDatabaseName(path);
        return;
    }
    const QByteArray local = LocalFileName(path);
    struct stat info {};
    if (stat(local.constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
        CannotConnect(QString::fromUtf8(msg::NoSuchFile).arg(path));
    }
    if (local == QFile::encodeName(path)) {
        db.setDatabaseName(path);
        return;
    }
    // The driver hands names to SQLite as UTF-8; a name in the locale's encoding goes as a URI
    // whose bytes are percent-encoded.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    db.setDatabaseName(QStringLiteral("file:") + QString::fromLatin1(local.toPercentEncoding("/")));
}

// Opens the database; one that does not open is removed and its reason thrown.
void Open(QSqlDatabase& db, const QString& name) {
    if (!db.open()) {
        const QString why = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        CannotConnect(why);
    }
}

// The PostgreSQL connection's settings; reports only read, so every transaction is read-only.
struct PostgresSettings {
    QString host;
    int port = -1;
    QString database;
    QString user;
    QString password;
    QStringList options; // further libpq keywords, "key=value"
};

void SetUpPostgres(QSqlDatabase& db, const PostgresSettings& settings) {
    db.setHostName(settings.host);
    if (settings.port > 0) {
        db.setPort(settings.port);
    }
    db.setDatabaseName(settings.database);
    db.setUserName(settings.user);
    db.setPassword(settings.password);
    QStringList options = settings.options;
    options << QStringLiteral("options='-c default_transaction_read_only=on'");
    db.setConnectOptions(options.join(u';'));
}

bool IsPostgresUri(const QString& text) {
    return text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

// "postgresql://user:password@host:port/database?key=value&...": the host may also be given as
// the query's "host" (a socket folder); other query keys are libpq's own.
PostgresSettings PostgresFromUri(const QString& text) {
    const QUrl url(text);
    PostgresSettings settings;
    settings.host = url.host();
    settings.port = url.port(-1);
    settings.database = url.path(QUrl::FullyDecoded).mid(1);
    settings.user = url.userName(QUrl::FullyDecoded);
    settings.password = url.password(QUrl::FullyDecoded);
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (key == QLatin1String("host")) {
            settings.host = value;
        } else if (key.isEmpty() || value.isEmpty() || value.contains(u';') ||
                   value.contains(u' ') || value.contains(u'\'')) {
            // The driver takes options as one text split at ";", with no quoting: such a value
            // would reach the database changed, or not at all.
            CannotConnect(QString::fromUtf8(msg::UriOptionRefused).arg(key + u'=' + value));
        } else {
            settings.options << key + u'=' + value;
        }
    }
    return settings;
}

} // namespace

Connection::Connection(const QString& connectionString) : text_(connectionString) {
    if (const QString uri = connectionString.trimmed(); IsPostgresUri(uri)) {
        const QString name = NewConnectionName();
        QSqlDatabase db = AddDatabase(QStringLiteral("QPSQL"), name);
        SetUpPostgres(db, PostgresFromUri(uri));
        Open(db, name);
        name_ = name;
        return;
    }
    const vevezo::ConnectionString cs(connectionString);
    QString provider = cs.Value({"Provider"});
    if (provider.startsWith(QLatin1String("MSDataShape"), Qt::CaseInsensitive)) {
        provider = cs.Value({"Data Provider"});
        if (Is(provider, {"NONE"})) {
            return;
        }
    }
    const QString driver = cs.Value({"Driver"});
    const QString name = NewConnectionName();
    {
        QSqlDatabase db;
        if (!connectionString.contains(u'=')) {
            db = AddDatabase(QStringLiteral("QSQLITE"), name);
            OpenSqlite(db, connectionString.trimmed());
        } else if (Is(provider, {"SQLite", "SQLite3", "System.Data.SQLite"}) ||
                   Is(driver, {"QSQLITE"})) {
            db = AddDatabase(QStringLiteral("QSQLITE"), name);
            OpenSqlite(db, cs.Value({"Data Source", "Database", "DBQ"}));
        } else if (Is(provider, {"PostgreSQL", "PgSQL", "Npgsql"}) || Is(driver, {"QPSQL"})) {
            db = AddDatabase(QStringLiteral("QPSQL"), name);
            const QString port = cs.Value({"Port"});
            SetUpPostgres(db, {cs.Value({"Host", "Server", "Data Source"}),
                               port.isEmpty() ? -1 : port.toInt(),
                               cs.Value({"Database", "Initial Catalog"}),
                               cs.Value({"User ID", "UID", "User", "Username"}),
                               cs.Value({"Password", "PWD"}),
                               {}});
        } else if (cs.Has("DSN") || !driver.isEmpty()) {
            // The ODBC driver manager reads the whole string itself.
            db = AddDatabase(QStringLiteral("QODBC"), name);
            db.setDatabaseName(connectionString);
            db.setConnectOptions(QStringLiteral("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY"));
        } else {
            QSqlDatabase::removeDatabase(name);
            CannotConnect(QString::fromUtf8(msg::UnknownProvider).arg(connectionString));
        }
        Open(db, name);
    }
    name_ = name;
}

Connection::~Connection() {
    if (name_.isEmpty()) {
        return;
    }
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

std::shared_ptr<RecordTable> Connection::Query(const QString& sql, QueryParameters& parameters) {
    if (name_.isEmpty()) {
        throw Error(QString::fromUtf8(msg::NoDatabase));
    }
    return QueryTable(QSqlDatabase::database(name_, false), sql, parameters);
}

RecordsetPtr Connection::Execute(const QString& command) {
    QueryParameters none;
    return Execute(command, none);
}

RecordsetPtr Connection::Execute(const QString& command, QueryParameters& parameters) {
    const auto query = [this, &parameters](const QString& sql) { return Query(sql, parameters); };
    if (ShapeCommand::IsShape(command)) {
        return Recordset::Over(RunShape(ShapeCommand::Parse(command), query));
    }
    return Recordset::Over(Query(command, parameters));
}

} // namespace vevezo
