#pragma once

#include "printing/PrintJob.h"
#include "printing/SentReports.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace vevezo {

class TPrinterSettings;
class TRptEMFMakers;

// The print dialog: the printer with its status, type and place, the range of pages (all, the
// current page, or pages by number), the copies and whether they are collated, and a menu that
// sends the reports elsewhere (mail, a file, a preview); and the print job it runs with them.
class TRptPrintForm : public QDialog {
    Q_OBJECT

public:
    explicit TRptPrintForm(TPrinterSettings& settings, QWidget* parent = nullptr);
    ~TRptPrintForm() override;

    // Makes pages of the reports to print (the first one with the frame design when one is
    // given), which the send menu also hands on. `currentPage` is the page "当前页" prints.
    void LoadReports(const SentReports& reports, int currentPage);

    // The reports to print (not owned). With several reports there is no current page and the
    // run-on numbering box shows; pages are chosen by number only while numbers run on.
    void SetReports(TRptEMFMakers* makers, int currentPage, bool runOn);
    // How the send menu previews the reports (none: it does not).
    using Preview = std::function<void(const SentReports&)>;
    void SetPreview(Preview preview);
    // What the controls ask for.
    PrintOptions Options() const;
    // Runs the print job with them, showing its progress in a window that can cancel it when it
    // sends more than 16 pages. Answers the pages or sheets sent; throws as the job does.
    qint64 Print();

    QComboBox* Printers() const { return printers_; }
    QLabel* Status() const { return status_; }
    QLabel* Type() const { return type_; }
    QLabel* Where() const { return where_; }
    QRadioButton* AllPages() const { return all_; }
    QRadioButton* CurrentPage() const { return current_; }
    QRadioButton* PageRange() const { return range_; }
    QLineEdit* Pages() const { return pages_; }
    QCheckBox* RunOn() const { return runOn_; }
    QSpinBox* Copies() const { return copies_; }
    QCheckBox* Collate() const { return collate_; }
    QPushButton* Properties() const { return properties_; }
    QMenu* SendMenu() const { return sendMenu_; }
    // The reports as the send menu hands them on: with numbers running on as the box says.
    SentReports Sent() const;

signals:
    // The progress window of a job began to show.
    void ProgressShown(QDialog* window);

private:
    void ShowPrinterStatus();
    void RunOnChanged(bool on);

    void BuildSendMenu();

    TPrinterSettings& settings_;
    TRptEMFMakers* makers_ = nullptr;
    std::unique_ptr<TRptEMFMakers> loaded_; // made of the reports loaded
    SentReports sent_;
    Preview preview_;
    int currentPage_ = 0;
    QComboBox* printers_;
    QLabel* status_;
    QLabel* type_;
    QLabel* where_;
    QRadioButton* all_;
    QRadioButton* current_;
    QRadioButton* range_;
    QLineEdit* pages_;
    QLabel* note_;
    QCheckBox* runOn_;
    QSpinBox* copies_;
    QCheckBox* collate_;
    QPushButton* properties_;
    QPushButton* send_;
    QMenu* sendMenu_;
    QAction* previewItem_ = nullptr;
};

} // namespace vevezo
