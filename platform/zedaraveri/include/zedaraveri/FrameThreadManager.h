#pragma once

#include <QObject>

#include <functional>
#include <vector>

// Work that runs once per engine frame on the GUI thread (frame threads): each registered callback
// is stepped once by every update(). Callbacks may add or remove callbacks (themselves too); added
// ones start with the next update. GUI thread only.
class FrameThreadManager : public QObject
{
	Q_OBJECT

public:
	explicit FrameThreadManager(QObject *parent = nullptr);
	~FrameThreadManager() override;

	// An identifier for remove(); 0 once shut down (the callback is not kept).
	int add(std::function<void()> step);
	bool remove(int id);
	int size() const;

	void update();
	// Drops every callback; later add() calls are refused.
	void shutdown();
	bool isShutdown() const { return shutdown_; }

private:
	struct Entry
	{
		int id;
		std::function<void()> step;
		bool removed;
	};

	std::vector<Entry> entries_;
	int next_id_ = 1;
	bool updating_ = false;
	bool shutdown_ = false;
};
