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
	// Stores the list when it changed since it was loaded or last stored. False (shown in a box, the
	// dialog stays open) when it could not be stored, or when the file could not be read: a list
	// shown in place of a file that could not be read never replaces it.
	bool apply();

private:
	void accept_if_applied();
	const QStringList &current_patterns();

	as::AssetManager &assets_;
	QPlainTextEdit *editor_ = nullptr;
	QPlainTextEdit *result_ = nullptr;
	QPushButton *apply_ = nullptr;
	core::WildcardMatcher matcher_;
	bool dirty_ = false;
	QStringList patterns_;
	// Why the file could not be read; "" when it was read or does not exist.
	QString load_error_;
};

} // namespace cleaner
