#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>
#include <vevezo/Export.h>

class QWidget;

namespace vevezo {

// The report viewer control: a window showing a report set's pages, given as a file or as the
// text of a set, for a host to embed (the window has the host's parent) or show on its own.
class VEVEZO_EXPORT IBVReportView : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(QString HelpFile READ HelpFile WRITE SetHelpFile)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)
    Q_PROPERTY(QString Content READ Content WRITE SetContent)
    Q_PROPERTY(bool SaveAsContent READ SaveAsContent WRITE SetSaveAsContent)
    Q_PROPERTY(QFont Font READ Font WRITE SetFont)
    Q_PROPERTY(int BgColor READ BgColor WRITE SetBgColor)
    Q_PROPERTY(qint64 AppWnd READ AppWnd WRITE SetAppWnd)

public:
    // The window.
    virtual QWidget* Window() const = 0;

    virtual bool Visible() const = 0;
    virtual void SetVisible(bool value) = 0;
    virtual QString Caption() const = 0;
    virtual void SetCaption(const QString& value) = 0;
    // The page area's background, 0x00BBGGRR; grey at first.
    virtual int Color() const = 0;
    virtual void SetColor(int value) = 0;
    virtual QString HelpFile() const = 0;
    virtual void SetHelpFile(const QString& value) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    // The window's font.
    virtual QFont Font() const = 0;
    virtual void SetFont(const QFont& value) = 0;
    // The window's own colour (toolbar and panels), 0x00BBGGRR.
    virtual int BgColor() const = 0;
    virtual void SetBgColor(int value) = 0;
    // The window that owns the viewer's dialogs, by its window id: the viewer's own window until
    // a host gives one of its windows; an id that names no window of the process goes back to
    // the viewer's own.
    virtual qint64 AppWnd() const = 0;
    virtual void SetAppWnd(qint64 value) = 0;

    // Putting a file name or content opens it at once (Open, OpenContent without argument).
    virtual QString FileName() const = 0;
    virtual void SetFileName(const QString& value) = 0;
    virtual QString Content() const = 0;
    virtual void SetContent(const QString& value) = 0;
    // Whether the text of an opened file is kept as Content (at first true).
    virtual bool SaveAsContent() const = 0;
    virtual void SetSaveAsContent(bool value) = 0;

    // Opens a report-set file (the stored one when the name is empty; nothing when that is shown
    // already). False, with the reason in LastError, for a file that cannot be read or content
    // that is no report set (which also fires OnError 110).
    Q_INVOKABLE virtual bool Open(const QString& fileName = {}) = 0;
    // Opens the text of a report set, the same way.
    Q_INVOKABLE virtual bool OpenContent(const QString& content = {}) = 0;
    // Sends the shown reports on, opening the stored file or content first when nothing is
    // shown: without options (an invalid QVariant) or 2 through the print dialog, 3 to the mail
    // program, 4 to a file the user chooses; other numbers and kinds do nothing. False when the
    // opening fails.
    Q_INVOKABLE virtual bool Print(const QVariant& options = {}) = 0;
    virtual QString LastError() const = 0;

signals:
    // Opening content failed: number 110 and why.
    void OnError(int errorNumber, const QString& message);
    // The window was double-clicked, or the left button went down on the current page.
    void OnDblClick();
    // The window was made (told once the control is back in the host's event loop), activated,
    // deactivated, clicked, painted, or is being destroyed.
    void OnCreate();
    void OnActivate();
    void OnDeactivate();
    void OnClick();
    void OnPaint();
    void OnDestroy();
    // A character key reached the window; the host may change the key, or clear it (0) so that
    // the viewer ignores it.
    void OnKeyPress(short& key);

protected:
    explicit IBVReportView(QObject* parent = nullptr) : QObject(parent) {}
};

// A viewer control whose window has the given parent (none: a window of its own). The host
// must have a QApplication.
VEVEZO_EXPORT std::unique_ptr<IBVReportView> CreateReportView(QWidget* parent = nullptr);

} // namespace vevezo
