// The viewer control of hosts: the viewer window over a report set opened from a file or text.
#include "common/Color.h"
#include "common/Error.h"
#include "common/Messages.h"
#include "library/LibraryStart.h"
#include "library/ViewerWindow.h"
#include "pages/MergePages.h"
#include "viewer/BVReportView.h"
#include "viewer/ViewPad.h"
#include "xml/FileContent.h"
#include "xml/TextCodec.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <vevezo/ReportView.h>

namespace vevezo {

namespace {

// The code OnError is sent with when the loaded bytes cannot be opened as a report set, or when
// their pages cannot be made.
constexpr int kContentError = 110;

// The numbers Print takes: the print dialog, mail, a file.
enum SendTo : int { sendtoPrinter = 2, sendtoEmail = 3, sendtoFile = 4 };

// Wraps one TBVReportView as the host's control. Properties are kept in fields or passed to the
// widget. Open and OpenContent load bytes_ into a ReportSet that is shown through sheets_. An
// event filter on the view and its pad turns Qt events into the interface's signals.
class ReportViewControl : public IBVReportView {
public:
    explicit ReportViewControl(QWidget* parent)
        : view_(new TBVReportView(parent)), owned_(parent ? nullptr : view_.data()) {
        StartLibrary();
        connect(view_, &TBVReportView::OnDblClick, this, &IBVReportView::OnDblClick);
        view_->installEventFilter(this);
        view_->Pad()->installEventFilter(this);
        // Lets the palette's Window colour, set by SetBgColor, actually fill the widget.
        view_->setAutoFillBackground(true);
        // The host connects to the control once it has it.
        QTimer::singleShot(0, this, &IBVReportView::OnCreate);
    }
    ~ReportViewControl() override {
        emit OnDestroy();
        // A host's parent window may have taken the viewer with it already.
        if (view_) {
            view_->removeEventFilter(this);
            view_->Pad()->removeEventFilter(this);
            // The window shows the set's pages: it goes first.
            Reset();
        }
    }

    QWidget* Window() const override { return view_; }
    bool Visible() const override { return view_->isVisible(); }
    void SetVisible(bool value) override { view_->setVisible(value); }
    QString Caption() const override { return view_->windowTitle(); }
    void SetCaption(const QString& value) override { view_->setWindowTitle(value); }
    int Color() const override { return color_; }
    void SetColor(int value) override {
        color_ = value;
        view_->SetPadColor(ToQColor(value));
    }
    QString HelpFile() const override { return helpFile_; }
    void SetHelpFile(const QString& value) override { helpFile_ = value; }
    bool Enabled() const override { return view_->isEnabled(); }
    void SetEnabled(bool value) override { view_->setEnabled(value); }

    QFont Font() const override { return view_->font(); }
    void SetFont(const QFont& value) override { view_->setFont(value); }
    int BgColor() const override { return bgColor_; }
    void SetBgColor(int value) override {
        bgColor_ = value;
        QPalette palette = view_->palette();
        palette.setColor(QPalette::Window, ToQColor(value));
        view_->setPalette(palette);
    }
    qint64 AppWnd() const override {
        return static_cast<qint64>(view_->DialogOwner()->window()->winId());
    }
    void SetAppWnd(qint64 value) override {
        // A non-negative handle equal to the current one changes nothing. A negative handle, or
        // one QWidget::find does not know, leaves the dialogs without an owner.
        if (value >= 0 && value == AppWnd()) {
            return;
        }
        QWidget* owner = value >= 0 ? QWidget::find(static_cast<WId>(value)) : nullptr;
        view_->SetDialogOwner(owner);
    }

    QString FileName() const override { return fileName_; }
    void SetFileName(const QString& value) override {
        // Clearing loaded_ makes Open({}) read and load the new name instead of returning early.
        loaded_ = false;
        fileName_ = value;
        Open({});
    }
    QString Content() const override { return content_; }
    void SetContent(const QString& value) override {
        // An empty value leaves content_ as it was, so the stored content is loaded again, or the
        // view is reset when there is none.
        loaded_ = false;
        OpenContent(value);
    }
    bool SaveAsContent() const override { return saveAsContent_; }
    void SetSaveAsContent(bool value) override {
        if (value == saveAsContent_) {
            return;
        }
        saveAsContent_ = value;
        // saveAsContent_ is set first so that ReadFile decodes the file into content_. Turning it
        // off clears content only when a file backs it, so text given directly stays.
        if (value && content_.isEmpty() && !fileName_.isEmpty()) {
            ReadFile();
        } else if (!value && !content_.isEmpty() && !fileName_.isEmpty()) {
            content_.clear();
        }
    }

    // The cases, in order: a given name is stored and read even when already loaded; no name and
    // loaded does nothing; nothing stored resets the view; otherwise the stored file is read, or
    // the bytes of earlier content are used. An empty file resets the view.
    bool Open(const QString& fileName) override {
        if (!fileName.isEmpty()) {
            fileName_ = fileName;
        } else if (loaded_) {
            return true;
        } else if (fileName_.isEmpty() && content_.isEmpty()) {
            Reset();
            return true;
        }
        if (!fileName_.isEmpty() && !ReadFile()) {
            return false;
        }
        if (bytes_.isEmpty()) {
            Reset();
            return true;
        }
        return LoadContent();
    }

    bool OpenContent(const QString& content) override {
        if (!content.isEmpty()) {
            content_ = content;
            // bytes_ is what LoadContent opens, so the text is encoded here; fileName_ is left
            // unchanged.
            bytes_ = EncodeText(content);
        } else if (loaded_) {
            return true;
        }
        if (content_.isEmpty()) {
            Reset();
            return true;
        }
        return LoadContent();
    }

    bool Print(const QVariant& options) override {
        // Loads on demand. A load failure, reported through LastError, stops printing with false.
        if (!loaded_ && !Open({})) {
            return false;
        }
        if (!options.isValid()) {
            view_->PrintReports();
            return true;
        }
        switch (options.typeId()) {
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
            break;
        default:
            // Output tools, named by strings, are not installed here; other kinds do nothing.
            return true;
        }
        // Numbers other than the three SendTo values do nothing but still return true.
        switch (options.toInt()) {
        case sendtoPrinter:
            view_->PrintReports();
            break;
        case sendtoEmail:
            view_->MailReports();
            break;
        case sendtoFile:
            view_->SaveReports();
            break;
        default:
            break;
        }
        return true;
    }

    QString LastError() const override { return lastError_; }

protected:
    // Events pass on to the widget unless KeyPressed returns true. Activation counts only for the
    // view, while clicks and paints come from either the view or the pad.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::WindowActivate:
            if (watched == view_) {
                emit OnActivate();
            }
            break;
        case QEvent::WindowDeactivate:
            if (watched == view_) {
                emit OnDeactivate();
            }
            break;
        case QEvent::MouseButtonRelease:
            emit OnClick();
            break;
        case QEvent::MouseButtonDblClick:
            emit OnDblClick();
            break;
        case QEvent::Paint:
            emit OnPaint();
            break;
        case QEvent::KeyPress:
            return KeyPressed(static_cast<QKeyEvent*>(event));
        default:
            break;
        }
        return false;
    }

private:
    // A character key goes to the host first; a key it clears goes no further.
    bool KeyPressed(QKeyEvent* event) {
        // Only the first character of a printable key is offered to the host; keys with no text or
        // with a control character pass on untouched.
        if (event->text().isEmpty() || !event->text().front().isPrint()) {
            return false;
        }
        auto key = static_cast<short>(event->text().front().unicode());
        emit OnKeyPress(key);
        // True consumes the event, so the view never sees the key.
        return key == 0;
    }

    // Reads the stored file; the text is kept as Content when asked to. False, keeping what is
    // shown, when it cannot be read.
    bool ReadFile() {
        try {
            // If reading throws, bytes_ and content_ keep their previous values.
            bytes_ = ReadFileContent(fileName_);
        } catch (const Error& error) {
            lastError_ = error.text();
            return false;
        }
        if (saveAsContent_) {
            content_ = DecodeText(bytes_);
        }
        return true;
    }

    void Reset() {
        // The view is emptied first, so it holds nothing of the sheets or set about to be freed.
        // Setting loaded_ to false makes the next Open or OpenContent load again.
        view_->ShowReports({}, {}, false);
        sheets_.Clear();
        set_.reset();
        loaded_ = false;
    }

    bool LoadContent() {
        // Reset runs before the new set is made, so a failure below leaves the view empty rather
        // than showing the old set.
        Reset();
        set_ = std::make_unique<ReportSet>();
        Result opened = set_->OpenBytes(bytes_);
        if (opened) {
            opened = set_->MakePages();
        }
        if (!opened) {
            set_.reset();
            // The message ends a sentence of its own; the text around it ends it once.
            QString reason = opened.message;
            if (reason.endsWith(u'。')) {
                reason.chop(1);
            }
            // Every %s in the message text becomes " - " followed by the reason; e.g. a reason
            // "X。" becomes " - X".
            lastError_ = QString::fromUtf8(msg::FileError)
                             .replace(QStringLiteral("%s"), QStringLiteral(" - ") + reason);
            emit OnError(kContentError, lastError_);
            return false;
        }
        // ShowPagesIn builds sheets_ from set_'s page makers and shows them in the view.
        ShowPagesIn(*set_, *view_, sheets_);
        loaded_ = true;
        return true;
    }

    // Nulls itself if the widget is deleted, as by a host's parent; the destructor checks it.
    QPointer<TBVReportView> view_;
    std::unique_ptr<TBVReportView> owned_;
    std::unique_ptr<ReportSet> set_;
    TMergePages sheets_; // of the set's pages, when a report tiles them
    QString fileName_;
    QString content_;
    QByteArray bytes_; // what is loaded: the file's bytes or the content's
    QString helpFile_;
    QString lastError_;
    bool saveAsContent_ = true;
    bool loaded_ = false;
    // Color reports this value until SetColor is called; the constructor does not pass it to the
    // pad.
    int color_ = RGBColor(128, 128, 128);
    // Read from the widget's own palette, so BgColor reports the view's colour until SetBgColor is
    // called.
    int bgColor_ = FromQColor(view_->palette().color(QPalette::Window));
};

} // namespace

std::unique_ptr<IBVReportView> CreateReportView(QWidget* parent) {
    return std::make_unique<ReportViewControl>(parent);
}

} // namespace vevezo
