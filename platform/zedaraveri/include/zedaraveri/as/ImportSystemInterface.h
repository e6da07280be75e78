#pragma once

#include <QObject>

namespace tbb
{
class Queue;
}

namespace as
{

// What the asset manager needs of the import pipeline: a worker queue for the work that must stay
// off the GUI thread, and the right moment for the steps that change what the engine sees (the
// engine must not be inside a frame). Such a step is bracketed: begin() is emitted, the step waits
// until canUpdate() holds, runs on the GUI thread, and end() is emitted.
class ImportSystemInterface : public QObject
{
	Q_OBJECT

public:
	explicit ImportSystemInterface(QObject *parent = nullptr);
	~ImportSystemInterface() override;

	// The queue background import work runs on.
	virtual tbb::Queue *workQueue() const = 0;
	// Whether an engine-touching step may run now (GUI thread).
	virtual bool canUpdate() const = 0;

	// Emit begin() / end() around one engine-touching step; the pairs may nest.
	void beginUpdate();
	void endUpdate();
	int updateDepth() const { return depth_; }

Q_SIGNALS:
	void begin();
	void end();

private:
	int depth_ = 0;
};

} // namespace as
