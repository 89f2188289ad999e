#pragma once

#include "canvas/RecordingDevice.h"
#include "printing/PaperCodes.h"
#include "printing/PrintBackend.h"

#include <QList>
#include <limits>
#include <memory>

// A printer as the recording backend keeps it: its settings block (none: it cannot be opened),
// resolution, driver papers and the largest page it takes.
struct RecordedPrinter {
    QString name;
    std::optional<vevezo::DeviceMode> mode;
    QSize dpi{600, 600};
    std::vector<vevezo::DriverPaper> papers;
    QSize largest{10000, 10000}; // tenths of a millimetre
};

// A page a printer was sent: the settings block it was printed with and its texts.
struct PrintedPage {
    vevezo::DeviceMode paper;
    QStringList texts;
};

// A document a printer was sent.
struct PrintedDoc {
    QString title;
    QList<PrintedPage> pages;
    bool ended = false;
    bool aborted = false;
};

// Printers in memory that note every settings block handed to them and every document sent to
// them. The physical page follows the paper of the block: a driver paper by its code, or the
// user size.
class RecordingPrintBackend : public vevezo::PrintBackend {
public:
    std::vector<RecordedPrinter> printers;
    int current = 0;
    QList<vevezo::DeviceMode> written;
    QList<PrintedDoc> docs;
    // "begin", "completed" or "taken back" for each start and end of a job.
    QStringList jobs;
    // The documents the printers take before they refuse further ones.
    qsizetype acceptedDocs = std::numeric_limits<qsizetype>::max();

    void BeginJob() override { jobs << QStringLiteral("begin"); }
    void EndJob(bool completed) override {
        jobs << (completed ? QStringLiteral("completed") : QStringLiteral("taken back"));
    }
    bool BeginDoc(const QString& title) override {
        if (!Current() || !Current()->mode || docs.size() >= acceptedDocs) {
            return false;
        }
        docs.append({title, {}, false, false});
        StartPage();
        return true;
    }
    void NewPage() override {
        FinishPage();
        StartPage();
    }
    QPainter& Painter() override { return *painter_; }
    void EndDoc() override {
        FinishPage();
        docs.last().ended = true;
    }
    void Abort() override {
        FinishPage();
        docs.last().aborted = true;
    }

    QStringList Printers() override {
        QStringList names;
        for (const RecordedPrinter& printer : printers) {
            names << printer.name;
        }
        return names;
    }
    int CurrentIndex() override { return printers.empty() ? -1 : current; }
    void SetCurrentIndex(int index) override { current = index; }
    vevezo::PrinterIdentity Names() override {
        const QString name = Current() ? Current()->name : QString();
        return {name, QStringLiteral("driver of ") + name, QStringLiteral("port of ") + name};
    }
    std::optional<vevezo::DeviceMode> ReadDeviceMode() override {
        return Current() ? Current()->mode : std::nullopt;
    }
    bool WriteDeviceMode(const vevezo::DeviceMode& mode) override {
        RecordedPrinter* printer = Current();
        const QSize size = PageOf(mode);
        if (!printer || size.width() > printer->largest.width() ||
            size.height() > printer->largest.height()) {
            return false;
        }
        written << mode;
        printer->mode = mode;
        return true;
    }
    QSize Resolution() override { return Current() ? Current()->dpi : QSize(); }
    QSize PhysicalPage() override {
        return Current() && Current()->mode ? PageOf(*Current()->mode) : QSize();
    }
    std::vector<vevezo::DriverPaper> Papers() override {
        return Current() ? Current()->papers : std::vector<vevezo::DriverPaper>();
    }

private:
    void StartPage() {
        device_ = std::make_unique<RecordingDevice>(QSize(5000, 7000), Current()->dpi.width());
        painter_ = std::make_unique<QPainter>(device_.get());
        docs.last().pages.append({*Current()->mode, {}});
    }
    void FinishPage() {
        if (!painter_) {
            return;
        }
        painter_->end();
        for (const RecordedOp& op : device_->OpsOf(RecordedOp::Text)) {
            docs.last().pages.last().texts << op.text;
        }
        painter_.reset();
        device_.reset();
    }

    std::unique_ptr<RecordingDevice> device_;
    std::unique_ptr<QPainter> painter_;

    RecordedPrinter* Current() {
        return current >= 0 && current < static_cast<int>(printers.size()) ? &printers[current]
                                                                           : nullptr;
    }
    QSize PageOf(const vevezo::DeviceMode& mode) {
        QSize size(mode.paperWidth, mode.paperLength);
        if (Current() && mode.paperSize != vevezo::kUserPaperCode) {
            for (const vevezo::DriverPaper& paper : Current()->papers) {
                if (paper.code == mode.paperSize) {
                    size = QSize(paper.width, paper.length);
                }
            }
        }
        return mode.orientation == vevezo::dmOrientLandscape ? size.transposed() : size;
    }
};
