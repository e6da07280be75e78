#pragma once

#include <functional>
#include <map>

namespace Orvanta
{

// An engine event: callbacks subscribe and get an identifier to unsubscribe with.
template <class... Args>
class Event
{
public:
	using Callback = std::function<void(Args...)>;

	int connect(Callback callback)
	{
		const int id = next_id_++;
		callbacks_[id] = std::move(callback);
		return id;
	}
	bool disconnect(int id) { return callbacks_.erase(id) != 0; }
	int size() const { return static_cast<int>(callbacks_.size()); }

	void run(Args... args)
	{
		// A callback may disconnect itself or another one (whose owner may be gone by then): each
		// call looks first whether its subscription still holds.
		auto copy = callbacks_;
		for (auto &entry : copy)
			if (callbacks_.count(entry.first) != 0)
				entry.second(args...);
	}

private:
	std::map<int, Callback> callbacks_;
	int next_id_ = 1;
};

} // namespace Orvanta
