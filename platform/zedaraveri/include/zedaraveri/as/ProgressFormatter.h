#pragma once

#include <QString>
#include <QVector>

#include <utility>

namespace as
{

// Turns the asset manager's progress and pipeline signals into the two texts a progress display
// shows: the percentage and what is being done ("Importing grass.png").
class ProgressFormatter
{
public:
	// Clamped to 0..100.
	void setProgress(int value);
	// A pipeline step began / ended. An end without its beginning is ignored.
	void enqueue(int actionType, const QString &text);
	void dequeue(int actionType, const QString &text);

	int percentage() const { return progress_; }
	int pendingCount() const { return pending_.size(); }
	// first: the action of the most recent step still running ("Importing"), or "Scanning" while the
	// progress is below 100 and no step runs, else ""; second: the first text with the file name
	// of that step ("Importing grass.png"), with the number of further steps of the same action
	// ("Importing grass.png (+3)").
	std::pair<QString, QString> prettyMessage() const;

private:
	struct Step
	{
		int action;
		QString text;
	};
	QVector<Step> pending_;
	int progress_ = 0;
};

} // namespace as
