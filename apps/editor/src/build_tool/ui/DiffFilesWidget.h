#pragma once

#include <build_tool_core/combiner/CollisionChooser.h>

#include <QDialog>

namespace build
{

// Asks which of two different source files goes to one output file of a build. It only reports:
// neither a click nor a dismissal closes it; whoever asked does.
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

	// Escape: reported as dismissed(); the dialog stays until whoever asked closes it.
	void reject() override;

Q_SIGNALS:
	// Once per click of "Use First" or "Use Second".
	void selected(build::DiffFilesWidget::Choice choice);
	// Escape or the window system's close, which leave the question unanswered.
	void dismissed();

protected:
	void closeEvent(QCloseEvent *event) override;
};

// The build's chooser for colliding user files: shows a DiffFilesWidget over the active window.
// Dismissing it, a cancelled build and a quit all answer First.
CollisionChooser diff_files_collision_chooser();

} // namespace build
