/*
 * A dialog over the current printer's paper and orientation: the constructor lists the driver's
 * papers once and preselects what the settings hold, and Apply reads the printer's settings block
 * afresh, puts the choices into it, writes it back and has the settings read the printer again.
 */
#include "printing/PrinterPropertiesDialog.h"

#include "common/Messages.h"
#include "printing/DialogButtons.h"
#include "printing/PaperCodes.h"
#include "printing/PrinterSettings.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace vevezo {

namespace {

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

// A driver paper as the list shows it: its name where the paper is known, and its size.
QString PaperCaption(const DriverPaper& paper) {
    // For 2100 × 2970 tenths this gives "210 × 297 mm"; QString::number drops the zero decimals.
    const QString size =
        QStringLiteral("%1 × %2 mm")
            .arg(QString::number(paper.width / 10.0), QString::number(paper.length / 10.0));
    const std::optional<QPageSize::PageSizeId> id = PageSizeOfPaperCode(paper.code);
    return id ? QPageSize::name(*id) + QStringLiteral(" (") + size + u')' : size;
}

} // namespace

PrinterPropertiesDialog::PrinterPropertiesDialog(TPrinterSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings), driverPapers_(settings.Backend().Papers()),
      papers_(new QComboBox(this)), portrait_(new QRadioButton(Text(msg::PortraitItem), this)),
      landscape_(new QRadioButton(Text(msg::LandscapeItem), this)) {
    setWindowTitle(settings.GetPrinterInfo(0) + u' ' + Text(msg::PropertiesCaption));
    // Each entry of driverPapers_ becomes one list item in the same order, so a list index is also
    // an index into it for Apply.
    for (const DriverPaper& paper : driverPapers_) {
        papers_->addItem(PaperCaption(paper));
        // When no paper has the current code the first item stays selected, as a combo box selects
        // its first item on addItem; when several have it, the last one wins.
        if (paper.code == settings.PaperCode()) {
            papers_->setCurrentIndex(papers_->count() - 1);
        }
    }
    (settings.Landscape() ? landscape_ : portrait_)->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(Text(msg::PaperLabel), papers_);
    auto* orientation = new QHBoxLayout;
    orientation->addWidget(portrait_);
    orientation->addWidget(landscape_);
    form->addRow(Text(msg::OrientationLabel), orientation);
    QDialogButtonBox* buttons = OkCancelButtons(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

bool PrinterPropertiesDialog::Apply() {
    std::optional<DeviceMode> mode = settings_.Backend().ReadDeviceMode();
    if (!mode) {
        return false;
    }
    // The index is -1 only when the driver offers no papers; the block's paper is then left as
    // read.
    if (papers_->currentIndex() >= 0) {
        const DriverPaper& paper = driverPapers_.at(static_cast<size_t>(papers_->currentIndex()));
        mode->paperSize = paper.code;
        mode->paperWidth = paper.width;
        mode->paperLength = paper.length;
    }
    mode->orientation = landscape_->isChecked() ? dmOrientLandscape : dmOrientPortrait;
    const bool written = settings_.Backend().WriteDeviceMode(*mode);
    // Runs even when the write fails, so the settings show what the printer really has.
    settings_.Refresh();
    return written;
}

void ShowPrinterProperties(TPrinterSettings& settings, QWidget* parent) {
    // Unlike printing, no other printer is tried; nothing is shown when the current one has no
    // settings block.
    if (!settings.CheckDeviceMode(false)) {
        return;
    }
    PrinterPropertiesDialog dialog(settings, parent);
    if (dialog.exec() == QDialog::Accepted && !dialog.Apply()) {
        QMessageBox::critical(parent, dialog.windowTitle(), Text(msg::PrinterNotReady));
    }
}

} // namespace vevezo
