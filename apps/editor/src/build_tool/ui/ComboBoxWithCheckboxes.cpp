#include "build_tool/ui/ComboBoxWithCheckboxes.h"

// STUB: replaced by the real combo box.
namespace build
{
ComboBoxWithCheckboxes::ComboBoxWithCheckboxes(QWidget *parent) : ComboBox(parent) {}
ComboBoxWithCheckboxes::~ComboBoxWithCheckboxes() = default;
void ComboBoxWithCheckboxes::hidePopup() { ComboBox::hidePopup(); }
void ComboBoxWithCheckboxes::setClock(Clock clock) { clock_ = std::move(clock); }
void ComboBoxWithCheckboxes::toggled() {}
} // namespace build
