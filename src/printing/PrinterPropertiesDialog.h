#pragma once

#include "printing/PrintBackend.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QRadioButton;

namespace vevezo {

class TPrinterSettings;

// The current printer's own settings: the paper of its driver and the orientation its settings
// block holds. Accepting writes them to the printer, so that jobs that do not set their own
// paper print on them, and reads the printer again.
class PrinterPropertiesDialog : public QDialog {
    Q_OBJECT

public:
    explicit PrinterPropertiesDialog(TPrinterSettings& settings, QWidget* parent = nullptr);

    QComboBox* Papers() const { return papers_; }
    QRadioButton* Portrait() const { return portrait_; }
    QRadioButton* Landscape() const { return landscape_; }
    // Writes the choice to the printer; false when the printer does not take it.
    bool Apply();

private:
    TPrinterSettings& settings_;
    std::vector<DriverPaper> driverPapers_; // as the list shows them
    QComboBox* papers_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
};

// Shows the dialog for the current printer, when it has a settings block, and applies what is
// accepted.
void ShowPrinterProperties(TPrinterSettings& settings, QWidget* parent);

} // namespace vevezo
