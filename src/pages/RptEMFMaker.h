#pragma once

#include "document/RptDesigner.h"
#include "pages/EMFPages.h"

#include <QObject>
#include <QPointer>
#include <vevezo/PageMakers.h>

namespace vevezo {

class IRptDesignProvider;
class TRptDSO;
class TRptDSOs;

// Turns one report into pages: loads its design into a hidden page, counts the pages (one per
// record of the main source, the pages a flowing main element plans, or one) and renders each
// page when it is first needed.
class TRptEMFMaker : public IRptPageMaker {
    Q_OBJECT

public:
    explicit TRptEMFMaker(QObject* parent = nullptr);
    ~TRptEMFMaker() override;

    // The hidden page, made on first use.
    TRptDesigner* MakerPage();
    TRptDesigner* Page() override { return MakerPage(); }
    // Works on an existing page (the designer's) instead of an own one.
    void UseDesign(TRptDesigner* page);
    // Loads a provider's design into the hidden page and makes its pages.
    void SetProvider(IRptDesignProvider* provider);
    QString Caption() const override;
    int PageCount() const override { return pages_.Count(); }

    // The resolution of the device the pages are drawn for (the screen's at first); drawing for
    // another device sets it for its length through DeviceResolution.
    int ResolutionX() const { return resolutionX_; }
    int ResolutionY() const { return resolutionY_; }
    int BaseResolution() const { return baseResolution_; }
    void SetResolutionX(int dpi);
    void SetResolutionY(int dpi);

    // Counts the pages again (rebuild) or only when there are none.
    void MakePages(bool rebuild);
    // Told while a flowing main element plans its pages; stopping it throws Cancelled.
    void SetPlanProgress(PlanProgress progress) { planProgress_ = std::move(progress); }
    // Appends a page for a record (0: the first) or a slice of a flowing element.
    void AddPage(int record, std::shared_ptr<PageData> data = nullptr);
    TEMFPages& Pages() { return pages_; }

private:
    void OnePage() { AddPage(0); }
    void PagesPerRecord(TRptDSO& source);
    // Pages a flowing main element plans for itself.
    void FlowingPages(TRptDesigner& page, TRptElement& main, TRptDSOs& sources);

    QPointer<TRptDesigner> page_;
    bool ownsPage_ = false;
    int resolutionX_;
    int resolutionY_;
    int baseResolution_;
    TEMFPages pages_;
    PlanProgress planProgress_;
};

// Gives makers a device's resolution for the length of a scope (a print job, a page rendered
// to a file) and puts back the one each had, so that the pages recorded later for the screen are
// recorded as before.
class DeviceResolution {
public:
    DeviceResolution(const QList<TRptEMFMaker*>& makers, int dpiX, int dpiY);
    ~DeviceResolution();
    DeviceResolution(const DeviceResolution&) = delete;
    DeviceResolution& operator=(const DeviceResolution&) = delete;

private:
    struct Saved {
        TRptEMFMaker* maker;
        int x;
        int y;
    };
    std::vector<Saved> saved_;
};

} // namespace vevezo
