#pragma once

#include <zedaraveri/core/WildcardMatcher.h>

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

namespace as
{
class AssetManager;
}

namespace cleaner
{

// Edits the cleaner's ignore list; "Check" shows which assets the patterns keep, "Apply" and "OK"
// store them, "Restore Defaults" puts the default list back into the editor.
class CleanerIgnoreListDialog : public QDialog
{
	Q_OBJECT

public:
	CleanerIgnoreListDialog(as::AssetManager &assets, QWidget *parent);
	~CleanerIgnoreListDialog() override;

	QPlainTextEdit *editor() const { return editor_; }
	QPlainTextEdit *result_view() const { return result_; }
	QPushButton *apply_button() const { return apply_; }

	void check();
	void restore_defaults();
	// False (shown in a box, the dialog stays open) when the list could not be stored.
	bool apply();

private:
	const QStringList &current_patterns();

	as::AssetManager &assets_;
	QPlainTextEdit *editor_ = nullptr;
	QPlainTextEdit *result_ = nullptr;
	QPushButton *apply_ = nullptr;
	core::WildcardMatcher matcher_;
	bool dirty_ = false;
	QStringList patterns_;
};

} // namespace cleaner
