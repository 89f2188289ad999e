/*
 * A small always-on-top dialog for a running print job: ShowProgress puts a percentage in its
 * label, and the cancel button both sets the flag Cancelled answers and emits CancelAsked, so a
 * caller can poll or connect.
 */
#include "printing/PrintProgressWindow.h"

#include "common/Messages.h"
#include "common/Numbers.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace vevezo {

TPrintProcessForm::TPrintProcessForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), message_(new QLabel(this)) {
    setWindowTitle(QString::fromUtf8(msg::Printing));
    setFixedSize(256, 85);
    message_->setAlignment(Qt::AlignCenter);
    auto* cancel = new QPushButton(QString::fromUtf8(msg::CancelButton), this);
    connect(cancel, &QPushButton::clicked, this, [this] {
        cancelled_ = true;
        emit CancelAsked();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message_);
    layout->addWidget(cancel, 0, Qt::AlignCenter);
}

void TPrintProcessForm::ShowProgress(double fraction) {
    // A fraction of 0.456 rounds to 46; repaint draws at once, without waiting for an event loop
    // the job may be holding up.
    message_->setText(QString::fromUtf8(msg::PrintProgress).arg(RoundToInt(fraction * 100)));
    message_->repaint();
}

QString TPrintProcessForm::Message() const {
    return message_->text();
}

} // namespace vevezo
