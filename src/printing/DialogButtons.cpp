/*
 * Builds a button box owned by the dialog with a default OK button and a Cancel button. Their
 * accepted and rejected signals close the dialog through accept and reject.
 */
#include "printing/DialogButtons.h"

#include "common/Messages.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace vevezo {

QDialogButtonBox* OkCancelButtons(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(QString::fromUtf8(msg::OkButton), QDialogButtonBox::AcceptRole)
        ->setDefault(true);
    buttons->addButton(QString::fromUtf8(msg::CancelButton), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace vevezo
