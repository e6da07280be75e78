#pragma once

#include <QString>
#include <QStringList>

// The console's typed commands, browsed with Up (older) and Down (newer) as in a shell.
class CommandHistory
{
public:
	explicit CommandHistory(int capacity);

	// Empty commands and a repeat of the newest entry are not added. Ends browsing.
	void add(const QString &command);
	// The next older / newer entry. current is what the input line holds: it is kept as the draft
	// when browsing starts, and comes back when browsing goes past the newest entry.
	QString older(const QString &current);
	QString newer(const QString &current);

	QStringList entries() const { return entries_; }
	void setEntries(const QStringList &entries);

private:
	QStringList entries_;
	const int capacity_;
	int cursor_ = 0; // entries_.size() while not browsing
	QString draft_;
};
