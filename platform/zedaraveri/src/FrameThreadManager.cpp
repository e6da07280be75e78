#include <zedaraveri/FrameThreadManager.h>

#include <Orvanta/Trace.h>

#include <algorithm>

FrameThreadManager::FrameThreadManager(QObject *parent)
	: QObject(parent)
{
	Orvanta::Trace::record("created FrameThreadManager");
}

FrameThreadManager::~FrameThreadManager()
{
	Orvanta::Trace::record("destroyed FrameThreadManager");
}

int FrameThreadManager::add(std::function<void()> step)
{
	if (shutdown_ || !step)
		return 0;
	const int id = next_id_++;
	entries_.push_back({id, std::move(step), false});
	return id;
}

bool FrameThreadManager::remove(int id)
{
	for (Entry &entry : entries_)
		if (entry.id == id && !entry.removed)
		{
			entry.removed = true;
			if (!updating_)
				entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
								   [](const Entry &e) { return e.removed; }),
					entries_.end());
			return true;
		}
	return false;
}

int FrameThreadManager::size() const
{
	return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry &e) { return !e.removed; }));
}

void FrameThreadManager::update()
{
	if (updating_)
		return; // a step that pumps the frame does not step everyone again
	updating_ = true;
	// Steps added meanwhile wait for the next frame.
	const size_t count = entries_.size();
	for (size_t i = 0; i < count; ++i)
	{
		if (entries_[i].removed)
			continue;
		// A copy: the step may add entries, which moves the vector's storage under it.
		const std::function<void()> step = entries_[i].step;
		step();
	}
	updating_ = false;
	entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry &e) { return e.removed; }),
		entries_.end());
}

void FrameThreadManager::shutdown()
{
	shutdown_ = true;
	for (Entry &entry : entries_)
		entry.removed = true;
	if (!updating_)
		entries_.clear();
}
