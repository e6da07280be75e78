#pragma once

#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QWidget>

class QTableView;

namespace build
{

class StringListModel;

// What a packed build leaves out of its packages, in three tables: extensions (table 0), folders
// (table 1) and files (table 2) of the data folder.
class PackExcludesWidget : public QWidget
{
	Q_OBJECT

public:
	enum Table
	{
		ExcludeExtensions = 0,
		ExcludeDirs = 1,
		ExcludeFiles = 2,
		TableCount = 3,
	};

	// dataFolder: the data folder in its trailing-"/" form; chosen folders and files are stored
	// relative to it.
	explicit PackExcludesWidget(const QString &dataFolder, QWidget *parent = nullptr);
	~PackExcludesWidget() override;

	// Shows the list in the table, with no signal. An unknown table is ignored.
	void set_list(int table, const Orvanta::Vector<Orvanta::String> &list);
	// The table's list; empty for an unknown table.
	const Orvanta::Vector<Orvanta::String> &list(int table) const;

	QTableView *view(int table) const;

public Q_SLOTS:
	void add_line(int table);
	void remove_line(int table, int row);

Q_SIGNALS:
	void dataChanged(int table);

private:
	// Tables 1 and 2 choose from the disk and store what they chose relative to the data folder.
	void install_path_delegate(int table, const QString &title);

	QString dataFolder_;
	Orvanta::Vector<Orvanta::String> lists_[TableCount];
	StringListModel *models_[TableCount] = {};
	QTableView *views_[TableCount] = {};
};

} // namespace build
