#pragma once

#include <QDialog>

class QLabel;

namespace vevezo {

// The window that shows how far a print job has come ("正在打印..."), with a button that
// cancels it.
class TPrintProcessForm : public QDialog {
    Q_OBJECT

public:
    explicit TPrintProcessForm(QWidget* parent = nullptr);

    // "已完成 N% 的处理任务", shown at once.
    void ShowProgress(double fraction);
    QString Message() const;
    bool Cancelled() const { return cancelled_; }

signals:
    void CancelAsked();

private:
    QLabel* message_;
    bool cancelled_ = false;
};

} // namespace vevezo
