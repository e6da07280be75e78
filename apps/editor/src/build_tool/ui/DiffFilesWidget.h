#pragma once

#include <build_tool_core/combiner/CollisionChooser.h>

#include <QDialog>

namespace build
{

// Asks which of two different source files goes to one output file of a build.
class DiffFilesWidget : public QDialog
{
	Q_OBJECT

public:
	enum Choice
	{
		First = 0,
		Second = 1,
	};
	Q_ENUM(Choice)

	DiffFilesWidget(const QString &first, const QString &second, const QString &output, QWidget *parent = nullptr);
	~DiffFilesWidget() override;

Q_SIGNALS:
	// Once per click of "Use First" or "Use Second".
	void selected(build::DiffFilesWidget::Choice choice);
};

// The build's chooser for colliding user files: shows a DiffFilesWidget over the active window.
// Dismissing it, a cancelled build and a quit all answer First.
CollisionChooser diff_files_collision_chooser();

} // namespace build
