#pragma once

#include <QPainter>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vevezo {

// The fields of a printer's settings block a driver may declare.
enum DeviceModeField : int {
    dmOrientationField = 1,
    dmPaperSizeField = 2,
    dmPaperLengthField = 4,
    dmPaperWidthField = 8
};

// The orientation as a printer's settings block gives it.
enum DeviceOrientation : int { dmOrientPortrait = 1, dmOrientLandscape = 2 };

// What a printer's settings block says of paper and orientation. Sizes are tenths of a
// millimetre, paper codes those of the report files (9 A4, 256 a size of the user's).
struct DeviceMode {
    int fields = 0; // DeviceModeField bits the driver declares
    DeviceOrientation orientation = dmOrientPortrait;
    int paperSize = 0;
    int paperLength = 0;
    int paperWidth = 0;

    bool operator==(const DeviceMode&) const = default;
};

// A paper a printer's driver offers, portrait, in tenths of a millimetre.
struct DriverPaper {
    int code = 0;
    int width = 0;
    int length = 0;
};

// The names a printer goes by: device, driver and port.
struct PrinterIdentity {
    QString device;
    QString driver;
    QString port;
};

// The printers of the machine as the printer settings reach them: which are installed, which is
// current, and the current one's settings block, resolution, page and papers; and the documents
// a print job sends to the current printer, page by page, on the paper last put on it.
class PrintBackend {
public:
    virtual ~PrintBackend() = default;

    virtual QStringList Printers() = 0;
    // The current printer's place in Printers (-1: none).
    virtual int CurrentIndex() = 0;
    virtual void SetCurrentIndex(int index) = 0;
    virtual PrinterIdentity Names() = 0;
    // The current printer's settings block; none when the printer cannot be opened.
    virtual std::optional<DeviceMode> ReadDeviceMode() = 0;
    // Hands a settings block to the current printer; false when it does not take it. Paper no
    // document of the printer can hold (a PDF page beyond its size limit) throws Error.
    virtual bool WriteDeviceMode(const DeviceMode& mode) = 0;
    // Dots per inch; empty when the printer does not tell.
    virtual QSize Resolution() = 0;
    // The physical page in tenths of a millimetre; empty when the printer does not tell.
    virtual QSize PhysicalPage() = 0;
    virtual std::vector<DriverPaper> Papers() = 0;

    // A print job's documents are sent between BeginJob and EndJob. A job that did not complete
    // takes back what the printer can take back (the PDF-file printer removes the files of the
    // job); a complete one is put in place (an error, with the reason, when it cannot be).
    virtual void BeginJob() = 0;
    virtual void EndJob(bool completed) = 0;
    // Starts a document; false when the printer cannot take one.
    virtual bool BeginDoc(const QString& title) = 0;
    // Ends the page drawn and starts another, on the printer's current paper.
    virtual void NewPage() = 0;
    // The painter of the page being drawn, at the printer's resolution.
    virtual QPainter& Painter() = 0;
    virtual void EndDoc() = 0;
    // Throws the document away.
    virtual void Abort() = 0;
};

} // namespace vevezo
