#pragma once

#include <QMetaType>
#include <QObject>

#include <functional>

namespace LightBakingTool
{

// Where a light bake stands.
struct ProgressInfo
{
	bool running = false;
	int percent = 0;
};

// The engine's bake as the watcher reads it: percent runs 0 to 99 while baking, 100 once finished.
ProgressInfo engineProgress();

// Follows the engine's light baking from the editor's update: reports a start or an end
// (onStatusChanged, true while baking) and the progress while it runs. Keeps its last status.
// On one update onStatusChanged comes before onProgressChanged.
class Watcher : public QObject
{
	Q_OBJECT

public:
	// Where the state is read from; engineProgress unless replaced.
	using Source = std::function<ProgressInfo()>;

	explicit Watcher(QObject *parent = nullptr);
	void setSource(Source source);

	bool isRunning() const { return info_.running; }
	const ProgressInfo &info() const { return info_; }

public slots:
	// Reads the engine's state; emits only on a change.
	void doUpdate();

signals:
	void onStatusChanged(bool running);
	void onProgressChanged(const LightBakingTool::ProgressInfo &info);

private:
	Source source_;
	ProgressInfo info_;
};

} // namespace LightBakingTool

Q_DECLARE_METATYPE(LightBakingTool::ProgressInfo)
