#pragma once

#include "common/StagedFiles.h"
#include "printing/PrintBackend.h"

#include <QPainter>
#include <QPrinter>
#include <memory>

namespace vevezo {

// The name of the printer that writes a PDF file, offered on every machine after the installed
// printers.
inline constexpr const char* kPdfPrinterName = "PDF 文件";

// The printers of the machine through Qt: the queues of the print system (CUPS), and a printer
// that writes PDF files to the file it is given.
class QtPrintBackend : public PrintBackend {
public:
    QtPrintBackend();
    ~QtPrintBackend() override;

    // The file the PDF printer writes; a job's further documents go to files numbered "-2",
    // "-3", ... beside it. The files are written under temporary names and put in place when
    // the job completes.
    void SetPdfFile(const QString& fileName) { pdfFile_ = fileName; }

    QStringList Printers() override;
    int CurrentIndex() override { return current_; }
    void SetCurrentIndex(int index) override;
    PrinterIdentity Names() override;
    std::optional<DeviceMode> ReadDeviceMode() override;
    bool WriteDeviceMode(const DeviceMode& mode) override;
    QSize Resolution() override;
    QSize PhysicalPage() override;
    std::vector<DriverPaper> Papers() override;
    void BeginJob() override;
    void EndJob(bool completed) override;
    bool BeginDoc(const QString& title) override;
    void NewPage() override;
    QPainter& Painter() override { return painter_; }
    void EndDoc() override;
    void Abort() override;

private:
    bool IsPdfPrinter() const;
    // The printer object of the current printer, made on first need.
    QPrinter* Current();

    QStringList queues_;
    int current_ = -1;
    QString pdfFile_;
    int documents_ = 0;
    std::unique_ptr<StagedFiles> pdfFiles_; // the PDF-file printer's files of the running job
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
};

} // namespace vevezo
