// Arbitrary bytes as a report design checked against sources of every kind: the check never
// crashes or hangs, whatever the design names and however its expressions are written.
#include "common/Error.h"
#include "data/sources/RptDSOs.h"
#include "document/BindingCheck.h"
#include "document/RptDesigner.h"
#include "xml/TextCodec.h"

#include <cstdint>

namespace {

// A packet with a chapter, an XML document and the System source.
vevezo::TRptDSOs& Sources() {
    static vevezo::TRptDSOs* sources = [] {
        auto* made = new vevezo::TRptDSOs;
        vevezo::TRptDSO* orders = made->Add();
        orders->SetSource(QStringLiteral(
            "<BVDataPacket Name=\"Orders\" DataShape=\"-1\"><MetaData><Fields>"
            "<Field Name=\"id\" Type=\"3\"/><Field Name=\"Lines\" Type=\"136\"><Fields>"
            "<Field Name=\"qty\" Type=\"3\"/></Fields></Field></Fields></MetaData><RowData>"
            "<Row id=\"1\"><RowData Field=\"Lines\"><Row qty=\"2\"/></RowData></Row></RowData>"
            "</BVDataPacket>"));
        orders->SetDataType(vevezo::EnumRptDSType::rptDSxmldb);
        vevezo::TRptDSO* shop = made->Add();
        shop->SetSource(QStringLiteral("<Shop><Name>甲</Name><Address><City>乙</City></Address>"
                                       "</Shop>"));
        shop->SetDataType(vevezo::EnumRptDSType::rptDSxml);
        made->AddSystemSource();
        for (int i = 0; i < made->Count(); ++i) {
            made->Items(i)->Open();
        }
        return made;
    }();
    return *sources;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = vevezo::DecodeText(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    vevezo::TRptDesigner page;
    try {
        page.LoadDesignXML(text);
    } catch (const vevezo::Error&) {
        // What was read before the fault is checked too.
    }
    vevezo::BindingCheck check;
    check.Report(QStringLiteral("r"), page, &Sources());
    (void)check.Finish();
    return 0;
}
