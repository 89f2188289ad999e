#pragma once

#include "printing/PrintJob.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace vevezo {

class TPrinterSettings;
class TRptEMFMakers;

// The print dialog: the printer with its status, type and place, the range of pages (all, the
// current page, or pages by number), the copies and whether they are collated; and the print
// job it runs with them.
class TRptPrintForm : public QDialog {
    Q_OBJECT

public:
    explicit TRptPrintForm(TPrinterSettings& settings, QWidget* parent = nullptr);

    // The reports to print (not owned). With several reports there is no current page and the
    // run-on numbering box shows; pages are chosen by number only while numbers run on.
    void SetReports(TRptEMFMakers* makers, int currentPage, bool runOn);
    // What the controls ask for.
    PrintOptions Options() const;
    // Runs the print job with them, showing its progress in a window that can cancel it when it
    // sends more than 16 pages. Answers the pages or sheets sent; throws as the job does.
    int Print();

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

signals:
    // The progress window of a job began to show.
    void ProgressShown(QDialog* window);

private:
    void ShowPrinterStatus();
    void RunOnChanged(bool on);

    TPrinterSettings& settings_;
    TRptEMFMakers* makers_ = nullptr;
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
};

} // namespace vevezo
