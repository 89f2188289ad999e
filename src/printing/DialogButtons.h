#pragma once

class QDialog;
class QDialogButtonBox;

namespace vevezo {

// The dialog's "确定" (the default) and "取消" buttons, accepting and rejecting it.
QDialogButtonBox* OkCancelButtons(QDialog* dialog);

} // namespace vevezo
