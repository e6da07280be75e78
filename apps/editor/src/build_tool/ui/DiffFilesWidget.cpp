#include "build_tool/ui/DiffFilesWidget.h"

// STUB: replaced by the real dialog.
namespace build
{
DiffFilesWidget::DiffFilesWidget(const QString &, const QString &, const QString &, QWidget *parent)
	: QDialog(parent)
{
	setWindowTitle(tr("Output File Collision"));
}
DiffFilesWidget::~DiffFilesWidget() = default;
CollisionChooser diff_files_collision_chooser()
{
	return message_box_collision_chooser();
}
} // namespace build
