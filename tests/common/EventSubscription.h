#pragma once

#include <Orvanta/Event.h>

#include <utility>

// One callback on an engine event for the length of a scope. A test that stops at a failed
// assertion leaves no callback behind that points into its finished frame, where the next test's
// events would call it.
template <class... Args>
class EventSubscription
{
public:
	EventSubscription(Orvanta::Event<Args...> &event, typename Orvanta::Event<Args...>::Callback callback)
		: event_(event)
		, id_(event.connect(std::move(callback)))
	{
	}
	~EventSubscription() { event_.disconnect(id_); }
	EventSubscription(const EventSubscription &) = delete;
	EventSubscription &operator=(const EventSubscription &) = delete;

private:
	Orvanta::Event<Args...> &event_;
	const int id_;
};
