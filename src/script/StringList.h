#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>

namespace vevezo {

// A list of text lines, each with an optional attached object, as scripts use it: by position,
// as "name=value" pairs and as delimited text. Scripts reach it through StringsScripter.
class StringList : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool bEnumObject READ EnumObjects WRITE SetEnumObjects)
    Q_PROPERTY(QString QuoteChar READ QuoteChar WRITE SetQuoteChar)
    Q_PROPERTY(QString Delimiter READ Delimiter WRITE SetDelimiter)
    Q_PROPERTY(QString NameValueSeparator READ NameValueSeparator WRITE SetNameValueSeparator)
    Q_PROPERTY(QString CommaText READ CommaText WRITE SetCommaText)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QString DelimitedText READ DelimitedText WRITE SetDelimitedText)
    Q_PROPERTY(QString QuoteDelimitedText READ QuoteDelimitedText WRITE SetDelimitedText)
    Q_PROPERTY(QString NamesAsText READ NamesAsText)
    Q_PROPERTY(QString ValuesAsText READ ValuesAsText)
    Q_PROPERTY(int Count READ Count)

public:
    explicit StringList(QObject* parent = nullptr);

    bool EnumObjects() const { return enumObjects_; }
    void SetEnumObjects(bool value) { enumObjects_ = value; }
    QString QuoteChar() const { return quote_; }
    void SetQuoteChar(const QString& value) { quote_ = value.left(1); }
    QString Delimiter() const { return delimiter_; }
    void SetDelimiter(const QString& value) { delimiter_ = value.left(1); }
    QString NameValueSeparator() const { return separator_; }
    void SetNameValueSeparator(const QString& value) { separator_ = value.left(1); }
    QString CommaText() const;
    void SetCommaText(const QString& text);
    // The lines, each followed by CR LF.
    QString Text() const;
    void SetText(const QString& text);
    QString DelimitedText() const;
    void SetDelimitedText(const QString& text);
    // Every line quoted, separated by the delimiter.
    QString QuoteDelimitedText() const;
    QString NamesAsText() const;
    QString ValuesAsText() const;
    int Count() const { return int(lines_.size()); }

    Q_INVOKABLE void Append(const QString& line);
    Q_INVOKABLE int Add(const QString& line);
    Q_INVOKABLE int AddObject(const QString& line, QObject* object);
    Q_INVOKABLE void Insert(int index, const QString& line);
    Q_INVOKABLE int IndexOf(const QString& line) const;
    Q_INVOKABLE int IndexOfObject(QObject* object) const;
    Q_INVOKABLE int IndexOfName(const QString& name) const;
    Q_INVOKABLE int IndexOfValue(const QString& value) const;
    Q_INVOKABLE void Clear();
    Q_INVOKABLE void Sort();
    Q_INVOKABLE void Delete(int index);
    Q_INVOKABLE QString Strings(int index) const;
    Q_INVOKABLE QObject* Objects(int index) const;
    // Replaces the first line equal to `from` (ignoring case) by `to`; its index, or -1.
    Q_INVOKABLE int Replace(const QString& from, const QString& to);
    Q_INVOKABLE void Exchange(int a, int b);
    Q_INVOKABLE void SetString(int index, const QString& line);
    Q_INVOKABLE void SetObject(int index, QObject* object);
    Q_INVOKABLE QString Names(int index) const;
    Q_INVOKABLE QString Values(const QString& name) const;
    Q_INVOKABLE QString ValueFromIndex(int index) const;
    // Sets the value of a name (adding the pair when the name is new; an empty value removes it).
    Q_INVOKABLE void SetValues(const QString& name, const QString& value);
    Q_INVOKABLE void SetIndexValues(int index, const QString& value);

private:
    void CheckIndex(int index, int end) const;
    QString Joined(const QString& delimiter, bool quoteAll) const;
    void SetSplit(const QString& text, QChar delimiter, QChar quote);

    QStringList lines_;
    QList<QPointer<QObject>> objects_;
    bool enumObjects_ = false;
    QString quote_ = QStringLiteral("\"");
    QString delimiter_ = QStringLiteral(",");
    QString separator_ = QStringLiteral("=");
};

} // namespace vevezo
