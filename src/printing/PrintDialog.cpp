/*
 * Builds the print dialog's printer, range and copies controls, keeps them in step with the
 * settings and the page makers, and turns them into PrintOptions for RunPrintJob. The dialog
 * either loads reports itself, owning the makers it builds, or is given makers it does not own.
 * The send menu hands the loaded reports on, with run-on numbering taken from the makers at the
 * moment an item is chosen.
 */
#include "printing/PrintDialog.h"

#include "common/Messages.h"
#include "pages/RptEMFMakers.h"
#include "printing/DialogButtons.h"
#include "printing/PrintProgressWindow.h"
#include "printing/PrinterPropertiesDialog.h"
#include "printing/PrinterSettings.h"
#include "printing/SendCommands.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace vevezo {

namespace {

// A job of more pages than this shows its progress.
constexpr int kQuietJob = 16;

// Message texts are UTF-8 byte strings.
QString Text(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

// Every widget is parented to the dialog, so Qt deletes them with it.
TRptPrintForm::TRptPrintForm(TPrinterSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings), printers_(new QComboBox(this)),
      status_(new QLabel(this)), type_(new QLabel(this)), where_(new QLabel(this)),
      all_(new QRadioButton(Text(msg::RangeAll), this)),
      current_(new QRadioButton(Text(msg::RangeCurrent), this)),
      range_(new QRadioButton(Text(msg::RangePages), this)), pages_(new QLineEdit(this)),
      note_(new QLabel(Text(msg::RangeNote), this)),
      runOn_(new QCheckBox(Text(msg::RangeRunOn), this)), copies_(new QSpinBox(this)),
      collate_(new QCheckBox(Text(msg::CollateCopies), this)),
      properties_(new QPushButton(Text(msg::PrinterProperties), this)),
      send_(new QPushButton(Text(msg::SendButton), this)), sendMenu_(new QMenu(this)) {
    setWindowTitle(Text(msg::PrintCaption));

    auto* printer = new QGroupBox(Text(msg::PrinterGroup), this);
    auto* printerForm = new QFormLayout(printer);
    auto* name = new QHBoxLayout;
    name->addWidget(printers_, 1);
    name->addWidget(properties_);
    printerForm->addRow(Text(msg::PrinterName), name);
    printerForm->addRow(Text(msg::PrinterStatus), status_);
    printerForm->addRow(Text(msg::PrinterType), type_);
    printerForm->addRow(Text(msg::PrinterWhere), where_);

    auto* range = new QGroupBox(Text(msg::RangeGroup), this);
    auto* rangeLayout = new QVBoxLayout(range);
    all_->setChecked(true);
    rangeLayout->addWidget(all_);
    rangeLayout->addWidget(current_);
    auto* byNumber = new QHBoxLayout;
    byNumber->addWidget(range_);
    byNumber->addWidget(pages_);
    rangeLayout->addLayout(byNumber);
    rangeLayout->addWidget(note_);
    rangeLayout->addWidget(runOn_);
    // The run-on box stays hidden until SetReports sees more than one report.
    runOn_->hide();

    auto* copies = new QGroupBox(Text(msg::CopiesGroup), this);
    auto* copiesForm = new QFormLayout(copies);
    // The same bounds RunPrintJob enforces, so the spin box cannot ask for copies the job would
    // reject.
    copies_->setRange(1, kMaxCopies);
    copiesForm->addRow(Text(msg::CopiesLabel), copies_);
    copiesForm->addRow(collate_);

    QDialogButtonBox* buttons = OkCancelButtons(this);
    send_->setMenu(sendMenu_);
    // An action-role button neither accepts nor rejects the dialog; it only opens its menu.
    buttons->addButton(send_, QDialogButtonBox::ActionRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printer);
    auto* middle = new QHBoxLayout;
    middle->addWidget(range);
    middle->addWidget(copies);
    layout->addLayout(middle);
    layout->addWidget(buttons);

    printers_->addItems(settings_.GetPrinters());
    printers_->setCurrentIndex(settings_.PrinterIndex());
    // activated fires only on a user's choice, not on the setCurrentIndex above, so building the
    // dialog never reselects a printer. The status is refreshed after the choice.
    connect(printers_, &QComboBox::activated, this, [this](int index) {
        settings_.SelectPrinter(index);
        ShowPrinterStatus();
    });
    connect(range_, &QRadioButton::clicked, pages_, qOverload<>(&QWidget::setFocus));
    // Typing a page list selects the by-number range, just as choosing that range moves focus to
    // the list.
    connect(pages_, &QLineEdit::textEdited, range_, [this] { range_->setChecked(true); });
    connect(runOn_, &QCheckBox::clicked, this, &TRptPrintForm::RunOnChanged);
    connect(properties_, &QPushButton::clicked, this, [this] {
        ShowPrinterProperties(settings_, this);
        // The properties dialog may change the device, so its status is read again.
        ShowPrinterStatus();
    });
    BuildSendMenu();
    ShowPrinterStatus();
}

TRptPrintForm::~TRptPrintForm() = default;

void TRptPrintForm::BuildSendMenu() {
    connect(sendMenu_->addAction(Text(msg::SendMailItem)), &QAction::triggered, this,
            [this] { MailReportSet(this, Sent()); });
    connect(sendMenu_->addAction(Text(msg::SaveAsFileItem)), &QAction::triggered, this,
            [this] { SaveReportSetAs(this, Sent()); });
    sendMenu_->addSeparator();
    previewItem_ = sendMenu_->addAction(Text(msg::PreviewItem));
    // Stays disabled until SetPreview gives a callable.
    previewItem_->setEnabled(false);
    connect(previewItem_, &QAction::triggered, this, [this] {
        if (preview_) {
            preview_(Sent());
        }
    });
    // Only reports given as providers can be handed on.
    send_->setEnabled(false);
}

void TRptPrintForm::LoadReports(const SentReports& reports, int currentPage) {
    sent_ = reports;
    // Replacing loaded_ destroys the previous makers. SetReports then repoints makers_ at the new
    // ones before anything reads it.
    loaded_ = std::make_unique<TRptEMFMakers>();
    MakeSentPages(*loaded_, reports);
    SetReports(loaded_.get(), currentPage, reports.runOn);
    // Sending stays disabled when the reports came without providers.
    send_->setEnabled(!reports.providers.isEmpty());
}

void TRptPrintForm::SetPreview(Preview preview) {
    preview_ = std::move(preview);
    previewItem_->setEnabled(static_cast<bool>(preview_));
}

SentReports TRptPrintForm::Sent() const {
    SentReports sent = sent_;
    sent.runOn = Options().runOn;
    return sent;
}

void TRptPrintForm::ShowPrinterStatus() {
    // A printer whose settings block cannot be read shows an unknown status, blank type and place,
    // and a disabled properties button.
    if (!settings_.CheckDeviceMode(false)) {
        status_->setText(Text(msg::StatusUnknown));
        type_->clear();
        where_->clear();
        properties_->setEnabled(false);
        return;
    }
    properties_->setEnabled(true);
    status_->setText(Text(msg::StatusIdle));
    type_->setText(settings_.GetPrinterInfo(0));
    where_->setText(settings_.GetPrinterInfo(2));
}

void TRptPrintForm::SetReports(TRptEMFMakers* makers, int currentPage, bool runOn) {
    makers_ = makers;
    currentPage_ = currentPage;
    // A null makers pointer counts as a single report.
    const bool several = makers && makers->Count() > 1;
    current_->setEnabled(!several);
    runOn_->setVisible(several);
    if (several) {
        runOn_->setChecked(runOn);
        // Applies the stored run-on choice at once, so the makers' numbering and the range
        // controls match the box.
        RunOnChanged(runOn);
    }
}

void TRptPrintForm::RunOnChanged(bool on) {
    if (makers_) {
        // The makers are renumbered first, because Options reads run-on from the makers rather
        // than from the box.
        makers_->SetRunOn(on);
    }
    range_->setEnabled(on);
    pages_->setEnabled(on);
    note_->setEnabled(on);
    // Pages can be chosen by number only while numbers run on, so turning the run off falls back
    // to all pages.
    if (!on) {
        all_->setChecked(true);
    }
}

PrintOptions TRptPrintForm::Options() const {
    PrintOptions options;
    const bool single = makers_ && makers_->Count() == 1;
    // Only one report has a current page to print.
    options.currentOnly = single && current_->isChecked();
    // A current page of 0 or below is sent as page 1.
    options.currentPage = currentPage_ > 0 ? currentPage_ : 1;
    if (range_->isChecked()) {
        // Otherwise pages stays empty.
        options.pages = pages_->text();
    }
    options.copies = copies_->value();
    options.collate = collate_->isChecked();
    // The run-on box keeps the makers' numbering in step with it.
    options.runOn = makers_ && makers_->RunOn();
    return options;
}

qint64 TRptPrintForm::Print() {
    if (!makers_) {
        // With no makers nothing reaches the printer and 0 pages are reported.
        return 0;
    }
    const PrintOptions options = Options();
    std::unique_ptr<TPrintProcessForm> progress;
    // The product is taken in qint64 so large page counts times copies cannot overflow int. 5
    // pages x 4 copies = 20 shows the window; 8 x 2 = 16 does not.
    if (qint64(makers_->TotalPages()) * options.copies > kQuietJob && !options.currentOnly) {
        progress = std::make_unique<TPrintProcessForm>(this);
        progress->show();
        emit ProgressShown(progress.get());
    }
    return RunPrintJob(*makers_, settings_, options, [&progress](qint64 done, qint64 total) {
        if (!progress) {
            // Without a window the job always goes on.
            return true;
        }
        // A total of 0 is shown as complete rather than divided by.
        progress->ShowProgress(total > 0 ? double(done) / total : 1.0);
        // The cancel button acts between pages.
        QApplication::processEvents();
        // Returning false makes the job throw Cancelled, which ends it without completing. The
        // window is destroyed when Print returns or throws.
        return !progress->Cancelled();
    });
}

} // namespace vevezo
