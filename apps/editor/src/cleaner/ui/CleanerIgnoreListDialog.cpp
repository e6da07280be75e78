#include "cleaner/ui/CleanerIgnoreListDialog.h"

// STUB: replaced by the real dialog.
namespace cleaner
{

CleanerIgnoreListDialog::CleanerIgnoreListDialog(as::AssetManager &assets, QWidget *parent)
	: QDialog(parent), assets_(assets)
{
}

CleanerIgnoreListDialog::~CleanerIgnoreListDialog() = default;

void CleanerIgnoreListDialog::check() {}
void CleanerIgnoreListDialog::restore_defaults() {}
bool CleanerIgnoreListDialog::apply() { return false; }
const QStringList &CleanerIgnoreListDialog::current_patterns() { return patterns_; }

} // namespace cleaner
