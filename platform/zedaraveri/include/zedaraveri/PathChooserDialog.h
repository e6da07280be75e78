#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

class QFileSystemModel;
class QPushButton;
class QSortFilterProxyModel;
class QTreeView;

namespace as
{
class Filter;
}

// A chooser of folders (one) or of files and folders (several) inside one root folder, the
// project's data folder by default. It offers what the filter's isFiltered passes, never an asset's
// ".meta" sidecar, and lets the user take only what its isAcceptable passes. Paths are absolute;
// folders end with '/'.
class PathChooserDialog : public QDialog
{
	Q_OBJECT

public:
	enum Mode
	{
		MODE_DIRECTORY = 0,
		MODE_PATHS = 1,
	};

	// A null filter offers and accepts everything.
	PathChooserDialog(Mode mode, const QString &rootPath, std::shared_ptr<as::Filter> filter, const QString &title,
		QWidget *parent = nullptr);
	~PathChooserDialog() override;

	QString rootPath() const { return root_; }
	// Makes the path the current one, showing it.
	void select(const QString &path);
	// The chosen paths; empty while the choice is not acceptable.
	QStringList selectedPaths() const;
	// Whether the view offers the path (its row is shown).
	bool isOffered(const QString &path) const;

private:
	void updateOk();

	Mode mode_;
	QString root_;
	std::shared_ptr<as::Filter> filter_;
	QFileSystemModel *model_;
	QSortFilterProxyModel *proxy_;
	QTreeView *view_;
	QPushButton *ok_;
};
