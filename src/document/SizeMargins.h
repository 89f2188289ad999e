#pragma once

#include <QObject>
#include <vevezo/RptPage.h>

namespace vevezo {

class TRptDesigner;

// The page margins and the binding allowance, in tenths of a millimetre. Every setter checks the
// value against the paper of the owning page; a value that leaves no room is refused silently.
class TSizeMargins : public IRptMargins {
    Q_OBJECT

public:
    enum Index { LeftIndex = 0, TopIndex = 1, RightIndex = 2, BottomIndex = 3, BindIndex = 4 };

    explicit TSizeMargins(TRptDesigner* page);

    int LeftMargin() const override { return values_[LeftIndex]; }
    int TopMargin() const override { return values_[TopIndex]; }
    int RightMargin() const override { return values_[RightIndex]; }
    int BottomMargin() const override { return values_[BottomIndex]; }
    int Bind() const override { return values_[BindIndex]; }
    TMarginBindPos BindPos() const override { return bindPos_; }

    void SetLeftMargin(int value) override { SetValue(LeftIndex, value); }
    void SetTopMargin(int value) override { SetValue(TopIndex, value); }
    void SetRightMargin(int value) override { SetValue(RightIndex, value); }
    void SetBottomMargin(int value) override { SetValue(BottomIndex, value); }
    void SetBind(int value) override { SetValue(BindIndex, value); }
    void SetBindPos(TMarginBindPos value) override;

    // Validates and stores one margin; answers whether the value is now in place.
    bool SetValue(int index, int value);

    // Copies the four margins (not the binding) and signals a change.
    void Assign(const TSizeMargins& other);

signals:
    void OnChange();

private:
    bool Accepts(int index, int value) const;

    TRptDesigner* page_;
    int values_[5] = {317, 254, 317, 254, 0};
    TMarginBindPos bindPos_ = TMarginBindPos::bpLeft;
};

} // namespace vevezo
