#include "CommandHistory.h"

CommandHistory::CommandHistory(int capacity)
	: capacity_(qMax(capacity, 1))
{
}

void CommandHistory::add(const QString &command)
{
	if (!command.isEmpty() && (entries_.isEmpty() || entries_.last() != command))
		entries_.append(command);
	while (entries_.size() > capacity_)
		entries_.removeFirst();
	cursor_ = entries_.size();
	draft_.clear();
}

QString CommandHistory::older(const QString &current)
{
	if (entries_.isEmpty())
		return current;
	if (cursor_ == entries_.size())
		draft_ = current;
	if (cursor_ > 0)
		--cursor_;
	return entries_.at(cursor_);
}

QString CommandHistory::newer(const QString &current)
{
	if (cursor_ >= entries_.size())
		return current;
	++cursor_;
	return cursor_ == entries_.size() ? draft_ : entries_.at(cursor_);
}

void CommandHistory::setEntries(const QStringList &entries)
{
	entries_.clear();
	for (const QString &entry : entries)
		add(entry);
}
